#include "korvana/notificacoes/ListaNotificacoes.h"

#include "comum/AMF.h"
#include "comum/Utils.h"
#include "controls/Button.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/notificacoes/ListNotificationsItemRenderer.h"
#include "korvana/notificacoes/EntradasNotificacao.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableScrollBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace korvana::notificacoes {

using comum::AMF;
using platform::Value;

namespace {

const QString MenuView = QStringLiteral("MenuView");

// An entry's screen comes up when its reply arrives, whether or not the list is still shown: a second entry
// tapped before the first one's reply opens too, over the first.
void abre(const QString &view, const Value &data = Value())
{
    if (KorvanaMobile *app = KorvanaMobile::instance())
        static_cast<void>(app->navigator()->pushView(view, data));
}

// The replies of an opened entry belong to the sign-in, not to the list that the first push takes away.
QObject *donoDasEntradas()
{
    KorvanaMobile *app = KorvanaMobile::instance();
    return app ? app->entrada() : nullptr;
}

} // namespace

ListaNotificacoes::ListaNotificacoes(QWidget *parent)
    : View(parent)
    , lstNotificacoes(new platform::RecordList(this))
    , lblVazio(new QLabel(QStringLiteral("Nenhuma notificação."), this))
    , btnFechar(new controls::Button(QStringLiteral("Fechar"), this))
    , bi(new QProgressBar(this))
{
    setTitle(QStringLiteral("Notificações"));

    lstNotificacoes->setObjectName(QStringLiteral("lstNotificacoes"));
    lstNotificacoes->setItemRenderer(new ListNotificationsItemRenderer);
    lstNotificacoes->setVerticalScrollBar(new skins::SkinnableScrollBar(Qt::Vertical));

    // Takes its place in the layout only when there is nothing to list.
    lblVazio->setObjectName(QStringLiteral("lblVazio"));
    lblVazio->setAlignment(Qt::AlignCenter);
    lblVazio->setWordWrap(true);
    lblVazio->setFont(platform::Fonts::font(15));
    lblVazio->setStyleSheet(QStringLiteral("color: #7F8C8D; padding: 24px 12px;"));
    lblVazio->hide();

    // A running line along the top of the list: the app's own busy indicator spins in the middle meanwhile, and
    // this one stays after a failed load.
    bi->setObjectName(QStringLiteral("bi"));
    bi->setRange(0, 0);
    bi->setTextVisible(false);
    bi->setFixedHeight(3);
    bi->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: #D6EAF8; } "
                                     "QProgressBar::chunk { background: #2980B9; }"));
    bi->hide();

    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setStyle(QStringLiteral("skinClass"), QStringLiteral("TDrsButton"));
    btnFechar->setHeight(40);

    auto *rodape = new QHBoxLayout;
    rodape->setContentsMargins(12, 8, 12, 12);
    rodape->addWidget(btnFechar);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bi);
    layout->addWidget(lblVazio);
    layout->addWidget(lstNotificacoes, 1);
    layout->addLayout(rodape);

    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::white);
    setPalette(fundo);
    setAutoFillBackground(true);

    connect(lstNotificacoes, &platform::RecordList::itemClicked, this,
            [this](const Value &item) { lstNotificacoes_itemClick(item); });
    connect(btnFechar, &controls::Button::clicked, this, &ListaNotificacoes::btnFechar_clickHandler);
}

void ListaNotificacoes::creationComplete()
{
    // Whatever the pusher was told, the list asks for its entries itself.
    bi->show();
    AMF::send(
        this, QStringLiteral("notificacoes"), QStringLiteral("getNotifications"),
        [this](const Value &data) { mostraEntradas(data); },
        Value::record({{QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()}}));
}

void ListaNotificacoes::mostraEntradas(const Value &data)
{
    Value entradas = EntradasNotificacao::entradas(data);
    if (entradas.isEmptyList()) {
        // No rows: the app's shared empty list, and the no-entries label in their place.
        const KorvanaMobile *app = KorvanaMobile::instance();
        entradas = app ? app->aArrayVazio : Value::list();
    }
    lstNotificacoes->setList(entradas);
    lblVazio->setVisible(lstNotificacoes->count() == 0);
    bi->hide();
}

void ListaNotificacoes::lstNotificacoes_itemClick(const Value &item)
{
    EntradasNotificacao::Abertura abertura;
    if (!EntradasNotificacao::abertura(item, abertura))
        return;

    const auto lisGetResultados = [abertura](const Value &registro) {
        // A customer screen shows a record; with none to show, the main menu comes instead.
        const Value dados = EntradasNotificacao::comFormulario(abertura, registro);
        abre(dados.isAbsent() ? MenuView : abertura.view, dados);
    };

    const auto lisGotNotifications = [abertura, item, lisGetResultados](const Value &data) {
        if (abertura.testaVazio && EntradasNotificacao::vazio(data)) {
            abre(MenuView);
            return;
        }
        if (!abertura.formulario.isEmpty()) {
            AMF::send(donoDasEntradas(), QStringLiteral("formularios"), QStringLiteral("getResultados"), lisGetResultados,
                      Value::record({{QStringLiteral("formulario"), abertura.formulario},
                                     {QStringLiteral("valorchave"), item["codrecurso"]}}));
            return;
        }
        abre(abertura.view, abertura.dados);
    };

    AMF::send(donoDasEntradas(), QStringLiteral("notificacoes"), QStringLiteral("gotNotifications"),
              lisGotNotifications, abertura.marca);
}

void ListaNotificacoes::btnFechar_clickHandler()
{
    abre(MenuView);
}

} // namespace korvana::notificacoes
