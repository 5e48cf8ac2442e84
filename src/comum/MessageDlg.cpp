#include "comum/MessageDlg.h"

#include "comum/ArrayUtil.h"
#include "comum/Imagens.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/ModalPopup.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/Opacity.h"
#include "platform/shell/View.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace comum {

using platform::Value;

namespace {

constexpr int LarguraPainel = 310;
constexpr int AlturaBotoes = 40;

struct Botao
{
    unsigned bit;
    int chaveLegenda;
    int parte; // share of the row's width
    const char *aparencia;
    const char *nomeObjeto;
};

// In the order they stand from left to right.
constexpr Botao Botoes[] = {
    {MessageDlg::OK, 8245, 2, "TDrsButton", "btnOk"},
    {MessageDlg::YES, 203, 1, "TDrsButton", "btnSim"},
    {MessageDlg::NO, 204, 1, "TDrsButtonVermelho", "btnNao"},
    {MessageDlg::CANCEL, 205, 2, "TDrsButtonVermelho", "btnCancela"},
};

void fecha(class PainelMensagem *painel, unsigned bit);

// The message and its picture. Its natural height is the whole text's; a view too short for that shows less of it,
// and the text scrolls.
class RolagemMensagem : public QScrollArea
{
public:
    RolagemMensagem()
    {
        setObjectName(QStringLiteral("rolagemMensagem"));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFocusPolicy(Qt::NoFocus);
        setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: white; }"));
    }

    QSize sizeHint() const override
    {
        const QWidget *conteudo = widget();
        const int largura = LarguraPainel - 2;
        if (!conteudo)
            return {largura, 0};
        const int altura
            = conteudo->hasHeightForWidth() ? conteudo->heightForWidth(largura) : conteudo->sizeHint().height();
        return {largura, qMax(altura, conteudo->minimumHeight())};
    }
    QSize minimumSizeHint() const override { return {LarguraPainel - 2, 40}; }
};

// One box: its panel holds what the close needs, and nothing else keeps any state of a box. It takes the keyboard
// focus on its default button: Enter answers the button holding the focus, Escape the box's cancel.
class PainelMensagem : public QFrame
{
public:
    PainelMensagem()
        : anelFoco(new QFrame(this))
    {
        setObjectName(QStringLiteral("MessageDlg"));
        setFixedWidth(LarguraPainel);
        setStyleSheet(QStringLiteral("#MessageDlg { background: white; border: 1px solid #AAB7B8; }"
                                     "#anelFoco { background: transparent; border: 2px solid #2980B9; }"));
        // Drawn over the button holding the focus, so that it can be seen which one Enter answers.
        anelFoco->setObjectName(QStringLiteral("anelFoco"));
        anelFoco->setAttribute(Qt::WA_TransparentForMouseEvents);
        anelFoco->hide();
    }

    void adiciona(controls::Button *botao, unsigned bit)
    {
        botao->setFocusPolicy(Qt::StrongFocus);
        botao->installEventFilter(this);
        botoes.append({botao, bit});
    }
    // The button that holds the focus when the box opens.
    void focaPadrao()
    {
        for (const auto &[botao, bit] : std::as_const(botoes)) {
            if (bit == padrao)
                botao->setFocus(Qt::OtherFocusReason);
        }
    }

    MessageDlg::Listener listener;
    QPointer<QWidget> foco;
    QCheckBox *caixaSelecao = nullptr;
    QList<std::pair<controls::Button *, unsigned>> botoes;
    unsigned padrao = MessageDlg::OK; // Enter, while no button of the box holds the focus
    unsigned cancela = MessageDlg::OK; // Escape

protected:
    void keyPressEvent(QKeyEvent *evento) override
    {
        switch (evento->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            fecha(this, bitFocado());
            return;
        case Qt::Key_Escape:
            fecha(this, cancela);
            return;
        default:
            QFrame::keyPressEvent(evento);
        }
    }

    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        auto *botao = qobject_cast<QWidget *>(alvo);
        if (botao && evento->type() == QEvent::FocusIn) {
            anelFoco->setGeometry(botao->geometry());
            anelFoco->show();
            anelFoco->raise();
        } else if (botao && evento->type() == QEvent::FocusOut) {
            anelFoco->hide();
        } else if (botao && botao->hasFocus() && (evento->type() == QEvent::Move || evento->type() == QEvent::Resize)) {
            anelFoco->setGeometry(botao->geometry());
        }
        return QFrame::eventFilter(alvo, evento);
    }

private:
    unsigned bitFocado() const
    {
        for (const auto &[botao, bit] : botoes) {
            if (botao->hasFocus())
                return bit;
        }
        return padrao;
    }

    QFrame *anelFoco;
};

