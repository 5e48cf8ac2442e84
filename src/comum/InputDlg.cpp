#include "comum/InputDlg.h"

#include "comum/Imagens.h"
#include "comum/MessageDlg.h"
#include "comum/clientes/Component.h"
#include "comum/colaboradores/ComboBoxGrupo.h"
#include "comum/colaboradores/Component.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/language.h"
#include "comum/unidade/ComboBox.h"
#include "comum/unidade/ComboBoxUnidade.h"
#include "controls/Button.h"
#include "controls/ComboBox.h"
#include "controls/PeriodoInput.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/ModalPopup.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/Opacity.h"
#include "platform/shell/View.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

using platform::Value;

namespace comum {

namespace {

constexpr int TextoOk = 8245;
constexpr int TextoCancelar = 8212;
constexpr int TextoEscolhaColaborador = 95;
constexpr int TextoOutroOperador = 5782;

bool presente(const Value &opcoes, QAnyStringView chave)
{
    return !opcoes[chave].isNullish();
}

bool dado(const Value &opcoes, QAnyStringView chave)
{
    return opcoes[chave].truthy();
}

// Takes Enter as OK and Escape as Cancel in a field and everything inside it.
class TeclasDoDialogo : public QObject
{
public:
    TeclasDoDialogo(QObject *parent, std::function<void()> ok, std::function<void()> cancela)
        : QObject(parent)
        , m_ok(std::move(ok))
        , m_cancela(std::move(cancela))
    { }

    void observa(QWidget *campo)
    {
        campo->installEventFilter(this);
        for (QWidget *filho : campo->findChildren<QWidget *>())
            filho->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            QTimer::singleShot(0, parent(), m_ok);
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            QTimer::singleShot(0, parent(), m_cancela);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_ok;
    std::function<void()> m_cancela;
};

class PainelInputDlg : public QWidget
{
public:
    PainelInputDlg(const Value &opcoes, InputDlg::Listener listener);

    void ok();
    void cancela();

    // The size the caller asked for; on a smaller view the panel keeps within it as far as its inputs allow.
    void setTamanho(const QSize &tamanho)
    {
        m_tamanho = tamanho;
        setMaximumSize(tamanho);
    }
    QSize sizeHint() const override { return m_tamanho; }

private:
    void monta();
    void pedeFoco(std::function<void()> foco);
    void fecha();
    // Refuses OK with an attention box.
    void recusa(const QString &mensagem) { MessageDlg::show(Value(mensagem), Value(MessageDlg::ATENCAO)); }

    Value m_opcoes;
    InputDlg::Listener m_listener;
    Value m_resposta = Value::record();
    bool m_fechado = false;
    QSize m_tamanho;

