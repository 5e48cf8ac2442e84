/*
 * Draws the co-worker roster and turns taps into connection changes or an opened conversation. The
 * screen reads the connection only through the caption and the roster of the chat state, and it
 * sends its commands to whichever transport Chat currently holds, the media server's before the
 * socket's. Connecting passes a permission check first, and disconnecting first asks the transport
 * whether it may. A tap on a row packs everything JanelaView needs into one record and pushes that
 * view with it.
 */
#include "korvana/comunicador/ComunicadorView.h"

#include "comum/ArrayUtil.h"
#include "comum/Imagens.h"
#include "comum/MessageDlg.h"
#include "comum/Permissao.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "korvana/ChatState.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/comunicador/Chat.h"
#include "korvana/comunicador/Comunicacao.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableScrollBar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace korvana::comunicador {

using platform::Value;

namespace {

const QString Conectar = QStringLiteral("Conectar");

} // namespace

// --- Row ---

ComunicadorViewInnerClass0::ComunicadorViewInnerClass0(QObject *parent)
    : ItemRenderer(parent)
{
    setRowHeight(56);
}

void ComunicadorViewInnerClass0::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                            const QStyleOptionViewItem &) const
{
    const QRect icone(rect.left() + 12, rect.top() + (rect.height() - 24) / 2, 24, 24);
    painter->drawPixmap(icone, comum::Imagens::imgOperador16.pixmap(icone.size()));

    // The unread badge, at the right edge.
    int direita = rect.right() - 12;
    // The mark decides whether there is a badge and the count only its text, so a marked row with
    // a count of 0 still shows 1.
    if (record[u"msgnova"].truthy()) {
        const QString quantos = QString::number(qMax<qint64>(1, record[u"countmessage"].toInt()));
        painter->setFont(platform::Fonts::font(12, true));
        // The least width equals the badge's height, so a short number sits in a circle: 8 pixels
        // of text give 22, while 20 pixels give a pill of 32.
        const int largura = qMax(22, painter->fontMetrics().horizontalAdvance(quantos) + 12);
        const QRect selo(direita - largura, rect.top() + (rect.height() - 22) / 2, largura, 22);
        painter->setRenderHint(QPainter::Antialiasing);
        QPainterPath fundo;
        fundo.addRoundedRect(selo, 11, 11);
        painter->fillPath(fundo, QColor(0xE7, 0x4C, 0x3C));
        painter->setPen(Qt::white);
        painter->drawText(selo, Qt::AlignCenter, quantos);
        // The texts must end before the badge. In a row 320 pixels wide they get 260 pixels
        // without a badge and 230 beside one of 22.
        direita = selo.left() - 8;
    }

    const int esquerda = icone.right() + 12;
    const QRect nome(esquerda, rect.top() + 8, direita - esquerda, 22);
    const QRect segunda(esquerda, nome.bottom() + 2, direita - esquerda, 18);
    painter->setFont(platform::Fonts::font(15, true));
    painter->setPen(QColor(0x2C, 0x3E, 0x50));
    drawLine(painter, nome, record[u"nome"].toText());
    QString linha = record[u"depart"].toText();
    const QString status = record[u"descricaoStatus"].toText();
    // The separator appears only between two texts that are both there; with one missing, the
    // other stands alone.
    if (!status.isEmpty())
        linha = linha.isEmpty() ? status : linha + QStringLiteral(" · ") + status;
    painter->setFont(platform::Fonts::font(12));
    painter->setPen(QColor(0x7F, 0x8C, 0x8D));
    drawLine(painter, segunda, linha);
}

// --- Screen ---

ChatState *ComunicadorView::chatState()
{
    // The application is looked up on every call instead of being stored, so callers have to test
    // the result each time.
    KorvanaMobile *app = KorvanaMobile::instance();
    return app ? &app->chat() : nullptr;
}

ComunicadorView::ComunicadorView(QWidget *parent)
    : View(parent)
    , btnConectar(new controls::Button(this))
    , comunicadorList(new platform::RecordList(this))
{
    setTitle(QStringLiteral("Comunicador"));
    setObjectName(QStringLiteral("ComunicadorView"));

    btnConectar->setObjectName(QStringLiteral("btnConectar"));
    btnConectar->setStyle(QStringLiteral("skinClass"), QStringLiteral("TDrsButton"));
    btnConectar->setHeight(40);
    comunicadorList->setObjectName(QStringLiteral("comunicadorList"));
    comunicadorList->setItemRenderer(new ComunicadorViewInnerClass0);
    comunicadorList->setVerticalScrollBar(new skins::SkinnableScrollBar(Qt::Vertical));

    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(8, 8, 8, 8);
    barra->addStretch(1);
    barra->addWidget(btnConectar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(barra);
    layout->addWidget(comunicadorList, 1);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("korvana--comunicador--ComunicadorView { background: white; }"));

    ChatState *chat = chatState();
    if (chat) {
        // No conversation is on screen while the list is.
        chat->comunicador().setJanelaAtiva(QStringLiteral("0"));
        // The notifier runs only on later changes, so the present caption has to be set by hand
        // first.
        btnConectar->setLabel(chat->labelConexao.value());
        // The notifier lives as long as m_legenda. Dropping the returned object would end the
        // updates at once, and keeping it in the view ends them together with the view that the
        // lambda uses.
        m_legenda = chat->labelConexao.addNotifier([this, chat] { btnConectar->setLabel(chat->labelConexao.value()); });
        connect(chat, &ChatState::dpColaboradoresChanged, this, &ComunicadorView::mostraRoster);
        // Unread marks change in place on the roster's rows.
        connect(&chat->comunicador(), &Comunicacao::mensagemPendente, comunicadorList->viewport(),
                qOverload<>(&QWidget::update));
    }
    // Called outside the test above, so that the list is also given a value, an empty one, when
    // there is no chat state.
    mostraRoster();

    connect(btnConectar, &controls::Button::clicked, this, &ComunicadorView::btnConectarClick);
    connect(comunicadorList, &platform::RecordList::itemClicked, this, &ComunicadorView::abrirConversa);
}

