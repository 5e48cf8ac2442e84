#include "korvana/MenuView.h"

#include "comum/AMF.h"
#include "comum/Utils.h"
#include "korvana/BlinkTimer.h"
#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/ModuleAlerts.h"
#include "korvana/Modulo.h"
#include "korvana/Modulos.h"
#include "korvana/RespostaAlertas.h"
#include "platform/shell/BusyOverlay.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableButton.h"

#include <QGridLayout>
#include <QPalette>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace korvana {

using platform::Value;

namespace {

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
    for (const Modulo *modulo : Modulos::todos()) {
        for (const TileMenu &tile : modulo->tiles) {
            if (!retrato && !tile.paisagem)
                continue;
            Celula celula{modulo, &tile, retrato, criaBotao(tile, tile.nomes[layoutDe(retrato, false)], false, grupo),
                          criaBotao(tile, tile.nomes[layoutDe(retrato, true)], true, grupo)};
            // Both buttons share the cell; the state shows the one of the device kind.
            grade->addWidget(celula.phone, posicao / colunas, posicao % colunas);
            grade->addWidget(celula.tablet, posicao / colunas, posicao % colunas);
            states()->includeIn(celula.phone, {QStringLiteral("phone")});
            states()->includeIn(celula.tablet, {QStringLiteral("tablet")});
            for (skins::SkinnableButton *botao : {celula.phone, celula.tablet})
                connect(botao, &QAbstractButton::clicked, this, [this, celula] { locToque(celula); });
            m_celulas.append(celula);
            ++posicao;
        }
    }
    return grupo;
}

skins::SkinnableButton *MenuView::criaBotao(const TileMenu &tile, const char *nome, bool tablet, QWidget *grupo)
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

const BlinkTimer *MenuView::timerDe(const Modulo &modulo) const
{
    const KorvanaMobile *app = KorvanaMobile::instance();
    return app ? app->alertas().timer(modulo.nome) : nullptr;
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
    for (const Celula &celula : std::as_const(m_celulas)) {
        const TileMenu &tile = *celula.tile;
        if (tile.lookAlerta.isEmpty())
            continue;
        // The communicator tile follows the unread chat messages, in both orientations (in landscape it is not
        // shown); every other module tile, in the current layout only, its module's blink timer.
        bool alerta = false;
        if (tile.segueChat) {
            if (!celula.retrato)
                continue;
            alerta = app->chat().oMsgNova.size() > 0;
        } else {
            if (celula.retrato != m_isPortrait)
                continue;
            const BlinkTimer *timer = timerDe(*celula.modulo);
            alerta = timer && timer->alertaDevido();
        }
        aplicaLook(m_isTablet ? celula.tablet : celula.phone, alerta ? tile.lookAlerta : tile.look);
    }
}

void MenuView::locToque(const Celula &celula)
{
    const TileMenu &tile = *celula.tile;
    bi->show();
    (celula.retrato ? vExterno : vExternol)->setEnabled(false);

    if (!tile.formulario.isEmpty()) {
        locAbre(tile.alvo,
                Value::record({
                    {QStringLiteral("formulario"), tile.formulario},
                    {QStringLiteral("currentState"), QStringLiteral("filtro")},
                    {QStringLiteral("title"), tile.legenda},
                }));
        return;
    }
    const BlinkTimer *timer = timerDe(*celula.modulo);
    if (!tile.atalho || !timer || !timer->isActive()) {
        locAbre(tile.alvo);
        return;
    }
    locPedeAlertas(tile, *tile.atalho, celula.retrato);
}

void MenuView::locPedeAlertas(const TileMenu &tile, const AtalhoAlertas &atalho, bool retrato)
{
    const QString menu = tile.alvo;
    const QString lista = atalho.lista;
    const auto semAlertas = atalho.semAlertas;
    const auto lisGetAlertas = [this, menu, lista, semAlertas](const Value &data) {
        const RespostaAlertas::Abertura abertura = RespostaAlertas::le(data, semAlertas);
        if (abertura.menu)
            locAbre(menu);
        else
            locAbre(lista, abertura.alertas);
    };
    // A request that fails has shown its box; the menu takes taps again instead of staying busy for good.
    const auto lisFalha = [this, retrato](const Value &) {
        bi->hide();
        (retrato ? vExterno : vExternol)->setEnabled(true);
    };
    comum::AMF::send(this, QStringLiteral("alertas"), atalho.metodo, lisGetAlertas,
                     atalho.pedido(comum::Utils::CodUsuarioLogado(), retrato), {.getError = lisFalha});
}

void MenuView::locAbre(const QString &className, const Value &data)
{
    if (platform::ViewNavigator *nav = navigator())
        static_cast<void>(nav->pushView(className, data));
}

} // namespace korvana
