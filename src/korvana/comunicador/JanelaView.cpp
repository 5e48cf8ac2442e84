/*
 * Shows one conversation as a list of bubbles and sends what the user types. History, pending
 * messages and live signals all go through mostrarMensagem, which updates the bubble of a known id
 * or adds a new one. New bubbles first collect in m_baloes; agendaLista then moves them in the
 * same order into m_mostrados, the list on screen, a share per turn of the event loop. A row
 * number therefore means the same bubble in both. Sending adds no bubble itself but relies on the
 * model's echo.
 */
#include "korvana/comunicador/JanelaView.h"

#include "comum/ArrayUtil.h"
#include "comum/Html.h"
#include "comum/StringUtil.h"
#include "comum/Utils.h"
#include "controls/Button.h"
#include "controls/TextArea.h"
#include "korvana/ChatState.h"
#include "korvana/comunicador/ComunicadorView.h"
#include "korvana/comunicador/Comunicacao.h"
#include "korvana/comunicador/Mensagem.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "platform/wire/Callback.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace korvana::comunicador {

using platform::Value;

JanelaView::JanelaView(QWidget *parent)
    : View(parent)
    , boxMensagens(new platform::RecordList(this))
    , txtMensagem(new controls::TextArea(this))
    , btnEnviar(new controls::Button(QStringLiteral("Enviar"), this))
    , groupDigitando(new QWidget(this))
    , lblOperador(new QLabel(groupDigitando))
    , timerDigitando(new QTimer(this))
{
    setObjectName(QStringLiteral("JanelaView"));
    boxMensagens->setObjectName(QStringLiteral("boxMensagens"));
    boxMensagens->setItemRenderer(new MensagemRenderer);
    boxMensagens->setSelectionMode(QAbstractItemView::NoSelection);
    boxMensagens->setStyleSheet(QStringLiteral("QListView { background: %1; }").arg(MensagemRenderer::Fundo.name()));
    // The list starts empty and is filled only by agendaLista, which appends to m_mostrados and
    // then refreshes the list's records.
    boxMensagens->setList(m_mostrados);

    txtMensagem->setObjectName(QStringLiteral("txtMensagem"));
    txtMensagem->setTextPrompt(QStringLiteral("Mensagem"));
    txtMensagem->setFixedHeight(64);
    // The filter lets eventFilter see a key before the text area does, which is what makes Enter
    // send instead of breaking the line.
    txtMensagem->installEventFilter(this);
    btnEnviar->setObjectName(QStringLiteral("btnEnviar"));
    btnEnviar->setStyle(QStringLiteral("skinClass"), QStringLiteral("TDrsButton"));
    btnEnviar->setHeight(40);
    // Messages may follow each other quickly.
    btnEnviar->setMinIntervalClick(0);

    groupDigitando->setObjectName(QStringLiteral("groupDigitando"));
    lblOperador->setObjectName(QStringLiteral("lblOperador"));
    lblOperador->setFont(platform::Fonts::font(12, true));
    auto *digitando = new QLabel(QStringLiteral("está digitando..."), groupDigitando);
    digitando->setFont(platform::Fonts::font(12));
    auto *linhaDigitando = new QHBoxLayout(groupDigitando);
    linhaDigitando->setContentsMargins(10, 2, 10, 2);
    linhaDigitando->addWidget(lblOperador);
    linhaDigitando->addWidget(digitando, 1);
    groupDigitando->setStyleSheet(QStringLiteral("color: #7F8C8D;"));
    groupDigitando->hide();
    timerDigitando->setObjectName(QStringLiteral("timerDigitando"));
    // One run hides the indicator once; a further typing signal starts the time anew.
    timerDigitando->setSingleShot(true);

    auto *escrita = new QHBoxLayout;
    escrita->setContentsMargins(6, 6, 6, 6);
    escrita->setSpacing(6);
    escrita->addWidget(txtMensagem, 1);
    escrita->addWidget(btnEnviar, 0, Qt::AlignBottom);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(boxMensagens, 1);
    layout->addWidget(groupDigitando);
    layout->addLayout(escrita);

    connect(timerDigitando, &QTimer::timeout, this, &JanelaView::esconderDigitando);
    connect(btnEnviar, &controls::Button::clicked, this, &JanelaView::enviar);
}

JanelaView::~JanelaView() = default;

Comunicacao *JanelaView::modelo() const
{
    ChatState *chat = ComunicadorView::chatState();
    return chat ? &chat->comunicador() : nullptr;
}

