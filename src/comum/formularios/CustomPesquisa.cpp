// The search mode of a form: its start (clearing, the unit picker, the search defaults, an earlier search put
// back), the gathering of the search conditions from the filled controls, and the restoring of a condition list
// into the controls. Conditions are plain records of data: nothing in them is run or looked up by name.

#include "comum/DataHora.h"
#include "comum/Permissao.h"
#include "comum/StringUtil.h"
#include "comum/Utils.h"
#include "comum/clientes/Component.h"
#include "comum/colaboradores/ComboBoxGrupo.h"
#include "comum/colaboradores/FiltroCheckListOperador.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/Component.h"
#include "comum/language.h"
#include "comum/unidade/ComboBox.h"
#include "comum/usuarios/Component.h"
#include "comum/validators/ValidaForm.h"
#include "comum/validators/Validator.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/DateTimeInput.h"
#include "controls/FiltroCheckList.h"
#include "controls/FiltroPeriodo.h"
#include "controls/MonthYearInput.h"
#include "controls/NumberInput.h"
#include "controls/RadioButtonGroupBox.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"
#include "skins/CheckBox3States.h"

#include <QDateTime>
#include <QHash>

#include <cmath>
#include <optional>

namespace comum::formularios {

using platform::Value;
using namespace tipos;
using definicao::bits;
using definicao::flag;
using definicao::preenchido;

namespace {

// These two numbers are passed to language::lg: the first labels the unit condition in
// locArrayFiltro, the second names the row with codusuario 0 in pblFiltroRegistro.
constexpr int TextoUnidade = 267;
constexpr int TextoNenhum = 8248;

// Null for a null box and for a box wearing another skin. Callers test the result, so a plain
// check box yields no condition and takes no restored state.
skins::CheckBox3States *tresEstados(controls::CheckBox *c)
{
    return c ? qobject_cast<skins::CheckBox3States *>(c->skin()) : nullptr;
}

// A member that is absent, null or "", as a definition leaves a setting out.
bool vazio(const Value &valor)
{
    // The number 0 and the value false are not empty here, so a radio choice of 0 still becomes a
    // condition.
    return valor.isNullish() || (valor.isText() && valor.textValue().isEmpty());
}

// A member set to false or 0 (absent means true).
bool desligado(const Value &valor)
{
    // The nullish test has to come first: a definition that leaves the setting out keeps the field
    // on.
    return !valor.isNullish() && !flag(valor);
}

// A structured filter value: the object a typed field may hold in place of its text.
bool estruturado(const Value &valor)
{
    return valor.isRecord() || valor.isList();
}

// Restores an expression and its labels into a check-list filter (a field's own or a picker's inner one).
void restauraLista(controls::FiltroGuardado *filtro, const QString &valor, const QString &labels)
{
    // Callers hand over the result of a qobject_cast directly, so a control of another class
    // arrives as null and is skipped.
    if (!filtro)
        return;
    filtro->pblRecuperarItemDaJanela();
    // Labels and expression are a pair describing the same choice; both are in place before the
    // background is painted.
    filtro->setSLabelResultados(labels);
    filtro->setSResultado(valor);
    filtro->pblPintarFundo();
}

// A search default for a check list: "O;" and the default's ";"-pieces in the order of the list's entries, with
// their labels; a value the list lacks (yet) comes last, under a known label or its own text.
void padraoEmLista(controls::FiltroGuardado *filtro, const QString &padrao, const Value &entradas,
                   const QString &campoDado, const QString &campoLabel, const QHash<QString, QString> &conhecidos)
{
    QStringList pedidos = padrao.split(QLatin1Char(';'));
    // Stray separators leave empty pieces: "3;;5" becomes 3 and 5. A default of just ";" ends up
    // with nothing, and the filter then stays untouched.
    pedidos.removeAll(QString());
    if (!filtro || pedidos.isEmpty())
        return;
    QStringList valores;
    QStringList labels;
    // The order comes from the list, not from the default: with entries 2, 5, 7 and a default
    // "7;2" the result is "O;2;7". Each code is added together with its label, so the two lists
    // stay parallel; a code repeated among the entries counts once.
    for (const Value &entrada : entradas.items()) {
        const QString dado = entrada[campoDado].toText();
        if (pedidos.contains(dado) && !valores.contains(dado)) {
            valores << dado;
            labels << entrada[campoLabel].toText();
        }
    }
    // The codes no entry matched follow in the order of the default. Checking against valores also
    // drops repeats, so an unknown "9;9" is added once.
    for (const QString &pedido : std::as_const(pedidos)) {
        if (!valores.contains(pedido)) {
            valores << pedido;
            labels << conhecidos.value(pedido, pedido);
        }
    }
    // Both strings carry the same "O;" head, so piece n of the labels belongs to piece n of the
    // values.
    filtro->setSLabelResultados(QStringLiteral("O;") + labels.join(QLatin1Char(';')));
    filtro->setSResultado(QStringLiteral("O;") + valores.join(QLatin1Char(';')));
    filtro->pblPintarFundo();
}

// A number of a restored condition, or nothing when it is none, NaN or infinite.
std::optional<double> numeroFinito(const Value &valor)
{
    // A structured value has no single number to give, so it is turned away before any conversion
    // to text.
    if (valor.isNullish() || estruturado(valor))
        return std::nullopt;
    bool ok = false;
    // Text is read with the C locale whatever the user's settings: " 12.5 " gives 12.5, while
    // "12,5" fails and gives nothing.
    const double numero = valor.isNumber() ? valor.toNumber() : valor.toText().trimmed().toDouble(&ok);
    if (!valor.isNumber() && !ok)
        return std::nullopt;
    if (!std::isfinite(numero))
        return std::nullopt;
    return numero;
}

} // namespace

// --- Which fields, and how each is read ---

// The control this form built for the field; a field of a nested form is that form's to read.
QWidget *Custom::controleDoCampo(const QString &nome) const
{
    // An unknown name and a field without a control both give null, and the callers skip the field
    // on that.
    const Campo *campo = campoPorNome(nome);
    return campo ? campo->controle.data() : nullptr;
}

// Gathering and restoring both walk the list returned here, so they agree on which fields take
// part. An external provider is used as it is; otherwise the profile's fields win and dataProvider
// is the fallback when they are not a list.
Value Custom::camposDaPesquisa() const
{
    if (!bDataProviderExterno) {
        // The profile's definition, when it still holds this form.
        const Value main = getCustomForm({}, formulario);
        const Value campos = getCampos(main[u"codform"]);
        if (campos.isList())
            return campos;
    }
    return dataProvider;
}

// Gives the type a field has while searching, which can differ from its defined one.
// locArrayFiltro writes it into the condition and uses it to choose how some controls are read;
// locMostrarDadosItemFiltro uses it to choose how the value is put back.
QString Custom::tipoNaPesquisa(const Value &campo) const
{
    const QString tipo = definicao::tipoCampo(campo);
    // The group and co-worker pickers are check lists in any state of the form, so this comes
    // before the test for the search state.
    if (tipo == CP_COMBOBOX_GRUPO || tipo == CP_COMBOBOX_COLABORADOR)
        return CP_CHECKLISTCOMBOS;
    // In the search state a combo box or star list turns into a check list, unless its property
    // bit keeps it a combo box; a telephone is searched as plain text.
    if (m_estado == QLatin1String("filtro") && flag(campo[u"isfiltro"])) {
        if (tipo == CP_COMBOBOX || tipo == CP_STARLIST)
            return (bits(campo[u"propriedadestipocampo"]) & CP_COMBOBOX_PERMANECE_COMBOBOX_NO_FILTRO)
                       ? CP_COMBOBOX
                       : CP_CHECKLISTCOMBOS;
        if (tipo == CP_TELEFONE)
            return CP_TEXTINPUT;
    }
    return tipo;
}

// --- The search mode's start ---

void Custom::pblFiltroRegistro()
{
    // The steps below work on built controls, so a call before creation does nothing. An earlier
    // search stored by then stays in oItemFiltro for a later call.
    if (!bCriado)
        return;
    locSetCodGrupoAcesso();
    // Clearing has to come before the defaults and the earlier search, or it would wipe what they
    // put into the controls.
    pblLimpaCampos();
    if (m_selColaboradorVinculado && !visualizarDadosTodosColaboradores(customForm)) {
        // Someone who may not see every co-worker's records chooses between nobody and themself only.
        m_selColaboradorVinculado->clColaborador()->colaboradores = Value::list(
            {Value::record({{QStringLiteral("codusuario"), Utils::CodUsuarioLogado()},
                            {QStringLiteral("apelido"), Utils::ApelidoUsuarioLogado()}}),
             Value::record({{QStringLiteral("codusuario"), 0},
                            {QStringLiteral("apelido"), language::lg(TextoNenhum)},
                            {QStringLiteral("enabled"), 1}})});
    }
    if (m_usarUnidade)
        locPrepararUnidadePesquisa();
    focaCampoFocus();

    for (const Campo &campo : m_campos) {
        if (!campo.controle)
            continue;
        const Value &def = campo.def;
        const QString tipo = tipoEfetivo(campo);
        if (tipo.isEmpty() || tipo == QLatin1String("0"))
            continue;
        if (tipo == CP_CUSTOM_INCORPORADO) {
            if (auto *filho = qobject_cast<Custom *>(campo.controle.data())) {
                // The embedded form gets the method, the state and the earlier search before
                // pblFiltrar, so that its own start finds them already set.
                filho->metodo = metodo;
                filho->setCurrentState(m_estado);
                // Its conditions keep its own name, so it finds them in this form's earlier search.
                filho->oItemFiltro = oItemFiltro;
                filho->pblFiltrar();
            }
        }
        const QString padrao = def[u"valordefaultfiltro"].toText();
        if (!padrao.isEmpty())
            locPadraoPesquisa(campo, tipo, padrao);
        // For a field with this bit, the group rule alone decides: a match hides it, no match
        // shows it. The surrounding group, where there is one, follows the field.
        if (bits(def[u"propriedades"]) & PR_CAMPO_INVISIVEL_SE_NAO_TIVER_VALOR) {
            const bool mostra =
                !definicao::regraGrupo(def[u"permissaovisibility"], def[u"permissaovisibilitynot"], m_codgrupoacesso);
            campo.controle->setVisible(mostra);
            if (campo.grupo)
                campo.grupo->setVisible(mostra);
        }
    }

    // Runs after the loop so that an earlier search overrides the defaults. A field without a
    // condition in that search keeps its default.
    locMostrarDadosItemFiltro();
    // The choices that come from the server, for the earlier search too.
    locGetValorCampos(oItemFiltro);
    // Emitted last, when the defaults and the earlier search have been applied.
    emit isDoneFiltroRegistro();
}

void Custom::locPrepararUnidadePesquisa()
{
    // The picker's two extra choices start switched off; only the checks below can turn them on.
    const qint64 permissoes = Utils::userLogged()[u"permissoes"].toInt();
    bool zero = false;
    bool todas = false;
    const bool clientes = formulario == QLatin1String("clientes");
    const bool empresas = formulario == QLatin1String("empresas");
    // Both extras need one of these forms or a report, plus the per-unit permission. The bit in
    // permissoes has no effect by itself: without this condition todas stays false.
    if ((clientes || empresas || relatorio) && Permissao::isClienteUsuarioPorUnidade()) {
        zero = true;
        todas = (permissoes & 65536) != 0;
    }
    const QString negados = QStringLiteral("grupos_pesquisanegada");
    // A refusal for the form's own code, "1" for empresas and "2" for clientes, takes back only
    // the zero unit; todas keeps its value. A report on another form is not checked here.
    if ((empresas && !buscarSemUnidade(Value("1"), negados)) || (clientes && !buscarSemUnidade(Value("2"), negados)))
        zero = false;
    m_cbxUnidade->visivel = true;
    // -1 stands for no unit chosen; locArrayFiltro compares with the same number when the picker
    // is not a check list.
    m_cbxUnidade->setCodunidade(-1);
    // This switch also decides how locArrayFiltro reads the picker, and locMostrarDadosItemFiltro
    // restores a unit only while it is on.
    m_cbxUnidade->usarFiltroCheckList = true;
    m_cbxUnidade->usarCodUnidadeZero = zero;
    m_cbxUnidade->mostrarTodasUnidades = todas;
    m_cbxUnidade->usarStateCarregando = false;
    m_cbxUnidade->trocarUnidadeVisible = false;
    m_cbxUnidade->pblMostraComponente();
    m_boxCabecalho->show();
}

// A search default: the ordinary default routine for the typed fields; the filter controls take it in the form a
// restored search gives them (an expression and its labels).
void Custom::locPadraoPesquisa(const Campo &campo, const QString &tipo, const QString &padrao)
{
    // The first matching branch wins, and each picker branch also asks for usarFiltroCheckList: a
    // picker that is not in check-list mode falls through to the ordinary default routine at the
    // end.
    QWidget *controle = campo.controle;
    auto *colaborador = qobject_cast<colaboradores::Seleciona *>(controle);
    auto *departamento = qobject_cast<colaboradores::ComboBoxGrupo *>(controle);
    if (auto *f = qobject_cast<controls::FiltroCheckList *>(controle)) {
        padraoEmLista(f, padrao, f->oItem, f->dataField, f->labelField, {});
    } else if (colaborador && colaborador->usarFiltroCheckList) {
        // The pickers in a search are check lists too: the default's codes become their choice.
        const QString proprio = Utils::CodUsuarioLogado().toText();
        QString codigos = padrao;
        // The placeholder may stand among other codes: for user 40, "{CodUsuarioLogado};12"
        // becomes "40;12".
        codigos.replace(QLatin1String("{CodUsuarioLogado}"), proprio);
        // The user's own nickname goes along as a known label, so their code is shown by name even
        // when the picker's list does not hold them yet.
        padraoEmLista(colaborador->clColaborador(), codigos, colaborador->clColaborador()->colaboradores,
                      QStringLiteral("codusuario"), QStringLiteral("apelido"), {{proprio, Utils::ApelidoUsuarioLogado()}});
    } else if (departamento && departamento->usarFiltroCheckList) {
        controls::FiltroCheckList *lista = departamento->clGrupo();
        padraoEmLista(lista, padrao, lista->oItem, lista->dataField, lista->labelField, {});
    } else if (auto *p = qobject_cast<controls::FiltroPeriodo *>(controle)) {
        QString expressao = padrao;
        // The placeholder becomes the server's current moment cut down to its day, at midnight,
        // with the day taken in this machine's time zone. Any other default is used unchanged as
        // the period's expression.
        if (padrao == QLatin1String("{DataAtual}")) {
            const QDate hoje = QDateTime::fromSecsSinceEpoch(DataHora::getDataServidor(true)).date();
            expressao = hoje.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral(" 00:00:00.000");
        }
        p->setSResultado(expressao);
        p->pblPintarFundo();
    } else if (auto *chk = qobject_cast<controls::CheckBox *>(controle); chk && campo.filtro) {
        const qint64 estado = Value(padrao).toInt();
        // The default is the skin's own state here: 1 for ticked, 2 for unticked. Anything else,
        // "0" included, leaves the box without a choice. This differs from a condition's value,
        // where "0" means unticked.
        if (auto *skin = tresEstados(chk); skin && (estado == 1 || estado == 2)) {
            skin->setSelectedValue(int(estado));
            chk->setChecked(true);
        }
    } else {
        locAtribuirValorDefaultCampo(campo, tipo, padrao);
    }
}

// --- Gathering the conditions ---

Value Custom::locArrayFiltro(bool somenteEscolhidos, bool expandirSoEscolhidos)
{
    // Walks the search fields in definition order and appends one condition for each filled
    // control, then the unit and the linked co-worker. In a report it also switches validators and
    // sets validouCampos, so the call does more than read.
    Value lista = Value::list();
    const Value campos = camposDaPesquisa();
    Value main = customForm;
    if (!bDataProviderExterno) {
        const Value doPerfil = getCustomForm({}, formulario);
        // The profile's form replaces customForm only when it is a record; codform and the default
        // table of the conditions come from whichever is used.
        if (doPerfil.isRecord())
            main = doPerfil;
    }
    const Value codform = main[u"codform"];
    const Value tabelaForm = main[u"tabela"];

    // A report starts with every validator off. The loop turns on again only those of fields that
    // take part in this search, so a field that is skipped cannot fail the validation at the end.
    if (relatorio) {
        for (const QPointer<validators::Validator> &v : std::as_const(m_validators)) {
            if (v)
                v->enabled = false;
        }
    }

    for (const Value &def : campos.items()) {
        if (!def.isRecord() || desligado(def[u"ativo"]))
            continue;
        if (desligado(def[u"isfiltro"]))
            continue;
        if (bits(def[u"propriedades"]) & PR_CAMPO_SERA_IGNORADO_NO_FILTRO)
            continue;
        const QString kind = definicao::tipoCampo(def);
        // In a report a sub-form contributes nothing, while an embedded form is still gathered
        // further down.
        if (kind.isEmpty() || kind == QLatin1String("0") || (relatorio && kind == CP_CUSTOM))
            continue;
        const QString nome = def[u"nomecampo"].toText();
        QWidget *controle = controleDoCampo(nome);
        // Without a control there is nothing to read, and in a report the field's validators stay
        // off too.
        if (!controle)
            continue;
        // Two types are in use from here on: kind, as defined, picks out nested forms and
        // passwords; tipo, as searched, goes into the condition.
        const QString tipo = tipoNaPesquisa(def);

        // Only the exact text "0" lifts the requirement; a definition that does not mention it
        // leaves the validator on.
        if (relatorio && def[u"requiredrelatorio"].toText() != QLatin1String("0")) {
            for (const QPointer<validators::Validator> &v : std::as_const(m_validators)) {
                if (v && v->nomecampo == nome) {
                    v->enabled = true;
                    v->validate();
                }
            }
        }

        if (kind == CP_CUSTOM || kind == CP_CUSTOM_INCORPORADO) {
            auto *filho = qobject_cast<Custom *>(controle);
            if (!filho)
                continue;
            // The nested form gathers by the same rules and flags, so forms nested deeper are
            // covered by the recursion.
            const Value doFilho = filho->locArrayFiltro(somenteEscolhidos, expandirSoEscolhidos);
            for (const Value &condicao : doFilho.items()) {
                if (kind == CP_CUSTOM_INCORPORADO) {
                    // An embedded form's condition keeps its own form name and is only marked,
                    // which lets that form find it again by name in locGetItemFiltro.
                    Value propria = condicao;
                    propria.set(QStringLiteral("customincorporado"), true);
                    lista.append(propria);
                    continue;
                }
                // A sub-form's condition is rebuilt under this form's name and codform but keeps
                // the sub-form's table, the one thing that later tells it from a field of the same
                // name here. Members not passed or set here are not carried over, so a new one
                // must be copied as well.
                Value copia = getCampoObject(condicao[u"tabela"], condicao[u"campo"], condicao[u"tipo"],
                                             condicao[u"valor"], condicao[u"label"].toText(),
                                             condicao[u"labelvalor"].toText());
                copia.set(QStringLiteral("formulario"), formulario);
                copia.set(QStringLiteral("codform"), codform);
                copia.set(QStringLiteral("enviarvalorporpost"), condicao[u"enviarvalorporpost"]);
                lista.append(copia);
            }
            continue;
        }
        // Passwords and their confirmations never become conditions.
        if (kind == CP_PASSWORD || kind == CP_PASSWORDCONFIRM || kind == CP_CONFIRMACAO)
            continue;

        // A null value at the end of the chain below means the control is not filled, and no
        // condition is made.
        Value valor;
        bool intacto = false; // a structured filter value travels as it is
        QString labels;
        if (auto *n = qobject_cast<controls::NumberInput *>(controle)) {
            // A structured value wins over the typed text. That is why restoring a typed value
            // first clears the selection.
            if (!n->oItemFiltro().isNullish()) {
                valor = n->oItemFiltro();
                intacto = true;
            } else if (!n->text().isEmpty() && std::isfinite(n->getNumberValue())) {
                valor = Value(n->getStringValue());
            }
        } else if (auto *t = qobject_cast<controls::TextInput *>(controle)) {
            // A text box whose search type is anything else gives no condition.
            if (tipo == CP_TEXTINPUT) {
                if (!t->oItemFiltro().isNullish()) {
                    valor = t->oItemFiltro();
                    intacto = true;
                } else if (!t->text().isEmpty()) {
                    valor = Value(t->text());
                }
            }
        } else if (auto *c = qobject_cast<controls::ComboBox *>(controle)) {
            if (tipo == CP_COMBOBOX) {
                // A selected entry whose data is null or "" counts as no choice. The label is
                // added for reports only, with the same "O;" head as the check lists.
                const Value escolhido = c->selectedItem()[u"data"];
                if (!escolhido.isNullish() && !escolhido.looseEquals(Value(""))) {
                    valor = escolhido;
                    if (relatorio)
                        labels = QStringLiteral("O;") + c->selectedLabel();
                }
            } else if (tipo == CP_COMBOBOX_EDITABLE) {
                if (!c->oItemFiltro().isNullish()) {
                    valor = c->oItemFiltro();
                    intacto = true;
                } else if (!c->text().isEmpty()) {
                    valor = Value(c->text());
                }
            }
        } else if (auto *a = qobject_cast<controls::TextArea *>(controle)) {
            if (!a->text().isEmpty())
                valor = Value(a->text());
        } else if (auto *f = qobject_cast<controls::FiltroCheckList *>(controle)) {
            const QString escolhido = f->sResultado();
            QString expressao;
            // somenteEscolhidos alone takes just the choice, and none means no condition. With
            // expandirSoEscolhidos a choice is needed before anything is expanded. With neither
            // flag, a list that has valorComboBD and retornarTodos answers through
            // pblGetResultadoTodos even when nothing was chosen, so a condition can exist without
            // a choice.
            if (somenteEscolhidos && !expandirSoEscolhidos)
                expressao = escolhido;
            else if (expandirSoEscolhidos && escolhido.isEmpty())
                expressao.clear();
            else
                expressao = f->valorComboBD && f->retornarTodos ? f->pblGetResultadoTodos() : escolhido;
            if (!expressao.isEmpty()) {
                valor = Value(expressao);
                labels = f->sLabelResultados();
            }
        } else if (auto *chk = qobject_cast<controls::CheckBox *>(controle)) {
            if (auto *skin = tresEstados(chk)) {
                // State 1 is written as "1" and state 2 as "0"; any other state gives no
                // condition. locRestaurarCampo turns these values back into states.
                if (skin->selectedValue() == 1)
                    valor = Value("1");
                else if (skin->selectedValue() == 2)
                    valor = Value("0");
            }
        } else if (auto *p = qobject_cast<controls::FiltroPeriodo *>(controle)) {
            if (!p->emBranco())
                valor = Value(p->sResultado());
        } else if (auto *r = qobject_cast<controls::RadioButtonGroupBox *>(controle)) {
            const Value escolhido = r->selectedValue();
            if (!vazio(escolhido))
                valor = escolhido;
        } else if (auto *empresa = qobject_cast<clientes::Component *>(controle)) {
            // Code 0 means no company was picked, and the user field below follows the same rule.
            if (empresa->codEmpresa() != 0) {
                valor = Value(empresa->codEmpresa());
                if (relatorio)
                    labels = QStringLiteral("O;") + empresa->nomeEmpresa();
            }
        } else if (auto *usuario = qobject_cast<usuarios::Component *>(controle)) {
            if (usuario->codCliente != 0)
                valor = Value(usuario->codCliente);
        } else if (auto *m = qobject_cast<controls::MonthYearInput *>(controle)) {
            if (!m->getValue().isEmpty())
                valor = Value(m->getValue());
        } else if (auto *g = qobject_cast<colaboradores::ComboBoxGrupo *>(controle)) {
            // The group and co-worker pickers give a condition only in check-list mode; otherwise
            // they are passed over.
            if (g->usarFiltroCheckList && !g->sResultado().isEmpty()) {
                valor = Value(g->sResultado());
                labels = g->sLabelResultados();
            }
        } else if (auto *s = qobject_cast<colaboradores::Seleciona *>(controle)) {
            if (s->usarFiltroCheckList && !s->sResultado().isEmpty()) {
                valor = Value(s->sResultado());
                labels = s->sLabelResultados();
            }
        } else if (auto *par = qobject_cast<controls::DateTimeInput *>(controle)) {
            // The text holds two halves split by ";". Empty texts, ";" and "0;0" are dropped, but
            // one filled half is enough, so an interval open at one end still becomes a condition.
            const QString texto = par->getValue();
            const QString inicio = texto.section(QLatin1Char(';'), 0, 0);
            const QString fim = texto.section(QLatin1Char(';'), 1, 1);
            const auto semDia = [](const QString &metade) {
                return metade.isEmpty() || metade == QLatin1String("0");
            };
            if (!texto.isEmpty() && texto != QLatin1String(";") && !(semDia(inicio) && semDia(fim)))
                valor = Value(texto);
        } else if (auto *sel = qobject_cast<Component *>(controle)) {
            const Value codigo = sel->codRegistro();
            // Both an empty code and -1 mean that no record is selected.
            if (!vazio(codigo) && codigo.toNumber() != -1)
                valor = codigo;
        }
        if (valor.isNullish())
            continue;

        Value condicao = getCampoObject(Value::null(), Value(nome), Value(tipo), Value::null(),
                                        def[u"label"].toText(), labels);
        condicao.set(QStringLiteral("formulario"), formulario);
        condicao.set(QStringLiteral("codform"), codform);
        // A field without its own table takes the form's. locGetItemFiltro applies the same
        // fallback when it matches, so the two must change together.
        condicao.set(QStringLiteral("tabela"), vazio(def[u"tabela"]) ? tabelaForm : def[u"tabela"]);
        // Trimming goes through text, which would lose the members of a structured value; that one
        // is stored untouched.
        condicao.set(QStringLiteral("valor"), intacto ? valor : Value(StringUtil::trim(valor.toText())));
        condicao.set(QStringLiteral("enviarvalorporpost"),
                     def[u"enviarvalorporpost"].isNullish() ? Value(0) : def[u"enviarvalorporpost"]);
        lista.append(condicao);
    }

    // Runs only after the loop, when the validators of the fields taking part are on again.
    if (relatorio)
        validouCampos = m_validaForm->validar();

    if (m_usarUnidade) {
        // Both picker modes build the unit condition here, so its members stay the same.
        // campofoiinformado records whether the user really chose; the restore relies on it.
        const auto unidade = [&](const QString &valor, const QString &labels, bool informado) {
            Value condicao = getCampoObject(tabelaForm, Value("codunidade"), Value(CP_CHECKLISTCOMBOS), Value(valor),
                                            language::lg(TextoUnidade), labels);
            condicao.set(QStringLiteral("formulario"), formulario);
            condicao.set(QStringLiteral("codform"), codform);
            condicao.set(QStringLiteral("enviarvalorporpost"), 0);
            condicao.set(QStringLiteral("campofoiinformado"), informado);
            lista.append(condicao);
        };
        // As a check list the picker may return an expression although its inner list has no
        // choice; that condition is marked as not informed. An empty expression adds nothing.
        if (m_cbxUnidade->usarFiltroCheckList) {
            const QString expressao = m_cbxUnidade->sResultado();
            if (!expressao.isEmpty())
                unidade(StringUtil::trim(expressao), m_cbxUnidade->sLabelResultados(),
                        !m_cbxUnidade->clUnidade()->sResultado().isEmpty());
        } else {
            // With a single unit a condition is always added: unit 5 gives "O;5", and no choice
            // gives "O;-1" marked as not informed.
            const qint64 codigo = m_cbxUnidade->codunidade();
            unidade(QStringLiteral("O;") + QString::number(codigo), QStringLiteral("O;") + m_cbxUnidade->descricao(),
                    codigo != -1);
        }
    }

    if (flag(main[u"usarcodusuariovinculado"]) && m_selColaboradorVinculado
        && m_selColaboradorVinculado->usarFiltroCheckList) {
        const Value todos = main[u"visualizarDadosTodosColaboradores"];
        // A setting in the form's definition decides when present; otherwise the permission check
        // does.
        const bool veTodos = todos.isNullish() ? visualizarDadosTodosColaboradores(main) : flag(todos);
        // A choice made by the user is added as informed. Without one, a user who may not see
        // everybody's records gets a condition of their own, marked as not informed, provided the
        // list already holds another condition.
        if (!m_selColaboradorVinculado->sResultado().isEmpty()) {
            Value condicao = getFiltroCodUsuarioVinculado(main, m_selColaboradorVinculado);
            condicao.set(QStringLiteral("campofoiinformado"), true);
            lista.append(condicao);
        } else if (!veTodos && !lista.isEmptyList()) {
            Value condicao = getFiltroCodUsuarioVinculado(main);
            condicao.set(QStringLiteral("campofoiinformado"), false);
            lista.append(condicao);
        }
    }
    return lista;
}

// --- Restoring a search ---

Value Custom::locGetItemFiltro(const Value &condicoes, const QString &nomecampo, bool inteira) const
{
    // Returns the first condition in the list that belongs to this form's field, or null.
    // Ownership is settled by form name and table together, since a sub-form and the form holding
    // it may use the same field names.
    if (!condicoes.isList())
        return Value::null();
    const Value tabela = customForm[u"tabela"];
    // True only for a form held by another one without being embedded in it: its conditions carry
    // the holder's name.
    const bool subformulario = bCustomFilho && !bFormularioIncorporado && customPai;
    const Campo *campo = campoPorNome(nomecampo);
    const Value propria = campo ? campo->def[u"tabela"] : Value();
    // A name that is not a field of this form, such as the unit's, falls back to the form's table.
    const QString tabelaCampo = vazio(propria) ? tabela.toText() : propria.toText();
    for (const Value &condicao : condicoes.items()) {
        if (!condicao.isRecord() || condicao[u"campo"].toText() != nomecampo)
            continue;
        const Value dono = condicao[u"formulario"];
        // A condition that names no form is matched by the form's table alone. Otherwise the name
        // decides first: if form A on table T1 holds a sub-form on T2 and both have "nome", a
        // condition of A with T2 is refused by A below and accepted by the sub-form.
        const QString tabelaCondicao = condicao[u"tabela"].toText();
        bool deste = vazio(dono) ? (!vazio(tabela) && tabelaCondicao == tabela.toText())
                                 : dono.toText() == formulario;
        // A sub-form's field named like one of this form's travels under this form's name too, with the
        // sub-form's table: a condition of another table is not this field's.
        if (deste && !vazio(dono) && !tabelaCondicao.isEmpty() && !tabelaCampo.isEmpty()
            && tabelaCondicao != tabelaCampo)
            deste = false;
        // A sub-form's conditions travel under the name of the form that holds it, with the sub-form's tables.
        if (!deste && subformulario && dono.toText() == customPai->formulario)
            deste = !tabelaCampo.isEmpty() && tabelaCondicao == tabelaCampo;
        if (!deste)
            continue;
        // The whole record is needed where campofoiinformado matters, for the unit and the linked
        // co-worker.
        if (inteira)
            return condicao;
        // In this short form "label" holds the condition's labelvalor, the labels of the chosen
        // values, and not the field's caption. locRestaurarCampo depends on that.
        return Value::record({{QStringLiteral("valor"), condicao[u"valor"]},
                              {QStringLiteral("label"), condicao[u"labelvalor"].isNullish()
                                                            ? Value("")
                                                            : Value(condicao[u"labelvalor"].toText())}});
    }
    return Value::null();
}

void Custom::pblRestaurarPesquisa(const Value &condicoes)
{
    // Stored even before the form is built, since pblFiltroRegistro puts it back once the controls
    // exist.
    oItemFiltro = condicoes;
    if (bCriado)
        locMostrarDadosItemFiltro();
}

void Custom::locMostrarDadosItemFiltro()
{
    if (oItemFiltro.isNullish())
        return;
    const Value campos = camposDaPesquisa();
    for (const Value &def : campos.items()) {
        if (!def.isRecord() || desligado(def[u"ativo"]) || desligado(def[u"isfiltro"]))
            continue;
        const QString kind = definicao::tipoCampo(def);
        if (kind.isEmpty() || kind == QLatin1String("0"))
            continue;
        const QString nome = def[u"nomecampo"].toText();
        QWidget *controle = controleDoCampo(nome);
        if (!controle)
            continue;
        // A nested form looks its own conditions up in the whole list: a sub-form's travel under this form's
        // name, an embedded form's under its own.
        if (kind == CP_CUSTOM || kind == CP_CUSTOM_INCORPORADO) {
            if (auto *filho = qobject_cast<Custom *>(controle))
                filho->pblRestaurarPesquisa(oItemFiltro);
            continue;
        }
        const Value condicao = locGetItemFiltro(oItemFiltro, nome);
        if (condicao.isNullish())
            continue;
        const Value valor = condicao[u"valor"];
        // An empty value is skipped, so it does not clear a default already in the control.
        if (!estruturado(valor) && valor.toText().isEmpty())
            continue;
        QString tipo = tipoNaPesquisa(def);
        // Several kinds share one search type but use different controls. The two pickers get
        // their own kind back, and any other becomes CP_CHECKLIST, so that locRestaurarCampo casts
        // to the right class.
        if (tipo == CP_CHECKLISTCOMBOS && kind != CP_COMBOBOX_GRUPO && kind != CP_COMBOBOX_COLABORADOR)
            tipo = CP_CHECKLIST;
        else if (tipo == CP_CHECKLISTCOMBOS)
            tipo = kind;
        locRestaurarCampo(def, controle, tipo, condicao);
    }

    if (m_usarUnidade && m_cbxUnidade->usarFiltroCheckList) {
        // The unit is not read from the field definitions; it is looked up by the fixed name
        // locArrayFiltro writes for it.
        const Value unidade = locGetItemFiltro(oItemFiltro, QStringLiteral("codunidade"), true);
        // A search that stood for every unit, with none chosen, is not put back.
        if (flag(unidade[u"campofoiinformado"]) && !vazio(unidade[u"valor"]) && !vazio(unidade[u"labelvalor"]))
            restauraLista(m_cbxUnidade->clUnidade(), unidade[u"valor"].toText(), unidade[u"labelvalor"].toText());
    }
    if (flag(customForm[u"usarcodusuariovinculado"]) && m_selColaboradorVinculado
        && m_selColaboradorVinculado->usarFiltroCheckList) {
        const Value vinculado = locGetItemFiltro(oItemFiltro, QStringLiteral("drscodusuariovinculado"), true);
        // A condition that was added without a choice by the user is marked as not informed and is
        // not shown here as if they had picked it.
        if (flag(vinculado[u"campofoiinformado"]) && !vazio(vinculado[u"valor"]) && !vazio(vinculado[u"labelvalor"]))
            restauraLista(m_selColaboradorVinculado->clColaborador(), vinculado[u"valor"].toText(),
                          vinculado[u"labelvalor"].toText());
    }
}

void Custom::locRestaurarCampo(const Value &def, QWidget *controle, const QString &tipo, const Value &condicao)
{
    // The raw value keeps its type for the controls that take it directly. The text form is empty
    // for a structured value, so a branch that reads only text never sees a record or list.
    const Value bruto = condicao[u"valor"];
    const QString valor = estruturado(bruto) ? QString() : bruto.toText();
    const QString labels = condicao[u"label"].toText();

    if (tipo == CP_TEXTINPUT || tipo == CP_COMBOBOX_EDITABLE) {
        auto *filtro = dynamic_cast<controls::ControleFiltro *>(controle);
        // A structured value goes back whole through the filter interface; the branches after it
        // handle typed text.
        if (estruturado(bruto) && filtro) {
            filtro->pblAtribuirItemFiltro(condicao);
        } else if (auto *t = qobject_cast<controls::TextInput *>(controle)) {
            // A typed value replaces a structured one the field may still hold, as typing does.
            t->pblLimpaSelecao();
            t->setText(valor);
        } else if (auto *c = qobject_cast<controls::ComboBox *>(controle)) {
            c->limpaCampos();
            c->setText(valor);
        }
    } else if (tipo == CP_COMBOBOX) {
        if (auto *c = qobject_cast<controls::ComboBox *>(controle))
            c->setIndexData(bruto);
    } else if (tipo == CP_TEXTAREA) {
        if (auto *a = qobject_cast<controls::TextArea *>(controle))
            a->setText(valor);
    } else if (tipo == CP_PASSWORD || tipo == CP_PASSWORDCONFIRM) {
        // locArrayFiltro writes no password conditions; if a restored list holds one, the box is
        // emptied instead of showing it.
        if (auto *t = qobject_cast<controls::TextInput *>(controle))
            t->setText(QString());
    } else if (tipo == CP_CONFIRMACAO) {
        if (auto *t = qobject_cast<controls::TextInput *>(controle); t && oItem.isRecord())
            t->setText(oItem[def[u"relativeto"].toText()].toText());
    } else if (tipo == CP_CHECKLIST) {
        restauraLista(qobject_cast<controls::FiltroCheckList *>(controle), valor, labels);
    } else if (tipo == CP_CHECKBOX) {
        // A stored "1" asks for the ticked records, "0" for the unticked ones.
        const QString codigo = valor.size() == 1 ? valor : valor.section(QLatin1Char(';'), 1, 1);
        // "1" ticks the box; "0" and "2" both mean unticked, state 2. Anything else is state 0, no
        // choice, and setChecked is false only then.
        const int estado = codigo == QLatin1String("1") ? 1 : codigo == QLatin1String("0") || codigo == QLatin1String("2") ? 2 : 0;
        if (auto *chk = qobject_cast<controls::CheckBox *>(controle)) {
            if (auto *skin = tresEstados(chk)) {
                skin->setSelectedValue(estado);
                chk->setChecked(estado != 0);
            }
        }
    } else if (tipo == CP_DATA || tipo == CP_PERIODO || tipo == CP_DATA_DATETIME) {
        if (auto *p = qobject_cast<controls::FiltroPeriodo *>(controle)) {
            p->setSResultado(valor);
            p->pblPintarFundo();
        }
    } else if (tipo == CP_NUMBERINPUT || tipo == CP_INTEGERNUMBERINPUT || tipo == CP_VALORMONETARIO) {
        if (auto *n = qobject_cast<controls::NumberInput *>(controle)) {
            if (estruturado(bruto)) {
                n->pblAtribuirItemFiltro(condicao);
            } else if (const std::optional<double> numero = numeroFinito(bruto)) {
                // Must come before the new value: locArrayFiltro prefers a structured value, so
                // one left behind would win over the number shown.
                n->pblLimpaSelecao();
                n->setValue(Value(*numero), false);
            }
        }
    } else if (tipo == CP_RADIOLIST) {
        if (auto *r = qobject_cast<controls::RadioButtonGroupBox *>(controle))
            r->setSelectedValue(bruto);
    } else if (tipo == CP_EMPRESA) {
        if (auto *empresa = qobject_cast<clientes::Component *>(controle)) {
            // Only the code comes from the condition. The name is taken from the record in oItem,
            // and is blank when there is none.
            empresa->setCodEmpresa(Value(valor).toInt());
            empresa->setNomeEmpresa(oItem.isRecord() ? oItem[u"nomeempresa"].toText() : QString());
        }
    } else if (tipo == CP_USUARIO) {
        if (auto *usuario = qobject_cast<usuarios::Component *>(controle)) {
            usuario->codCliente = Value(valor).toInt();
            usuario->setNomeCompleto(oItem.isRecord() ? oItem[u"nomecompleto"].toText() : QString());
        }
    } else if (tipo == CP_MESANO) {
        if (auto *m = qobject_cast<controls::MonthYearInput *>(controle))
            m->setValue(valor);
    } else if (tipo == CP_COMBOBOX_GRUPO) {
        if (auto *g = qobject_cast<colaboradores::ComboBoxGrupo *>(controle); g && g->usarFiltroCheckList)
            restauraLista(g->clGrupo(), valor, labels);
    } else if (tipo == CP_COMBOBOX_COLABORADOR) {
        if (auto *s = qobject_cast<colaboradores::Seleciona *>(controle); s && s->usarFiltroCheckList)
            restauraLista(s->clColaborador(), valor, labels);
    } else if (tipo == CP_DATA_HORA) {
        // Each half is "Y-M-D HH:MM" as the search writes it; a day written with "/" is read as well.
        if (auto *par = qobject_cast<controls::DateTimeInput *>(controle)) {
            // setValue gets four items: first day, first time, second day, second time.
            Value itens = Value::list();
            for (int metade = 0; metade < 2; ++metade) {
                const QString texto = valor.section(QLatin1Char(';'), metade, metade);
                // The day fills positions 0 to 9 and position 10 is the space, so the five
                // characters of the time start at 11. A half without a time gets "00:00"; a
                // missing half gives an empty day with that same time.
                const QString hora = texto.mid(11, 5);
                itens.append(Value(texto.left(10)));
                itens.append(Value(hora.isEmpty() ? QStringLiteral("00:00") : hora));
            }
            par->setValue(itens);
        }
    } else if (tipo == CP_FORMULARIO) {
        if (auto *sel = qobject_cast<Component *>(controle))
            sel->setValue(Value(valor));
    }
}

} // namespace comum::formularios