// Enter's button: the one asked for when the box has it, else yes, else OK, else the first.
unsigned botaoPadrao(unsigned presentes, unsigned pedido)
{
    for (const unsigned bit : {pedido, MessageDlg::YES, MessageDlg::OK, MessageDlg::NO, MessageDlg::CANCEL}) {
        if (bit && (presentes & bit))
            return bit;
    }
    return MessageDlg::OK;
}

// Escape's button: cancel, else no, else OK (a box with one button).
unsigned botaoCancela(unsigned presentes)
{
    for (const unsigned bit : {MessageDlg::CANCEL, MessageDlg::NO, MessageDlg::OK, MessageDlg::YES}) {
        if (presentes & bit)
            return bit;
    }
    return MessageDlg::OK;
}

// The kind a caller or the server asked for; none for a kind the box does not know.
std::optional<unsigned> tipoDaCaixa(const Value &tipo)
{
    if (tipo.isNullish())
        return MessageDlg::ATENCAO;
    const double numero = tipo.toNumber();
    if (numero >= MessageDlg::ATENCAO && numero <= MessageDlg::SUCESSO && numero == std::floor(numero))
        return unsigned(numero);
    return std::nullopt;
}

Imagem imagemDoTipo(std::optional<unsigned> tipo)
{
    switch (tipo.value_or(0)) {
    case MessageDlg::ATENCAO:
        return Imagens::imgAlertaAtencao;
    case MessageDlg::INFORMACAO:
        return Imagens::imgAlertaInformacao;
    case MessageDlg::CONFIRMACAO:
        return Imagens::imgAlertaConfirmacao;
    case MessageDlg::ERRO:
        return Imagens::imgAlertaErro;
    case MessageDlg::SUCESSO:
        return Imagens::imgAlertaSucesso;
    default:
        return {};
    }
}

unsigned botoesDoTipo(std::optional<unsigned> tipo, unsigned pedidos)
{
    if (tipo != MessageDlg::CONFIRMACAO)
        return MessageDlg::OK;
    const unsigned conhecidos = pedidos & (MessageDlg::YES | MessageDlg::NO | MessageDlg::OK | MessageDlg::CANCEL);
    return conhecidos ? conhecidos : MessageDlg::YES | MessageDlg::NO;
}

QString legendaDoBotao(const Botao &botao, const Value &labelbotoes)
{
    const QString propria
        = ArrayUtil::searchArray(labelbotoes, QStringLiteral("id"), QStringLiteral("label"), Value(botao.bit)).toText();
    return propria.isEmpty() ? language::lg(botao.chaveLegenda) : propria;
}

void fecha(PainelMensagem *painel, unsigned bit)
{
    // One answer per box.
    if (painel->botoes.isEmpty())
        return;
    for (const auto &entrada : std::as_const(painel->botoes))
        QObject::disconnect(entrada.first, nullptr, painel, nullptr);
    painel->botoes.clear();

    Value resultado = Value::record({{QStringLiteral("detail"), bit}});
    if (painel->caixaSelecao)
        resultado.set(QStringLiteral("selected"), painel->caixaSelecao->isChecked());
    const MessageDlg::Listener listener = std::move(painel->listener);
    const QPointer<QWidget> foco = painel->foco;

    // The box comes off the view showing now; a box that is not there stays as it is.
    const platform::NavigatorApplication *app = platform::NavigatorApplication::current();
    platform::View *view = app ? app->activeView() : nullptr;
    // The dimming is not counted: closing any box gives the view its full opacity back, even while another
    // box is still shown over it; a modal pop-up still open keeps its own dimming.
    if (view && view->removeOverlay(painel)) {
        platform::setOpacity(view->firstContentElement(),
                             platform::ModalPopup::temAberto(view) ? platform::ModalPopup::Opacidade : 1.0);
        painel->deleteLater();
    }

    if (foco)
        foco->setFocus();
    if (listener)
        listener(resultado);
}

QWidget *linhaDaMensagem(const QString &texto, const Imagem &imagem)
{
    auto *rolagem = new RolagemMensagem;
    auto *linha = new QWidget;
    linha->setMinimumHeight(80);
    auto *layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addStretch();
    if (!imagem.isNull()) {
        auto *figura = new QLabel;
        figura->setObjectName(QStringLiteral("imgTipo"));
        figura->setFixedSize(20, 20);
        figura->setPixmap(imagem.pixmap(QSize(20, 20)));
        layout->addWidget(figura, 0, Qt::AlignVCenter);
    }
    auto *rotulo = new QLabel(texto);
    rotulo->setObjectName(QStringLiteral("lblMensagem"));
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setWordWrap(true);
    rotulo->setFixedWidth(250);
    rotulo->setFont(platform::Fonts::font(14));
    rotulo->setStyleSheet(QStringLiteral("color: #333333;"));
    layout->addWidget(rotulo, 0, Qt::AlignVCenter);
    layout->addStretch();
    rolagem->setWidget(linha);
    return rolagem;
}

} // namespace