void JanelaView::creationComplete()
{
    // The window opens ready for typing.
    platform::callLater(this, [this] { txtMensagem->setFocus(Qt::OtherFocusReason); });
    Comunicacao *model = modelo();
    if (!model)
        return;
    const Value entrada = data();
    const QString idjanela = entrada[u"idjanela"].toText();
    setTitle(entrada[u"nomeoperador"].toText());
    // This flag was taken when the row was tapped, so it does not follow marks that change later.
    const bool pendentes = entrada[u"msgnova"].truthy();
    // With pending messages to follow, the list is shown once, with them.
    m_listaAgendada = pendentes;
    // The history is replayed before the window becomes the active conversation and before the
    // signals are connected, so older messages take the first rows and live ones follow them.
    const Value historico = model->mensagens(idjanela);
    for (const Value &registro : historico.items())
        mostrarMensagem(registro);
    // From here on the model routes this conversation's messages to the signals connected below
    // instead of the pending list.
    model->setJanelaAtiva(idjanela);
    if (pendentes) {
        // The flag has to fall first, or agendaLista would return at once. The last call is needed
        // even if no pending message adds a bubble, because the history's bubbles were held back
        // while the flag was set.
        platform::callLater(this, [this] {
            m_listaAgendada = false;
            mostraPendentes();
            agendaLista();
        });
        limpaMarcas();
    }
    const auto enquantoNaTela = [this](auto metodo) {
        return platform::bindTo(this, metodo);
    };
    // The window is the context object of these connections, so they end with it although the
    // model lives on.
    connect(model, &Comunicacao::mostrarMensagem, this,
            enquantoNaTela([this](const Value &registro) { mostrarMensagem(registro); }));
    connect(model, &Comunicacao::mostrarDigitando, this,
            enquantoNaTela([this](const Value &registro) { mostrarDigitando(registro); }));
    connect(model, &Comunicacao::esconderDigitando, this, enquantoNaTela([this] { esconderDigitando(); }));
    connect(model, &Comunicacao::confirmacaoAplicada, this,
            enquantoNaTela([this](const Value &registro) { confirmou(registro); }));
}

void JanelaView::mostraPendentes()
{
    const ChatState *chat = ComunicadorView::chatState();
    if (!chat)
        return;
    // Messages are chosen by their sender. Those still in the model's history were already taken
    // out of the list when the history was replayed, so what remains is, for example, a message
    // that the history had dropped at its limit.
    const Value parceiro = data()[u"codusuarioconversa"];
    // A copy of the list: showing a message takes it out.
    const std::vector<Value> pendentes = chat->oMsgNova.items();
    for (const Value &registro : pendentes) {
        if (registro[u"codusuario"].looseEquals(parceiro))
            mostrarMensagem(registro);
    }
}

void JanelaView::limpaMarcas()
{
    ChatState *chat = ComunicadorView::chatState();
    if (!chat || !chat->dpColaboradores.isList())
        return;
    const Value parceiro = data()[u"codusuarioconversa"];
    // The loop variable is a handle to the roster's own record, so the marks change in the roster
    // and not in a copy.
    for (Value entrada : chat->dpColaboradores.items()) {
        if (!entrada[u"codusuario"].looseEquals(parceiro))
            continue;
        entrada.set(QStringLiteral("msgnova"), false);
        chat->countMessage = 0;
        entrada.set(QStringLiteral("countmessage"), 0);
    }
}

void JanelaView::mostrarMensagem(const Value &registro)
{
    // A record of another type makes no bubble, but it still passes through the removal from the
    // pending list below.
    if (registro[u"tipo"].toText() == u"mensagem") {
        const QString id = registro[u"idmensagem"].toText();
        // Without an id a message cannot be recognised again, so each such call adds a bubble.
        // With one, the server's copy of a message already echoed finds the echo's row and updates
        // it, and the user sees it once.
        const auto linha = id.isEmpty() ? m_linhas.cend() : m_linhas.constFind(id);
        if (linha != m_linhas.cend()) {
            Value balao = m_baloes[*linha];
            Mensagem::mostrarMensagem(balao, registro);
            // A bubble still to come into the list is drawn fresh when it does.
            boxMensagens->records()->refreshRow(*linha);
        } else {
            // The row is noted before the append, while the size is still the index of the new
            // bubble: with three bubbles present, the fourth gets row 3. These numbers hold only
            // as long as bubbles are appended at the end and never removed or moved.
            if (!id.isEmpty())
                m_linhas.insert(id, int(m_baloes.size()));
            m_baloes.append(Mensagem::setMensagem(registro));
            agendaLista();
        }
    }
    if (ChatState *chat = ComunicadorView::chatState()) {
        Value &fila = chat->oMsgNova;
        const std::vector<Value> &itens = fila.items();
        for (qsizetype i = 0; i < qsizetype(itens.size()); ++i) {
            // The search is by identity, so another copy with the same id stays in the list. The
            // loop must stop after the removal, because the list it walks has just changed.
            if (itens[size_t(i)].isSame(registro)) {
                fila.removeAt(i);
                break;
            }
        }
    }
}

