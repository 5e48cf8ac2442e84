/*
 * Queries the records of one form, lists them, and either reports a tapped row or opens its
 * record. Start-up leads to locConsulta, through pblMontaFiltro when a FormulariosView owns the
 * list and through pblMostraComponente when it stands alone. Requests leave through envia and are
 * answered later: lisGetDados fills the list, lisGetRegistro opens the record screen. aFiltro
 * outlives a query, so a refresh repeats the last search, and whatever locConsulta adds to it must
 * not be added twice.
 */
#include "comum/formularios/Modulo.h"

#include "comum/AMF.h"
#include "comum/MessageDlg.h"
#include "comum/Permissao.h"
#include "comum/Sessao.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/FormulariosView.h"
#include "comum/language.h"
#include "platform/shell/BusyOverlay.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/Callback.h"
#include "skins/LabelItemRenderer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace comum::formularios {

using platform::Value;

namespace {

// An empty form name or a missing session gives a default Value; callers check isRecord() before
// relying on the result.
Value definicaoDaAplicacao(const QString &formulario)
{
    const Sessao *sessao = Sessao::atual();
    return sessao && !formulario.isEmpty() ? sessao->aCustom[formulario] : Value();
}

// Decides whether locConsulta adds the unit-permission members to its request.
bool formularioDeCliente(const QString &formulario)
{
    return formulario == QLatin1String("empresas") || formulario == QLatin1String("clientes");
}

} // namespace

