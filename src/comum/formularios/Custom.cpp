/*
 * Starts a company-defined form and answers lookups on the definitions held in the user's profile.
 * The constructor lays out the header and the scrolled field area, then defers its start by one
 * event-loop turn. The start takes the definition from the caller, from the profile or, failing
 * both, from the server, and hands it to the build. The mode operations only record `metodo` and
 * the state; their work runs on a later turn, or is left to the build while the form does not
 * stand yet. The static lookups need no form object, since they read the profile's "aCustom" map
 * on every call.
 */
#include "comum/formularios/Custom.h"

#include "comum/AMF.h"
#include "comum/Sessao.h"
#include "comum/UI.h"
#include "comum/Utils.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/unidade/ComboBox.h"
#include "comum/language.h"
#include "comum/validators/ValidaForm.h"
#include "comum/validators/Validator.h"

#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace comum::formularios {

using platform::Value;

namespace {

// Every held definition of the profile, in its order (the map may come as a record or a list).
std::vector<Value> definicoesDoPerfil()
{
    const Value mapa = Utils::userLogged()[u"aCustom"];
    if (mapa.isList())
        return mapa.items();
    std::vector<Value> lista;
    for (const platform::Member &membro : mapa.members())
        lista.push_back(membro.value);
    return lista;
}

Value definicaoDoPerfil(const QString &formulario)
{
    if (formulario.isEmpty())
        return {};
    const Value mapa = Utils::userLogged()[u"aCustom"];
    if (mapa.isRecord() && mapa.has(formulario))
        return mapa[formulario];
    if (mapa.isList()) {
        for (const Value &definicao : mapa.items()) {
            if (definicao[u"main"][u"formulario"].toText() == formulario)
                return definicao;
        }
    }
    return {};
}

// Keeps a fetched definition in the profile's map (made when the profile has none) and in the application
// object's map, as one shared record.
void guardaDefinicao(const QString &formulario, const Value &definicao)
{
    Value perfil = Utils::userLogged();
    if (perfil.isRecord()) {
        Value mapa = perfil[u"aCustom"];
        if (mapa.isList()) {
            mapa.append(definicao);
        } else {
            // A list only needs an append; anything else that is not a record is replaced by a new
            // record set in the profile, so that the definition can be keyed by name.
            if (!mapa.isRecord()) {
                mapa = Value::record();
                perfil.set(QStringLiteral("aCustom"), mapa);
            }
            mapa.set(formulario, definicao);
        }
    }
    if (Sessao *sessao = Sessao::atual()) {
        if (!sessao->aCustom.isRecord())
            sessao->aCustom = Value::record();
        // Unlike the profile's map, this one takes only definitions that have both main and
        // campos, keyed by the name the definition itself gives. Asked for as "clientes" with
        // main.formulario "Clientes", it is filed as "clientes" in a profile record and as
        // "Clientes" here.
        const Value nome = definicao[u"main"][u"formulario"];
        if (!definicao[u"main"].isNullish() && !definicao[u"campos"].isNullish())
            sessao->aCustom.set(nome.isNullish() ? formulario : nome.toText(), definicao);
    }
}

} // namespace

