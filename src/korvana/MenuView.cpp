#include "korvana/MenuView.h"

#include "comum/AMF.h"
#include "comum/Utils.h"
#include "korvana/BlinkTimers.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/BusyOverlay.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableButton.h"

#include <QGridLayout>
#include <QPalette>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace korvana {

using platform::Value;

namespace {

// The four tiles that open the module's unread alerts while its blink timer runs.
enum class Atalho { Nenhum, Tarefas, Conhecimento, Solicitacoes, HelpDesk };

// The layouts, in the order of a tile's button names.
enum Layout { PortraitPhone, PortraitTablet, LandscapePhone, LandscapeTablet };

int layoutDe(bool retrato, bool tablet)
{
    return (retrato ? PortraitPhone : LandscapePhone) + (tablet ? 1 : 0);
}

const QColor Fundo(0xEC, 0xEF, 0xF1);

// Tile sizes by device kind: each tile grows with the view up to its largest size, and the tiles stay together in
// the middle of a larger view.
struct Medidas
{
    QSize menor;
    QSize maior;
    int margem;
    int espaco;
};
constexpr Medidas MedidasPhone{{88, 96}, {150, 160}, 12, 8};
constexpr Medidas MedidasTablet{{150, 160}, {260, 280}, 24, 20};

constexpr int LadoBi = 64;

} // namespace

// One tile of the menu, the same in both orientations but for its button names.
struct MenuView::Tile
{
    QString legenda;
    QString look; // the normal look
    QString lookAlerta; // "" for the customer tiles, which have none
    std::array<const char *, 4> nomes; // the button of each layout (null: unnamed)
    bool paisagem; // the tile is in the landscape layouts too
    QString alvo; // the view the tile opens (the module's menu for the shortcut tiles)
    QString formulario; // for the customer tiles: the company-defined form opened in search mode
    Atalho atalho;
    // The module's blink timer and colour; null for the communicator and the customer tiles.
    QTimer *KorvanaMobile::*timer;
    quint32 KorvanaMobile::*cor;
};