// The two labels are created inside their holder widgets, so the holders must be initialized
// before them.
Modulo::Modulo(QWidget *parent)
    : QWidget(parent)
    , m_listConsulta(new platform::RecordList)
    , m_hContador(new QWidget)
    , m_lblContador(new QLabel(m_hContador))
    , m_hRegistro(new QWidget)
    , m_semRegistro(new QLabel(m_hRegistro))
    , m_bi(new platform::BusyOverlay(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_hRegistro->setObjectName(QStringLiteral("hRegistro"));
    auto *registro = new QHBoxLayout(m_hRegistro);
    registro->setContentsMargins(10, 10, 10, 10);
    m_semRegistro->setObjectName(QStringLiteral("semRegistro"));
    m_semRegistro->setTextFormat(Qt::PlainText);
    m_semRegistro->setText(QStringLiteral("Nenhum registro encontrado."));
    registro->addWidget(m_semRegistro);
    m_hRegistro->hide();
    layout->addWidget(m_hRegistro);

    m_listConsulta->setObjectName(QStringLiteral("listConsulta"));
    auto *rotulo = new skins::LabelItemRenderer;
    // The renderer gets its label field in lisGetDados, because formulario is not yet assigned
    // while the constructor runs.
    m_listConsulta->setItemRenderer(rotulo);
    layout->addWidget(m_listConsulta, 1);

    m_hContador->setObjectName(QStringLiteral("hContador"));
    auto *contador = new QHBoxLayout(m_hContador);
    contador->setContentsMargins(10, 4, 10, 4);
    m_lblContador->setObjectName(QStringLiteral("lblContador"));
    m_lblContador->setTextFormat(Qt::PlainText);
    contador->addWidget(m_lblContador);
    m_hContador->hide();
    layout->addWidget(m_hContador);

    m_bi->setObjectName(QStringLiteral("bi"));
    // Shown from construction on and hidden by locCreationComplete once the start-up has found
    // something to list.
    m_bi->show();

    connect(m_listConsulta, &platform::RecordList::itemClicked, this,
            [this](const Value &linha, int) { locAbreRegistro(linha); });
    // The list starts once its creator has set it up and placed it.
    QTimer::singleShot(0, this, &Modulo::locCreationComplete);
}

// Names the column whose text stands for a row in the list; forms other than the two customer ones
// share the generic description column.
QString Modulo::campoRotulo(const QString &formulario)
{
    if (formulario == QLatin1String("empresas"))
        return QStringLiteral("nomeempresa");
    if (formulario == QLatin1String("clientes"))
        return QStringLiteral("nomecompleto");
    return QStringLiteral("cfc_opdescricao");
}

// Runs from the event loop after construction, when the creator has assigned formulario,
// formularios and oItem. Assigning them later would start the list with the wrong source.
void Modulo::locCreationComplete()
{
    if (formularios) {
        pblMontaFiltro(formularios->aFiltro);
    } else {
        const Value definicao = definicaoDaAplicacao(formulario);
        if (!definicao.isRecord())
            return; // nothing to list: the busy indicator stays
        // Standing alone, the list takes its definition from the session, replacing any oItem set
        // before; pblMostraComponente needs it to be a record.
        oItem = definicao;
        pblMostraComponente();
    }
    m_bi->hide();
}

// Sets a new filter and queries. The conditions are copied first because sibling sections start
// from the same formularios->aFiltro: appending to it directly would leak one section's table
// conditions into the next.
void Modulo::pblMontaFiltro(const Value &filtro)
{
    Value copia = Value::list();
    for (const Value &condicao : filtro.items())
        copia.append(condicao);
    // Narrows the list to the owner's record by two conditions, its reference and its resource.
    // Both form names must be known; otherwise the filter goes out as it was given.
    if (formularios && !formulario.isEmpty() && !formularios->formulario.isEmpty()) {
        const Value daAplicacao = definicaoDaAplicacao(formulario);
        // The session's definition supplies the table name if there is one, else the definition
        // this list holds.
        const Value tabela = daAplicacao.isRecord() ? daAplicacao[u"main"][u"tabela"] : main()[u"tabela"];
        copia.append(Custom::getCampoObject(tabela, QStringLiteral("drscodigoreferencia"), 11,
                                            formularios->oCodigoReferencia));
        copia.append(Custom::getCampoObject(tabela, QStringLiteral("drsrecurso"), 1, formularios->recurso));
    }
    // The previous filter is dropped whole, including a co-worker condition added by an earlier
    // query; locConsulta adds that one again where it applies.
    aFiltro = copia;
    locConsulta();
}

// Keeps aFiltro as the last query left it, so a refresh returns the same selection with current
// data.
void Modulo::pblIniciarFiltro()
{
    locConsulta();
}

void Modulo::pblMostraComponente()
{
    if (oItem.isRecord())
        locConsulta();
}

// Opens the search form for this list's form; a user without search permission gets no screen.
void Modulo::pblBuscar()
{
    if (!Custom::podePesquisar(main()[u"codform"]))
        return;
    abreTela(QStringLiteral("filtro"), language::lg(5900), Value());
}

// Pushes the form screen in the given state. The owner's data object travels along as
// formulariosParent, or an explicit null when the list stands alone, and oItem is present only
// when a record is passed. Without a navigator nothing happens.
void Modulo::abreTela(const QString &estado, const QString &titulo, const Value &registro)
{
    platform::ViewNavigator *nav = navegador();
    if (!nav)
        return;
    Value dados = Value::record({{QStringLiteral("formulario"), formulario},
                                 {QStringLiteral("formulariosParent"), formularios ? formularios->data() : Value::null()},
                                 {QStringLiteral("currentState"), estado},
                                 {QStringLiteral("title"), titulo}});
    if (!registro.isNullish())
        dados.set(QStringLiteral("oItem"), registro);
    static_cast<void>(nav->pushView(QStringLiteral("FormularioPopView"), dados));
}

// Builds and sends the list request from the form definition and aFiltro. The permission check
// comes before any change to the filter, so a refused query leaves it untouched.
void Modulo::locConsulta()
{
    const Value principal = main();
    ordemCampo = principal[u"campoordenacao"].toText();
    ordemDesc = false;
    if (!Custom::podePesquisar(principal[u"codform"]))
        return;

    // Records linked to a co-worker: a user who may not see every co-worker's records sees those linked to nobody
    // or to himself. The condition joins the list's own filter, so later queries keep it.
    if (definicao::flag(principal[u"usarcodusuariovinculado"])
        && !Custom::visualizarDadosTodosColaboradores(principal)) {
        // One pass finds both facts: whether the co-worker condition is already there, which keeps
        // a refresh from adding it again, and whether a "no_filter" entry is present.
        bool temCondicao = false;
        bool semFiltro = false;
        for (const Value &condicao : aFiltro.items()) {
            temCondicao = temCondicao || condicao[u"campo"].toText() == QLatin1String("drscodusuariovinculado");
            semFiltro = semFiltro || condicao[u"tipo"].toText() == QLatin1String("no_filter");
        }
        if (!temCondicao) {
            // A "no_filter" entry would contradict the restriction, so the list is emptied first
            // and the co-worker condition then stands alone.
            if (semFiltro || !aFiltro.isList())
                aFiltro = Value::list();
            aFiltro.append(Custom::getFiltroCodUsuarioVinculado(principal));
        }
    }

    Value pedido = Value::record({{QStringLiteral("tabela"), principal[u"tabela"]},
                                  {QStringLiteral("camposretorno"), QStringLiteral("*")},
                                  {QStringLiteral("ordemretorno"), ordemCampo + QStringLiteral(" asc")},
                                  {QStringLiteral("whereplus"), QString()},
                                  {QStringLiteral("tipoformulario"), formulario},
                                  {QStringLiteral("conteudo"), aFiltro}});
    if (formularioDeCliente(formulario) && Permissao::isClienteUsuarioPorUnidade()) {
        pedido.set(QStringLiteral("isclienteusuarioporunidade"), true);
        // The value is inverted: the request asks for the permission check exactly when
        // buscarSemUnidade says no.
        pedido.set(QStringLiteral("buscapermissaosemunidade"),
                   !Custom::buscarSemUnidade(principal[u"codform"], QStringLiteral("grupos_pesquisanegada")));
    }
    // The owner's reference goes into the member that matches its form and the other gets 0. For
    // an owner form "clientes" with reference 57, codcliente is 57 and codempresa 0; for an owner
    // of another form both are 0.
    if (formularios) {
        const QString dono = formularios->formulario;
        const Value referencia = formularios->oCodigoReferencia;
        pedido.set(QStringLiteral("codcliente"), dono == QLatin1String("clientes") ? referencia : Value(0));
        pedido.set(QStringLiteral("codempresa"), dono == QLatin1String("empresas") ? referencia : Value(0));
    }
    envia(QStringLiteral("custom"), pedido, &Modulo::lisGetDados);
}

// Shared by the list query and the record query; the folder selects the service and the member
// pointer the method that takes the reply.
void Modulo::envia(const QString &folder, const Value &pedido, void (Modulo::*resposta)(const Value &))
{
    AMF::Opcoes opcoes;
    opcoes.container = this;
    // The reply belongs to the screen the list stands on: once the navigator has taken that screen off, a late
    // reply neither fills the list nor opens a record over whatever shows now.
    AMF::send(
        this, folder, QStringLiteral("getResultados"),
        [this, resposta](const Value &r) {
            // Tested when the reply arrives, not when the request leaves, because the screen can
            // be taken off in between.
            if (naTela())
                (this->*resposta)(r);
        },
        pedido, opcoes);
}

// A screen is retired as a whole, so the list checks its ancestors too; one retired widget on the
// way up is enough.
bool Modulo::naTela() const
{
    for (const QWidget *w = this; w; w = w->parentWidget()) {
        if (platform::isRetired(w))
            return false;
    }
    return true;
}

// Rows arrive as a plain list. A reply flagged "vazio" or "sucesso", one that is not a list and an
// empty list all count as no rows and bring up the notice.
void Modulo::lisGetDados(const Value &resposta)
{
    const bool semLinhas = definicao::flag(resposta[u"vazio"]) || definicao::flag(resposta[u"sucesso"])
                           || !resposta.isList() || resposta.isEmptyList();
    if (semLinhas) {
        // An empty list says the same as "vazio": the counter of an earlier reply does not stay.
        m_listConsulta->setList(Value::list());
        m_hRegistro->show();
        m_listConsulta->hide();
        m_hContador->hide();
        return;
    }
    if (auto *rotulo = qobject_cast<skins::LabelItemRenderer *>(m_listConsulta->itemRenderer()))
        rotulo->setLabelField(campoRotulo(formulario));
    m_listConsulta->setList(resposta);
    m_hRegistro->hide();
    m_listConsulta->show();
    const QString linhas = QString::number(resposta.size());
    // Holds the zero-based index of the last row: 25 rows give 24, while the counter shows "1 -
    // 25" and a total of 25.
    UltimoCatalogo = int(resposta.size()) - 1;
    m_lblContador->setText(language::lg(5561) + QStringLiteral("1 - ") + linhas + language::lg(1658) + linhas);
    m_hContador->show();
}

void Modulo::locAbreRegistro(const Value &linha)
{
    // In pick mode the row goes straight to the listener, with no request for the full record.
    if (metodo == QLatin1String("selecionar")) {
        emit selecionar(linha);
        return;
    }
    if (linha.isNullish())
        return;
    // campochave names the column that holds the key: if it is "id" and the row's id is 42,
    // valorchave is 42.
    const Value pedido = Value::record({{QStringLiteral("formulario"), formulario},
                                        {QStringLiteral("valorchave"), linha[main()[u"campochave"].toText()]}});
    envia(QStringLiteral("formularios"), pedido, &Modulo::lisGetRegistro);
}

// Opens the fetched record in view mode. The refusal flag is tested first so that the user gets a
// message; the other empty cases end silently.
void Modulo::lisGetRegistro(const Value &resposta)
{
    if (definicao::flag(resposta[u"clienteusuarionaoinformado"])) {
        MessageDlg::atencao(language::lg(7033));
        return;
    }
    // A record that is not there, or holds no values, opens nothing.
    if (definicao::flag(resposta[u"vazio"]) || !resposta[u"dadoscustom"].isRecord()
        || definicao::flag(resposta[u"dadoscustom"][u"vazio"]))
        return;
    Value registro = resposta;
    // The form name is added to the reply itself, so the record passed as oItem says which form it
    // belongs to.
    registro.set(QStringLiteral("formulario"), formulario);
    abreTela(QStringLiteral("browse"), language::lg(336), registro);
}

// Takes the navigator of the nearest enclosing view that has one, passing over views without, and
// falls back to the application's. The result can be null, which abreTela checks.
platform::ViewNavigator *Modulo::navegador() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *view = qobject_cast<platform::View *>(w); view && view->navigator())
            return view->navigator();
    }
    const platform::NavigatorApplication *app = platform::NavigatorApplication::current();
    return app ? app->navigator() : nullptr;
}

} // namespace comum::formularios
