// Saving a form's record: the collection of one condition per field that may be saved, the fields' checks, the
// linked co-worker confirmation of a company, the save request and its reply.

#include "comum/AMF.h"
#include "comum/MessageDlg.h"
#include "comum/Utils.h"
#include "comum/clientes/Component.h"
#include "comum/colaboradores/ComboBoxGrupo.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/formularios/Component.h"
#include "comum/formularios/Custom.h"
#include "comum/language.h"
#include "comum/telefone/Component.h"
#include "comum/unidade/ComboBox.h"
#include "comum/usuarios/Component.h"
#include "comum/validators/ConfirmaValidator.h"
#include "comum/validators/ValidaForm.h"
#include "comum/validators/Validator.h"
#include "controls/Button.h"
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
#include "platform/wire/Digest.h"

#include <cmath>

namespace comum::formularios {

using platform::Value;
using namespace tipos;
using definicao::bits;
using definicao::flag;
using definicao::preenchido;

namespace {

// A value as one field's save condition carries it; `salva` false leaves the field out.
struct ValorGravado
{
    // The defaults matter: returning {} means the field is saved with a null value, while naoSalva
    // leaves it out of the request.
    bool salva = true;
    Value valor = Value::null();
};

// The opposite of an empty result: the field gets no condition at all, so nothing about it reaches
// the server.
ValorGravado naoSalva()
{
    return {false, Value::null()};
}

// Reads the shown text of the known text controls and falls back on the "text" property for
// others. A null control gives an empty text.
QString textoDe(const QWidget *controle)
{
    if (auto *t = qobject_cast<const controls::TextInput *>(controle))
        return t->text();
    if (auto *a = qobject_cast<const controls::TextArea *>(controle))
        return a->text();
    if (auto *c = qobject_cast<const controls::ComboBox *>(controle))
        return c->text();
    return controle ? controle->property("text").toString() : QString();
}

// What the control of a field of that kind holds, as the save sends it. The embedded forms and the phones are
// collected by the caller.
ValorGravado valorGravado(const QString &tipo, const QWidget *controle)
{
    // The trimming serves the test alone: three spaces count as blank, but " a " is digested with
    // its spaces.
    if (tipo == CP_PASSWORD) {
        // The peer keeps only the digest; a blank password leaves the stored one as it is.
        const QString senha = textoDe(controle);
        if (senha.trimmed().isEmpty())
            return naoSalva();
        return {true, Value(platform::Digest::md5Hex(senha))};
    }
    // These kinds have no value of their own to store. A confirmation is still compared by its
    // validator, which locGetCamposGravar runs even for fields left out here.
    if (tipo == CP_PASSWORDCONFIRM || tipo == CP_CONFIRMACAO || tipo == CP_BUTTON || tipo == CP_DATAGRID)
        return naoSalva();
    // A period only narrows a search: its field is saved without a value.
    if (tipo == CP_PERIODO)
        return {};
    // In search mode the fields hold filter controls; they give their filter value.
    if (auto *f = qobject_cast<const controls::FiltroCheckList *>(controle))
        return {true, Value(f->sResultado())};
    // Both filter classes are tested ahead of the kinds, because a field of the same kind holds a
    // different control in a search.
    if (auto *p = qobject_cast<const controls::FiltroPeriodo *>(controle))
        return {true, Value(p->resultado())};
    if (tipo == CP_TEXTINPUT || tipo == CP_TEXTAREA || tipo == CP_COMBOBOX_EDITABLE)
        return {true, Value(textoDe(controle))};
    // Without a choice the field goes out as null instead of being left out, so the server is told
    // that it is empty.
    if (tipo == CP_COMBOBOX) {
        auto *c = qobject_cast<const controls::ComboBox *>(controle);
        const Value escolhido = c ? c->selectedItem() : Value();
        return {true, escolhido.isRecord() ? escolhido[u"data"] : Value::null()};
    }
    if (tipo == CP_CHECKLIST) {
        auto *l = qobject_cast<const controls::CheckBoxList *>(controle);
        return {true, Value(l ? l->sResultado() : QString())};
    }
    if (tipo == CP_CHECKBOX) {
        auto *c = qobject_cast<const controls::CheckBox *>(controle);
        return {true, Value(c && c->isChecked())};
    }
    // The two kinds differ in the format asked of the same control. A control that is no DateInput
    // sends null.
    if (tipo == CP_DATA || tipo == CP_DATA_DATETIME) {
        auto *d = qobject_cast<const controls::DateInput *>(controle);
        if (!d)
            return {};
        return {true, Value(tipo == CP_DATA ? d->getValueDateTimeString()
                                            : d->getValueDateTimeString(QStringLiteral("-"), false))};
    }
    if (tipo == CP_NUMBERINPUT || tipo == CP_INTEGERNUMBERINPUT || tipo == CP_VALORMONETARIO) {
        auto *n = qobject_cast<const controls::NumberInput *>(controle);
        if (!n)
            return {};
        // NaN and infinity are what the next test stops; 0 and negative numbers are finite and go
        // out.
        const double numero = n->getNumberValue();
        // A value that is no number is not sent: the server would store it as a zero or refuse the record.
        if (!std::isfinite(numero))
            return naoSalva();
        return {true, Value(numero)};
    }
    if (tipo == CP_RADIOLIST) {
        auto *r = qobject_cast<const controls::RadioButtonGroupBox *>(controle);
        return {true, r ? r->selectedValue() : Value::null()};
    }
    // Without the expected control the company goes out as 0, not as null; the user below follows
    // the same rule.
    if (tipo == CP_EMPRESA) {
        auto *e = qobject_cast<const clientes::Component *>(controle);
        return {true, Value(e ? e->codEmpresa() : 0)};
    }
    if (tipo == CP_USUARIO) {
        auto *u = qobject_cast<const usuarios::Component *>(controle);
        return {true, Value(u ? u->codCliente : 0)};
    }
    if (tipo == CP_MESANO) {
        auto *m = qobject_cast<const controls::MonthYearInput *>(controle);
        return {true, Value(m ? m->getValue() : QString())};
    }
    if (tipo == CP_COMBOBOX_GRUPO) {
        // The chosen department is kept with the record, as the field shows it.
        auto *g = qobject_cast<const colaboradores::ComboBoxGrupo *>(controle);
        return {true, g ? g->codgrupoSelecionado() : Value::null()};
    }
    // The unsigned code is widened to 64 bits, so that one above 2147483647 is not turned into a
    // negative number.
    if (tipo == CP_COMBOBOX_COLABORADOR) {
        auto *s = qobject_cast<const colaboradores::Seleciona *>(controle);
        return {true, Value(qint64(s ? s->codusuarioUnsigned() : 0))};
    }
    if (tipo == CP_DATA_HORA) {
        auto *d = qobject_cast<const controls::DateTimeInput *>(controle);
        return {true, Value(d ? d->getValue() : QString())};
    }
    if (tipo == CP_FORMULARIO) {
        auto *s = qobject_cast<const Component *>(controle);
        return {true, s ? s->selectedValue() : Value::null()};
    }
    if (tipo == CP_STARLIST) {
        auto *e = qobject_cast<const controls::StarList *>(controle);
        return {true, Value(e ? e->resultado() : QString())};
    }
    // Sent as decimal text, for example "255". With nothing chosen, or a choice without a colour,
    // the field is saved as null.
    if (tipo == CP_COLORPICKER) {
        auto *c = qobject_cast<const controls::ComboBox *>(controle);
        const Value escolhido = c ? c->selectedItem() : Value();
        if (!escolhido.isRecord() || escolhido[u"color"].isNullish())
            return {};
        return {true, Value(QString::number(escolhido[u"color"].toInt()))};
    }
    // A kind not named above still gets its condition, with a null value.
    return {};
}

// A message of the save in the user's language.
QString texto(const char *ptBr, const char *enUs, const char *esMx)
{
    // The language code is compared without regard to case, so "EN_us" gives English. Languages
    // other than these two fall back to Portuguese.
    const QString idioma = Utils::idioma();
    if (idioma.compare(QLatin1String("en_US"), Qt::CaseInsensitive) == 0)
        return QString::fromUtf8(enUs);
    if (idioma.compare(QLatin1String("es_MX"), Qt::CaseInsensitive) == 0)
        return QString::fromUtf8(esMx);
    return QString::fromUtf8(ptBr);
}

// What a save saw of its form when it went out. A reply that finds the form in another mode, on another record or
// past another fill belongs to a record the form no longer shows: it must not touch the form.
class Retrato
{
public:
    // Records the mode, the state and the very record of the form at this moment, so it must be
    // created just before the request is sent.
    explicit Retrato(Custom *form)
        : m_metodo(form->metodo), m_estado(form->currentState()), m_registro(form->oItem),
          m_refeito(std::make_shared<bool>(false))
    {
        // The listeners hold the flag weakly: they do not keep it alive, and once the last copy of
        // the snapshot is gone they do nothing.
        const std::weak_ptr<bool> refeito = m_refeito;
        // The end of a fill of any of the three modes marks the snapshot as overtaken, which
        // catches a form filled again with the same mode and record. The form is the context
        // object, so the connections end with it.
        for (auto sinal : {&Custom::isDoneNovoRegistro, &Custom::isDoneEditaRegistro, &Custom::isDoneFiltroRegistro}) {
            m_ligacoes->append(QObject::connect(form, sinal, form, [refeito] {
                if (const std::shared_ptr<bool> r = refeito.lock())
                    *r = true;
            }));
        }
    }