namespace {

using Tile = MenuView::Tile;

const std::array<Tile, 9> &tiles()
{
    static const std::array<Tile, 9> lista = {{
        {QStringLiteral("Comunicador"),
         QStringLiteral("TDrsButtonComunicador"),
         QStringLiteral("TDrsComunicadorAlerta"),
         {"btnComunicadorpp", "btnComunicadorpt", nullptr, nullptr},
         false,
         QStringLiteral("ComunicadorView"),
         {},
         Atalho::Nenhum,
         nullptr,
         nullptr},
        {QStringLiteral("Recados"),
         QStringLiteral("TDrsButtonRecados"),
         QStringLiteral("TDrsRecadosAlerta"),
         {"btnRecadospp", "btnRecadospt", "btnRecadoslp", "btnRecadoslt"},
         true,
         QStringLiteral("RecadosView"),
         {},
         Atalho::Nenhum,
         &KorvanaMobile::recadoTimer,
         &KorvanaMobile::recadoColor},
        {QStringLiteral("Fórum"),
         QStringLiteral("TDrsButtonForum"),
         QStringLiteral("TDrsForumAlerta"),
         {"btnForumpp", "btnForumpt", "btnForumlp", "btnForumlt"},
         true,
         QStringLiteral("ForumView"),
         {},
         Atalho::Nenhum,
         &KorvanaMobile::forumTimer,
         &KorvanaMobile::forumColor},
        {QStringLiteral("Tarefas"),
         QStringLiteral("TDrsButtonTarefas"),
         QStringLiteral("TDrsTarefasAlerta"),
         {"btnTarefaspp", "btnTarefaspt", "btnTarefaslp", "btnTarefaslt"},
         true,
         QStringLiteral("TarefasMenu"),
         {},
         Atalho::Tarefas,
         &KorvanaMobile::alertaTimer,
         &KorvanaMobile::alertaColor},
        {QStringLiteral("Conhecimento"),
         QStringLiteral("TDrsButtonConhecimento"),
         QStringLiteral("TDrsConhecimentoAlerta"),
         {"btnConhecimentopp", "btnConhecimentopt", "btnConhecimentolp", "btnConhecimentolt"},
         true,
         QStringLiteral("GestaoCArvoresView"),
         {},
         Atalho::Conhecimento,
         &KorvanaMobile::conhecimentoTimer,
         &KorvanaMobile::conhecimentoColor},
        {QStringLiteral("Solicitações"),
         QStringLiteral("TDrsButtonSolicitacoes"),
         QStringLiteral("TDrsSolicitacaoAlerta"),
         {"btnSolicitaopp", "btnSolicitaopt", "btnSolicitacaolp", "btnSolicitacaolt"},
         true,
         QStringLiteral("SolicitacaoMenu"),
         {},
         Atalho::Solicitacoes,
         &KorvanaMobile::ticketInternoTimer,
         &KorvanaMobile::internoColor},
        {QStringLiteral("Help Desk"),
         QStringLiteral("TDrsButtonHelpDesk"),
         QStringLiteral("TDrsHelpDeskAlerta"),
         {"btnHelpDeskpp", "btnHelpDeskpt", "btnHelpDesklp", "btnHelpDesklt"},
         true,
         QStringLiteral("HelpDeskMenu"),
         {},
         Atalho::HelpDesk,
         &KorvanaMobile::ticketTimer,
         &KorvanaMobile::ticketColor},
        {QStringLiteral("Clientes"),
         QStringLiteral("TDrsButtonClientes"),
         {},
         {nullptr, nullptr, nullptr, nullptr},
         true,
         QStringLiteral("FormularioPopView"),
         QStringLiteral("empresas"),
         Atalho::Nenhum,
         nullptr,
         nullptr},
        {QStringLiteral("Usuários"),
         QStringLiteral("TDrsButtonUsuarios"),
         {},
         {nullptr, nullptr, nullptr, nullptr},
         true,
         QStringLiteral("FormularioPopView"),
         QStringLiteral("clientes"),
         Atalho::Nenhum,
         nullptr,
         nullptr},
    }};
    return lista;
}

} // namespace

MenuView::MenuView(QWidget *parent)
    : View(parent)
    , alertaTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("MenuView"));
    setTitle(QStringLiteral("Início"));
    if (const KorvanaMobile *app = KorvanaMobile::instance())
        m_isTablet = app->isTablet;

    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Fundo);
    setPalette(fundo);

    platform::ViewStates *estados = states();
    estados->addState(portraitPhone, {QStringLiteral("phone"), QStringLiteral("portrait")});
    estados->addState(portraitTablet, {QStringLiteral("tablet"), QStringLiteral("portrait")});
    estados->addState(landscapePhone, {QStringLiteral("phone"), QStringLiteral("landscape")});
    estados->addState(landscapeTablet, {QStringLiteral("tablet"), QStringLiteral("landscape")});

    // One content element holds everything, so that a message box over the menu dims it all.
    m_conteudo = new QWidget(this);
    m_conteudo->setObjectName(QStringLiteral("conteudo"));
    // The tiles' least sizes must not hold the window at the other orientation's shape when the device turns: the
    // view takes whatever size it is given, and its state follows.
    m_conteudo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(m_conteudo);
    auto *grupos = new QVBoxLayout(m_conteudo);
    grupos->setContentsMargins(0, 0, 0, 0);
    vExterno = criaGrupo(QStringLiteral("vExterno"), true);
    vExternol = criaGrupo(QStringLiteral("vExternol"), false);
    grupos->addWidget(vExterno);
    grupos->addWidget(vExternol);
    estados->includeIn(vExterno, {QStringLiteral("portrait")});
    estados->includeIn(vExternol, {QStringLiteral("landscape")});

    bi = new platform::BusyOverlay(m_conteudo);
    bi->setObjectName(QStringLiteral("bi"));
    bi->resize(LadoBi, LadoBi);
    bi->hide();

    btnConfiguracoes = new skins::SkinnableButton;
    btnConfiguracoes->setObjectName(QStringLiteral("btnConfiguracoes"));
    btnConfiguracoes->setSkinClass(QStringLiteral("ButtonSettings"));
    // Settings open at once: nothing is disabled and the busy indicator stays hidden.
    connect(btnConfiguracoes, &QAbstractButton::clicked, this, [this] { locAbre(QStringLiteral("Configuracoes")); });
    setNavigationContent(btnConfiguracoes);

    alertaTimer->setObjectName(QStringLiteral("alertaTimer"));
    alertaTimer->setInterval(IntervaloAlerta);
    alertaTimer->setSingleShot(false);
    connect(alertaTimer, &QTimer::timeout, this, &MenuView::timerComplete);
}

