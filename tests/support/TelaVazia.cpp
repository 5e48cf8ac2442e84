#include "support/TelaVazia.h"

#include "korvana/KorvanaMobile.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace testutil {

platform::View *pushTelaVazia(korvana::KorvanaMobile &app)
{
    app.navigator()->registry().registerView(QStringLiteral("TelaVazia"), [] {
        auto *tela = new platform::View;
        new QVBoxLayout(tela);
        return tela;
    });
    if (!app.navigator()->pushView(QStringLiteral("TelaVazia")))
        return nullptr;
    QCoreApplication::processEvents();
    return app.navigator()->activeView();
}

QVBoxLayout *coluna(platform::View *tela)
{
    return qobject_cast<QVBoxLayout *>(tela->layout());
}

} // namespace testutil
