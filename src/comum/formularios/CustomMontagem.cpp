// The build of a form: rows, layout elements, captions and one control per field, chosen by kind and mode.

#include "comum/AMF.h"
#include "comum/Browser.h"
#include "comum/Imagens.h"
#include "comum/Permissao.h"
#include "comum/UI.h"
#include "comum/Utils.h"
#include "comum/clientes/Component.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/Escolhas.h"
#include "comum/formularios/Component.h"
#include "comum/colaboradores/ComboBoxGrupo.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/unidade/ComboBox.h"
#include "comum/language.h"
#include "comum/telefone/Component.h"
#include "comum/usuarios/Component.h"
#include "comum/validators/CNPJValidator.h"
#include "comum/validators/CPFCNPJValidator.h"
#include "comum/validators/CPFValidator.h"
#include "comum/validators/ConfirmaValidator.h"
#include "comum/validators/EMailValidator.h"
#include "comum/validators/TextoValidator.h"
#include "comum/validators/ValidaForm.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/CheckBoxList.h"
#include "controls/ControleFiltro.h"
#include "controls/ComboBox.h"
#include "controls/DateInput.h"
#include "controls/DateTimeInput.h"
#include "controls/FiltroCheckList.h"
#include "controls/FiltroPeriodo.h"
#include "controls/MonthYearInput.h"
#include "controls/NumberInput.h"
#include "controls/RadioButtonGroupBox.h"
#include "controls/StarList.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"

#include <QIcon>
#include <QLabel>
#include <QMetaMethod>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace comum::formularios {

using platform::Value;
using namespace tipos;
using definicao::bits;
using definicao::flag;
using definicao::preenchido;