Custom::Custom(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_boxCabecalho(new QWidget(this))
    , m_cbxUnidade(new unidade::ComboBox(m_boxCabecalho))
    , m_canvasGlass(new QScrollArea(this))
    , m_boxMainForm(new QWidget)
    , m_mainForm(new QWidget(m_boxMainForm))
    , m_mainLayout(new QVBoxLayout(m_mainForm))
    , m_validaForm(std::make_unique<validators::ValidaForm>())
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    m_boxCabecalho->setObjectName(QStringLiteral("boxCabecalho"));
    auto *cabecalho = new QVBoxLayout(m_boxCabecalho);
    cabecalho->setContentsMargins(0, 0, 0, 0);
    cabecalho->setSpacing(0);
    m_cbxUnidade->setObjectName(QStringLiteral("cbxUnidade"));
    m_cbxUnidade->hide();
    cabecalho->addWidget(m_cbxUnidade);
    m_boxCabecalho->hide();
    m_layout->addWidget(m_boxCabecalho);
    connect(m_cbxUnidade, &unidade::ComboBox::change, this, &Custom::locChangeUnidade);

    m_canvasGlass->setObjectName(QStringLiteral("canvasGlass"));
    m_canvasGlass->setWidgetResizable(true);
    m_canvasGlass->setFrameShape(QFrame::NoFrame);
    m_boxMainForm->setObjectName(QStringLiteral("boxMainForm"));
    auto *caixa = new QVBoxLayout(m_boxMainForm);
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->addWidget(m_mainForm);
    // The stretch takes the spare height, so a short form stays at the top of the scroll area.
    caixa->addStretch(1);
    m_mainForm->setObjectName(QStringLiteral("mainForm"));
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    // The scroll area becomes the owner of boxMainForm, which was created without a parent. Its
    // layout is set beforehand because Qt requires that for the widget to be shown.
    m_canvasGlass->setWidget(m_boxMainForm);
    m_layout->addWidget(m_canvasGlass, 1);

    // The object starts once its caller has set it up and placed it.
    QTimer::singleShot(0, this, &Custom::locCreationComplete);
}

// Defined here rather than in the header because destroying m_validaForm needs the complete
// ValidaForm type, which the header only forward-declares.
Custom::~Custom() = default;

void Custom::setCurrentState(const QString &estado)
{
    // Only stores the state; no control changes until a mode's start runs. editando() and
    // visualizando() differ by this value alone.
    m_estado = estado;
}

// --- Lookups ---

Value Custom::getCustomForm(const Value &codform, const QString &formulario, const QString &membro)
{
    for (const Value &definicao : definicoesDoPerfil()) {
        const Value main = definicao[u"main"];
        // Both codes must be present before their texts are compared, so a definition without a
        // code cannot match a call that passes none. The first definition matching by code or by
        // name wins, in the profile's order.
        const bool porCodigo = !codform.isNullish() && !main[u"codform"].isNullish()
                               && main[u"codform"].toText() == codform.toText();
        const bool porNome = !formulario.isEmpty() && main[u"formulario"].toText() == formulario;
        if (porCodigo || porNome)
            return membro.isEmpty() ? main : main[membro];
    }
    return {};
}

Value Custom::getCampos(const Value &codform)
{
    if (codform.isNullish())
        return {};
    for (const Value &definicao : definicoesDoPerfil()) {
        // A definition with the right code but no field list is passed over, and the search goes
        // on to the next one.
        if (definicao[u"main"][u"codform"].toText() == codform.toText() && definicao[u"campos"].isList())
            return definicao[u"campos"];
    }
    return {};
}

Value Custom::getCampo(const Value &codform, const QString &nomecampo, const QString &membro)
{
    const Value campos = getCampos(codform);
    for (const Value &campo : campos.items()) {
        if (campo[u"nomecampo"].toText() == nomecampo)
            return membro.isEmpty() ? campo : campo[membro];
    }
    return {};
}

bool Custom::buscar(const Value &codform, const QString &membro)
{
    // The member is a list of denied groups: with group "7", a list holding "7" gives false and
    // one holding only "8" gives true. The form is looked up by code only, as no name is passed.
    const QStringList itens = definicao::lista(getCustomForm(codform, {}, membro));
    return !itens.contains(Utils::userLogged()[u"grupoacesso"].toText());
}

bool Custom::buscarSemUnidade(const Value &codform, const QString &membro)
{
    const QStringList itens = definicao::lista(getCustomForm(codform, {}, membro));
    // Looks for the suffixed entry alone: for group "7" only "7_su" denies here, and a plain "7"
    // does not.
    return !itens.contains(Utils::userLogged()[u"grupoacesso"].toText() + QStringLiteral("_su"));
}

bool Custom::podeIncluir(const Value &codform)
{
    return buscar(codform, QStringLiteral("grupos_inclusaonegada"));
}