ComunicadorView::~ComunicadorView() = default;

void ComunicadorView::mostraRoster()
{
    const ChatState *chat = chatState();
    const Value roster = chat ? chat->dpColaboradores : Value();
    // Until the chat state has a roster its value may not be a list; an empty list is shown then.
    comunicadorList->setList(roster.isList() ? roster : Value::list());
}

void ComunicadorView::btnConectarClick()
{
    const ChatState *chat = chatState();
    if (!chat)
        return;
    // The caption doubles as the connection's state: only the exact text "Conectar" leads to
    // connecting, and any other caption leads to disconnecting. If the chat state's text changes,
    // the constant above must change with it.
    if (chat->labelConexao.value() != Conectar) {
        desconectar();
        return;
    }
    if (podeConectar())
        iniciarChat();
}

bool ComunicadorView::podeConectar() const
{
    // Two checks in order: the company's modules, then the user's own rights. The bit is tested
    // alone, so a module set of 6 contains it (6 & 4 = 4) and a set of 3 does not (3 & 4 = 0).
    const Value perfil = comum::Utils::userLogged();
    // The company does not have the communicator.
    if (!(perfil[u"modulos"][u"modulos"].toInt() & BitComunicador)) {
        comum::MessageDlg::atencao(comum::language::lg(1588));
        return false;
    }
    bool pode;
    // With business units the units open to the user decide, whatever his denied modules say.
    if (comum::Permissao::isMultiUnidades()) {
        // A missing or empty list of units refuses the user.
        const Value unidades = perfil[u"unidadesci"];
        pode = unidades.isList() && unidades.size() > 0;
    } else {
        // Here the bit counts against the user: denied modules of 5 contain it and refuse him,
        // denied modules of 2 do not.
        pode = !(perfil[u"modulosnegados"].toInt() & BitComunicador);
    }
    if (!pode)
        comum::MessageDlg::atencao(comum::language::lg(10017));
    return pode;
}

void ComunicadorView::iniciarChat()
{
    // The media server's transport wins when both are set. pblDesconectarChat keeps the same
    // order, so that both act on the same one.
    if (Chat::fms) {
        Chat::fms->pblConectar();
    } else if (Chat::socket) {
        // The user starts out with the company's status 1, when it has one.
        Value operador = Chat::socket->operador;
        // The status goes into the operator's record before pblConectar, so that it is in place
        // when connecting starts. The search matches on codstatus and returns that same member, so
        // a hit yields 1 itself.
        operador.set(QStringLiteral("codstatus"),
                     comum::ArrayUtil::searchArray(comum::Utils::userLogged()[u"inf_chat"][u"status"],
                                                   QStringLiteral("codstatus"), QStringLiteral("codstatus"), Value(1)));
        Chat::socket->pblConectar();
    } else {
        semTransporte();
    }
}

void ComunicadorView::desconectar()
{
    const ChatTransporte *transporte = Chat::transporte();
    if (!transporte) {
        semTransporte();
        return;
    }
    // A refusal by the transport ends the request here; this method adds no message of its own.
    if (transporte->pblPodeDesconectar())
        pblDesconectarChat();
}

void ComunicadorView::pblDesconectarChat()
{
    // Does not ask pblPodeDesconectar, so a caller that wants that check has to make it first, as
    // desconectar does.
    if (Chat::fms)
        Chat::fms->pblDesconectar();
    else if (Chat::socket)
        Chat::socket->pblDesconectar();
    else
        semTransporte();
}

void ComunicadorView::semTransporte()
{
    comum::MessageDlg::erro(comum::language::lg(10143) + u'\n' + comum::language::lg(10000));
}

void ComunicadorView::abrirConversa()
{
    // The transport is needed even before anything is sent, because the user's own record comes
    // from it and his code is part of the conversation id.
    const ChatTransporte *transporte = Chat::transporte();
    const Value linha = comunicadorList->selectedItem();
    if (!transporte || !linha.isRecord())
        return;
    const Value proprio = transporte->operador;
    // These members are what JanelaView works from. msgnova is fixed as a plain true or false at
    // the moment of the tap, and the window chooses its way of loading by it; grupo is 0 for a
    // conversation of two.
    const Value entrada = Value::record({
        {QStringLiteral("operadores"), Value::list({linha, proprio})},
        {QStringLiteral("idjanela"),
         Comunicacao::idJanela(comum::Utils::glbEmpresaLogada(), linha[u"codusuario"], proprio[u"codusuario"])},
        {QStringLiteral("nomeoperador"), linha[u"nome"]},
        {QStringLiteral("grupo"), 0},
        {QStringLiteral("msgnova"), linha[u"msgnova"].truthy()},
        {QStringLiteral("codusuarioconversa"), linha[u"codusuario"]},
    });
    // Without a navigator the tap has no effect.
    if (platform::ViewNavigator *nav = navigator())
        static_cast<void>(nav->pushView(QStringLiteral("JanelaView"), entrada));
}

} // namespace korvana::comunicador
