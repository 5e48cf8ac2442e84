// The record modes of a form and its field values: clearing, defaults, filling a record, setting one field, and
// the form data that requests carry.

#include "comum/DataHora.h"
#include "comum/Utils.h"
#include "comum/clientes/Component.h"
#include "comum/formularios/Custom.h"
#include "comum/colaboradores/ComboBoxGrupo.h"
#include "comum/colaboradores/Component.h"
#include "comum/colaboradores/FiltroCheckListOperador.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/formularios/Escolhas.h"
#include "comum/formularios/Component.h"
#include "comum/language.h"
#include "comum/telefone/Component.h"
#include "comum/unidade/ComboBox.h"
#include "comum/usuarios/Component.h"
#include "comum/validators/Validator.h"
#include "controls/CheckBox.h"
#include "controls/CheckBoxList.h"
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
#include "skins/CheckBox3States.h"

#include <QLabel>
#include <QMetaObject>
#include <QScrollArea>
#include <QScrollBar>

namespace comum::formularios {

using platform::Value;
using namespace tipos;
using definicao::bits;
using definicao::flag;
using definicao::preenchido;

namespace {

// Gives null both for a null box and for a box that wears another skin, so callers test the result
// before they use it.
skins::CheckBox3States *tresEstados(controls::CheckBox *c)
{
    return c ? qobject_cast<skins::CheckBox3States *>(c->skin()) : nullptr;
}

// The non-empty pieces of a ";"-list, joined again.
QString pedacos(const QString &texto)
{
    // Both outer and doubled separators go: ";3;;7;" splits into "", "3", "", "7", "" and comes
    // back as "3;7". A text of separators alone gives the empty text.
    QStringList itens = texto.split(QLatin1Char(';'));
    itens.removeAll(QString());
    return itens.join(QLatin1Char(';'));
}

// Compares only the first ten characters, so "0000-00-00" and "0000-00-00 00:00:00" both count as
// no date. Callers then set 0 on the input instead of handing it a zero date to read.
bool dataVazia(const Value &valor)
{
    return !preenchido(valor) || valor.toText().left(10) == QLatin1String("0000-00-00");
}

// The kinds whose default and record value are put in the same way: a radio list, a month-year input, a star list.
bool valorDireto(QWidget *controle, const QString &valor)
{
    // Chooses by the class of the control and gives false when it is none of the three. The
    // callers have already tested the field's type, so they ignore the answer.
    if (auto *r = qobject_cast<controls::RadioButtonGroupBox *>(controle))
        r->setSelectedValue(Value(valor));
    else if (auto *m = qobject_cast<controls::MonthYearInput *>(controle))
        m->setValue(valor);
    else if (auto *e = qobject_cast<controls::StarList *>(controle))
        e->setValue(Value(valor));
    else
        return false;
    return true;
}

} // namespace

// Tells which kind of control stands behind a field, which in a search form can differ from the
// defined type. There a combo or a star list becomes a check list, unless
// CP_COMBOBOX_PERMANECE_COMBOBOX_NO_FILTRO is set, which makes either of them a combo, and a
// telephone becomes a plain text input. Clearing and getDadosFormulario use this type; the methods
// that fill a record use the defined one.
QString Custom::tipoEfetivo(const Campo &campo) const
{
    QString tipo = definicao::tipoCampo(campo.def);
    if (campo.filtro) {
        if (tipo == CP_COMBOBOX || tipo == CP_STARLIST)
            tipo = (bits(campo.def[u"propriedadestipocampo"]) & CP_COMBOBOX_PERMANECE_COMBOBOX_NO_FILTRO)
                       ? CP_COMBOBOX
                       : CP_CHECKLIST;
        else if (tipo == CP_TELEFONE)
            tipo = CP_TEXTINPUT;
    }
    return tipo;
}

// --- Clearing ---

void Custom::pblLimpaCampos(bool dispatchChange)
{
    // The widgets below are used without a null check, so a call that comes before the controls
    // are built must stop here.
    if (!bCriado)
        return;
    if (m_usarUnidade)
        m_cbxUnidade->pblMostraComponente();
    locDescartarUrls();
    // Outside check-list mode the linked co-worker keeps its choice through a clear.
    // pblNovoRegistro and pblEditaRegistro set it themselves afterwards.
    if (m_selColaboradorVinculado && m_selColaboradorVinculado->usarFiltroCheckList)
        m_selColaboradorVinculado->pblLimpaCampos();
    m_canvasGlass->verticalScrollBar()->setValue(0);
    // Dropped so that the phones of the last record cannot show up on the next one.
    // pblEditaRegistro puts the record's own phones back after its call to this method, so that
    // order must stay.
    oItemTelefone = Value::null();
    cCampoFocus = nullptr;
    locSetCodGrupoAcesso();
    // Only an enabled form in the search state or in the empty state looks for a field to focus.
    // In "browse" cCampoFocus stays null and focaCampoFocus then does nothing.
    const bool podeFocar = isEnabled() && (m_estado == QLatin1String("filtro") || m_estado.isEmpty());
    for (const Campo &campo : m_campos) {
        if (!campo.controle)
            continue;
        // pblEditaRegistro skips the same fields in this state, so they are neither cleared nor
        // filled.
        if (m_estado == QLatin1String("browse") && flag(campo.def[u"notbrowse"]))
            continue;
        QString tipo = tipoEfetivo(campo);
        if (tipo == CP_PASSWORD || tipo == CP_PASSWORDCONFIRM || tipo == CP_CONFIRMACAO)
            tipo = CP_TEXTINPUT;
        locLimparCampo(campo, tipo, dispatchChange);
        const QString kind = definicao::tipoCampo(campo.def);
        // The first field in list order that passes wins; labels, buttons and fields whose
        // definition has a "tipo" are passed over. isHidden is true only for a widget hidden on
        // its own account, so a field still qualifies while the form around it is not on screen
        // yet.
        if (!cCampoFocus && podeFocar && campo.def[u"tipo"].toText().isEmpty() && kind != CP_LABEL
            && kind != CP_BUTTON && !campo.controle->isHidden())
            cCampoFocus = campo.controle;
    }
    // Focus moves only after the whole loop, when no field still holds old content, and the signal
    // goes out last for the same reason.
    focaCampoFocus();
    emit isDoneLimpaCampos();
}

// Goes by the class of the control, the first match winning, and looks at the type only to tell a
// colour picker apart. A class that inherits from another one tested here would have to be tested
// before it.
void Custom::locLimparCampo(const Campo &campo, const QString &tipo, bool dispatchChange)
{
    QWidget *controle = campo.controle;
    if (!controle)
        return;
    const bool filtro = campo.filtro;
    // A search field that carries this property fires its change even when the caller asked for
    // none. The result is also handed to an embedded form, whose own fields then fire too.
    const bool disparar =
        dispatchChange || (filtro && (bits(campo.def[u"propriedades"]) & PR_DISPATCH_CHANGE_AO_LIMPAR_CAMPO_METODO_FILTRO));
    if (auto *t = qobject_cast<controls::TextInput *>(controle)) {
        t->limpaCampos();
    } else if (auto *c = qobject_cast<controls::ComboBox *>(controle); c && tipo != CP_COLORPICKER) {
        c->limpaCampos();
        // A search field that stays a combo holds no entry either, so a new search never sends the old one; in the
        // other modes the entry stays for the choices that come back from the server to keep.
        if (filtro)
            c->setIndex(-1, false);
    } else if (auto *a = qobject_cast<controls::TextArea *>(controle)) {
        a->setText(QString());
        // The error text is cleared with the content, or a message about the old text would stay
        // on an empty field.
        a->setErrorString(QString());
    } else if (auto *f = qobject_cast<controls::FiltroCheckList *>(controle)) {
        f->pblLimpaSelecao();
    } else if (auto *l = qobject_cast<controls::CheckBoxList *>(controle)) {
        l->setSelectedItems(Value::list());
    } else if (auto *chk = qobject_cast<controls::CheckBox *>(controle)) {
        // In a search form getDadosFormulario reads the box from its skin and not from isChecked,
        // so the skin is put back to 0 explicitly as well as the box.
        if (filtro) {
            if (auto *skin = tresEstados(chk))
                skin->setSelectedValue(0);
            chk->setChecked(false);
        } else {
            chk->setChecked(false);
        }
    } else if (auto *p = qobject_cast<controls::FiltroPeriodo *>(controle)) {
        p->pblLimpaSelecao();
    } else if (auto *d = qobject_cast<controls::DateInput *>(controle)) {
        // Zero stands for an empty date here, the same value that preencheCampo and setCampoValor
        // set for a date without content.
        d->setValue(0);
    } else if (auto *r = qobject_cast<controls::RadioButtonGroupBox *>(controle)) {
        r->setSelectedValue(Value::null());
    } else if (auto *m = qobject_cast<controls::MonthYearInput *>(controle)) {
        m->setValue(QString());
    } else if (auto *fones = qobject_cast<telefone::Component *>(controle)) {
        fones->pblLimpaCampos();
    } else if (auto *par = qobject_cast<controls::DateTimeInput *>(controle)) {
        // Both dates become 0. In a report the times run from 00:00 to 23:59, so once dates are
        // chosen the last day is covered in full; elsewhere both times are 00:00.
        par->setValue(0, QStringLiteral("00"), QStringLiteral("00"), 0, relatorio ? QStringLiteral("23") : QStringLiteral("00"),
                      relatorio ? QStringLiteral("59") : QStringLiteral("00"));
    } else if (auto *empresa = qobject_cast<clientes::Component *>(controle)) {
        empresa->limpaCampos();
    } else if (auto *usuario = qobject_cast<usuarios::Component *>(controle)) {
        usuario->limpaCampos();
    } else if (auto *s = qobject_cast<Component *>(controle)) {
        s->limpaCampos();
    } else if (auto *s = qobject_cast<colaboradores::Seleciona *>(controle)) {
        s->pblLimpaCampos();
        // A cleared co-worker field forgets its code too, so it never sends the old one.
        s->setColaborador(-1);
        // In check-list mode the ticks live in a list of their own, which resetting the code to -1
        // does not stand in for.
        if (s->usarFiltroCheckList)
            s->clColaborador()->pblLimpaSelecao();
    } else if (auto *g = qobject_cast<colaboradores::ComboBoxGrupo *>(controle)) {
        g->setCodgrupo(-1);
        g->pblMostraComponente();
    } else if (auto *filho = qobject_cast<Custom *>(controle)) {
        filho->pblLimpaCampos(disparar);
    } else if (auto *estrelas = qobject_cast<controls::StarList *>(controle); estrelas && filtro) {
        estrelas->limpaCampos();
    }
    // Fired after the control is empty, so a listener that reads the form finds the cleared value.
    if (disparar)
        disparaChange(controle);
}

// --- Defaults ---

void Custom::locAtribuirValorDefaultCampo(const Campo &campo, const QString &tipo, const QString &padrao)
{
    QWidget *controle = campo.controle;
    // An empty default touches nothing and fires no change: the field stays as pblLimpaCampos left
    // it.
    if (!controle || padrao.isEmpty())
        return;
    QString valor = padrao;
    // Markers are replaced only when the default begins with one, the record exists and the method
    // is novoRegistro; otherwise the text is used as written. Once it begins with one, later
    // markers in the same text are replaced as well.
    if (valor.startsWith(QLatin1String("[oItem(")) && oItem.isRecord() && metodo == QLatin1String("novoRegistro")) {
        static const QRegularExpression re(QStringLiteral("\\[oItem\\(([A-Za-z0-9_\\-]+)\\)\\]"));
        QString resultado;
        qsizetype fim = 0;
        // Copies the text between markers and then the member's value, with fim at the end of the
        // last marker. For "[oItem(a)]-[oItem(b)]" with a = "azul" and b = "P", the first match
        // ends at 10 and the second starts at 11, so "-" is kept between them and the result is
        // "azul-P".
        for (const QRegularExpressionMatch &m : re.globalMatch(padrao)) {
            resultado += padrao.mid(fim, m.capturedStart() - fim);
            // A member the record lacks gives the empty text.
            resultado += oItem[m.captured(1)].toText();
            fim = m.capturedEnd();
        }
        // What follows the last marker is added here; without it a closing text such as " un."
        // would be lost.
        valor = resultado + padrao.mid(fim);
    }

    if (tipo == CP_TEXTINPUT || tipo == CP_TEXTAREA || tipo == CP_COMBOBOX_EDITABLE) {
        // Reaches controls by their "text" property, which is how a TextInput gets its default, as
        // it has no branch of its own below. On a class without that property Qt merely stores a
        // dynamic one, so the text area and the combo are also set through their own method.
        controle->setProperty("text", valor);
        if (auto *a = qobject_cast<controls::TextArea *>(controle))
            a->setText(valor);
        else if (auto *c = qobject_cast<controls::ComboBox *>(controle))
            c->setText(valor);
    } else if (tipo == CP_COMBOBOX) {
        if (auto *c = qobject_cast<controls::ComboBox *>(controle))
            c->setIndexData(Value(valor));
    } else if (tipo == CP_CHECKLIST) {
        if (auto *l = qobject_cast<controls::CheckBoxList *>(controle))
            l->setValues(Value(pedacos(valor)));
    } else if (tipo == CP_CHECKBOX) {
        // Only 1 ticks the box; a default of 0 or 2 leaves it unticked.
        if (auto *c = qobject_cast<controls::CheckBox *>(controle))
            c->setChecked(Value(valor).toInt() == 1);
    } else if (tipo == CP_DATA || tipo == CP_DATA_DATETIME) {
        // For CP_DATA only the {DataAtual} marker has an effect, and another text leaves the date
        // as it was. CP_DATA_DATETIME also takes a written date, passed with "/" here, while
        // record values are passed with "-" in preencheCampo.
        if (auto *d = qobject_cast<controls::DateInput *>(controle)) {
            // The field shows an instant in the profile's zone: the server's clock now shows today there.
            if (valor == QLatin1String("{DataAtual}"))
                d->setValue(DataHora::getDataServidor());
            else if (tipo == CP_DATA_DATETIME)
                d->setValueDateTimeString(Value(valor), QStringLiteral("/"));
        }
    } else if (tipo == CP_NUMBERINPUT || tipo == CP_INTEGERNUMBERINPUT || tipo == CP_VALORMONETARIO) {
        if (auto *n = qobject_cast<controls::NumberInput *>(controle))
            n->setValue(Value(valor));
    } else if (tipo == CP_RADIOLIST || tipo == CP_MESANO || tipo == CP_STARLIST) {
        valorDireto(controle, valor);
    } else if (tipo == CP_EMPRESA) {
        if (auto *empresa = qobject_cast<clientes::Component *>(controle))
            empresa->setCodEmpresa(Value(valor).toInt());
    } else if (tipo == CP_USUARIO) {
        if (auto *usuario = qobject_cast<usuarios::Component *>(controle))
            usuario->codCliente = Value(valor).toInt();
    } else if (tipo == CP_COMBOBOX_COLABORADOR) {
        // The marker is resolved when the default is applied, so the same form definition gives
        // each user their own code.
        if (auto *s = qobject_cast<colaboradores::Seleciona *>(controle))
            s->setColaborador(valor == QLatin1String("{CodUsuarioLogado}") ? Utils::CodUsuarioLogado().toInt()
                                                                            : Value(valor).toInt());
    } else if (tipo == CP_FORMULARIO) {
        if (auto *s = qobject_cast<Component *>(controle))
            s->setValue(Value(valor));
    }
    // Runs for types without a branch above too: a default that is not empty always ends with the
    // error text gone and the change fired.
    controle->setProperty("errorString", QString());
    disparaChange(controle);
}

// --- New record ---

void Custom::pblNovoRegistro()
{
    if (!bCriado)
        return;
    locSetCodGrupoAcesso();
    // The clear has to come before the defaults. Afterwards it would wipe them, and without it a
    // field with no default would go on showing the previous record.
    pblLimpaCampos();
    pblAtualizarCampoReadOnly();
    // A record given by the caller is kept, because its members feed the key field, the
    // [oItem(...)] defaults and the embedded forms below.
    if (!oItem.isRecord())
        oItem = Value::record();
    // Set whether or not the form uses units, so the unit picker must exist on every form that has
    // been built.
    m_cbxUnidade->trocarUnidadeVisible = false;
    salvouRegistro = false;
    if (m_usarUnidade) {
        const qint64 permissoes = Utils::userLogged()[u"permissoes"].toInt();
        // Bit 16384 of the user's permissions decides whether unit zero may be chosen. For the two
        // forms below a second bit, 1048576, opens the list of all units.
        m_cbxUnidade->usarCodUnidadeZero = (permissoes & 16384) != 0;
        m_cbxUnidade->mostrarTodasUnidades = false;
        if (formulario == QLatin1String("clientes") || formulario == QLatin1String("empresas")) {
            m_cbxUnidade->mostrarTodasUnidades = (permissoes & 1048576) != 0;
            const Value codigo = Value(formulario == QLatin1String("empresas") ? "1" : "2");
            // This check can only take unit zero away: when the permission bit is missing, a
            // positive answer does not give it back.
            if (!buscarSemUnidade(codigo, QStringLiteral("grupos_inclusaonegada")))
                m_cbxUnidade->usarCodUnidadeZero = false;
        }
        m_cbxUnidade->cbxUnidade()->setEnabled(true);
        // With check-list mode off, getDadosFormulario sends one unit code instead of a search
        // expression, which is what a record needs.
        m_cbxUnidade->usarFiltroCheckList = false;
        m_cbxUnidade->setCodunidade(-1);
        m_cbxUnidade->pblMostraComponente();
        m_cbxUnidade->show();
        m_boxCabecalho->show();
    }
    if (m_selColaboradorVinculado) {
        m_selColaboradorVinculado->setEditable(true);
        // A new record starts linked to the logged-in user, but the selector is editable, so the
        // link can be changed or removed before saving.
        m_selColaboradorVinculado->setColaborador(Utils::CodUsuarioLogado().toInt());
        if (m_btnDesvincular)
            m_btnDesvincular->show();
    }
    const QString chave = customForm[u"campochave"].toText();
    for (const Campo &campo : m_campos) {
        if (!campo.controle)
            continue;
        const Value &def = campo.def;
        QString padrao = def[u"valordefault"].toText();
        // Three kinds of default are not literal text: one that begins with "=", one that names a
        // server source and one that matches regExpCustom. They are emptied here so that their raw
        // text never lands in the field.
        if (padrao.startsWith(QLatin1Char('=')) || escolhas::fonteServidor(def[u"valordefault"])
            || definicao::regExpCustom().match(padrao).hasMatch())
            padrao.clear();
        const QString nome = def[u"nomecampo"].toText();
        // The key field ignores its own default and takes the key from oItem. When oItem has no
        // key the text is empty and the field stays cleared.
        if (!chave.isEmpty() && nome == chave)
            padrao = oItem[chave].toText();
        const QString tipo = definicao::tipoCampo(def);
        locAtribuirValorDefaultCampo(campo, tipo, padrao);
        // A prepared company is used once: it goes in after the field's default, so it wins over
        // it, and is then dropped so that neither a second company field nor the next new record
        // takes it again.
        if (tipo == CP_EMPRESA && oItemEmpresaDefault.isRecord()) {
            if (auto *empresa = qobject_cast<clientes::Component *>(campo.controle.data()))
                empresa->setFromItem(oItemEmpresaDefault);
            oItemEmpresaDefault = Value::null();
        } else if (tipo == CP_TELEFONE) {
            if (auto *f = qobject_cast<telefone::Component *>(campo.controle.data())) {
                f->setDataProvider(oItemTelefone.isList() ? oItemTelefone : Value::list());
                f->pblMostraComponente();
            }
        } else if (tipo == CP_CHECKLIST) {
            if (auto *l = qobject_cast<controls::CheckBoxList *>(campo.controle.data())) {
                if (!escolhas::fonteServidor(def[u"valorescombo"]))
                    l->setDataProvider(escolhas::daFonte(def));
                // Written even when the default is empty, a case that locAtribuirValorDefaultCampo
                // skips, and after the choices, which may just have been replaced. The next line
                // undoes the browse mode that preencheCampo may have left on this list.
                l->setValues(Value(pedacos(padrao)));
                l->setBrowser(false);
            }
        } else if (tipo == CP_CUSTOM_INCORPORADO) {
            if (auto *filho = qobject_cast<Custom *>(campo.controle.data())) {
                // The embedded form gets its own copy, since the key is removed and others may be
                // added below; on a shared record this would change the outer form's oItem.
                Value copia = oItem.deepCopy();
                // Without this the embedded form could take the outer record's key for its own. It
                // must come before the embedded key is set: when both forms name their key field
                // alike, the later removal would delete the new key.
                if (!chave.isEmpty())
                    copia.remove(chave);
                // A save that created the embedded record tells its key: the embedded form's key field takes it.
                const Value lancado = copia[u"setCodLancaResult"][u"formulariosincorporados"][filho->formulario];
                const QString chaveFilho =
                    getCustomForm(Value(), filho->formulario, QStringLiteral("campochave")).toText();
                // If the save result gives valorchave 57 and the embedded form's key field is
                // "codigo", the copy gets codigo = 57. The embedded form's own pblNovoRegistro
                // then reads it from oItem into its key field.
                if (lancado.isRecord() && lancado.has(u"valorchave") && !chaveFilho.isEmpty())
                    copia.set(chaveFilho, lancado[u"valorchave"]);
                copia.remove(QStringLiteral("setCodLancaResult"));
                filho->oItem = copia;
                // Record, method and state go in before pblNovo. The method matters in particular,
                // because [oItem(...)] defaults are resolved only while it is novoRegistro.
                filho->metodo = metodo;
                filho->setCurrentState(m_estado);
                filho->pblNovo();
            }
        }
        const quint32 propriedades = bits(def[u"propriedades"]);
        if (propriedades & PR_CAMPO_INVISIVEL_SE_NAO_TIVER_VALOR)
            setCampoVisibleParam(def, campo.controle, propriedades & PR_MOSTRAR_CAMPO_NA_INCLUSAO);
    }
    locGetValorCampos();
    focaCampoFocus();
    emit isDoneNovoRegistro();
}

// --- Edit and view ---

void Custom::pblEditaRegistro()
{
    if (!bCriado)
        return;
    locSetCodGrupoAcesso();
    pblLimpaCampos();
    pblAtualizarCampoReadOnly();
    // Tested after the clear on purpose of order: without a definition, or with a record that is
    // absent or marked "vazio", the form stays empty and isDoneEditaRegistro is not emitted.
    if (customForm.isNullish() || !oItem.isRecord() || flag(oItem[u"vazio"]))
        return;
    locGetValorCampos();
    // This method serves both editing and viewing; only editaRegistro in the empty state counts as
    // editing. preencheCampo makes the same test to choose between pblEditar and pblVisualizar for
    // an embedded form.
    const bool edicao = metodo == QLatin1String("editaRegistro") && m_estado.isEmpty();
    m_cbxUnidade->trocarUnidadeVisible = edicao && m_usarUnidade;
    salvouRegistro = false;
    if (oItem.has(u"telefone"))
        oItemTelefone = oItem[u"telefone"];
    const Value unidade = oItem[u"codunidade"];
    if (m_usarUnidade && definicao::unidadeInformada(unidade)) {
        const qint64 permissoes = Utils::userLogged()[u"permissoes"].toInt();
        m_cbxUnidade->mostrarTodasUnidades =
            (formulario == QLatin1String("clientes") || formulario == QLatin1String("empresas"))
            && (permissoes & 65536) != 0;
        // The unit of an existing record is shown but locked, unlike on a new record. Changing it
        // goes through trocarUnidadeVisible, which is on only while editing.
        m_cbxUnidade->cbxUnidade()->setEnabled(false);
        m_cbxUnidade->usarFiltroCheckList = false;
        // Unit zero is offered only when the record itself has it, whatever the user's permissions
        // say about new records.
        m_cbxUnidade->usarCodUnidadeZero = unidade.toNumber() == 0;
        m_cbxUnidade->setCodunidade(unidade.toInt());
        m_cbxUnidade->pblMostraComponente();
        m_cbxUnidade->show();
        m_boxCabecalho->show();
    }
    if (m_selColaboradorVinculado) {
        const bool pode = flag(customForm[u"visualizarDadosTodosColaboradores"]) && m_estado != QLatin1String("browse");
        m_selColaboradorVinculado->setEditable(pode);
        if (m_btnDesvincular)
            m_btnDesvincular->setVisible(pode);
        const Value vinculado = oItem[u"drscodusuariovinculado"];
        // Zero means the same as no value: getDadosFormulario sends 0 when nobody is linked, and
        // it comes back here as an empty selector.
        if (vinculado.isNullish() || vinculado.toNumber() == 0) {
            semColaborador(m_selColaboradorVinculado);
        } else {
            m_selColaboradorVinculado->setColaborador(vinculado.toInt());
        }
    }
    locDesabilitarValidators();
    for (const Campo &campo : m_campos) {
        if (!campo.controle)
            continue;
        const Value &def = campo.def;
        if (m_estado == QLatin1String("browse") && flag(def[u"notbrowse"]))
            continue;
        // When the group rule matches, the field is left as the clear made it: the record's value
        // is never put on the control and no change is fired.
        if (definicao::regraGrupo(def[u"permissaovisible"], def[u"permissaovisiblenot"], m_codgrupoacesso))
            continue;
        const QString nome = def[u"nomecampo"].toText();
        const Value bruto = oItem[nome];
        // A member can be plain or a record with a "valor" inside: "12" and {valor: "12"} both
        // give "12". A "valor" in the field's definition then replaces this text but not bruto, so
        // kinds that read bruto, such as labels and embedded forms, still show the record's own
        // value.
        QString valor = bruto.isRecord() ? bruto[u"valor"].toText() : bruto.toText();
        if (preenchido(def[u"valor"]))
            valor = def[u"valor"].toText();
        preencheCampo(campo, bruto, valor);
        // A field with a web address takes what the address answers, when it comes.
        locExecutarUrl(def, campo.controle);
        if (def[u"validator"].toText() != QLatin1String("0"))
            locVerificarValidator(def, campo.controle, false);
        setCampoVisibleParamEditaRegistro(def, campo.controle, preenchido(def[u"valor"]) ? def[u"valor"] : bruto, valor);
        // The change comes last, after value, validator and visibility, so listeners meet a
        // finished field. Fields further down the list are not filled yet at this moment.
        disparaChange(campo.controle);
    }
    focaCampoFocus();
    emit isDoneEditaRegistro();
}

// Goes by the defined type and then checks the class of the control, so a field whose control is
// of another class is left alone. valor is the text to show; bruto is the member as the record has
// it, needed where more than the text counts.
void Custom::preencheCampo(const Campo &campo, const Value &bruto, const QString &valor)
{
    QWidget *controle = campo.controle;
    const Value &def = campo.def;
    const QString tipo = definicao::tipoCampo(def);
    if (tipo == CP_TEXTINPUT || tipo == CP_TEXTAREA) {
        if (auto *t = qobject_cast<controls::TextInput *>(controle))
            t->setText(valor);
        else if (auto *a = qobject_cast<controls::TextArea *>(controle))
            a->setText(valor);
    } else if (tipo == CP_COMBOBOX) {
        if (auto *c = qobject_cast<controls::ComboBox *>(controle)) {
            // The choices go in before the code is selected, since a code can only be matched
            // against entries that are already in the list. Fixed choices are not reloaded here.
            if (escolhas::fonteServidor(def[u"valorescombo"]))
                c->setDataProviderArray(locValoresCombo(def, tipo, bruto, 1));
            c->setIndexData(Value(valor));
        }
    } else if (tipo == CP_PASSWORD || tipo == CP_PASSWORDCONFIRM) {
        // A stored password is never put on screen: the field opens empty even when the record has
        // one.
        if (auto *t = qobject_cast<controls::TextInput *>(controle))
            t->setText(QString());
    } else if (tipo == CP_CONFIRMACAO) {
        // Takes the value of the field it confirms, named by "relativeto", so the pair already
        // agrees when the record opens and an untouched record does not count as a mismatch.
        if (auto *t = qobject_cast<controls::TextInput *>(controle))
            t->setText(oItem[def[u"relativeto"].toText()].toText());
    } else if (tipo == CP_CHECKLIST) {
        if (auto *l = qobject_cast<controls::CheckBoxList *>(controle)) {
            l->setDataProvider(escolhas::fonteServidor(def[u"valorescombo"]) ? locValoresCombo(def, tipo, bruto, 1)
                                                                            : escolhas::daFonte(def));
            l->setValues(Value(pedacos(valor)));
            l->setBrowser(m_estado == QLatin1String("browse"));
        }
    } else if (tipo == CP_CHECKBOX) {
        if (auto *c = qobject_cast<controls::CheckBox *>(controle))
            c->setChecked(Value(valor).toInt() == 1);
    } else if (tipo == CP_DATA) {
        // CP_DATA carries its date as a whole number, where 0 is empty, while CP_DATA_DATETIME
        // further down carries a text. The two cannot share a branch.
        if (auto *d = qobject_cast<controls::DateInput *>(controle))
            d->setValue(Value(valor).toInt());
    } else if (tipo == CP_NUMBERINPUT || tipo == CP_INTEGERNUMBERINPUT || tipo == CP_VALORMONETARIO) {
        if (auto *n = qobject_cast<controls::NumberInput *>(controle))
            n->setValue(Value(valor), false);
    } else if (tipo == CP_RADIOLIST || tipo == CP_MESANO || tipo == CP_STARLIST) {
        valorDireto(controle, valor);
    } else if (tipo == CP_EMPRESA) {
        // Written directly, so the field's text input stays as open as it was.
        if (auto *empresa = qobject_cast<clientes::Component *>(controle)) {
            empresa->setCodEmpresa(Value(valor).toInt());
            // The name comes from the record's nomeempresa member whatever the field itself is
            // called; only the code comes from the field's value.
            empresa->setNomeEmpresa(oItem[u"nomeempresa"].toText());
        }
    } else if (tipo == CP_USUARIO) {
        if (auto *usuario = qobject_cast<usuarios::Component *>(controle)) {
            usuario->codCliente = Value(valor).toInt();
            usuario->setNomeCompleto(oItem[u"nomecompleto"].toText());
        }
    } else if (tipo == CP_COMBOBOX_COLABORADOR) {
        if (auto *s = qobject_cast<colaboradores::Seleciona *>(controle))
            s->setColaborador(Value(valor).toInt());
    } else if (tipo == CP_COMBOBOX_GRUPO) {
        if (auto *g = qobject_cast<colaboradores::ComboBoxGrupo *>(controle)) {
            g->setCodgrupo(Value(valor).toInt());
            g->pblMostraComponente();
        }
    } else if (tipo == CP_TELEFONE) {
        if (auto *f = qobject_cast<telefone::Component *>(controle)) {
            // The phone list gets the record's key, its client type and the form code before its
            // rows, its state and the final redraw.
            f->oItem = Value::record({{QStringLiteral("codigo"), oItem[customForm[u"campochave"].toText()]},
                                      {QStringLiteral("tipoCliente"), customForm[u"tipotelefone"]},
                                      {QStringLiteral("codFormulario"), customForm[u"codform"]}});
            f->setDataProvider(oItemTelefone.isList() ? oItemTelefone : Value::list());
            f->setCurrentState(m_estado);
            f->pblMostraComponente();
        }
    } else if (tipo == CP_FORMULARIO) {
        if (auto *s = qobject_cast<Component *>(controle))
            s->setValue(bruto);
    } else if (tipo == CP_DATA_DATETIME) {
        if (auto *d = qobject_cast<controls::DateInput *>(controle)) {
            if (dataVazia(Value(valor)))
                d->setValue(0);
            else
                d->setValueDateTimeString(Value(valor), QStringLiteral("-"));
        }
    } else if (tipo == CP_LABEL) {
        // A label keeps its present text unless the record really has a member with its name;
        // otherwise fixed captions would be blanked.
        if (auto *l = qobject_cast<QLabel *>(controle); l && oItem.has(def[u"nomecampo"].toText()))
            l->setText(bruto.toText());
    } else if (tipo == CP_COMBOBOX_EDITABLE) {
        if (auto *c = qobject_cast<controls::ComboBox *>(controle)) {
            if (escolhas::fonteServidor(def[u"valorescombo"]))
                c->setDataProviderArray(locValoresCombo(def, tipo, bruto, 1));
            c->setText(valor);
        }
    } else if (tipo == CP_CUSTOM_INCORPORADO) {
        if (auto *filho = qobject_cast<Custom *>(controle)) {
            filho->metodo = metodo;
            filho->setCurrentState(m_estado);
            // The embedded record comes from the member's "dadoscustom" or, for an automatically
            // generated field, from the member named after the embedded form. With neither, oItem
            // is emptied so that the data of the previous record does not stay in the embedded
            // form.
            if (!bruto.isNullish())
                filho->oItem = bruto[u"dadoscustom"];
            else if (flag(def[u"geradoAutomaticamente"]))
                filho->oItem = oItem[filho->formulario];
            else
                filho->oItem = Value();
            if (metodo == QLatin1String("editaRegistro") && m_estado.isEmpty())
                filho->pblEditar();
            else
                filho->pblVisualizar();
        }
    }
}

void Custom::focaCampoFocus()
{
    // An embedded form never takes the focus, so it cannot pull it away from the field that the
    // outer form chose.
    if (cCampoFocus && bSetarFoco && !bCustomFilho)
        cCampoFocus->setFocus(Qt::OtherFocusReason);
}

// --- One field from outside ---

void Custom::setCampoValor(const QString &nomecampo, const Value &valor, bool focus, bool dispatchChange)
{
    if (!bCriado)
        return;
    const Campo *campo = campoPorNome(nomecampo);
    QWidget *controle = campo ? campo->controle.data() : nullptr;
    // An unknown name, or a field without a control, is ignored without a change event.
    if (!controle)
        return;
    // Tested before TextInput, so that a control that is both is set as a number. The focus
    // argument has an effect only on text inputs and text areas.
    if (auto *n = qobject_cast<controls::NumberInput *>(controle)) {
        n->setValue(valor, false);
    } else if (auto *t = qobject_cast<controls::TextInput *>(controle)) {
        t->setText(valor.toText());
        if (focus) {
            t->setFocus(Qt::OtherFocusReason);
            t->setCursorPosition(int(t->text().size()));
        }
    } else if (auto *a = qobject_cast<controls::TextArea *>(controle)) {
        a->setText(valor.toText());
        if (focus) {
            a->setFocus(Qt::OtherFocusReason);
            a->moveCursor(QTextCursor::End);
        }
    } else if (auto *empresa = qobject_cast<clientes::Component *>(controle)) {
        // Sets the code alone; preencheCampo, which has the whole record at hand, also sets the
        // name.
        empresa->setCodEmpresa(valor.toInt());
    } else if (auto *usuario = qobject_cast<usuarios::Component *>(controle)) {
        usuario->codCliente = valor.toInt();
    } else if (auto *s = qobject_cast<Component *>(controle)) {
        s->setValue(valor);
    } else if (auto *s = qobject_cast<colaboradores::Seleciona *>(controle)) {
        s->setColaborador(valor.toInt());
    } else if (auto *g = qobject_cast<colaboradores::ComboBoxGrupo *>(controle)) {
        g->setCodgrupo(valor.toInt());
        g->pblMostraComponente();
    } else if (auto *c = qobject_cast<controls::ComboBox *>(controle)) {
        c->setIndexData(valor);
    } else if (auto *d = qobject_cast<controls::DateInput *>(controle)) {
        if (dataVazia(valor))
            d->setValue(0);
        else
            d->setValueDateTimeString(valor, QStringLiteral("-"));
    } else if (auto *par = qobject_cast<controls::DateTimeInput *>(controle)) {
        // Only a list of two or four items is accepted; another shape leaves the period as it was.
        if (valor.isList() && (valor.size() == 2 || valor.size() == 4))
            par->setValue(valor);
    } else if (auto *l = qobject_cast<QLabel *>(controle)) {
        l->setText(valor.toText());
    } else if (auto *m = qobject_cast<controls::MonthYearInput *>(controle)) {
        m->setValue(valor.toText());
    } else if (auto *f = qobject_cast<controls::FiltroCheckList *>(controle)) {
        f->setSResultado(valor.toText());
        f->pblPintarFundo();
    }
    if (dispatchChange)
        disparaChange(controle);
}

// --- The form data ---

Value Custom::getDadosFormulario() const
{
    Value dados = Value::record();
    for (const Campo &campo : m_campos) {
        QWidget *controle = campo.controle;
        // Fields with a web address are left out, as their content comes from that address and not
        // from the user.
        if (!controle || preenchido(campo.def[u"url"]))
            continue;
        const QString nome = campo.def[u"nomecampo"].toText();
        const QString tipo = tipoEfetivo(campo);
        // Passwords never leave the form this way; a colour is no value of the form data.
        if (tipo == CP_PASSWORD || tipo == CP_PASSWORDCONFIRM || tipo == CP_COLORPICKER)
            continue;
        Value valor;
        if (auto *n = qobject_cast<controls::NumberInput *>(controle)) {
            // A search condition built on the field goes before the number typed in it. Text
            // inputs and editable combos follow the same rule.
            if (campo.filtro && !n->oItemFiltro().isNullish())
                valor = n->oItemFiltro();
            else
                valor = Value(n->getStringValue()); // "" for a formula that gave no number
        } else if (auto *t = qobject_cast<controls::TextInput *>(controle)) {
            valor = campo.filtro && !t->oItemFiltro().isNullish() ? t->oItemFiltro() : Value(t->text());
        } else if (auto *c = qobject_cast<controls::ComboBox *>(controle)) {
            // An editable combo gives its text, since what was typed may match no entry; a plain
            // one gives the data of the selected entry and not the caption.
            if (tipo == CP_COMBOBOX_EDITABLE)
                valor = campo.filtro && !c->oItemFiltro().isNullish() ? c->oItemFiltro() : Value(c->text());
            else
                valor = c->selectedItem()[u"data"];
        } else if (auto *a = qobject_cast<controls::TextArea *>(controle)) {
            valor = Value(a->text());
        } else if (auto *f = qobject_cast<controls::FiltroCheckList *>(controle)) {
            // In this mode the field's own name carries the result of pblGetResultadoTodos, and
            // the actual selection goes beside it under a second name: "setor" is joined by
            // "setorSelecionado", but only when something was selected.
            if (f->valorComboBD && f->retornarTodos) {
                valor = Value(f->pblGetResultadoTodos());
                if (definicao::informado(Value(f->sResultado())))
                    dados.set(nome + QStringLiteral("Selecionado"), f->sResultado());
            } else {
                valor = Value(f->sResultado());
            }
        } else if (auto *l = qobject_cast<controls::CheckBoxList *>(controle)) {
            valor = Value(l->sResultado());
        } else if (auto *chk = qobject_cast<controls::CheckBox *>(controle)) {
            if (campo.filtro) {
                auto *skin = tresEstados(chk);
                // A search sends the skin's number, which can tell more states apart than a tick
                // can, with 0 when the box has another skin. A record sends plain true or false.
                valor = Value(skin ? skin->selectedValue() : 0);
            } else {
                valor = Value(chk->isChecked());
            }
        } else if (auto *p = qobject_cast<controls::FiltroPeriodo *>(controle)) {
            valor = Value(p->resultado());
        } else if (auto *d = qobject_cast<controls::DateInput *>(controle)) {
            // The "-" matches the one preencheCampo passes when it puts a CP_DATA_DATETIME value
            // back on the input.
            valor = tipo == CP_DATA_DATETIME ? Value(d->getValueDateTimeString(QStringLiteral("-"), false))
                                             : Value(d->getValueDateTimeString());
        } else if (auto *r = qobject_cast<controls::RadioButtonGroupBox *>(controle)) {
            valor = r->selectedValue();
        } else if (auto *s = qobject_cast<colaboradores::Seleciona *>(controle)) {
            valor = s->codusuarioSelecionado();
        } else if (auto *g = qobject_cast<colaboradores::ComboBoxGrupo *>(controle)) {
            // A department picker in check-list mode gives nothing here.
            valor = g->codgrupoSelecionado();
        } else if (auto *empresa = qobject_cast<clientes::Component *>(controle)) {
            valor = Value(empresa->codEmpresa());
        } else if (auto *usuario = qobject_cast<usuarios::Component *>(controle)) {
            valor = Value(usuario->codCliente);
        } else if (auto *s = qobject_cast<Component *>(controle)) {
            valor = s->codRegistro().isNullish() ? Value() : s->codRegistro();
        } else if (auto *m = qobject_cast<controls::MonthYearInput *>(controle)) {
            valor = Value(m->getValue());
        } else if (auto *fones = qobject_cast<telefone::Component *>(controle)) {
            const Value lista = fones->dataProvider();
            // An empty phone list is not sent, so valor stays null in that case.
            if (lista.isList() && !lista.isEmptyList())
                valor = lista;
        } else if (auto *par = qobject_cast<controls::DateTimeInput *>(controle)) {
            valor = Value(par->getValue());
        } else if (auto *e = qobject_cast<controls::StarList *>(controle)) {
            valor = Value(e->resultado());
        }
        // The one gate for field values: what informado rejects leaves no member at all, so a
        // reader of the data must expect names to be absent.
        if (definicao::informado(valor))
            dados.set(nome, valor);
    }
    if (m_usarUnidade) {
        if (m_cbxUnidade->usarFiltroCheckList) {
            const QString expressao = m_cbxUnidade->sResultado().trimmed();
            if (!expressao.isEmpty())
                dados.set(QStringLiteral("codunidade"), expressao);
        } else {
            // Written without the informado test, so unit zero is sent as "0" and is not lost. In
            // check-list mode, by contrast, a blank expression leaves the member out.
            dados.set(QStringLiteral("codunidade"), QString::number(m_cbxUnidade->codunidade()));
        }
    }
    if (m_selColaboradorVinculado) {
        const qint64 codigo = m_selColaboradorVinculado->codusuario();
        // Always sent, with negative codes turned into 0: a cleared selector at -1 gives 0, so
        // removing the link reaches the server as a value and not as a missing member.
        dados.set(QStringLiteral("drscodusuariovinculado"), Value(codigo > 0 ? codigo : 0));
    }
    return dados;
}

} // namespace comum::formularios