void MessageDlg::show(const Value &mensagem, const Value &tipo, QWidget *foco, Listener listener, unsigned botoes,
                      unsigned botaodefault, QWidget *parent, const Value &labelbotoes, const Value &myObj)
{
    Q_UNUSED(parent)
    const platform::NavigatorApplication *app = platform::NavigatorApplication::current();
    platform::View *view = app ? app->activeView() : nullptr;
    if (!view) {
        qWarning("A message box was asked for while no view is shown; it is dropped");
        return;
    }

    const std::optional<unsigned> tipoCaixa = tipoDaCaixa(tipo);
    auto *painel = new PainelMensagem;
    painel->listener = std::move(listener);
    painel->foco = foco;

    // The frame's 1-pixel border leaves 308 pixels inside.
    auto *corpo = new QVBoxLayout(painel);
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);

    if (myObj[u"checkBox"].truthy()) {
        auto *caixa = new QCheckBox(myObj[u"label"].toText());
        caixa->setObjectName(QStringLiteral("chkMensagem"));
        caixa->setChecked(myObj[u"selected"].truthy());
        caixa->setFont(platform::Fonts::font(14));
        auto *linha = new QHBoxLayout;
        linha->setContentsMargins(10, 10, 10, 0);
        linha->addWidget(caixa);
        corpo->addLayout(linha);
        painel->caixaSelecao = caixa;
    }

    corpo->addSpacing(10);
    const QString texto = mensagem.isText() ? mensagem.textValue() : mensagem.debugText();
    corpo->addWidget(linhaDaMensagem(texto, imagemDoTipo(tipoCaixa)));

    auto *linhaBotoes = new QHBoxLayout;
    linhaBotoes->setContentsMargins(0, 0, 0, 0);
    linhaBotoes->setSpacing(1);
    const unsigned presentes = botoesDoTipo(tipoCaixa, botoes);
    for (const Botao &modelo : Botoes) {
        if (!(presentes & modelo.bit))
            continue;
        auto *botao = new controls::Button(legendaDoBotao(modelo, labelbotoes));
        botao->setObjectName(QString::fromLatin1(modelo.nomeObjeto));
        botao->setStyle(QStringLiteral("skinClass"), QString::fromLatin1(modelo.aparencia));
        botao->setPercentWidth(modelo.parte);
        botao->setHeight(AlturaBotoes);
        const unsigned bit = modelo.bit;
        QObject::connect(botao, &QAbstractButton::clicked, painel, [painel, bit] { fecha(painel, bit); });
        linhaBotoes->addWidget(botao);
        painel->adiciona(botao, bit);
    }
    corpo->addLayout(linhaBotoes);
    painel->padrao = botaoPadrao(presentes, botaodefault);
    painel->cancela = botaoCancela(presentes);

    // Laid over the view last, the box stands above a modal pop-up open on it, which keeps its darker dimming.
    view->addOverlay(painel);
    QWidget *conteudo = view->firstContentElement();
    platform::setOpacity(conteudo, qMin<qreal>(platform::opacity(conteudo), 0.5));
    painel->focaPadrao();
}

void MessageDlg::atencao(const Value &mensagem, Listener listener)
{
    show(mensagem, ATENCAO, nullptr, std::move(listener));
}

void MessageDlg::informacao(const Value &mensagem, Listener listener)
{
    show(mensagem, INFORMACAO, nullptr, std::move(listener));
}

void MessageDlg::erro(const Value &mensagem, Listener listener)
{
    show(mensagem, ERRO, nullptr, std::move(listener));
}

void MessageDlg::sucesso(const Value &mensagem, Listener listener)
{
    show(mensagem, SUCESSO, nullptr, std::move(listener));
}

void MessageDlg::confirmacao(const Value &mensagem, Listener listener, const Value &myObj)
{
    Listener soNoSim;
    if (listener) {
        soNoSim = [listener = std::move(listener)](const Value &resultado) {
            if (resultado[u"detail"].looseEquals(Value(YES)))
                listener(resultado);
        };
    }
    show(mensagem, CONFIRMACAO, nullptr, std::move(soNoSim), YES | NO, 0, nullptr, Value(), myObj);
}

} // namespace comum