    // All the conditions must hold. isSame compares with the record held at the time of sending,
    // so opening another record in the same mode is noticed as well.
    bool vale(const Custom *form) const
    {
        return !*m_refeito && form->metodo == m_metodo && form->currentState() == m_estado
               && form->oItem.isSame(m_registro);
    }

private:
    struct Ligacoes : QList<QMetaObject::Connection>
    {
        // Copies of the snapshot in the callbacks share one list, and the last of them to go
        // removes the connections. Without this each save would leave three more listeners on the
        // form.
        ~Ligacoes()
        {
            for (const QMetaObject::Connection &c : std::as_const(*this))
                QObject::disconnect(c);
        }
    };

    QString m_metodo;
    QString m_estado;
    Value m_registro;
    // Shared so that a copy captured by a callback sees a mark made after the copying.
    std::shared_ptr<bool> m_refeito;
    std::shared_ptr<Ligacoes> m_ligacoes = std::make_shared<Ligacoes>();
};

} // namespace

// --- Checks ---

void Custom::locDesabilitarValidators()
{
    // Turns off all checks and clears their messages. The collection then turns on those of the
    // fields that take part, so a skipped field cannot hold up the save with an old error.
    for (const QPointer<validators::Validator> &v : std::as_const(m_validators)) {
        if (!v)
            continue;
        v->enabled = false;
        if (v->source())
            v->source()->setProperty("errorString", QString());
    }
}

// Runs the check of one field: finds its validator by name, prepares it and validates. A field
// without a validator is left alone.
void Custom::locVerificarValidator(const Value &campo, QWidget *controle, bool refresh)
{
    const QString nome = campo[u"nomecampo"].toText();
    validators::Validator *validador = nullptr;
    for (const QPointer<validators::Validator> &v : std::as_const(m_validators)) {
        // The first living validator with that name is used; entries whose validator was deleted
        // read as null.
        if (v && v->nomecampo == nome) {
            validador = v;
            break;
        }
    }
    if (!validador)
        return;
    if (refresh) {
        // A confirmation is compared with the text of the field named in relativeto. That text is
        // taken now, because the user may have changed it since the last check; a field that is
        // not there gives an empty text.
        if (auto *confirma = qobject_cast<validators::ConfirmaValidator *>(validador)) {
            const Campo *original = campoPorNome(campo[u"relativeto"].toText());
            confirma->ValorCampoOriginal =
                Value(original && original->controle ? textoDe(original->controle) : QString());
        }
    }
    validador->enabled = true;
    // A control without an "editable" property counts as editable, since the invalid variant is
    // told apart from false. A locked field is not checked, as the user could not correct it.
    const QVariant editavel = controle ? controle->property("editable") : QVariant();
    // A button holds no value of its own for a check to find missing.
    if ((editavel.isValid() && !editavel.toBool()) || qobject_cast<controls::Button *>(controle)) {
        validador->enabled = false;
        if (controle)
            controle->setProperty("errorString", QString());
        return;
    }
    validador->validate();
}

void Custom::pblVerificarValidator(const QString &nomecampo, bool refresh)
{
    // When the definition does not know the field, a record with just its name is enough for the
    // validator to be found.
    const Value campo = getCampo(customForm[u"codform"], nomecampo);
    locVerificarValidator(campo.isNullish() ? Value::record({{QStringLiteral("nomecampo"), nomecampo}}) : campo,
                          getCampoUI(nomecampo), refresh);
}

// Tells whether an embedded form has something filled in: "1" at the first filled field, an empty
// text when there is none or the widget is no Custom.
Value Custom::leituraAninhado(const QWidget *formulario)
{
    const auto *aninhado = qobject_cast<const Custom *>(formulario);
    if (!aninhado)
        return Value(QString());
    for (const Campo &campo : aninhado->m_campos) {
        if (!campo.controle)
            continue;
        const QString tipo = aninhado->tipoEfetivo(campo);
        bool cheio = false;
        // Forms inside forms are read in the same way, so one filled field at the deepest level
        // makes each form around it count as filled.
        if (tipo == CP_CUSTOM || tipo == CP_CUSTOM_INCORPORADO)
            cheio = !leituraAninhado(campo.controle).toText().isEmpty();
        else if (auto *fones = qobject_cast<const telefone::Component *>(campo.controle.data()))
            cheio = definicao::informado(fones->dataProvider());
        else {
            // What the save would leave out, such as a blank password, does not count as filled.
            const ValorGravado v = valorGravado(tipo, campo.controle);
            cheio = v.salva && definicao::informado(v.valor);
        }
        if (cheio)
            return Value(QStringLiteral("1"));
    }
    return Value(QString());
}

// --- Collection ---

Custom::Coleta Custom::locGetCamposGravar(bool somenteValidar, Value *telefones)
{
    // The host's own list of fields is used when it supplied one. If the definition yields no
    // list, dataProvider is the fallback.
    Value campos = bDataProviderExterno ? dataProvider : getCampos(customForm[u"codform"]);
    if (!campos.isList())
        campos = dataProvider;
    // Without the right to edit or to include, the collection ends with an empty result and
    // locGravarDados sends nothing.
    const bool edicao = metodo == QLatin1String("editaRegistro");
    if (edicao && !podeEditar(customForm[u"codform"]))
        return {};
    if (inserindo() && !podeIncluir(customForm[u"codform"]))
        return {};

    locSetCodGrupoAcesso();
    // Must come before the loop, which turns the checks on again field by field.
    locDesabilitarValidators();

    const bool vista = m_estado == QLatin1String("browse");
    Value conteudo = Value::list();
    // The loop goes by the definitions, not by the built fields, and each test below drops a field
    // from both the request and the checks.
    for (const Value &def : campos.items()) {
        if (!def.isRecord())
            continue;
        if (!def[u"ativo"].isNullish() && !flag(def[u"ativo"]))
            continue;
        const quint32 propriedades = bits(def[u"propriedades"]);
        const quint32 flagsTipo = bits(def[u"propriedadestipocampo"]);
        // An absent editavel counts as editable. With 0 the field is skipped, unless the magic
        // password can open it or its properties force the saving.
        const bool naoEditavel = !def[u"editavel"].isNullish() && def[u"editavel"].toNumber() == 0;
        if (naoEditavel && !flag(def[u"editavelComSenhaMagica"]) && !(propriedades & PR_FORCAR_GRAVACAO_DO_CAMPO))
            continue;
        if (vista && flag(def[u"notbrowse"]))
            continue;
        if (preenchido(def[u"url"]))
            continue;
        const QString tipo = definicao::tipoCampo(def);
        if (tipo.isEmpty() || tipo == QLatin1String("0"))
            continue;
        // The flag bits are read together with the kind, because propriedadestipocampo has its own
        // set of bits for each kind.
        if ((tipo == CP_TEXTINPUT && (flagsTipo & CP_TEXTINPUT_IGNORAR_SALVAR))
            || (tipo == CP_TEXTAREA && (flagsTipo & CP_TEXTAREA_IGNORAR_SALVAR))
            || (tipo == CP_DATA_HORA && (flagsTipo & CP_DATA_HORA_IGNORAR_SALVAR))
            || (tipo == CP_DATA_DATETIME && (flagsTipo & CP_DATA_DATETIME_IGNORAR_SALVAR)))
            continue;
        const QString nome = def[u"nomecampo"].toText();
        const Campo *construido = campoPorNome(nome);
        QWidget *controle = construido ? construido->controle.data() : nullptr;
        // Enabled is judged relative to the form: a form disabled as a whole does not lose its
        // fields, but a control disabled itself, or inside a disabled box, is not saved.
        if (!controle || !controle->isEnabledTo(this))
            continue;
        if (definicao::regraGrupo(def[u"permissaovisible"], def[u"permissaovisiblenot"], m_codgrupoacesso))
            continue;

        ValorGravado v;
        Value incorporado;
        if (tipo == CP_CUSTOM_INCORPORADO) {
            // An embedded form collects its own fields by this same method, and its list becomes
            // the value of this one field. If it fails, the whole save stops. The null pointer
            // keeps its phones out of the outer list.
            auto *filho = qobject_cast<Custom *>(controle);
            if (filho) {
                const Coleta deles = filho->locGetCamposGravar(somenteValidar, nullptr);
                if (!deles.ok)
                    return {};
                v.valor = deles.campos;
                // The server gets the embedded form's name and the key of its record; without a
                // record the key is null.
                incorporado = Value::record(
                    {{QStringLiteral("formulario"), filho->formulario},
                     {QStringLiteral("valorchave"), filho->oItem.isRecord()
                                                        ? filho->oItem[filho->customForm[u"campochave"].toText()]
                                                        : Value::null()}});
            }
        } else if (tipo == CP_TELEFONE) {
            // Phones travel in a list of their own and on a new record alone. The field's
            // condition is still added, with a null value.
            auto *fones = qobject_cast<telefone::Component *>(controle);
            if (fones && inserindo() && telefones) {
                for (const Value &fone : fones->dataProvider().items())
                    telefones->append(fone);
            }
        } else {
            v = valorGravado(tipo, controle);
        }
        if (v.salva) {
            Value condicao = getCampoObject(Value::null(), Value(nome), Value(tipo), v.valor);
            // Goes with the condition to the server, whose reply names the refused field in a
            // member of the same name, read by lisGravarDados.
            condicao.set(QStringLiteral("distinctof"), def[u"distinctof"]);
            if (incorporado.isRecord()) {
                condicao.set(QStringLiteral("customincorporado"), true);
                condicao.set(QStringLiteral("formulario"), incorporado[u"formulario"]);
                condicao.set(QStringLiteral("valorchave"), incorporado[u"valorchave"]);
            }
            conteudo.append(condicao);
        }

        // Runs for fields without a saved value too, which a password confirmation needs. When
        // editing, the password is not checked, since a blank one means that the stored one stays.
        if (def[u"validator"].toText() != QLatin1String("0") && !(tipo == CP_PASSWORD && edicao))
            locVerificarValidator(def, controle, true);
    }

    // Comes after the loop, when the checks of all collected fields are on. A failure leaves
    // aArrayCampos as it was.
    if (!m_validaForm->validar())
        return {};
    // Validation stops here with a null list, which locGravarDados takes as the sign to send
    // nothing.
    if (somenteValidar)
        return {true, Value::null()};

    const Value tabela = customForm[u"tabela"];
    // The unit is no field of the definition, so its condition is added by hand; a unit control
    // working as a filter list is left out.
    if (m_usarUnidade && !m_cbxUnidade->usarFiltroCheckList) {
        conteudo.append(getCampoObject(tabela, Value("codunidade"), Value("11"), Value(m_cbxUnidade->codunidade()),
                                       language::lg(267), language::lg(267)));
    }
    // The linked co-worker has a control of its own outside the field list, hence this separate
    // condition.
    if (m_selColaboradorVinculado) {
        conteudo.append(getCampoObject(tabela, Value("drscodusuariovinculado"), Value("11"),
                                       Value(qint64(m_selColaboradorVinculado->codusuarioUnsigned())),
                                       language::lg(8366), language::lg(8366)));
    }
    aArrayCampos = conteudo;
    return {true, conteudo};
}

// --- Save ---

void Custom::pblGravarDados(const Value &extra)
{
    // A second save is dropped, not queued, while a request or the question about the co-worker is
    // open. Validation does not pass here and works meanwhile.
    if (m_gravando)
        return;
    locGravarDados(extra, false);
}

bool Custom::pblValidarDados()
{
    // Goes through the whole collection for its checks, then reads the outcome from the form
    // validator. No request is sent.
    locGravarDados(Value(), true);
    return m_validaForm->validou();
}

// Collects, then sends at once or first asks about records tied to the previous co-worker. The
// phones gathered are handed on through each step, since the collection is not repeated.
void Custom::locGravarDados(const Value &extra, bool somenteValidar)
{
    Value telefones = Value::list();
    const Coleta coleta = locGetCamposGravar(somenteValidar, &telefones);
    if (!coleta.ok || coleta.campos.isNullish())
        return;
    aArrayCampos = coleta.campos;
    // Collecting only: the host reads aArrayCampos, and nothing at all goes to the server.
    if (bRetornaCamposGravarDados)
        return;

    // Every request of this save is a record of its own; the gateway client writes its envelope onto a copy.
    Value pedido = Value::record();
    const Value vinculado = oItem.isRecord() ? oItem[u"drscodusuariovinculado"] : Value();
    // The question arises when a company is edited and the co-worker chosen differs from the
    // record's. With 12 stored, 12 chosen saves directly, while 15 asks the server first.
    const bool trocouVinculado = m_selColaboradorVinculado && metodo == QLatin1String("editaRegistro")
                                 && formulario == QLatin1String("empresas")
                                 && qint64(m_selColaboradorVinculado->codusuarioUnsigned()) != vinculado.toInt();
    if (!trocouVinculado) {
        gravarDados(pedido, extra, telefones);
        return;
    }
    pedido.set(QStringLiteral("codempresa"), oItem[u"codempresa"]);
    pedido.set(QStringLiteral("colaboradorvinculado"), vinculado);
    // A deep copy, so that the flag set on the query does not show up in the save request.
    Value consulta = pedido.deepCopy();
    consulta.set(QStringLiteral("requestnotgetalerta"), QStringLiteral("1"));
    m_gravando = true;
    const Retrato retrato(this);
    AMF::Opcoes opcoes;
    opcoes.container = m_mainForm;
    // A failed query must lower the flag, or the form could not be saved again.
    opcoes.getError = [this](const Value &) { m_gravando = false; };
    AMF::send(
        this, QStringLiteral("cadastro"), QStringLiteral("getColaboradoresVinculado"),
        [this, pedido, extra, telefones, retrato](const Value &resposta) {
            // Lowered before the tests, so that leaving early does not block later saves; it goes
            // up again if the user has to be asked.
            m_gravando = false;
            // The form moved on to another record or mode: this save is no longer the user's.
            if (!retrato.vale(this))
                return;
            // No records are tied to the previous co-worker, so the save goes on without a
            // question.
            if (resposta.isRecord() && flag(resposta[u"vazio"])) {
                gravarDados(pedido, extra, telefones);
                return;
            }
            // Held while the user decides, so that a second save waits for the answer.
            m_gravando = true;
            const QPointer<Custom> eu(this);
            MessageDlg::show(
                Value(texto("O colaborador vinculado desta empresa foi alterado e há registros ligados ao "
                            "colaborador anterior. Deseja gravar mesmo assim?",
                            "This company's linked co-worker was changed and there are records linked to the "
                            "previous co-worker. Save anyway?",
                            "El colaborador vinculado de esta empresa fue cambiado y hay registros vinculados al "
                            "colaborador anterior. ¿Desea guardar de todos modos?")),
                Value(MessageDlg::CONFIRMACAO), nullptr,
                [eu, pedido, extra, telefones, retrato](const Value &escolha) {
                    // The box outlives a form taken away while it was open.
                    if (!eu)
                        return;
                    // Each answer releases the form, but the save needs a yes and a form that has
                    // not moved on while the box was open.
                    eu->m_gravando = false;
                    if (escolha[u"detail"].toInt() == MessageDlg::YES && retrato.vale(eu))
                        eu->gravarDados(pedido, extra, telefones);
                });
        },
        consulta, opcoes);
}

// Completes and sends the save request. pedido is passed by value and may already hold the company
// and the previous co-worker; aArrayCampos must have been filled by the collection.
void Custom::gravarDados(Value pedido, const Value &extra, const Value &telefones)
{
    if (bRetornaCamposGravarDados)
        return;
    const bool novo = inserindo();
    const bool edicao = metodo == QLatin1String("editaRegistro");
    const QString chave = customForm[u"campochave"].toText();
    const Value valorChave = oItem.isRecord() && !chave.isEmpty() ? oItem[chave] : Value();

    pedido.set(QStringLiteral("conteudo"), aArrayCampos);
    pedido.set(QStringLiteral("formulario"), formulario);
    pedido.set(QStringLiteral("formulariocustom"), formulario);
    pedido.set(QStringLiteral("tabela"), customForm[u"tabela"]);
    pedido.set(QStringLiteral("camposretorno"), sCamposRetorno);
    pedido.set(QStringLiteral("ordemretorno"), sOrdemRetorno);
    pedido.set(QStringLiteral("retornaregistro"), bRetornaRegistro);
    // Showing the updated record needs the form's data in the reply, because lisGravarDados takes
    // dadoscustom from it.
    pedido.set(QStringLiteral("retornaformulario"), bRetornaFormulario || bMostrarRegistroAtualizado);
    pedido.set(QStringLiteral("requestnotgetalerta"), Value::null());
    pedido.set(QStringLiteral("metodocustom"), metodo);
    pedido.set(QStringLiteral("metodointerno"), QStringLiteral("locGravarDados"));
    if (novo) {
        pedido.set(QStringLiteral("integracao"), Value::null());
        pedido.set(QStringLiteral("telefones"), telefones);
        // A new record sends a key only if it already has one; an edit sends the key's name and
        // value in all cases, to say which record is meant.
        if (valorChave.truthy())
            pedido.set(QStringLiteral("valorchave"), valorChave);
    } else if (edicao) {
        pedido.set(QStringLiteral("campochave"), chave);
        pedido.set(QStringLiteral("valorchave"), valorChave);
    }

    QString folder;
    QString metodoServidor;
    if (novo) {
        folder = QStringLiteral("custom");
        metodoServidor = QStringLiteral("setCustom");
    } else if (edicao) {
        folder = QStringLiteral("custom");
        metodoServidor = QStringLiteral("updateCustomNovo");
    }
    // The caller's members come after the standard ones and so replace those of the same name: an
    // extra with tabela overrides the definition's table.
    if (extra.isRecord()) {
        for (const platform::Member &membro : extra.members())
            pedido.set(membro.key, membro.value);
        const Value f = novo ? extra[u"novoRegistroFolder"] : extra[u"editaRegistroFolder"];
        const Value m = novo ? extra[u"novoRegistroMetodo"] : extra[u"editaRegistroMetodo"];
        // The target can be changed for a new or an edited record, folder and method apart: giving
        // just a method keeps the folder "custom". In other modes both stay empty.
        if ((novo || edicao) && preenchido(f))
            folder = f.toText();
        if ((novo || edicao) && preenchido(m))
            metodoServidor = m.toText();
    }

    if (folder.isEmpty() || metodoServidor.isEmpty()) {
        // Nothing to send to (a search form): the collection is all there is.
        if (bRetornaRegistro)
            aRepositorioRetorno = aArrayCampos;
        // No reply will come on this path, so the end is announced here; salvouRegistro stays
        // untouched, as nothing was stored.
        emit isDone();
        return;
    }
    m_gravando = true;
    // Taken right before sending, so that a change of mode or record from here on is noticed when
    // the reply comes.
    const Retrato retrato(this);
    AMF::Opcoes opcoes;
    opcoes.container = m_mainForm;
    opcoes.getError = [this](const Value &) { m_gravando = false; };
    AMF::send(
        this, folder, metodoServidor,
        [this, retrato](const Value &resposta) {
            if (retrato.vale(this)) {
                // Lowers m_gravando itself, so this path need not do it.
                lisGravarDados(resposta);
                return;
            }
            // The form shows another record or mode now: the reply must not mark it saved nor replace its record.
            // A refusal is still told, since the user believes the record went.
            m_gravando = false;
            // With a distinctof the method below shows its message and returns before it touches
            // the record or the saved flag, so calling it does not disturb what the form shows
            // now.
            if (resposta.isRecord() && !resposta[u"distinctof"].toText().isEmpty())
                lisGravarDados(resposta);
        },
        pedido, opcoes);
}

// Handles the reply of a save: a refusal ends in a message with the form left as it is, otherwise
// the results are stored and isDone is emitted.
void Custom::lisGravarDados(const Value &resposta)
{
    m_gravando = false;
    const QString distinto = resposta.isRecord() ? resposta[u"distinctof"].toText() : QString();
    if (!distinto.isEmpty()) {
        // The server refused the record: that field's value belongs to another record already.
        QString rotulo;
        // The refused field's name is turned into its label, looking among fields that are shown;
        // without one the user sees the plain name.
        for (const Campo &campo : m_campos) {
            const Value &def = campo.def;
            const QString tipo = definicao::tipoCampo(def);
            if (def[u"nomecampo"].toText() == distinto && !tipo.isEmpty() && tipo != QLatin1String("0")
                && !passaAdiante(def) && !(m_estado == QLatin1String("browse") && flag(def[u"notbrowse"]))) {
                rotulo = def[u"label"].toText();
                break;
            }
        }
        if (rotulo.isEmpty())
            rotulo = distinto;
        const QString aviso = texto("O valor do campo %1 já pertence a outro registro e não pode se repetir.",
                                    "The value of the field %1 already belongs to another record and cannot be "
                                    "repeated.",
                                    "El valor del campo %1 ya pertenece a otro registro y no puede repetirse.");
        MessageDlg::show(Value(aviso.arg(rotulo)), Value(MessageDlg::ATENCAO));
        return;
    }
    // Stored ahead of isDone, so that a host listening to that signal finds the reply there.
    if (bRetornaRegistro || bRetornaFormulario || bMostrarRegistroAtualizado)
        aRepositorioRetorno = resposta;
    if (bMostrarRegistroAtualizado && resposta.isRecord() && resposta[u"dadoscustom"].isRecord()) {
        // The server's version replaces the record before the view is started, because the view is
        // filled from oItem.
        oItem = resposta[u"dadoscustom"];
        pblVisualizar();
        // The view fill starts afresh and clears the flag; the record it shows is the one just saved.
        const Value salvo = oItem;
        // Fires for the next finished fill and is then gone. If the user has opened another record
        // by that time, isSame fails and that record is not marked as saved.
        connect(
            this, &Custom::isDoneEditaRegistro, this,
            [this, salvo] {
                if (visualizando() && oItem.isSame(salvo))
                    salvouRegistro = true;
            },
            Qt::SingleShotConnection);
    }
    // Set before the signal, so that listeners of isDone already see the record as saved.
    salvouRegistro = true;
    emit isDone();
}

// Gives one condition for each name asked, in the same order, from the last collection. With only
// b collected as 3, asking for a and b gives an empty text and 3.
Value Custom::pblRetornaArrayNovoRegistro(const QStringList &nomes) const
{
    Value lista = Value::list();
    for (const QString &nome : nomes) {
        Value valor = Value(QString());
        for (const Value &condicao : aArrayCampos.items()) {
            // The first condition with the name wins; later ones of the same name are not looked
            // at.
            if (condicao[u"campo"].toText() == nome) {
                valor = condicao[u"valor"];
                break;
            }
        }
        lista.append(getCampoObject(Value(formulario), Value(nome), Value("1"), valor));
    }
    return lista;
}

} // namespace comum::formularios
