// Where a form's choices and computed values come from: the definition's own lists, the profile, the server's
// values (custom.getValorCampos) and an earlier search, and how they reach the controls; reading a field back.

#include "comum/AMF.h"
#include "comum/MessageDlg.h"
#include "comum/clientes/Component.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/formularios/Component.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/Escolhas.h"
#include "comum/language.h"
#include "comum/usuarios/Component.h"
#include "controls/CheckBox.h"
#include "controls/CheckBoxList.h"
#include "controls/ComboBox.h"
#include "controls/DateInput.h"
#include "controls/DateTimeInput.h"
#include "controls/FiltroCheckList.h"
#include "controls/FiltroPeriodo.h"
#include "controls/MonthYearInput.h"
#include "controls/NumberInput.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"

#include <QLabel>
#include <QMetaObject>

namespace comum::formularios {

using platform::Value;
using namespace tipos;
using definicao::bits;
using definicao::flag;
using definicao::preenchido;

// Reaches the control's change() by name through Qt's meta-object, so controls with no common base
// can be told alike. A null control, or one that declares no change() without arguments, is
// skipped. For a control living in the calling thread the listeners run before this returns.
void Custom::disparaChange(QWidget *controle)
{
    if (controle && controle->metaObject()->indexOfMethod("change()") >= 0)
        QMetaObject::invokeMethod(controle, "change");
}

namespace {

// A filter value that is an object rather than a typed text.
bool estruturado(const Value &entrada)
{
    // The inner member decides: an entry whose valor is a record passes, while one whose valor is
    // the text "abc" does not.
    return entrada.isRecord() && entrada[u"valor"].isRecord();
}

// A literal default: not a formula, a server source, a reference or an action.
bool padraoLiteral(const QString &texto)
{
    // "10" counts as literal, while "=2*#a#" does not, since it opens with "=". An empty text is
    // no default either, so the caller goes on to its next source.
    return !texto.isEmpty() && !texto.startsWith(QLatin1Char('=')) && !escolhas::fonteServidor(Value(texto))
           && !definicao::regExpCustom().match(texto).hasMatch() && !texto.contains(QLatin1String("::"));
}

} // namespace

// Turns a field's definition and the server's reply into the list a control shows. A forma of 2
// sets the last argument of escolhas::valores; other numbers leave it false. The check list filter
// asks for both forms, 1 for oItem and 2 for oItemOrigem.
Value Custom::locValoresCombo(const Value &campo, const QString &tipo, const Value &resposta, int forma) const
{
    return escolhas::valores(campo, tipo, resposta, forma == 2);
}

// Besides answering, this raises m_executarGetValorCampos, the flag without which
// locGetValorCampos does not ask the server. It is not lowered here when the text is no server
// source, so one such field is enough for the whole form.
bool Custom::locFonteDadosDinamica(const Value &, const Value &texto)
{
    const bool servidor = escolhas::fonteServidor(texto);
    if (servidor)
        m_executarGetValorCampos = true;
    return servidor;
}

// Tells whether a field's value depends on the server or on another field. During a search the
// rule is narrower: a "vst" field holding a reference counts, and the request flag is left as it
// was. Otherwise a server source or a reference raises the flag.
bool Custom::locExisteValorDependente(const Value &campo, const Value &texto)
{
    const bool referencia = definicao::regExpCustom().match(texto.toText()).hasMatch();
    if (filtrando())
        return campo[u"tipo"].toText() == QLatin1String("vst") && referencia;
    const bool dependente = escolhas::fonteServidor(texto) || referencia;
    if (dependente)
        m_executarGetValorCampos = true;
    return dependente;
}

// With an empty origem the question is whether the source names some field at all; with a name,
// whether it names that one. The request flag is raised by the first test, so it can be up even
// when the answer is false.
bool Custom::locExisteFonteDadosDependente(const Value &campo, const Value &texto, const QString &origem)
{
    if (!locFonteDadosDinamica(campo, texto))
        return false;
    const QStringList nomes = escolhas::referencias(texto.toText());
    if (origem.isEmpty())
        return !nomes.isEmpty();
    return nomes.contains(origem);
}

// Decides which fields a fill passes over. An absent ativo or isfiltro does not exclude the field;
// it takes a value that is present and off.
bool Custom::locIgnoraCampo(const Value &campo, bool todos) const
{
    if (!campo[u"ativo"].isNullish() && !flag(campo[u"ativo"]))
        return true;
    // A definition that says nothing of it shows the field in a search as an ordinary one.
    if (m_estado == QLatin1String("filtro") && !campo[u"isfiltro"].isNullish() && !flag(campo[u"isfiltro"]))
        return true;
    if (m_estado == QLatin1String("browse") && flag(campo[u"notbrowse"]))
        return true;
    // Two further rules for callers that ask for them: a field with a nonzero enviarvalorporpost
    // is dropped unless mostrarEnviarValorPorPost is set, and a CP_CUSTOM field is dropped in a
    // report.
    if (todos) {
        if (!mostrarEnviarValorPorPost && !campo[u"enviarvalorporpost"].isNullish()
            && campo[u"enviarvalorporpost"].toNumber() != 0)
            return true;
        if (relatorio && definicao::tipoCampo(campo) == CP_CUSTOM)
            return true;
    }
    return false;
}

// Looks for a search entry whose given member loosely equals the value. Outside a search, or when
// oItemFiltro is no list, the answer is false whatever the value.
bool Custom::locAchouItemFiltro(const QString &membro, const Value &valor) const
{
    if (!filtrando() || !oItemFiltro.isList())
        return false;
    for (const Value &entrada : oItemFiltro.items()) {
        if (entrada[membro].looseEquals(valor))
            return true;
    }
    return false;
}

// Builds a new record at each call, so the caller may add to it freely. The form's data are read
// now, at the time of asking, and not when the reply arrives.
Value Custom::pedidoValorCampos(const QString &metodoInterno) const
{
    Value pedido = Value::record();
    pedido.set(QStringLiteral("formulario"), formulario);
    // A company or client code that is not truthy goes out as an empty text, so both members are
    // present in the request.
    pedido.set(QStringLiteral("codempresa"), oItem[u"codempresa"].truthy() ? oItem[u"codempresa"] : Value(QString()));
    pedido.set(QStringLiteral("codcliente"), oItem[u"codcliente"].truthy() ? oItem[u"codcliente"] : Value(QString()));
    pedido.set(QStringLiteral("fromrelatorio"), relatorio);
    pedido.set(QStringLiteral("metodocustom"), metodo);
    pedido.set(QStringLiteral("metodointerno"), metodoInterno);
    pedido.set(QStringLiteral("mostrarInativos"), mostrarInativos);
    pedido.set(QStringLiteral("dadosformulario"), getDadosFormulario());
    pedido.set(QStringLiteral("retornoComoObjeto"), true);
    if (!m_estado.isEmpty())
        pedido.set(QStringLiteral("currentStateCustom"), m_estado);
    pedido.set(QStringLiteral("requestnotgetalerta"), QStringLiteral("1"));
    return pedido;
}

// Starts the filling of the fields. Either the server is asked first and its reply goes to
// locSetValorCampos, or that method runs at once without a reply.
void Custom::locGetValorCampos(const Value &filtro)
{
    // A mode started again, or another one, makes the reply of an earlier request stale.
    const int pedidoAtual = ++m_pedidoValores;
    // An edited or viewed record brings its values along: the server is never asked, also in report mode.
    const bool pergunta = m_executarGetValorCampos && metodo != QLatin1String("editaRegistro")
                          && (inserindo() || filtrando() || relatorio);
    // The fill without a reply is done before this returns, so isSetValorCampos has already been
    // emitted when the caller goes on. Values of an earlier search can still go in this way.
    if (!pergunta) {
        locSetValorCampos(Value::null(), filtro);
        return;
    }
    AMF::Opcoes opcoes;
    opcoes.container = m_mainForm;
    opcoes.showWait = doWaitParam;
    // The build number and the request number are captured by value and compared with the members
    // on arrival. If request 4 is followed by request 5, the reply to 4 finds m_pedidoValores at 5
    // and is dropped.
    AMF::send(
        this, QStringLiteral("custom"), QStringLiteral("getValorCampos"),
        [this, filtro, montagem = m_montagem, pedidoAtual](const Value &resposta) {
            // The fields it was asked for are gone, or a later start asked again: that one's reply counts.
            if (montagem != m_montagem || pedidoAtual != m_pedidoValores)
                return;
            // This answer ends the fill with a warning: no field is touched and isSetValorCampos
            // is not emitted.
            if (definicao::flag(resposta[u"clienteusuarionaoinformado"])) {
                MessageDlg::atencao(language::lg(7033));
                return;
            }
            locSetValorCampos(resposta, filtro);
        },
        pedidoValorCampos(QStringLiteral("locGetValorCampos")), opcoes);
}

// Gives each taking field its value, the reply's first and the earlier search's otherwise. A field
// that neither source knows is left as it is, without a change event.
void Custom::locSetValorCampos(const Value &resposta, Value filtro)
{
    // Comes ahead of the loop because locAtribuirValorNumerico, reached for number fields, judges
    // permissions by m_codgrupoacesso.
    locSetCodGrupoAcesso();
    const bool comResposta = resposta.isRecord();
    // The change events raised below may reach code that rebuilds the fields: walk this build's own list.
    const std::vector<Campo> campos = m_campos;
    for (const Campo &campo : campos) {
        const Value &def = campo.def;
        if (!campo.controle || locIgnoraCampo(def) || definicao::tipoCampo(def) == QLatin1String("0"))
            continue;
        const QString nome = def[u"nomecampo"].toText();
        Value entradaOriginal = locGetItemFiltro(filtro, nome, true);
        // A working copy with the member names the controls expect: labelvalor becomes label, or
        // an empty text when absent. The entry it came from is kept apart because the mark set
        // below belongs on that one.
        Value entrada = Value::null();
        if (entradaOriginal.isRecord()) {
            entrada = Value::record({{QStringLiteral("valor"), entradaOriginal[u"valor"]},
                                     {QStringLiteral("label"), entradaOriginal.has(u"labelvalor")
                                                                   ? entradaOriginal[u"labelvalor"]
                                                                   : Value(QString())}});
        }
        // Having the field in the reply is what counts, not what it holds there: an empty answer
        // still wins over the earlier search.
        const bool naResposta = comResposta && resposta.has(nome);
        Value valor;
        if (naResposta)
            valor = resposta[nome];
        else if (entrada.isRecord())
            valor = entrada[u"valor"];
        else
            continue;

        // The value goes in before the visibility rule and the change event, so listeners read the
        // new value.
        locPoeValorCampo(campo, tipoEfetivo(campo), valor, naResposta, resposta, entrada);

        // An entry already marked gets its value put in again, but the visibility rule and the
        // change event are both passed over.
        if (entradaOriginal.isRecord()) {
            // An earlier search's value raises the field's change once only.
            if (flag(entradaOriginal[u"mostrouItemFiltroParam"]))
                continue;
            entradaOriginal.set(QStringLiteral("mostrouItemFiltroParam"), true);
        }
        // A field of this kind starts hidden on a new record and is shown in a search; for an
        // edited record the value just put in decides.
        if (bits(def[u"propriedades"]) & PR_CAMPO_INVISIVEL_SE_NAO_TIVER_VALOR) {
            if (inserindo())
                setCampoVisibleParam(def, campo.controle, false);
            else if (filtrando())
                setCampoVisibleParam(def, campo.controle, true);
            else if (metodo == QLatin1String("editaRegistro"))
                setCampoVisibleParamEditaRegistro(def, campo.controle, valor, valor.toText());
        }
        disparaChange(campo.controle);
    }
    // Emitted once for the whole fill, also when no field took a value, so waiting code can rely
    // on it after either path of locGetValorCampos.
    emit isSetValorCampos();
}

// Puts one value into one control, chosen by the field's effective kind. Each cast is checked, so
// a control of another class is left alone. naResposta tells whether valor came from the reply;
// without it valor is that of the earlier search and the lists are not replaced.
void Custom::locPoeValorCampo(const Campo &campo, const QString &tipo, const Value &valor, bool naResposta,
                              const Value &resposta, const Value &entrada)
{
    QWidget *controle = campo.controle;
    const Value &def = campo.def;
    const QString nome = def[u"nomecampo"].toText();
    const bool servidor = escolhas::fonteServidor(def[u"valorescombo"]);
    const Value doServidor = naResposta ? resposta[nome] : Value::null();

    if (tipo == CP_TEXTINPUT) {
        if (auto *t = qobject_cast<controls::TextInput *>(controle)) {
            // The plain text goes in first and the structured filter item after it, so the item
            // has the last word.
            t->setText(valor.toText());
            if (estruturado(entrada))
                t->pblAtribuirItemFiltro(entrada);
        }
    } else if (tipo == CP_TEXTAREA) {
        if (auto *a = qobject_cast<controls::TextArea *>(controle))
            a->setText(valor.toText());
    } else if (tipo == CP_CHECKBOX) {
        // A value that reads as 1 checks the box; others, such as 0 or 2, clear it.
        if (auto *c = qobject_cast<controls::CheckBox *>(controle))
            c->setChecked(valor.toInt() == 1);
    } else if (tipo == CP_NUMBERINPUT || tipo == CP_INTEGERNUMBERINPUT || tipo == CP_VALORMONETARIO) {
        if (auto *n = qobject_cast<controls::NumberInput *>(controle)) {
            locAtribuirValorNumerico(campo.def, n, valor);
            if (estruturado(entrada))
                n->pblAtribuirItemFiltro(entrada);
        }
    } else if (tipo == CP_MESANO) {
        if (auto *m = qobject_cast<controls::MonthYearInput *>(controle))
            m->setValue(valor.toText());
    } else if (tipo == CP_COMBOBOX) {
        auto *c = qobject_cast<controls::ComboBox *>(controle);
        if (!c)
            return;
        // The choice must be read before the new list goes in below, since it belongs to the old
        // one.
        const Value anterior = c->selectedIndex() >= 0 ? c->selectedItem()[u"data"] : Value();
        const bool tinhaSelecao = c->selectedIndex() >= 0;
        if (naResposta)
            c->setDataProviderArray(locValoresCombo(def, CP_COMBOBOX, doServidor, 1));
        const Value registro = oItem[nome];
        // The first case that holds wins. For a server source with 3 chosen before, a reply
        // {valor: 7} selects 7, while a reply without valor keeps 3. Then come the reply's default
        // and the definition's literal default for a new record, the record's own value when
        // editing, and last the value as it came.
        if (naResposta && servidor && valor.isRecord() && valor.has(u"valor"))
            c->setIndexData(valor[u"valor"]);
        else if (naResposta && servidor && tinhaSelecao)
            c->setIndexData(anterior);
        else if (inserindo() && naResposta && valor.isRecord() && valor.has(u"valordefault"))
            locAtribuirValorDefaultCampo(campo, CP_COMBOBOX, valor[u"valordefault"].toText());
        else if (inserindo() && padraoLiteral(def[u"valordefault"].toText()))
            locAtribuirValorDefaultCampo(campo, CP_COMBOBOX, def[u"valordefault"].toText());
        else if (editando() && naResposta && servidor && registro.isRecord() && registro.has(u"valor"))
            c->setIndexData(registro[u"valor"]);
        else
            c->setIndexData(valor);
    } else if (tipo == CP_CHECKLIST) {
        if (auto *f = qobject_cast<controls::FiltroCheckList *>(controle); f && campo.filtro) {
            // Cleared first, so that choices of a previous fill do not mix with those put in
            // below.
            f->pblLimpaSelecao();
            if (naResposta) {
                f->oItem = locValoresCombo(def, CP_CHECKLIST, doServidor, 1);
                f->oItemOrigem = locValoresCombo(def, CP_CHECKLIST, doServidor, 2);
                if (f->valorComboBD && doServidor.isRecord() && doServidor[u"retornarTodos"].truthy()
                    && doServidor[u"dados"].isList())
                    f->retornarTodos = true;
            }
            // The label and the result follow the recovery of the item, and the background is
            // painted last, when the result is in place.
            if (entrada.isRecord()) {
                f->pblRecuperarItemDaJanela();
                f->setSLabelResultados(entrada[u"label"].toText());
                f->setSResultado(entrada[u"valor"].toText());
                f->pblPintarFundo();
            }
        } else if (auto *l = qobject_cast<controls::CheckBoxList *>(controle)) {
            if (naResposta)
                l->setDataProvider(locValoresCombo(def, CP_CHECKLIST, doServidor, 1));
            l->setBrowser(m_estado == QLatin1String("browse"));
        }
    } else if (tipo == CP_EMPRESA) {
        if (auto *empresa = qobject_cast<clientes::Component *>(controle))
            empresa->setNomeEmpresa(campo.filtro && resposta.has(u"nomeempresa") ? resposta[u"nomeempresa"].toText()
                                                                                  : valor.toText());
    } else if (tipo == CP_USUARIO) {
        if (auto *usuario = qobject_cast<usuarios::Component *>(controle))
            usuario->setNomeCompleto(campo.filtro && resposta.has(u"nomecompleto")
                                         ? resposta[u"nomecompleto"].toText()
                                         : valor.toText());
    } else if (tipo == CP_FORMULARIO) {
        // A new record takes the default sent inside the reply; otherwise the value itself is
        // shown as the form's name.
        if (inserindo() && naResposta && valor.isRecord() && valor.has(u"valordefault")) {
            locAtribuirValorDefaultCampo(campo, CP_FORMULARIO, valor[u"valordefault"].toText());
        } else if (auto *s = qobject_cast<Component *>(controle)) {
            s->setNomeFormulario(valor.toText());
        }
    } else if (tipo == CP_LABEL) {
        // A label takes its text from the reply alone; a value of an earlier search is not written
        // on it.
        if (auto *l = qobject_cast<QLabel *>(controle); l && naResposta)
            l->setText(valor.toText());
    } else if (tipo == CP_COMBOBOX_EDITABLE) {
        if (auto *c = qobject_cast<controls::ComboBox *>(controle); c && naResposta) {
            // List, choice, then the search entry: a text typed in the earlier search need not be
            // in the list, so it goes in last and stays visible.
            c->setDataProviderArray(locValoresCombo(def, CP_COMBOBOX_EDITABLE, doServidor, 1));
            c->setIndexData(valor);
            if (campo.filtro && entrada.isRecord()) {
                if (estruturado(entrada))
                    c->pblAtribuirItemFiltro(entrada);
                else if (entrada[u"valor"].isText())
                    c->setText(entrada[u"valor"].textValue());
            }
        }
    } else if (tipo == CP_COMBOBOX_COLABORADOR) {
        if (auto *s = qobject_cast<colaboradores::Seleciona *>(controle))
            s->setColaborador(valor.toInt());
    } else if (tipo == CP_DATA_DATETIME) {
        // A filter field holds a period and takes its result as text; an ordinary one holds a
        // single date.
        if (auto *p = qobject_cast<controls::FiltroPeriodo *>(controle); p && campo.filtro) {
            p->setSResultado(valor.toText());
            p->pblPintarFundo();
        } else if (auto *d = qobject_cast<controls::DateInput *>(controle)) {
            d->setValueDateTimeString(valor, QStringLiteral("-"));
        }
    }
    // Any other kind (a resource field has no control here) takes nothing; the steps after it still run.
}

// --- Reading a field back ---

Value Custom::getValorCampo(const QString &nomecampo) const
{
    // An unknown name, a field without a control and a kind not handled below all give null, so
    // null does not tell the caller which of them it was.
    const Campo *campo = campoPorNome(nomecampo);
    QWidget *controle = campo ? campo->controle.data() : nullptr;
    if (!controle)
        return Value::null();
    const QString tipo = tipoEfetivo(*campo);
    if (tipo == CP_TEXTINPUT || tipo == CP_TEXTAREA) {
        // NumberInput derives from TextInput. Here it gives the text it shows, while the number
        // kinds further down give getStringValue.
        if (auto *n = qobject_cast<controls::NumberInput *>(controle))
            return Value(n->text());
        if (auto *t = qobject_cast<controls::TextInput *>(controle))
            return Value(t->text());
        if (auto *a = qobject_cast<controls::TextArea *>(controle))
            return Value(a->text());
    } else if (tipo == CP_COMBOBOX) {
        // No selection gives null and not an empty text.
        if (auto *c = qobject_cast<controls::ComboBox *>(controle))
            return c->selectedIndex() >= 0 ? c->selectedItem()[u"data"] : Value::null();
    } else if (tipo == CP_NUMBERINPUT || tipo == CP_INTEGERNUMBERINPUT || tipo == CP_VALORMONETARIO) {
        if (auto *n = qobject_cast<controls::NumberInput *>(controle))
            return Value(n->getStringValue());
    } else if (tipo == CP_DATA_HORA) {
        if (auto *par = qobject_cast<controls::DateTimeInput *>(controle))
            return Value(par->getValue());
    } else if (tipo == CP_DATA_DATETIME) {
        if (auto *d = qobject_cast<controls::DateInput *>(controle))
            return Value(d->getValueDateTimeString(QStringLiteral("-"), false));
    } else if (tipo == CP_FORMULARIO) {
        if (auto *s = qobject_cast<Component *>(controle))
            return s->codRegistro();
    } else if (tipo == CP_COLORPICKER) {
        // The colour is returned as decimal text: a color of 255 gives "255", the same form the
        // save sends.
        if (auto *c = qobject_cast<controls::ComboBox *>(controle); c && c->selectedIndex() >= 0)
            return Value(QString::number(c->selectedItem()[u"color"].toInt()));
    } else if (tipo == CP_CHECKLIST) {
        if (auto *f = qobject_cast<controls::FiltroCheckList *>(controle); f && campo->filtro)
            return Value(f->sResultado());
    }
    return Value::null();
}

double Custom::getValorCampoNumber(const QString &nomecampo) const
{
    // An unknown name or a control that is no NumberInput gives 0, which the caller cannot tell
    // from a real 0.
    const Campo *campo = campoPorNome(nomecampo);
    if (auto *n = qobject_cast<controls::NumberInput *>(campo ? campo->controle.data() : nullptr))
        return n->getNumberValue();
    return 0;
}

Value Custom::getAtributosCampo(const QString &nomecampo) const
{
    const Campo *campo = campoPorNome(nomecampo);
    QWidget *controle = campo ? campo->controle.data() : nullptr;
    // Answers for fields that hold an embedded form chooser; the cast fails on a null control too,
    // and both cases give null.
    if (auto *s = qobject_cast<Component *>(controle))
        return s->atributos();
    return Value::null();
}

} // namespace comum::formularios