bool Custom::podePesquisar(const Value &codform)
{
    return buscar(codform, QStringLiteral("grupos_pesquisanegada"));
}

bool Custom::podeEditar(const Value &codform)
{
    return buscar(codform, QStringLiteral("grupos_alteracaonegada"));
}

bool Custom::podeExcluir(const Value &codform)
{
    return buscar(codform, QStringLiteral("grupos_exclusaonegada"));
}

bool Custom::visualizarDadosTodosColaboradores(const Value &main)
{
    // This list grants instead of denying: the group must be in it to get true, so an empty list
    // grants nobody. It is matched against codgrupoacesso, not the grupoacesso used by the denial
    // lists.
    return definicao::lista(main[u"grupos_visualizadadostodoscolaboradores"])
        .contains(Utils::userLogged()[u"codgrupoacesso"].toText());
}

Value Custom::getFiltroCodUsuarioVinculado(const Value &main, const colaboradores::Seleciona *seletor)
{
    Value condicao = Value::record();
    condicao.set(QStringLiteral("tabela"), main[u"tabela"]);
    condicao.set(QStringLiteral("campo"), QStringLiteral("drscodusuariovinculado"));
    condicao.set(QStringLiteral("tipo"), tipos::CP_CHECKLISTCOMBOS);
    condicao.set(QStringLiteral("label"), language::lg(8366));
    condicao.set(QStringLiteral("formulario"), main[u"formulario"]);
    condicao.set(QStringLiteral("codform"), main[u"codform"]);
    condicao.set(QStringLiteral("enviarvalorporpost"), 0);
    if (seletor) {
        // Any selector passed in supplies both the value and its label, even when its result is
        // empty; the logged user is used only when there is no selector.
        condicao.set(QStringLiteral("valor"), seletor->sResultado().trimmed());
        condicao.set(QStringLiteral("labelvalor"), seletor->sLabelResultados());
    } else {
        // For a logged user with code 15 the value is "O;0;15", and the label below follows with
        // the user's nickname as its last piece.
        condicao.set(QStringLiteral("valor"), QStringLiteral("O;0;") + Utils::CodUsuarioLogado().toText());
        condicao.set(QStringLiteral("labelvalor"), QStringLiteral("O;") + language::lg(8248) + QStringLiteral(";")
                                                       + Utils::ApelidoUsuarioLogado());
    }
    return condicao;
}

Value Custom::getCampoObject(const Value &tabela, const Value &campo, const Value &tipo, const Value &valor,
                             const QString &label, const QString &labelvalor)
{
    Value condicao = Value::record();
    condicao.set(QStringLiteral("tabela"), tabela);
    condicao.set(QStringLiteral("campo"), campo);
    condicao.set(QStringLiteral("tipo"), tipo);
    condicao.set(QStringLiteral("valor"), valor);
    // Empty labels are left out, so a reader of the condition finds the member missing rather than
    // blank.
    if (!label.isEmpty())
        condicao.set(QStringLiteral("label"), label);
    if (!labelvalor.isEmpty())
        condicao.set(QStringLiteral("labelvalor"), labelvalor);
    return condicao;
}

quint32 Custom::getCorTitulo(const QString &formulario, quint32 padrao)
{
    // Title colours belong to a sibling application of the suite; this client keeps the caller's colour.
    Q_UNUSED(formulario)
    return padrao;
}

// --- Creation ---