void JanelaView::agendaLista()
{
    // One waiting turn serves any number of calls: ten messages arriving together lead to one
    // scheduled run, which takes them in order.
    if (m_listaAgendada)
        return;
    m_listaAgendada = true;
    platform::callLater(this, [this] {
        m_listaAgendada = false;
        // New bubbles join the list as far as they are measured within one frame's share; a burst goes on in the
        // next turns, so that the window keeps drawing while it comes.
        QElapsedTimer tempo;
        tempo.start();
        const int largura = boxMensagens->viewport()->width();
        // The starting size guarantees progress: the first bubble of a run is added whatever it
        // costs, and only the following ones are subject to the time limit. Without it, a run
        // whose time was already used up would add nothing and schedule itself again.
        const qsizetype antes = m_mostrados.size();
        while (m_mostrados.size() < m_baloes.size()
               && (m_mostrados.size() == antes || tempo.elapsed() < OrcamentoQuadroMs)) {
            const Value balao = m_baloes[m_mostrados.size()];
            // Called for the measuring alone, at the list's present width; the result is not used.
            // It comes before the append so that its cost counts towards this run's time.
            MensagemRenderer::retangulo(balao, largura);
            m_mostrados.append(balao);
        }
        // One refresh and one scroll serve the whole batch instead of one for each bubble.
        boxMensagens->records()->refresh();
        boxMensagens->scrollToBottom();
        if (m_mostrados.size() < m_baloes.size())
            agendaLista();
    });
}

void JanelaView::confirmou(const Value &mensagem)
{
    // The model has already written the receipt into the record, so the row only needs drawing
    // again. An id without a bubble here is ignored, which covers receipts for other
    // conversations.
    const auto linha = m_linhas.constFind(mensagem[u"idmensagem"].toText());
    if (linha != m_linhas.cend())
        boxMensagens->records()->refreshRow(*linha);
}

void JanelaView::mostrarDigitando(const Value &digitando)
{
    // Starting a running timer sets it back to the full time, so the indicator stays while signals
    // keep coming and goes tempoDigitando after the last one.
    timerDigitando->start(tempoDigitando);
    groupDigitando->show();
    const Value apelido = comum::ArrayUtil::searchArray(comum::Utils::userLogged()[u"colaboradores"],
                                                        QStringLiteral("codusuario"), QStringLiteral("apelido"),
                                                        digitando[u"codusuario"]);
    lblOperador->setText(apelido.toText());
}

void JanelaView::esconderDigitando()
{
    // The timer is stopped too, because this is also called for an arriving message and after
    // sending; an old timeout must not cut short an indicator shown later.
    timerDigitando->stop();
    groupDigitando->hide();
}

void JanelaView::enviar()
{
    Comunicacao *model = modelo();
    const QString texto = comum::StringUtil::trim(txtMensagem->text());
    // The button's state is tested here because Enter calls this method without going through the
    // button. A text of blanks alone is empty after trimming and is not sent, and the field keeps
    // it.
    if (!model || !btnEnviar->isEnabled() || texto.isEmpty())
        return;
    // Kept as typed, before the tags are disabled, so that the Up key brings back the user's own
    // text and a second sending does not convert it twice.
    m_mensagemAnterior = texto;
    const Value entrada = data();
    // Sender, time and id are left out on purpose of the model: enviarToOperador fills them in.
    // The conversation id must be the one set as active, or the echo would go to the pending list
    // instead of this window.
    Value mensagem = Value::record({
        {QStringLiteral("tipo"), QStringLiteral("mensagem")},
        {QStringLiteral("mensagem"), comum::Html::desabilitarTags(texto)},
        {QStringLiteral("idjanela"), entrada[u"idjanela"]},
        {QStringLiteral("operadores"), entrada[u"operadores"]},
        {QStringLiteral("grupo"), entrada[u"grupo"]},
    });
    model->enviarToOperador(mensagem);
    esconderDigitando();
    txtMensagem->setText(QString());
}

bool JanelaView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtMensagem && event->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(event);
        // Only Ctrl and Shift count as modifiers, so the keypad's Enter, which carries a modifier
        // of its own, also sends. Shift+Enter and Ctrl+Enter pass on to the text area.
        const Qt::KeyboardModifiers mods = tecla->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            // Enter sends; it puts no line break into the text.
            enviar();
            return true;
        }
        // Up recalls the last text only in a blank field; with text in it the key keeps its normal
        // use of moving the cursor.
        if (tecla->key() == Qt::Key_Up && comum::StringUtil::trim(txtMensagem->text()).isEmpty()
            && !m_mensagemAnterior.isEmpty()) {
            txtMensagem->setText(m_mensagemAnterior);
            // Setting the text does not leave the cursor at its end, so it is moved there for
            // typing on.
            txtMensagem->moveCursor(QTextCursor::End);
            return true;
        }
    }
    return View::eventFilter(watched, event);
}

} // namespace korvana::comunicador
