#include "comum/clientes/Atalho.h"

#include "comum/clientes/BotoesAtalho.h"
#include "comum/usuarios/BotoesAtalho.h"
#include "controls/Button.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"

namespace comum::clientes::atalho {

controls::Button *botao(const QString &texto, const char *nome, QWidget *parent)
{
    auto *b = new controls::Button(texto, parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setStyle(QStringLiteral("skinClass"), QStringLiteral("TDrsButtonLabel"));
    b->setHeight(40);
    return b;
}

void abre(const QString &tela, const platform::Value &dados)
{
    const platform::NavigatorApplication *app = platform::NavigatorApplication::current();
    if (app && app->navigator())
        static_cast<void>(app->navigator()->pushView(tela, dados));
}

QWidget *grupo(const QString &formulario, const platform::Value &registro, QWidget *parent)
{
    if (formulario == QLatin1String("empresas")) {
        auto *g = new BotoesAtalho(parent);
        g->oItem = registro;
        return g;
    }
    if (formulario == QLatin1String("clientes")) {
        auto *g = new usuarios::BotoesAtalho(parent);
        g->oItem = registro[u"dadoscustom"];
        return g;
    }
    return nullptr;
}

} // namespace comum::clientes::atalho
