#include "korvana/notificacoes/ListaNotificacoes.h"

#include "comum/AMF.h"
#include "comum/Utils.h"
#include "controls/Button.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/notificacoes/ListNotificationsItemRenderer.h"
#include "korvana/notificacoes/TabelaPorRecurso.h"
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

// What opening an entry of one resource code does: the view pushed, whether an empty marking reply shows the main
// menu instead, and the record handed to the view.
enum class Dado {
    Nenhum, // no data object
    Forum, // {codtopico}; the entry is marked by its topic, not by its id
    Codigo, // the entry's codrecurso itself
    Conhecimento, // {conteudo, naolida "0", label}
    Ticket, // {codticket, title}
    Formulario, // {formulario, currentState "browse", oItem: the customer record read from the form, title}
};

struct Destino
{
    const char *recurso;
    const char *view;
    bool testaVazio;
    Dado dado;
    const char *formulario = nullptr;
    const char *titulo = nullptr;
};

// Codes compare exactly, case included; an entry of any other code opens nothing.
constexpr Destino Destinos[] = {
    {"r", "RecadosView", false, Dado::Nenhum},
    {"f", "ForumItemsView", false, Dado::Forum},
    {"t", "TarefaView", false, Dado::Codigo},
    {"i", "GestaoCInformacaoView", true, Dado::Conhecimento},
    {"m", "GestaoCInformacaoHTML", true, Dado::Conhecimento},
    {"p", "GestaoCPerguntasRespostas", true, Dado::Conhecimento},
    {"l", "GestaoCListaPendencias", true, Dado::Conhecimento},
    {"s", "SolicitacaoTicket", true, Dado::Ticket},
    {"h", "HelpDeskTicket", true, Dado::Ticket},
    {"k", "FormularioPopView", true, Dado::Formulario, "empresas", "Clientes"},
    {"u", "FormularioPopView", true, Dado::Formulario, "clientes", "Usuários"},
    {"3", "MenuView", false, Dado::Nenhum},
};

// The server's "nothing": a reply whose vazio is set.
bool vazio(const Value &data)
{
    return data["vazio"].looseEquals(Value(true));
}

// The record handed to the entry's screen, fields passed on as the server sent them.
Value dadosDe(const Destino &destino, const Value &item)
{
    switch (destino.dado) {
    case Dado::Nenhum:
    case Dado::Formulario:
        return {};
    case Dado::Forum:
        return Value::record({{QStringLiteral("codtopico"), item["codtopico"]}});
    case Dado::Codigo:
        return item["codrecurso"];
    case Dado::Conhecimento:
        return Value::record({{QStringLiteral("conteudo"), item["codrecurso"]},
                              {QStringLiteral("naolida"), Value("0")},
                              {QStringLiteral("label"), item["nomeramo"]}});
    case Dado::Ticket:
        return Value::record(
            {{QStringLiteral("codticket"), item["codrecurso"]}, {QStringLiteral("title"), Value("Ticket nº ")}});
    }
    return {};
}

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
    Value entradas;
    if (!vazio(data)) {
        if (data.isList())
            entradas = data;
        else if (data.isRecord()) // one entry comes alone, not in a list
            entradas = Value::list({data});
    }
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
    const Destino *destino = linhaDoRecurso(Destinos, item);
    if (!destino)
        return;

    const auto lisGetResultados = [destino](Value registro) {
        // A customer screen shows a record; with none to show, the main menu comes instead.
        if (!registro.isRecord() || vazio(registro) || vazio(registro["dadoscustom"])) {
            abre(MenuView);
            return;
        }
        const QString formulario = QString::fromLatin1(destino->formulario);
        registro.set(QStringLiteral("formulario"), formulario);
        abre(QString::fromLatin1(destino->view),
             Value::record({{QStringLiteral("formulario"), formulario},
                            {QStringLiteral("currentState"), Value("browse")},
                            {QStringLiteral("oItem"), registro},
                            {QStringLiteral("title"), Value(destino->titulo)}}));
    };

    const auto lisGotNotifications = [destino, item, lisGetResultados](const Value &data) {
        if (destino->testaVazio && vazio(data)) {
            abre(MenuView);
            return;
        }
        if (destino->dado == Dado::Formulario) {
            AMF::send(donoDasEntradas(), QStringLiteral("formularios"), QStringLiteral("getResultados"), lisGetResultados,
                      Value::record({{QStringLiteral("formulario"), QString::fromLatin1(destino->formulario)},
                                     {QStringLiteral("valorchave"), item["codrecurso"]}}));
            return;
        }
        abre(QString::fromLatin1(destino->view), dadosDe(*destino, item));
    };

    const Value marca = destino->dado == Dado::Forum ? Value::record({{QStringLiteral("codtopico"), item["codtopico"]}})
                                                     : Value::record({{QStringLiteral("codlanca"), item["codlanca"]}});
    AMF::send(donoDasEntradas(), QStringLiteral("notificacoes"), QStringLiteral("gotNotifications"),
              lisGotNotifications, marca);
}

void ListaNotificacoes::btnFechar_clickHandler()
{
    abre(MenuView);
}

} // namespace korvana::notificacoes