void Custom::locCreationComplete()
{
    // The caller has already set dataProvider and possibly customForm; the empty definition passed
    // on leaves both as they are.
    if (bDataProviderExterno) {
        montaEstrutura(Value());
        return;
    }
    const Value definicao = definicaoDoPerfil(formulario);
    if (!definicao.isNullish()) {
        montaEstrutura(definicao);
        return;
    }
    if (formulario.isEmpty() || m_buscando)
        return;
    // Set before the request goes out and cleared by both the reply and the error handler; if
    // either left it set, later starts would return without fetching.
    m_buscando = true;
    Value pedido = Value::record({{QStringLiteral("formulario"), formulario},
                                  {QStringLiteral("modoCustomizacao"), bModoCustomizacao},
                                  {QStringLiteral("requestnotgetalerta"), QStringLiteral("1")}});
    AMF::Opcoes opcoes;
    opcoes.container = m_mainForm;
    opcoes.showWait = doWaitParam;
    opcoes.getError = [this](const Value &) { m_buscando = false; };
    // The name is copied so that the reply is filed under the form that was asked for, even if
    // `formulario` changes during the wait.
    const QString nome = formulario;
    AMF::send(
        this, QStringLiteral("custom"), QStringLiteral("getEstrutura"),
        [this, nome](const Value &resposta) {
            m_buscando = false;
            // A reply that is not a record, or is flagged as empty, is neither kept nor built, so
            // a later start may ask again.
            if (!resposta.isRecord() || definicao::flag(resposta[u"vazio"]))
                return;
            guardaDefinicao(nome, resposta);
            montaEstrutura(resposta);
        },
        pedido, opcoes);
}

void Custom::montaEstrutura(const Value &definicao)
{
    // Fields and main are put in place before the build is called. With an external provider the
    // caller's fields are kept, and main is replaced only by a definition that is present.
    if (!bDataProviderExterno)
        dataProvider = definicao[u"campos"];
    if (!definicao.isNullish())
        customForm = definicao[u"main"];
    locMontaEstrutura(false);
}

// --- Modes ---

void Custom::pblNovo()
{
    metodo = QStringLiteral("novoRegistro");
    setCurrentState(QString());
    agendaMetodo();
}

void Custom::pblEditar()
{
    metodo = QStringLiteral("editaRegistro");
    setCurrentState(QString());
    agendaMetodo();
}

void Custom::pblVisualizar()
{
    // Viewing shares the edit start; only the "browse" state tells the two apart.
    metodo = QStringLiteral("editaRegistro");
    setCurrentState(QStringLiteral("browse"));
    agendaMetodo();
}

void Custom::pblFiltrar()
{
    metodo = QStringLiteral("filtroRegistro");
    setCurrentState(QStringLiteral("filtro"));
    agendaMetodo();
}

void Custom::agendaMetodo()
{
    if (!bCriado) {
        // The build runs the mode's start once it stands.
        bExecutarMetodoAoCriarEstrutura = true;
        return;
    }
    // Several mode calls in one turn lead to a single start, and the last one wins because
    // `metodo` is read when the timer fires: pblNovo() followed by pblEditar() runs only
    // pblEditaRegistro().
    if (m_metodoAgendado)
        return;
    m_metodoAgendado = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the start runs, so a mode operation called from within it can schedule
        // another turn.
        m_metodoAgendado = false;
        executaMetodo();
    });
}

void Custom::executaMetodo()
{
    // With an empty or unknown `metodo` nothing runs.
    if (metodo == QLatin1String("novoRegistro"))
        pblNovoRegistro();
    else if (metodo == QLatin1String("editaRegistro"))
        pblEditaRegistro();
    else if (metodo == QLatin1String("filtroRegistro"))
        pblFiltroRegistro();
}

QWidget *Custom::getCampoUI(const QString &nome) const
{
    if (nome.isEmpty())
        return nullptr;
    const auto encontrado = m_registro.constFind(nome);
    // The registry holds guarded pointers: an entry whose control was deleted reads as null, and
    // the search of the field area takes over.
    if (encontrado != m_registro.constEnd() && encontrado.value())
        return encontrado.value();
    return UI::getChildByNameRecursivo(m_mainForm, nome);
}

const Custom::Campo *Custom::campoPorNome(const QString &nome) const
{
    // The result points into m_campos, so it must not be kept across a change of that vector, such
    // as a rebuild. The first field of that name is returned, or null when there is none.
    for (const Campo &campo : m_campos) {
        if (campo.def[u"nomecampo"].toText() == nome)
            return &campo;
    }
    return nullptr;
}

} // namespace comum::formularios