namespace {

// Gives the column of a widget, or null when the widget is null or laid out some other way. The
// build uses that null as the test for "can take further elements". Calls that use the result
// unchecked rely on widgets from grupoVertical, or on m_mainForm having a QVBoxLayout.
QVBoxLayout *colunaDe(QWidget *elemento)
{
    return elemento ? qobject_cast<QVBoxLayout *>(elemento->layout()) : nullptr;
}

// The new widget has no parent, so it belongs to the caller until it is added to a layout. Rows,
// palettes and field groups are made here, which is why colunaDe finds a column in them.
QWidget *grupoVertical(const QString &nome, int gap)
{
    auto *grupo = new QWidget;
    grupo->setObjectName(nome);
    auto *layout = new QVBoxLayout(grupo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    return grupo;
}

// Hidden but keeping its room in the layout.
void escondeComEspaco(QWidget *w)
{
    // The control is null for kinds that build none, and the permission rule passes it here
    // unchecked.
    if (!w)
        return;
    // sizePolicy() returns a value, so the changed policy has to be written back. Without the
    // retain flag the layout would close the gap as soon as the widget is hidden.
    QSizePolicy politica = w->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    w->setSizePolicy(politica);
    w->hide();
}

// Stands where a caption would be. A negative height is raised to 0, so -3 gives a spacer of no
// height.
QWidget *espacador(int altura)
{
    auto *e = new QWidget;
    e->setFixedHeight(qMax(0, altura));
    return e;
}

// The checked member of the field's validator, by kind as built.
QString membroValidado(const QString &tipo, bool filtro)
{
    // The names follow the control that was built, not the declared kind: in a filter a check list
    // is a FiltroCheckList, which answers in sResultado, elsewhere a CheckBoxList, which answers
    // in text.
    if (tipo == CP_CHECKLIST)
        return filtro ? QStringLiteral("sResultado") : QStringLiteral("text");
    if (tipo == CP_CHECKBOX)
        return filtro ? QStringLiteral("selected") : QStringLiteral("text");
    // Has to stand before the next test, which names the same date kinds without asking for the
    // filter. A CP_DATA in a filter is built as a FiltroPeriodo and gives sResultado; outside one
    // it is a DateInput and falls through to textValido.
    if (tipo == CP_PERIODO || ((tipo == CP_DATA || tipo == CP_DATA_DATETIME) && filtro))
        return QStringLiteral("sResultado");
    if (tipo == CP_DATA || tipo == CP_DATA_DATETIME || tipo == CP_FORMULARIO)
        return QStringLiteral("textValido");
    if (tipo == CP_RADIOLIST)
        return QStringLiteral("selectedValue");
    if (tipo == CP_EMPRESA)
        return QStringLiteral("nomeEmpresa");
    if (tipo == CP_USUARIO)
        return QStringLiteral("nomeCompleto");
    if (tipo == CP_COMBOBOX_GRUPO || tipo == CP_COMBOBOX_COLABORADOR)
        return QStringLiteral("sResultado");
    return QStringLiteral("text");
}

// Looks at declared properties, inherited ones included. A property added at run time with
// setProperty is not in the meta-object and does not count.
bool temMembro(const QObject *o, const char *nome)
{
    return o && o->metaObject()->indexOfProperty(nome) >= 0;
}

// What a field's check reads of a control that holds its value in no property of the checked member's name: the
// value as text, "" while the control holds none. The company field is checked by its name; a co-worker field by
// its code, which it holds at once, where its nickname comes from the server later; the pickers and choice lists by
// their filter value, which outside search is the chosen entry (or the chosen entries).
validators::Validator::Leitura leituraPropria(QWidget *controle)
{
    // The particular controls are tested before the general ControleFiltro, so one that is also a
    // filter keeps its own reading. Each reader casts again, because it is handed a plain QWidget
    // and must answer with empty text if the type does not fit.
    if (qobject_cast<Custom *>(controle))
        return &Custom::leituraAninhado;
    if (qobject_cast<clientes::Component *>(controle)) {
        return [](const QWidget *w) {
            const auto *empresa = qobject_cast<const clientes::Component *>(w);
            return Value(empresa ? empresa->nomeEmpresa() : QString());
        };
    }
    if (qobject_cast<colaboradores::Seleciona *>(controle)) {
        return [](const QWidget *w) {
            const auto *s = qobject_cast<const colaboradores::Seleciona *>(w);
            if (!s)
                return Value(QString());
            if (s->usarFiltroCheckList)
                return Value(s->sResultado());
            // A code of zero or less reads as empty, so a required check sees nothing chosen: 0
            // gives "", 37 gives "37".
            return Value(s->codusuario() > 0 ? QString::number(s->codusuario()) : QString());
        };
    }
    if (qobject_cast<controls::StarList *>(controle)) {
        return [](const QWidget *w) {
            const auto *estrelas = qobject_cast<const controls::StarList *>(w);
            // A rating of 0 means no star was chosen and reads as empty, whatever resultado()
            // would answer.
            return Value(estrelas && estrelas->rating() > 0 ? estrelas->resultado() : QString());
        };
    }
    // Reached through dynamic_cast, which can cross from the widget to a sibling base class of the
    // same object.
    if (dynamic_cast<controls::ControleFiltro *>(controle)) {
        return [](const QWidget *w) {
            const auto *filtro = dynamic_cast<const controls::ControleFiltro *>(w);
            return Value(filtro ? filtro->sResultado() : QString());
        };
    }
    // An empty function: this control has no reading of its own.
    return {};
}

// A field address that the open-address button may open: only web addresses.
bool enderecoWeb(const QString &endereco)
{
    const QUrl url(endereco);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https"))
           && !url.host().isEmpty();
}

// Hears one declared event of a control, whatever its signal carries, and tells the form.
class OuvinteEvento : public QObject
{
    Q_OBJECT

public:
    // The listener is a child of the control it hears, so it is destroyed with it and needs no
    // other owner.
    OuvinteEvento(QObject *dono, std::function<void()> aviso)
        : QObject(dono)
        , m_aviso(std::move(aviso))
    { }

public slots:
    // Takes no arguments on purpose: Qt lets a slot accept fewer arguments than the signal sends,
    // so this one slot fits a signal of any signature.
    void disparado() { m_aviso(); }

private:
    std::function<void()> m_aviso;
};

} // namespace

// Works in two passes over dataProvider: the first builds rows, groups, controls, captions and
// validators in list order, the second connects declared events once the elements can be looked up
// by name. With remontagem true it ends after the second pass, leaving out the unit box, the
// scheduled method and the mounted signals.
void Custom::locMontaEstrutura(bool remontagem)
{
    emit isMontaEstrutura();

    // This only switches the unit on; a value already true from elsewhere is left as it is.
    if ((formulario == QLatin1String("clientes") || formulario == QLatin1String("empresas"))
        && Permissao::isClienteUsuarioPorUnidade())
        m_usarUnidade = true;

    if (flag(customForm[u"usarcodusuariovinculado"]))
        locUsarColaboradorVinculado();

    // Without a list of definitions nothing is torn down or built, bCriado stays as it was and
    // isMounted is not sent.
    if (!dataProvider.isList())
        return;

    locSetCodGrupoAcesso();
    m_validaForm = std::make_unique<validators::ValidaForm>();
    // The validators of an earlier build checked controls that a rebuild has taken away.
    for (const QPointer<validators::Validator> &antigo : std::as_const(m_validators))
        delete antigo.data();
    // Validators destroyed in the meantime read as null through QPointer, and deleting null does
    // nothing. The three containers start empty so that no lookup by name reaches an entry of the
    // previous build.
    m_validators.clear();
    m_campos.clear();
    m_registro.clear();

    // Two separate notions of filter are in play. The state, together with the field's own
    // isfiltro, decides which control is built; the method filtroRegistro makes text, number and
    // editable combo inputs show their filter.
    const bool filtroEstado = m_estado == QLatin1String("filtro");
    const bool metodoFiltro = metodo == QLatin1String("filtroRegistro");
    const bool novoOuEdicao = metodo == QLatin1String("novoRegistro") || metodo == QLatin1String("editaRegistro");
    const bool senhaMagica = flag(Utils::userLogged()[u"senhamagica"]);
    bool algumVisivel = false;
    QWidget *linha = nullptr;

    // The first widget registered under a name keeps it; later duplicates and empty names are
    // ignored.
    const auto registra = [this](const QString &nome, QWidget *w) {
        if (!nome.isEmpty() && !m_registro.contains(nome))
            m_registro.insert(nome, w);
    };
    // The element of that name built by this form (or found in the field area); with a fallback when none
    // with a column layout is found.
    const auto destino = [this](const QString &nome, QWidget *padrao) -> QWidget * {
        // A parent has to come earlier in the list than its children, since a lookup made now
        // cannot find what is built later; such a child lands in the fallback.
        if (!nome.isEmpty()) {
            QWidget *w = getCampoUI(nome);
            if (colunaDe(w))
                return w;
        }
        return padrao;
    };

    for (Value campo : dataProvider.items()) {
        if (!campo.isRecord())
            continue;
        const QString nome = campo[u"nomecampo"].toText();
        const QString tipoLayout = campo[u"tipo"].toText();
        const QString pai = campo[u"pai"].toText();
        const QString paleta = campo[u"paleta"].toText();
        const int altura = int(campo[u"altura"].toInt());
        const int largura = int(campo[u"campolargura"].toInt());
        const quint32 propriedades = bits(campo[u"propriedades"]);
        const quint32 flagsTipo = bits(campo[u"propriedadestipocampo"]);

        // Has to come before passaAdiante: with isfiltro set to false, a field that has an url is
        // left out while the form is in the filter state, even if its definition asked to be a
        // filter.
        if (preenchido(campo[u"url"]))
            campo.set(QStringLiteral("isfiltro"), false);
        if (passaAdiante(campo))
            continue;

        // Column 1 starts a new row and any other value continues the current one. Fields with
        // columns 1, 2, 1 give two rows, the first holding two fields.
        const bool abreLinha = campo[u"coluna"].toNumber() == 1;
        if (abreLinha) {
            // A palette that opens a row becomes the current row itself, so the fields after it
            // are placed inside it. It leaves the loop here and gets no entry in m_campos.
            if (tipoLayout == QLatin1String("plt")) {
                if (pai.isEmpty()) {
                    // A palette placed nowhere: the fields that follow it open a row of their own.
                    linha = nullptr;
                    continue;
                }
                QWidget *paletaW = grupoVertical(nome, 5);
                paletaW->layout()->setContentsMargins(5, 0, 5, 0);
                if (altura > 0)
                    paletaW->setFixedHeight(altura);
                else
                    paletaW->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
                // Used without a null check: destino returns either a widget with a column or
                // m_mainForm, which must therefore have one.
                colunaDe(destino(pai, m_mainForm))->addWidget(paletaW);
                registra(nome, paletaW);
                linha = paletaW;
                continue;
            }
            linha = grupoVertical(QString(), 0);
            // A tnv without a height takes the free space. The two containers get their fixed
            // height outside the filter state only; in a filter the row follows its content.
            if (tipoLayout == QLatin1String("tnv") && altura == 0)
                linha->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
            else if (!filtroEstado && altura > 0
                     && (tipoLayout == QLatin1String("ctnrH") || tipoLayout == QLatin1String("ctnrV")))
                linha->setFixedHeight(altura);
            // pai wins over paleta. If pai is given but cannot be found, the row goes to
            // m_mainForm and paleta is not tried.
            QWidget *alvo = !pai.isEmpty() ? destino(pai, m_mainForm) : destino(paleta, m_mainForm);
            colunaDe(alvo)->addWidget(linha);
        } else if (!linha) {
            // The first field opens no row: it gets one of its own.
            linha = grupoVertical(QString(), 0);
            m_mainLayout->addWidget(linha);
        }

        // The field group.
        QWidget *grupo = nullptr;
        // A palette is excluded here, so one that opens no row is treated below like an ordinary
        // field group.
        const bool elementoLayout = definicao::tipoLayout(tipoLayout) && tipoLayout != QLatin1String("plt");
        if (tipoLayout == QLatin1String("tnv") || tipoLayout == QLatin1String("vst")) {
            grupo = grupoVertical(nome, 0);
            if (altura > 0)
                grupo->setFixedHeight(altura);
            else
                grupo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        } else if (tipoLayout == QLatin1String("ctnrH") || tipoLayout == QLatin1String("ctnrV")) {
            grupo = grupoVertical(nome, tipoLayout == QLatin1String("ctnrV") ? 2 : 0);
        } else if (tipoLayout == QLatin1String("spcr") || tipoLayout == QLatin1String("hRule")) {
            grupo = grupoVertical(nome, 0);
            if (altura > 0)
                grupo->setFixedHeight(altura);
        } else {
            // The suffix leaves the bare name to the control: for a field "nome" the group is
            // "nome_FormItem" and the control "nome", so a search by field name does not stop at
            // the group.
            grupo = grupoVertical(nome + QStringLiteral("_FormItem"), 0);
        }
        // Done here because a layout element without a field kind leaves the loop before the later
        // test of the same flag.
        if (elementoLayout && (propriedades & PR_CAMPO_INVISIVEL))
            grupo->hide();
        // A field that continues a row may sit inside a container of that row. The parent is
        // searched for below linha alone; if it is not there, or has no column, the group goes
        // straight into the row.
        QWidget *alvoGrupo = linha;
        if (!abreLinha && !pai.isEmpty()) {
            QWidget *dentro = UI::getChildByNameRecursivo(linha, pai);
            if (colunaDe(dentro))
                alvoGrupo = dentro;
        }
        colunaDe(alvoGrupo)->addWidget(grupo);
        if (elementoLayout)
            registra(nome, grupo);

        Campo construido;
        construido.def = campo;
        construido.grupo = grupo;
        construido.linha = linha;
        // Needs both the form's filter state and the field's own flag, so a form in the filter
        // state can still hold controls built in their ordinary version.
        construido.filtro = filtroEstado && flag(campo[u"isfiltro"]);

        // The kind as built.
        QString tipo = definicao::tipoCampo(campo);
        // In a filter several values may be wanted, so combo boxes and star lists become check
        // lists. With the flag that keeps the combo box, both become CP_COMBOBOX, the star list
        // too. The declared kind can still be read from campo with definicao::tipoCampo.
        if (construido.filtro) {
            if (tipo == CP_COMBOBOX || tipo == CP_STARLIST)
                tipo = (flagsTipo & CP_COMBOBOX_PERMANECE_COMBOBOX_NO_FILTRO) ? CP_COMBOBOX : CP_CHECKLIST;
            else if (tipo == CP_TELEFONE)
                tipo = CP_TEXTINPUT;
        }
        construido.tipo = tipo;
        // An element without a kind, such as a plain container, is recorded with its group and row
        // but gets no caption, control or validator.
        if (tipo.isEmpty() || tipo == QLatin1String("0")) {
            m_campos.push_back(construido);
            continue;
        }

        // The mark has to be on campo before it is passed to locAtualizarCampoReadOnly further
        // down. It is set for new and edited records alone.
        if (novoOuEdicao && senhaMagica && (propriedades & PR_CAMPO_EDITAVEL_COM_SENHAMAGICA))
            campo.set(QStringLiteral("editavelComSenhaMagica"), true);

        const QString legendaTexto = campo[u"label"].toText();
        QWidget *controle = nullptr;

        if (tipo == CP_TEXTINPUT || tipo == CP_PASSWORD || tipo == CP_PASSWORDCONFIRM || tipo == CP_CONFIRMACAO) {
            auto *t = new controls::TextInput;
            if (tipo == CP_TEXTINPUT) {
                t->setRestrict(campo[u"caracteresaceitos"].toText());
                // A missing or zero maximum leaves the input's own limit untouched.
                if (campo[u"maxChars"].toInt() > 0)
                    t->setMaxChars(int(campo[u"maxChars"].toInt()));
                // A text input used for filtering shows its filter and gets neither of the two
                // buttons below.
                if (metodoFiltro) {
                    t->mostrarFiltro();
                } else {
                    // The postal code button depends on the language, compared without regard to
                    // case. In another language the field goes on to the next test and may still
                    // get the open-address button.
                    if ((flagsTipo & CP_TEXTINPUT_CEP)
                        && Utils::idioma().compare(QLatin1String("pt_br"), Qt::CaseInsensitive) == 0) {
                        t->setMostrarBotao(true);
                        t->setEnabledBotaoIfComponentEditable(true);
                        t->setStyle(QStringLiteral("iconBotao"), QIcon(Imagens::imgCorreios.caminho()));
                        t->setStyle(QStringLiteral("disabledIconBotao"), QIcon(Imagens::imgCorreiosCinza.caminho()));
                        // With this form as the context object the connection ends when the form
                        // is destroyed. The captured input is the sender itself, so it exists
                        // whenever the lambda runs.
                        connect(t, &controls::TextInput::clickBotao, this, [this, t] {
                            if (t->text().trimmed().isEmpty())
                                return;
                            AMF::send(
                                this, QStringLiteral("enderecos"), QStringLiteral("getEndereco"),
                                [this](const Value &endereco) {
                                    // Each member of the answer is taken as a field name with its
                                    // value, so an answer with the members "cidade" and "bairro"
                                    // fills the fields of those names.
                                    for (const platform::Member &membro : endereco.members())
                                        setCampoValor(membro.key, membro.value);
                                },
                                Value::record({{QStringLiteral("cep"), t->text()}}));
                        });
                    } else if (flagsTipo & CP_TEXTINPUT_MOSTRAR_BOTAO_NAVIGATETOURL) {
                        t->setMostrarBotao(true);
                        t->setEnabledBotaoIfComponentEnabled(true);
                        t->setStyle(QStringLiteral("iconBotao"), QIcon(Imagens::imgDocumentView16.caminho()));
                        t->setStyle(QStringLiteral("disabledIconBotao"),
                                    QIcon(Imagens::imgDocumentView16cinza.caminho()));
                        connect(t, &controls::TextInput::clickBotao, this, [this, t, nome] {
                            const QString texto = t->text().trimmed();
                            if (texto.isEmpty())
                                return;
                            QString endereco = texto.contains(QLatin1String("://")) ? texto
                                                                                      : QStringLiteral("http://") + texto;
                            const Value extra = getCampo(customForm[u"codform"], nome, QStringLiteral("valorescombo"));
                            if (preenchido(extra))
                                endereco += extra.toText();
                            // The check runs on the finished address, after prefix and suffix are
                            // joined. One that fails is dropped without a message.
                            if (enderecoWeb(endereco))
                                Browser::navigateToURL(Value(endereco));
                        });
                    }
                }
            } else if (tipo != CP_CONFIRMACAO) {
                t->setDisplayAsPassword(true);
            }
            controle = t;
        } else if (tipo == CP_COMBOBOX) {
            auto *c = new controls::ComboBox;
            c->setValorComboBD(escolhas::fonteServidor(campo[u"valorescombo"]));
            c->setDataProviderArray(escolhas::daFonte(campo));
            c->setUseCursor(false);
            c->setUseColorSelectedItem(true);
            c->setRowCount(10);
            controle = c;
        } else if (tipo == CP_TEXTAREA) {
            auto *a = new controls::TextArea;
            controle = a;
        } else if (tipo == CP_CHECKLIST) {
            // Both versions answer to CP_CHECKLIST; which one is built depends on the field's
            // filter flag, and membroValidado has to make the same choice.
            if (construido.filtro) {
                auto *f = new controls::FiltroCheckList;
                f->setOCampo(campo);
                f->valorComboBD = escolhas::fonteServidor(campo[u"valorescombo"]);
                f->oItem = escolhas::daFonte(campo);
                f->oItemOrigem = Value::list();
                // Asks for the declared kind, not the kind as built: a combo box or star list
                // turned into a check list for the filter gives false here.
                f->visibleRadioButtonE = definicao::tipoCampo(campo) == CP_CHECKLIST;
                controle = f;
            } else {
                auto *l = new controls::CheckBoxList;
                l->setValorComboBD(escolhas::fonteServidor(campo[u"valorescombo"]));
                l->setDataProvider(escolhas::daFonte(campo));
                l->setBrowser(m_estado == QLatin1String("browse"));
                if (l->layout())
                    l->layout()->setSpacing(1);
                controle = l;
            }
        } else if (tipo == CP_CHECKBOX) {
            auto *c = new controls::CheckBox;
            c->setSkinClass(QStringLiteral("CheckBox3States"));
            // The check box carries the label itself, which is why a spacer takes the place of its
            // caption below.
            c->setText(legendaTexto);
            if (!construido.filtro && (flagsTipo & CP_CHECKBOX_NEGRITO)) {
                QFont fonte = c->font();
                fonte.setBold(true);
                c->setFont(fonte);
            }
            controle = c;
        } else if (tipo == CP_PERIODO || ((tipo == CP_DATA || tipo == CP_DATA_DATETIME) && construido.filtro)) {
            // This branch has to stay ahead of the plain date branch, which accepts the same kinds
            // and would otherwise build a single date input in a filter.
            auto *p = new controls::FiltroPeriodo;
            p->setOCampo(campo);
            controle = p;
        } else if (tipo == CP_DATA || tipo == CP_DATA_DATETIME) {
            auto *d = new controls::DateInput;
            d->setObjPai(m_canvasGlass);
            controle = d;
        } else if (tipo == CP_NUMBERINPUT || tipo == CP_INTEGERNUMBERINPUT || tipo == CP_VALORMONETARIO) {
            auto *n = new controls::NumberInput;
            n->setVazioQuandoZero(campo[u"vazioquandozero"].toNumber() == 1);
            n->setRestrict(campo[u"caracteresaceitos"].toText());
            // Whole numbers ignore precisao. Their formatting is on unless the flag switches it
            // off.
            if (tipo == CP_INTEGERNUMBERINPUT) {
                n->setValorInteiro(true);
                n->setUsarFormatacao(!(flagsTipo & CP_INTEGERNUMBERINPUT_NAO_USAR_FORMATACAO));
            } else {
                n->setValorMonetario(tipo == CP_VALORMONETARIO);
                // Tested for absence and not for zero, because a precision of 0 is a real setting
                // and has to reach the control.
                if (!campo[u"precisao"].isNullish())
                    n->setPrecisao(int(campo[u"precisao"].toInt()));
            }
            if (metodoFiltro) {
                n->mostrarFiltro();
            } else if (tipo == CP_VALORMONETARIO && (flagsTipo & CP_VALORMONETARIO_MOSTRAR_BOTAO_PERSONALIZADO_DIREITA)) {
                n->setMostrarBotao(true);
                n->setEnabledBotao(true);
                // The text holds up to three parts split by "@": icon, disabled icon and the rule
                // that enables the button. "a@b@enabledBotaoIfComponentEditable" gives icons a and
                // b and ties the button to the field being editable. value() returns an empty
                // string for a missing part, so "a" alone sets just the first icon.
                const QStringList partes = campo[u"resultadoscombo"].toText().split(QLatin1Char('@'));
                if (preenchido(campo[u"resultadoscombo"])) {
                    if (!partes.value(0).isEmpty())
                        n->setStyle(QStringLiteral("iconBotao"), QIcon(Imagens::img(partes.value(0)).caminho()));
                    if (!partes.value(1).isEmpty())
                        n->setStyle(QStringLiteral("disabledIconBotao"), QIcon(Imagens::img(partes.value(1)).caminho()));
                    if (partes.value(2) == QLatin1String("enabledBotaoIfComponentEditable"))
                        n->setEnabledBotaoIfComponentEditable(true);
                    else if (partes.value(2) == QLatin1String("enabledBotaoIfComponentEnabled"))
                        n->setEnabledBotaoIfComponentEnabled(true);
                }
            }
            controle = n;
        } else if (tipo == CP_MESANO) {
            controle = new controls::MonthYearInput;
        } else if (tipo == CP_RADIOLIST) {
            auto *r = new controls::RadioButtonGroupBox;
            r->setDataProvider(escolhas::daFonte(campo));
            if (flagsTipo & CP_RADIOLIST_LAYOUT_HORIZONTAL)
                r->setHorizontalLayout();
            // Called last, once the choices and the direction are set.
            r->pblMontarLista();
            controle = r;
        } else if (tipo == CP_COMBOBOX_GRUPO) {
            auto *g = new colaboradores::ComboBoxGrupo;
            g->showLabel = false;
            // The settings are made before pblMostraComponente, which is given no arguments and so
            // can work only from what the object already holds.
            g->usarFiltroCheckList = construido.filtro;
            g->pblMostraComponente();
            controle = g;
        } else if (tipo == CP_COMBOBOX_COLABORADOR) {
            auto *s = new colaboradores::Seleciona;
            s->usarFiltroCheckList = construido.filtro;
            // The form's switch for showing inactive people is turned round here: mostrarInativos
            // true means the selection is not limited to active ones.
            s->somenteAtivos = !mostrarInativos;
            s->pblMostraComponente();
            controle = s;
        } else if (tipo == CP_EMPRESA) {
            controle = new clientes::Component;
        } else if (tipo == CP_USUARIO) {
            controle = new usuarios::Component;
        } else if (tipo == CP_FORMULARIO) {
            controle = Component::doCampo(campo, this);
        } else if (tipo == CP_CUSTOM || tipo == CP_CUSTOM_INCORPORADO) {
            auto *filho = new Custom;
            filho->bCustomFilho = true;
            // Keeps the nested form from scheduling its own method at the end of its build; see
            // the test of this member near the end of locMontaEstrutura.
            filho->bExecutarMetodoAoCriarEstrutura = false;
            filho->mostrarEnviarValorPorPost = mostrarEnviarValorPorPost;
            // Besides linking the forms, this is the chain followed by the cycle check below.
            filho->customPai = this;
            filho->formularioPop = formularioPop;
            // CP_CUSTOM nests a filter form named after the field. The embedded kind takes its
            // form name from valorescombo, up to the first "@" ("contatos@x" gives "contatos"),
            // and shares this form's method and state.
            if (tipo == CP_CUSTOM) {
                filho->formulario = nome;
                filho->metodo = QStringLiteral("filtroRegistro");
                filho->setCurrentState(QStringLiteral("filtro"));
            } else {
                filho->bFormularioIncorporado = true;
                filho->formulario = campo[u"valorescombo"].toText().section(QLatin1Char('@'), 0, 0);
                filho->metodo = metodo;
                filho->setCurrentState(m_estado);
            }
            // A nested form that names this form or one that holds it would never end.
            bool ciclo = false;
            // The walk starts at this form and climbs through customPai. If A holds B and B has a
            // field for A, then building B meets A in the chain, the new child is deleted and the
            // field keeps just its empty group.
            for (const Custom *acima = this; acima; acima = acima->customPai)
                ciclo = ciclo || acima->formulario == filho->formulario;
            if (ciclo) {
                delete filho;
            } else {
                filho->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
                controle = filho;
            }
        } else if (tipo == CP_TELEFONE) {
            auto *f = new telefone::Component;
            // Every phone field gets the form code of the first definition, not of its own. Index
            // 0 exists, as the loop is running over that same list.
            f->codform = dataProvider.at(0)[u"codform"].toText();
            controle = f;
        } else if (tipo == CP_DATA_HORA) {
            auto *d = new controls::DateTimeInput;
            d->setObjPai(m_canvasGlass);
            // The three flags set the same state in turn, so the last one present wins: start and
            // end together leave "exibirHoraDataFinal", and the flag for both overrides either.
            // The two hiding flags after them are independent.
            if (flagsTipo & CP_DATA_HORA_EXIBIRHORADATA_INICIO)
                d->setCurrentState(QStringLiteral("exibirHoraDataInicio"));
            if (flagsTipo & CP_DATA_HORA_EXIBIRHORADATA_FINAL)
                d->setCurrentState(QStringLiteral("exibirHoraDataFinal"));
            if (flagsTipo & CP_DATA_HORA_EXIBIRHORADATA_AMBOS)
                d->setCurrentState(QStringLiteral("exibirHoraDataAmbos"));
            if (flagsTipo & CP_DATA_HORA_OCULTARPERIODOFINAL)
                d->setOcultarPeriodoFinal(true);
            if (flagsTipo & CP_DATA_HORA_OCULTARHORA_AMBOS)
                d->setOcultarHoraAmbos(true);
            controle = d;
        } else if (tipo == CP_LABEL) {
            auto *l = new QLabel;
            // Plain text makes Qt show the content literally, so characters such as "<" are not
            // read as markup.
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            const qint64 align = campo[u"align"].toInt();
            // 1 centres and 2 aligns right; 0, a missing value or any other number aligns left.
            l->setAlignment(align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft);
            controle = l;
        } else if (tipo == CP_COMBOBOX_EDITABLE) {
            auto *c = new controls::ComboBox;
            c->setValorComboBD(escolhas::fonteServidor(campo[u"valorescombo"]));
            // Unlike CP_COMBOBOX this one accepts typing, and it is given no list of choices here,
            // just its server source.
            c->setUseCursor(true);
            c->setAutoClearText(false);
            c->setRowCount(10);
            if (metodoFiltro)
                c->mostrarFiltro();
            controle = c;
        } else if (tipo == CP_BUTTON) {
            auto *b = new controls::Button(legendaTexto);
            b->setSelectedRed(flagsTipo & CP_BUTTON_SELECTEDRED);
            if (preenchido(campo[u"resultadoscombo"])) {
                const QStringList partes = campo[u"resultadoscombo"].toText().split(QLatin1Char('@'));
                if (!partes.value(0).isEmpty())
                    b->setStyle(QStringLiteral("icon"), QIcon(Imagens::img(partes.value(0)).caminho()));
                if (!partes.value(1).isEmpty())
                    b->setStyle(QStringLiteral("disabledIcon"), QIcon(Imagens::img(partes.value(1)).caminho()));
            }
            // The lambda keeps the field's name and looks up its entry on each click, since
            // m_campos grows during the build and is emptied by a rebuild. A button whose
            // definition has no valorescombo sends nothing.
            connect(b, &QAbstractButton::clicked, this, [this, nome] {
                const Campo *c = campoPorNome(nome);
                if (c && preenchido(c->def[u"valorescombo"]))
                    emit acaoBotao(nome, c->def[u"valorescombo"].toText());
            });
            controle = b;
        } else if (tipo == CP_STARLIST) {
            controle = new controls::StarList;
        } else if (tipo == CP_COLORPICKER) {
            auto *c = new controls::ComboBox;
            c->setStyle(QStringLiteral("swatchPanelStyleName"), QStringLiteral("colorPickerStyle"));
            c->setDataProviderArray(escolhas::cores(campo[u"valorescombo"]));
            controle = c;
        }

        // The caption.
        QWidget *legenda = nullptr;
        // Check boxes and buttons show their own text, so a spacer replaces the caption: 22 or 21
        // high, or 5 with the ignore flag. The label test with the spacer flag has to precede the
        // branch that gives labels no caption. Kinds for which no control was built can still get
        // a caption here, such as CP_DIVISOR.
        if (tipo == CP_CHECKBOX)
            legenda = espacador((flagsTipo & CP_CHECKBOX_IGNORAR_SPACER_PARA_TITULO) ? 5 : 22);
        else if (tipo == CP_LABEL && (flagsTipo & CP_LABEL_SPACER_PARA_TITULO))
            legenda = espacador(altura);
        else if (tipo == CP_BUTTON)
            legenda = espacador((flagsTipo & CP_BUTTON_IGNORAR_SPACER_PARA_TITULO) ? 5 : 21);
        else if (tipo == CP_CUSTOM || tipo == CP_LABEL || tipo == CP_CUSTOM_INCORPORADO || tipo == CP_RECURSO
                 || (tipo == CP_DATAGRID && legendaTexto.isEmpty()))
            legenda = nullptr;
        else {
            auto *rotulo = new QLabel;
            rotulo->setObjectName(QStringLiteral("LabelCustom"));
            rotulo->setTextFormat(Qt::PlainText);
            rotulo->setWordWrap(true);
            // "Nome" becomes "Nome:", a divider keeps its text without the colon, and an empty
            // label stays empty instead of showing a lone colon.
            rotulo->setText(legendaTexto.isEmpty() ? QString()
                                                   : tipo == CP_DIVISOR ? legendaTexto
                                                                        : legendaTexto + QStringLiteral(":"));
            legenda = rotulo;
        }
        if (legenda) {
            colunaDe(grupo)->addWidget(legenda);
            // The width applies to caption and control alike, unless the flag limits it to the
            // control. With a campolargura of 120 both are 120 wide; with the flag the caption
            // keeps its natural width.
            if (largura > 0 && controle && !(propriedades & PR_CAMPOLARGURA_ALTERA_APENAS_CAMPO))
                legenda->setFixedWidth(largura);
        }
        construido.legenda = legenda;

        if (tipo == CP_LABEL) {
            // A label is made read-only whatever its definition says. This also cancels the mark
            // set earlier for magic-password editing, so it must come before
            // locAtualizarCampoReadOnly.
            campo.set(QStringLiteral("editavel"), 0);
            campo.set(QStringLiteral("editavelComSenhaMagica"), false);
        }

        bool visivel = true;
        const Value regraLista = campo[u"permissaovisibility"];
        const bool regraAtinge =
            definicao::regraGrupo(regraLista, campo[u"permissaovisibilitynot"], m_codgrupoacesso);

        if (controle) {
            // From here on later definitions can find the control by name, as a confirmation does
            // with its original. If a layout element took the same name first, that one stays
            // registered.
            controle->setObjectName(nome);
            registra(nome, controle);
            if (altura > 0) {
                // A given height wins. Otherwise text areas and embedded forms grow, and the
                // policy is set on control, group and row together, so that the request to grow is
                // made at each level of nesting.
                controle->setFixedHeight(altura);
            } else if (tipo == CP_TEXTAREA || tipo == CP_CUSTOM_INCORPORADO) {
                controle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
                grupo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
                linha->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
                if (tipo == CP_CUSTOM_INCORPORADO && flag(campo[u"geradoAutomaticamente"]))
                    grupo->layout()->setContentsMargins(0, 0, 0, 5);
            }
            if (largura > 0)
                controle->setFixedWidth(largura);
            // Setting an undeclared name would silently add a dynamic property that the control
            // knows nothing of, so the declaration is checked first.
            if (preenchido(campo[u"prompt"]) && temMembro(controle, "prompt"))
                controle->setProperty("prompt", campo[u"prompt"].toText());
            colunaDe(grupo)->addWidget(controle);
            construido.controle = controle;
            locAtualizarCampoReadOnly(campo, tipo, controle);
        }

        // A field hidden by the permission rule keeps its room, so its neighbours do not move. The
        // invisibility flag below hides without asking for that room. algumVisivel follows the
        // permission rule alone: a field hidden just by the flag still sets it.
        if (regraAtinge) {
            escondeComEspaco(controle);
            escondeComEspaco(grupo);
            visivel = false;
        } else {
            algumVisivel = true;
        }
        if (propriedades & PR_CAMPO_INVISIVEL) {
            if (controle)
                controle->hide();
            grupo->hide();
            visivel = false;
        }

        if (controle) {
            // The first visible control that is neither label nor button gets the focus. A value
            // already held is not replaced.
            if (visivel && !cCampoFocus && tipo != CP_LABEL && tipo != CP_BUTTON)
                cCampoFocus = controle;

            // The validator.
            const QString membro = membroValidado(tipo, construido.filtro);
            validators::Validator *validador = nullptr;
            // In a report requiredrelatorio alone decides, and the sole check is that the field is
            // filled. Otherwise checks exist just for new and edited records, and leave out hidden
            // fields and the password of a record being edited, which may be left blank.
            if (relatorio) {
                if (campo[u"requiredrelatorio"].toText() == QLatin1String("1")) {
                    auto *v = new validators::TextoValidator(this);
                    v->required = true;
                    validador = v;
                    m_validaForm->aComponentes << controle;
                }
            } else if (novoOuEdicao && campo[u"validator"].toText() != QLatin1String("0")
                       && !campo[u"validator"].toText().isEmpty()
                       && !(tipo == CP_PASSWORD && metodo == QLatin1String("editaRegistro")) && visivel) {
                const QString codigo = campo[u"validator"].toText();
                const bool requerido = campo[u"required"].toText() == QLatin1String("1");
                // A code that matches none of these leaves validador null, yet the control is
                // still added to aComponentes below.
                if (codigo == VL_STRING)
                    validador = new validators::TextoValidator(this);
                else if (codigo == VL_EMAIL)
                    validador = new validators::EMailValidator(this);
                else if (codigo == VL_CPF)
                    validador = new validators::CPFValidator(this);
                else if (codigo == VL_CNPJ)
                    validador = new validators::CNPJValidator(this);
                else if (codigo == VL_CPFCNPJ)
                    validador = new validators::CPFCNPJValidator(this);
                else if (codigo == VL_CONFIRMA) {
                    auto *v = new validators::ConfirmaValidator(this);
                    const QString origem = campo[u"relativeto"].toText();
                    QWidget *original = getCampoUI(origem);
                    // A confirmation of a field this form did not build repeats the empty text.
                    v->ValorCampoOriginal = Value(original ? original->property("text").toString() : QString());
                    // A field joins m_campos at the end of its own turn, so the original has to
                    // come before its confirmation in the list for its label to be used.
                    if (const Campo *o = campoPorNome(origem))
                        v->NomeCampoOriginal = o->def[u"label"].toText();
                    validador = v;
                }
                // The confirmation validator keeps its own required setting; the definition's
                // required value is not passed to it.
                if (validador && codigo != VL_CONFIRMA)
                    validador->required = requerido;
                m_validaForm->aComponentes << controle;
            }
            if (validador) {
                validador->nomecampo = nome;
                validador->NomeCampo = legendaTexto;
                validador->setSource(controle);
                validador->drsSetaFoco = false;
                validador->setSourceProperty(membro);
                // When the control does not declare the property just named, the validator is
                // given a reading function instead. A company field, for one, is checked by
                // nomeEmpresa, and if that is not a declared property leituraPropria supplies a
                // call to the method of that name.
                if (!temMembro(controle, membro.toLatin1().constData()))
                    validador->setLeitura(leituraPropria(controle));
                // Kept so that the next build can delete it before the new validators are made.
                m_validators << validador;
            }
        }
        // Added last, when caption and control are filled in. A lookup during the field's own turn
        // therefore does not find it yet.
        m_campos.push_back(construido);
    }

    // Wiring: declared events. Formulas, dependencies and server sources are wired by their own parts.
    for (const Value &campo : dataProvider.items()) {
        const QString nome = campo[u"nomecampo"].toText();
        QWidget *elemento = getCampoUI(nome);
        if (!elemento || !preenchido(campo[u"evento"]) || !preenchido(campo[u"funcaoevento"]))
            continue;
        // Events and actions are parallel lists matched by position: "click;change" with "a;b"
        // pairs click with a and change with b. If the counts differ, none of the field's events
        // is connected.
        const QStringList eventos = campo[u"evento"].toText().split(QLatin1Char(';'));
        const QStringList acoes = campo[u"funcaoevento"].toText().split(QLatin1Char(';'));
        if (eventos.size() != acoes.size())
            continue;
        QStringList ligados;
        for (const QString &evento : eventos) {
            // A repeated event is connected once, because the listener already goes through all
            // pairs. "click;click" with "a;b" needs one connection, which sends a and then b; two
            // would send each action twice.
            if (ligados.contains(evento))
                continue;
            ligados << evento;
            const QMetaObject *meta = elemento->metaObject();
            // A tap is "click" in a definition and "clicked" on a button here.
            const QString sinal = evento == QLatin1String("click") ? QStringLiteral("clicked") : evento;
            int indice = -1;
            // The search is by bare name, because a definition gives no argument types and
            // indexOfSignal would need the full signature. Inherited signals are included, and
            // among overloads the first found is taken.
            for (int i = 0; i < meta->methodCount() && indice < 0; ++i) {
                const QMetaMethod m = meta->method(i);
                if (m.methodType() == QMetaMethod::Signal && QString::fromLatin1(m.name()) == sinal)
                    indice = i;
            }
            // An event the control has no signal for is passed over; the remaining events of the
            // field are still connected.
            if (indice < 0)
                continue;
            // The definition is read again each time the event fires, so actions changed after the
            // build take effect. That is also why the counts are compared once more inside.
            auto *ouvinte = new OuvinteEvento(elemento, [this, nome, evento] {
                const Value def = getCampo(customForm[u"codform"], nome);
                const QStringList evs = def[u"evento"].toText().split(QLatin1Char(';'));
                const QStringList acs = def[u"funcaoevento"].toText().split(QLatin1Char(';'));
                if (evs.size() != acs.size())
                    return;
                for (int i = 0; i < evs.size(); ++i) {
                    if (evs[i] == evento)
                        emit eventoDeclarado(nome, evento, acs[i]);
                }
            });
            // The slot is looked up by its text signature, so renaming disparado or giving it
            // arguments would break this connection at run time without a compile error.
            QObject::connect(elemento, meta->method(indice), ouvinte,
                             ouvinte->metaObject()->method(ouvinte->metaObject()->indexOfSlot("disparado()")));
        }
    }

    if (remontagem)
        return;

    // With the unit in use, a new record has the box enabled. An edited record has it locked and,
    // when the form is in its empty state, gets the option to change the unit instead.
    m_cbxUnidade->cbxUnidade()->setEnabled(m_usarUnidade && metodo != QLatin1String("editaRegistro"));
    m_cbxUnidade->trocarUnidadeVisible = m_usarUnidade && metodo == QLatin1String("editaRegistro") && m_estado.isEmpty();
    if (bExecutarMetodoAoCriarEstrutura && !metodo.isEmpty()) {
        m_metodoAgendado = true;
        // The zero timer runs the method after control returns to the event loop, so bCriado is
        // already true and isMounted has been sent by then. With this form as context, nothing
        // runs if it is destroyed first. m_metodoAgendado stays true in between.
        QTimer::singleShot(0, this, [this] {
            m_metodoAgendado = false;
            executaMetodo();
        });
    }
    bCriado = true;
    emit isMounted();
    // Sent after isMounted, when the permission rule hid each field that has a kind, or when there
    // was no such field.
    if (!algumVisivel)
        emit isMountedSemCampoVisibility();
}

// Says whether a definition is left out of the build. The tests on ativo, isfiltro and
// enviarvalorporpost act on a value that is present; a missing one does not exclude the field.
bool Custom::passaAdiante(const Value &campo) const
{
    if (!campo[u"ativo"].isNullish() && !flag(campo[u"ativo"]))
        return true;
    // A report leaves out nested filter forms; the embedded kind, CP_CUSTOM_INCORPORADO, is not
    // affected.
    if (relatorio && definicao::tipoCampo(campo) == CP_CUSTOM)
        return true;
    // Applies in the filter state alone. The build loop relies on it when it sets isfiltro to
    // false for fields that have an url.
    if (m_estado == QLatin1String("filtro") && !campo[u"isfiltro"].isNullish() && !flag(campo[u"isfiltro"]))
        return true;
    // A definition that says nothing of it is an ordinary field.
    if (!campo[u"enviarvalorporpost"].isNullish() && campo[u"enviarvalorporpost"].toNumber() != 0
        && !mostrarEnviarValorPorPost)
        return true;
    return false;
}

} // namespace comum::formularios

#include "CustomMontagem.moc"
