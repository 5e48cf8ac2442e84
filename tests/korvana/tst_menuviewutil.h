#pragma once

// Helpers of the main-menu tests.

#include "korvana/KorvanaMobile.h"
#include "korvana/MenuView.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableButton.h"

#include <QtTest/QtTest>

namespace menuteste {

// The menu pushed on the app, shown at that size as a phone or a tablet; null unless its first sizing gave the
// state of that shape.
inline korvana::MenuView *abreMenu(korvana::KorvanaMobile &app, QSize tamanho, bool tablet = false)
{
    app.isTablet = tablet;
    app.resize(tamanho);
    app.show();
    if (!app.navigator()->pushView(QStringLiteral("MenuView")))
        return nullptr;
    auto *menu = qobject_cast<korvana::MenuView *>(app.activeView());
    const bool retrato = tamanho.height() > tamanho.width();
    const QString esperado = QString(retrato ? "portrait" : "landscape") + (tablet ? "Tablet" : "Phone");
    if (!menu || !QTest::qWaitFor([&] { return menu->currentState() == esperado; }))
        return nullptr;
    return menu;
}

// The shown button of the tile that wears that look, in the tile group of the orientation.
inline skins::SkinnableButton *tile(const korvana::MenuView *menu, bool retrato, const QString &look)
{
    const QWidget *grupo = retrato ? menu->vExterno : menu->vExternol;
    for (skins::SkinnableButton *botao : grupo->findChildren<skins::SkinnableButton *>()) {
        if (botao->skinClass() == look && botao->isVisibleTo(menu))
            return botao;
    }
    return nullptr;
}

} // namespace menuteste