QWidget *MenuView::criaGrupo(const QString &nome, bool retrato)
{
    auto *grupo = new QWidget(m_conteudo);
    grupo->setObjectName(nome);
    const Medidas &medidas = m_isTablet ? MedidasTablet : MedidasPhone;
    auto *grade = new QGridLayout(grupo);
    grade->setContentsMargins(medidas.margem, medidas.margem, medidas.margem, medidas.margem);
    grade->setSpacing(medidas.espaco);
    grade->setAlignment(Qt::AlignCenter);
    const int colunas = retrato ? 3 : 4;
    int posicao = 0;
    for (const Tile &tile : tiles()) {
        if (!retrato && !tile.paisagem)
            continue;
        Celula celula{&tile, retrato, criaBotao(tile, tile.nomes[layoutDe(retrato, false)], false, grupo),
                      criaBotao(tile, tile.nomes[layoutDe(retrato, true)], true, grupo)};
        // Both buttons share the cell; the state shows the one of the device kind.
        grade->addWidget(celula.phone, posicao / colunas, posicao % colunas);
        grade->addWidget(celula.tablet, posicao / colunas, posicao % colunas);
        states()->includeIn(celula.phone, {QStringLiteral("phone")});
        states()->includeIn(celula.tablet, {QStringLiteral("tablet")});
        for (skins::SkinnableButton *botao : {celula.phone, celula.tablet})
            connect(botao, &QAbstractButton::clicked, this, [this, &tile, retrato] { locToque(tile, retrato); });
        m_celulas.append(celula);
        ++posicao;
    }
    return grupo;
}

skins::SkinnableButton *MenuView::criaBotao(const Tile &tile, const char *nome, bool tablet, QWidget *grupo)
{
    const Medidas &medidas = tablet ? MedidasTablet : MedidasPhone;
    auto *botao = new skins::SkinnableButton(grupo);
    if (nome)
        botao->setObjectName(QString::fromLatin1(nome));
    botao->setLabel(tile.legenda);
    botao->setSkinClass(tile.look);
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    botao->setMinimumSize(medidas.menor);
    botao->setMaximumSize(medidas.maior);
    return botao;
}

void MenuView::creationComplete()
{
    alertaTimer->start();
}

void MenuView::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    resizeHandler();
}

void MenuView::resizeHandler()
{
    // A square view counts as landscape.
    m_isPortrait = height() > width();
    setCurrentState(m_isPortrait ? (m_isTablet ? portraitTablet : portraitPhone)
                                 : (m_isTablet ? landscapeTablet : landscapePhone));

    bi->move((m_conteudo->width() - bi->width()) / 2, (m_conteudo->height() - bi->height()) / 2);
    bi->raise();
}

skins::SkinnableButton *MenuView::botao(const Tile &tile, bool retrato, bool tablet) const
{
    for (const Celula &celula : m_celulas) {
        if (celula.tile == &tile && celula.retrato == retrato)
            return tablet ? celula.tablet : celula.phone;
    }
    return nullptr;
}

void MenuView::aplicaLook(skins::SkinnableButton *botao, const QString &look)
{
    // Setting the look a tile already wears keeps that look as it is.
    if (botao)
        botao->setSkinClass(look);
}