    QVBoxLayout *m_coluna = nullptr;
    TeclasDoDialogo *m_teclas = nullptr;
    QPointer<unidade::ComboBox> m_unidades;
    QPointer<controls::TextInput> m_texto;
    QPointer<controls::TextArea> m_area;
    QPointer<controls::ComboBox> m_combo;
    QPointer<colaboradores::ComboBoxGrupo> m_grupo;
    QPointer<clientes::Component> m_empresa;
    QPointer<colaboradores::Seleciona> m_colaborador;
    QButtonGroup *m_radios = nullptr;
    std::vector<Value> m_valoresRadio;
    QPointer<controls::PeriodoInput> m_periodo;
    QPointer<QCheckBox> m_checkBox;
};

PainelInputDlg::PainelInputDlg(const Value &opcoes, InputDlg::Listener listener)
    : m_opcoes(opcoes)
    , m_listener(std::move(listener))
{
    setObjectName(QStringLiteral("InputDlg"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#InputDlg { background-color: rgba(255, 255, 255, 70%); }"));
    m_teclas = new TeclasDoDialogo(this, [this] { ok(); }, [this] { cancela(); });
    monta();
}

void PainelInputDlg::pedeFoco(std::function<void()> foco)
{
    // On the next frame, in the order the controls were built: the last of them keeps the focus.
    QTimer::singleShot(0, this, std::move(foco));
}

void PainelInputDlg::monta()
{
    const Value &op = m_opcoes;
    auto *painel = new QVBoxLayout(this);
    painel->setContentsMargins(5, 8, 5, 5);
    painel->setSpacing(0);

    auto *corpo = new QHBoxLayout;
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);
    if (!presente(op, u"noImage")) {
        auto *icone = new QLabel;
        icone->setObjectName(QStringLiteral("imgIcone"));
        icone->setFixedWidth(40);
        icone->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        icone->setPixmap(Imagens::imgAlertaConfirmacao.pixmap());
        corpo->addWidget(icone);
    }
    auto *coluna = new QWidget;
    coluna->setObjectName(QStringLiteral("vbInputs"));
    coluna->setMinimumSize(250, 70);
    coluna->setMaximumWidth(dado(op, u"maxWidth") ? int(op[u"maxWidth"].toInt()) : 500);
    if (dado(op, u"width"))
        coluna->setFixedWidth(int(op[u"width"].toInt()));
    if (dado(op, u"height"))
        coluna->setFixedHeight(int(op[u"height"].toInt()));
    m_coluna = new QVBoxLayout(coluna);
    m_coluna->setContentsMargins(0, 0, 0, 0);
    m_coluna->setSpacing(3);
    corpo->addWidget(coluna, 1);
    if (!presente(op, u"noCanvasLateral"))
        corpo->addStretch(1);
    painel->addLayout(corpo, 1);

    auto *botoes = new QHBoxLayout;
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->setSpacing(dado(op, u"horizontalGapBotoes") ? int(op[u"horizontalGapBotoes"].toInt()) : 12);
    if (!presente(op, u"noLeftSpacer"))
        botoes->addStretch(1);
    QString rotuloOk = dado(op, u"okButtonLabel") ? op[u"okButtonLabel"].toText() : language::lg(TextoOk);
    if (dado(op, u"okLabel"))
        rotuloOk = op[u"okLabel"].toText();
    auto *btnOk = new controls::Button(rotuloOk);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    connect(btnOk, &QAbstractButton::clicked, this, [this] { ok(); });
    botoes->addWidget(btnOk);
    auto *btnCancel = new controls::Button(dado(op, u"cancelButtonLabel") ? op[u"cancelButtonLabel"].toText()
                                                                          : language::lg(TextoCancelar));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnCancel, &QAbstractButton::clicked, this, [this] { cancela(); });
    botoes->addWidget(btnCancel);
    if (!presente(op, u"noRightSpacer"))
        botoes->addStretch(1);
    painel->addLayout(botoes);

    if (dado(op, u"unidades")) {
        m_unidades = new unidade::ComboBox;
        m_unidades->setObjectName(QStringLiteral("cbxUnidade"));
        if (presente(op, u"mostrarTodasUnidades"))
            m_unidades->mostrarTodasUnidades = op[u"mostrarTodasUnidades"].truthy();
        m_coluna->addWidget(m_unidades);
        m_coluna->addSpacing(5);
        m_unidades->pblMostraComponente();
    }
    if (dado(op, u"pergunta")) {
        auto *pergunta = new QLabel(op[u"pergunta"].toText());
        pergunta->setObjectName(QStringLiteral("lblPergunta"));
        pergunta->setTextFormat(Qt::PlainText);
        pergunta->setWordWrap(true);
        QFont fonte = pergunta->font();
        fonte.setBold(true);
        pergunta->setFont(fonte);
        m_coluna->addWidget(pergunta);
    }
    if (dado(op, u"inputText")) {
        m_texto = new controls::TextInput;
        m_texto->setObjectName(QStringLiteral("edtTexto"));
        if (dado(op, u"maxChars"))
            m_texto->setMaxChars(int(op[u"maxChars"].toInt()));
        if (dado(op, u"texto"))
            m_texto->setText(op[u"texto"].toText());
        if (dado(op, u"displayAsPassword"))
            m_texto->setDisplayAsPassword(true);
        m_coluna->addWidget(m_texto);
        pedeFoco([texto = m_texto] {
            if (texto)
                texto->setFocusLater();
        });
    }
    if (dado(op, u"textArea")) {
        m_area = new controls::TextArea;
        m_area->setObjectName(QStringLiteral("txtTexto"));
        if (dado(op, u"texto"))
            m_area->setText(op[u"texto"].toText());
        if (dado(op, u"maxChars")) {
            const int maximo = int(op[u"maxChars"].toInt());
            controls::TextArea *area = m_area;
            connect(area, &QPlainTextEdit::textChanged, area, [area, maximo] {
                const QString texto = area->toPlainText();
                if (texto.size() <= maximo)
                    return;
                area->setPlainText(texto.left(maximo));
                area->moveCursor(QTextCursor::End);
            });
            if (m_area->toPlainText().size() > maximo)
                m_area->setPlainText(m_area->toPlainText().left(maximo));
        }
        if (dado(op, u"textAreaHeight"))
            m_area->setFixedHeight(int(op[u"textAreaHeight"].toInt()));
        m_coluna->addWidget(m_area, 1);
        pedeFoco([area = m_area] {
            if (area)
                area->setFocus();
        });
    }
    if (dado(op, u"comboBox")) {
        m_combo = new controls::ComboBox;
        m_combo->setObjectName(QStringLiteral("cbxOpcoes"));
        if (dado(op, u"width"))
            m_combo->setFixedWidth(int(op[u"width"].toInt()));
        if (dado(op, u"labelField"))
            m_combo->setLabelField(op[u"labelField"].toText());
        if (dado(op, u"dataProvider"))
            m_combo->setDataProviderArray(op[u"dataProvider"]);
        if (dado(op, u"searchKey"))
            m_combo->setIndexData(op[u"searchKey"], op[u"searchField"].toText());
        m_coluna->addWidget(m_combo);
        pedeFoco([combo = m_combo] {
            if (combo)
                combo->setFocusLater();
        });
    }
    if (dado(op, u"grupo")) {
        m_grupo = new colaboradores::ComboBoxGrupo;
        m_grupo->setObjectName(QStringLiteral("cbxGrupo"));
        if (presente(op, u"showLabel"))
            m_grupo->showLabel = op[u"showLabel"].truthy();
        if (presente(op, u"grupoLabel"))
            m_grupo->grupoLabel = op[u"grupoLabel"].toText();
        if (presente(op, u"usarCodGrupo999999"))
            m_grupo->usarCodGrupo999999 = op[u"usarCodGrupo999999"].truthy();
        if (presente(op, u"codgrupo"))
            m_grupo->setCodgrupo(op[u"codgrupo"].toInt());
        if (presente(op, u"grupoNoPercentWidth"))
            m_coluna->addWidget(m_grupo, 0, Qt::AlignLeft);
        else
            m_coluna->addWidget(m_grupo);
        if (m_unidades) {
            auto *link = new unidade::ComboBoxUnidade;
            link->setObjectName(QStringLiteral("linkGrupo"));
            link->setCbxUnidade(m_unidades);
            link->cbxGrupo = m_grupo;
            m_coluna->addWidget(link);
        }
        m_grupo->pblTrocouUnidade();
        pedeFoco([grupo = m_grupo] {
            if (grupo)
                grupo->setFocus();
        });
    }
    if (dado(op, u"empresa")) {
        m_empresa = new clientes::Component;
        m_empresa->setObjectName(QStringLiteral("cmpEmpresa"));
        m_coluna->addWidget(m_empresa);
        m_teclas->observa(m_empresa->edtEmpresa());
        pedeFoco([empresa = m_empresa] {
            if (empresa)
                empresa->setFocus();
        });
    }
    if (dado(op, u"colaborador")) {
        m_colaborador = new colaboradores::Seleciona;
        m_colaborador->setObjectName(QStringLiteral("selColaborador"));
        m_colaborador->somenteAtivos = presente(op, u"somenteAtivos") ? op[u"somenteAtivos"].truthy() : true;
        m_coluna->addWidget(m_colaborador);
        m_teclas->observa(m_colaborador);
        pedeFoco([colaborador = m_colaborador] {
            if (colaborador && colaborador->cbColaborador())
                colaborador->cbColaborador()->edtColaborador()->setFocusLater();
        });
        if (dado(op, u"codusuario"))
            m_colaborador->setColaborador(op[u"codusuario"].toInt());
        if (m_unidades) {
            auto *link = new unidade::ComboBoxUnidade;
            link->setObjectName(QStringLiteral("linkColaborador"));
            link->setCbxUnidade(m_unidades);
            link->selColaborador = m_colaborador;
            m_coluna->addWidget(link);
        }
    }
    if (dado(op, u"radioGroup")) {
        m_radios = new QButtonGroup(this);
        const Value opcoes = op[u"dataProvider"];
        const Value padrao = op[u"valorDefault"];
        for (qsizetype i = 0; opcoes.isList() && i < opcoes.size(); ++i) {
            const Value entrada = opcoes.at(i);
            auto *radio = new QRadioButton(entrada[u"label"].toText());
            radio->setObjectName(QStringLiteral("rbOpcao%1").arg(i));
            radio->setEnabled(!presente(entrada, u"enabled") || entrada[u"enabled"].truthy());
            m_radios->addButton(radio, int(m_valoresRadio.size()));
            m_valoresRadio.push_back(entrada[u"value"]);
            if (padrao.truthy() && entrada[u"value"].looseEquals(padrao))
                radio->setChecked(true);
            m_coluna->addWidget(radio);
        }
    }
    if (dado(op, u"dica")) {
        auto *dica = new QLabel(op[u"dica"].toText());
        dica->setObjectName(QStringLiteral("lblDica"));
        dica->setTextFormat(Qt::PlainText);
        dica->setWordWrap(true);
        dica->setFont(platform::Fonts::font(9));
        dica->setStyleSheet(QStringLiteral("color: #808080;"));
        m_coluna->addWidget(dica);
    }
    if (dado(op, u"periodo")) {
        m_coluna->addSpacing(5);
        auto *rotulo = new QLabel(op[u"periodoLabel"].toText());
        rotulo->setObjectName(QStringLiteral("lblPeriodo"));
        rotulo->setTextFormat(Qt::PlainText);
        m_coluna->addWidget(rotulo);
        m_periodo = new controls::PeriodoInput;
        m_periodo->setObjectName(QStringLiteral("edtPeriodo"));
        m_periodo->setObjPai(this);
        m_periodo->setValue(op[u"data1"].toInt(), op[u"data2"].toInt());
        m_coluna->addWidget(m_periodo);
    }
    if (dado(op, u"checkBox")) {
        m_checkBox = new QCheckBox(op[u"label"].toText());
        m_checkBox->setObjectName(QStringLiteral("chkOpcao"));
        m_checkBox->setChecked(dado(op, u"selected"));
        m_coluna->addWidget(m_checkBox);
    }
    if (dado(op, u"hRule")) {
        m_coluna->addStretch(1);
        m_coluna->addSpacing(5);
    }
}

void PainelInputDlg::ok()
{
    if (m_fechado)
        return;
    const Value &op = m_opcoes;
    Value &r = m_resposta;
    r.set(QStringLiteral("OK"), true);
    r.set(QStringLiteral("CANCEL"), false);

    const bool algumaEntrada = m_texto || m_combo || m_area || m_empresa || m_radios || m_colaborador || m_unidades
                               || m_grupo || m_periodo || m_checkBox;
    if (algumaEntrada) {
        if (m_area)
            r.set(QStringLiteral("text"), m_area->text());
        else if (m_texto)
            r.set(QStringLiteral("text"), m_texto->text());
        if (m_combo) {
            r.set(QStringLiteral("data"), m_combo->selectedItem());
            r.set(QStringLiteral("index"), m_combo->selectedIndex());
        }
        if (m_radios) {
            const int escolhido = m_radios->checkedId();
            r.set(QStringLiteral("data"), escolhido >= 0 ? m_valoresRadio.at(size_t(escolhido)) : Value::null());
        }
        if (m_empresa && m_empresa->codEmpresa() != 0)
            r.set(QStringLiteral("data"), m_empresa->codEmpresa());
        if (m_colaborador) {
            const Value escolhido =
                m_colaborador->cbColaborador() ? m_colaborador->cbColaborador()->selectedItem() : Value::null();
            if (dado(op, u"colaboradorObrigatorio") && escolhido.isNullish()) {
                recusa(language::lg(TextoEscolhaColaborador));
                return;
            }
            r.set(QStringLiteral("data"), escolhido.isNullish() ? Value::null() : escolhido);
            if (dado(op, u"codusuarioDiferenteDe") && !escolhido.isNullish()
                && escolhido[u"codusuario"].looseEquals(op[u"codusuarioDiferenteDe"])) {
                recusa(language::lg(TextoOutroOperador));
                return;
            }
        }
        if (m_grupo) {
            const Value item = m_grupo->cbxGrupo() ? m_grupo->cbxGrupo()->selectedItem() : Value::null();
            r.set(QStringLiteral("data"), item.isNullish() ? Value::null() : item);
        }
        if (m_periodo) {
            const QStringList partes = m_periodo->getValueNumber().split(u';');
            const qint64 inicio = partes.value(0).toLongLong();
            const qint64 fim = partes.value(1).toLongLong();
            if (dado(op, u"periodoDataInicialObrigatorio") && inicio == 0) {
                recusa(op[u"periodoDataInicialObrigatorioLabel"].toText());
                return;
            }
            if (dado(op, u"periodoDataFinalObrigatorio") && fim == 0) {
                recusa(op[u"periodoDataFinalObrigatorioLabel"].toText());
                return;
            }
            if (dado(op, u"periodoDataInicialMaiorDataFinal") && inicio > fim) {
                recusa(op[u"periodoDataInicialMaiorDataFinalLabel"].toText());
                return;
            }
            if (dado(op, u"periodoIntervaloMaximoPermitido")) {
                const qint64 dias = op[u"periodoIntervaloMaximoPermitido"].toInt();
                const QDate ultimo = QDateTime::fromSecsSinceEpoch(inicio).date().addDays(dias);
                if (fim > QDateTime(ultimo, QTime(0, 0)).toSecsSinceEpoch()) {
                    recusa(op[u"periodoIntervaloMaximoPermitidoLabel"].toText());
                    return;
                }
            }
            QString valor;
            if (dado(op, u"periodoRetornoGetValueNumber"))
                valor = m_periodo->getValueNumber();
            else if (dado(op, u"periodoRetornoGetValue"))
                valor = m_periodo->getValue();
            if (r[u"data"].truthy()) {
                r.set(QStringLiteral("periodo"), valor);
                r.set(QStringLiteral("periodoFormatado"), m_periodo->getValueStringFormatado());
                r.set(QStringLiteral("periodoDataInicial"), inicio);
                r.set(QStringLiteral("periodoDataFinal"), fim);
            } else {
                r.set(QStringLiteral("data"), valor);
            }
        }
        if (m_checkBox)
            r.set(QStringLiteral("selected"), m_checkBox->isChecked());
        if (m_unidades)
            r.set(QStringLiteral("codunidade"), m_unidades->codunidade());
        if (r[u"text"].toText().isEmpty() && !r[u"data"].truthy()) {
            r.set(QStringLiteral("OK"), false);
            r.set(QStringLiteral("CANCEL"), true);
        }
    }
    fecha();
}

void PainelInputDlg::cancela()
{
    if (m_fechado)
        return;
    m_resposta.set(QStringLiteral("OK"), false);
    m_resposta.set(QStringLiteral("CANCEL"), true);
    fecha();
}

void PainelInputDlg::fecha()
{
    m_fechado = true;
    auto *view = qobject_cast<platform::View *>(parentWidget());
    if (view && view->removeOverlay(this))
        platform::setOpacity(view->firstContentElement(),
                             platform::ModalPopup::temAberto(view) ? platform::ModalPopup::Opacidade : 1.0);
    hide();
    deleteLater();
    const InputDlg::Listener listener = std::move(m_listener);
    if (listener)
        listener(m_resposta);
}

} // namespace

QWidget *InputDlg::show(const OpcoesInputDlg &opcoes, int width, int height, Listener listener)
{
    const platform::NavigatorApplication *app = platform::NavigatorApplication::current();
    platform::View *view = app ? app->activeView() : nullptr;
    if (!view) {
        qWarning("An input dialog was asked for while no view is shown; it is dropped");
        return nullptr;
    }
    auto *painel = new PainelInputDlg(opcoes, std::move(listener));
    painel->setTamanho(QSize(width, height));
    view->addOverlay(painel);
    QWidget *conteudo = view->firstContentElement();
    platform::setOpacity(conteudo, qMin<qreal>(platform::opacity(conteudo), 0.5));
    return painel;
}

} // namespace comum