void MenuView::timerComplete()
{
    const KorvanaMobile *app = KorvanaMobile::instance();
    if (!app || isRetired())
        return;
    const auto &lista = tiles();
    // The communicator tile follows the unread chat messages, in both orientations; in landscape it is not shown.
    const Tile &comunicador = lista.front();
    aplicaLook(botao(comunicador, true, m_isTablet),
               app->oMsgNova.size() > 0 ? comunicador.lookAlerta : comunicador.look);
    for (const Tile &tile : lista) {
        if (!tile.timer)
            continue;
        const QTimer *timer = app->*tile.timer;
        const bool alerta = app->*tile.cor == BlinkTimers::Branco && timer && timer->isActive();
        aplicaLook(botao(tile, m_isPortrait, m_isTablet), alerta ? tile.lookAlerta : tile.look);
    }
}

void MenuView::locToque(const Tile &tile, bool retrato)
{
    bi->show();
    (retrato ? vExterno : vExternol)->setEnabled(false);

    if (!tile.formulario.isEmpty()) {
        locAbre(tile.alvo,
                Value::record({
                    {QStringLiteral("formulario"), tile.formulario},
                    {QStringLiteral("currentState"), QStringLiteral("filtro")},
                    {QStringLiteral("title"), tile.legenda},
                }));
        return;
    }
    if (tile.atalho == Atalho::Nenhum) {
        locAbre(tile.alvo);
        return;
    }
    const KorvanaMobile *app = KorvanaMobile::instance();
    const QTimer *timer = app ? app->*tile.timer : nullptr;
    if (!timer || !timer->isActive()) {
        locAbre(tile.alvo);
        return;
    }
    locPedeAlertas(tile, retrato);
}

void MenuView::locPedeAlertas(const Tile &tile, bool retrato)
{
    const Value codusuario = comum::Utils::CodUsuarioLogado();
    const QString naolida = QStringLiteral("naolida");
    const QString ordemretorno = QStringLiteral("ordemretorno");
    const QString codigo = QStringLiteral("codusuario");
    QString metodo;
    QString lista;
    Value pedido;
    switch (tile.atalho) {
    case Atalho::Tarefas:
        metodo = QStringLiteral("getAlertasTarefa");
        lista = QStringLiteral("TarefasAlertas");
        pedido = Value::record({{ordemretorno, QStringLiteral("datacodigoasc")}, {naolida, true}});
        break;
    case Atalho::Conhecimento:
        metodo = QStringLiteral("getAlertasConhecimento");
        lista = QStringLiteral("GestaoCAlertas");
        pedido = Value::record({{codigo, codusuario}, {ordemretorno, QStringLiteral("")}, {naolida, true}});
        break;
    case Atalho::Solicitacoes:
        metodo = QStringLiteral("getAlertasSolicitacao");
        lista = QStringLiteral("SolicitacoesAlertas");
        pedido = Value::record({{codigo, codusuario}, {naolida, true}, {ordemretorno, QStringLiteral("")}});
        break;
    case Atalho::HelpDesk:
        metodo = QStringLiteral("getAlertasTicket");
        lista = QStringLiteral("HelpDeskAlertas");
        // The landscape tile asks without any order.
        pedido = Value::record({{codigo, codusuario}, {naolida, true}});
        if (retrato)
            pedido.set(ordemretorno, QStringLiteral(""));
        break;
    case Atalho::Nenhum:
        return;
    }

    const Atalho atalho = tile.atalho;
    const QString menu = tile.alvo;
    const auto lisGetAlertas = [this, atalho, menu, lista](const Value &data) {
        const Value alertas = data[u"alertas"];
        bool semAlertas = false;
        switch (atalho) {
        case Atalho::Tarefas:
            break; // the list opens whatever the reply
        case Atalho::Solicitacoes:
            semAlertas = data[u"vazio"].looseEquals(Value(true));
            break;
        default:
            semAlertas = alertas[u"vazio"].looseEquals(Value(true));
            break;
        }
        if (semAlertas)
            locAbre(menu);
        else
            locAbre(lista, alertas);
    };
    comum::AMF::send(this, QStringLiteral("alertas"), metodo, lisGetAlertas, pedido);
}

void MenuView::locAbre(const QString &className, const Value &data)
{
    if (platform::ViewNavigator *nav = navigator())
        static_cast<void>(nav->pushView(className, data));
}

} // namespace korvana
