/*
 * Shows one form as a screen that either displays a record or collects search conditions and then
 * swaps itself for the results. The flow runs from creationComplete through pblMostraComponente to
 * mostraFormulario, which builds one collapsible section per form and starts each according to the
 * current state. The screen's data object carries what must outlive an instance: the saved search,
 * the field that asked for a pick and the record picked. A retiring instance writes the search
 * there and the next one reads it back once its sections exist.
 */
#include "comum/formularios/FormularioPopView.h"

#include "comum/Sessao.h"
#include "comum/clientes/Atalho.h"
#include "comum/clientes/Component.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/Modulo.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "platform/shell/BusyOverlay.h"
#include "platform/shell/ViewNavigator.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace comum::formularios {

using platform::Value;

namespace {

// Without a session the result is a null Value, which the callers treat as a definition not known
// yet.
Value definicaoDaAplicacao(const QString &formulario)
{
    const Sessao *sessao = Sessao::atual();
    return sessao ? sessao->aCustom[formulario] : Value();
}

// Qt layouts give no space to a hidden widget, so changing visibility also opens or closes the
// gap.
void emLayout(QWidget *w, bool sim)
{
    w->setVisible(sim);
}

bool modoPesquisa(const QString &estado)
{
    return estado == QLatin1String("filtro") || estado == QLatin1String("selecionar");
}

} // namespace

// The widgets are made without a parent and get one when they are added to a layout, which then
// ties their lifetime to this screen. Nothing is loaded here; the form itself is built from
// creationComplete on.
FormularioPopView::FormularioPopView(QWidget *parent)
    : platform::View(parent)
    , m_bi(new platform::BusyOverlay(this))
    , m_vExterno(new QWidget)
    , m_boxCustom(new QWidget)
    , m_layoutCustom(new QVBoxLayout(m_boxCustom))
    , m_groupModulo(new QWidget)
    , m_vIntegracao(new QWidget)
    , m_btnIntegracao(new controls::Button(QStringLiteral("Integração")))
    , m_hFormulario(new QWidget)
    , m_btnFormulario(new controls::Button(language::lg(8404)))
    , m_boxBotoesAtalho(new QWidget)
    , m_boxBotoes(new QWidget)
    , m_btnPesquisar(new controls::Button(QStringLiteral("Pesquisar")))
    , m_btnCancelar(new controls::Button(QStringLiteral("Cancelar")))
{
    // The states must be registered before the first setCurrentState. A name outside these four
    // makes creationComplete fall back to "browse".
    states()->addStates({QStringLiteral("browse"), QStringLiteral("filtro"), QStringLiteral("notificacao"),
                         QStringLiteral("selecionar")});
    setCurrentState(QStringLiteral("browse"));
    m_bi->setObjectName(QStringLiteral("bi"));
    m_bi->hide();

    auto *conteudo = new QWidget;
    auto *coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    m_vExterno->setObjectName(QStringLiteral("vExterno"));
    auto *externo = new QVBoxLayout(m_vExterno);
    externo->setContentsMargins(0, 0, 0, 0);
    // Each section's form scrolls in its own body; the open section takes the height the headers leave.
    m_boxCustom->setObjectName(QStringLiteral("boxCustom"));
    m_layoutCustom->setContentsMargins(0, 0, 0, 0);
    m_layoutCustom->setSpacing(1);
    // This stretch stays the last item of the column. The function secao inserts groups before it,
    // and tocaCabecalho gives it the free height when no section is open.
    m_layoutCustom->addStretch(0);
    externo->addWidget(m_boxCustom, 1);
    coluna->addWidget(m_vExterno, 1);

    m_groupModulo->setObjectName(QStringLiteral("groupModulo"));
    // The layout is installed now because mostraResultados adds the results through groupModulo's
    // layout() without checking for one.
    new QVBoxLayout(m_groupModulo);
    m_groupModulo->hide();
    coluna->addWidget(m_groupModulo, 1);

    auto *vBotoes = new QWidget;
    vBotoes->setObjectName(QStringLiteral("vBotoes"));
    auto *botoes = new QVBoxLayout(vBotoes);
    botoes->setContentsMargins(5, 5, 5, 5);

    m_vIntegracao->setObjectName(QStringLiteral("vIntegracao"));
    auto *integracao = new QVBoxLayout(m_vIntegracao);
    integracao->setContentsMargins(0, 0, 0, 0);
    m_btnIntegracao->setObjectName(QStringLiteral("btnIntegracao"));
    integracao->addWidget(m_btnIntegracao);
    m_vIntegracao->hide();
    botoes->addWidget(m_vIntegracao);

    m_hFormulario->setObjectName(QStringLiteral("hFormulario"));
    auto *formularios = new QVBoxLayout(m_hFormulario);
    formularios->setContentsMargins(0, 0, 0, 0);
    m_btnFormulario->setObjectName(QStringLiteral("btnFormulario"));
    formularios->addWidget(m_btnFormulario);
    m_hFormulario->hide();
    botoes->addWidget(m_hFormulario);

    m_boxBotoesAtalho->setObjectName(QStringLiteral("boxBotoesAtalho"));
    // mostraFormulario reaches this layout through layout() when the record has shortcut buttons.
    new QVBoxLayout(m_boxBotoesAtalho);
    m_boxBotoesAtalho->hide();
    botoes->addWidget(m_boxBotoesAtalho);

    m_boxBotoes->setObjectName(QStringLiteral("boxBotoes"));
    auto *barra = new QHBoxLayout(m_boxBotoes);
    barra->setContentsMargins(0, 0, 0, 0);
    m_btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    m_btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    barra->addWidget(m_btnPesquisar);
    barra->addWidget(m_btnCancelar);
    m_boxBotoes->hide();
    botoes->addWidget(m_boxBotoes);
    coluna->addWidget(vBotoes);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(conteudo);

    connect(m_btnPesquisar, &QAbstractButton::clicked, this, &FormularioPopView::locPesquisar);
    connect(m_btnCancelar, &QAbstractButton::clicked, this, [this] {
        // The navigator is looked up at click time, and the click does nothing if the screen has
        // none.
        if (platform::ViewNavigator *nav = navigator())
            nav->popView();
    });
    connect(m_btnIntegracao, &QAbstractButton::clicked, this, &FormularioPopView::locIntegracao);
    connect(m_btnFormulario, &QAbstractButton::clicked, this, &FormularioPopView::locFormularios);
}

QList<QAbstractButton *> FormularioPopView::cabecalhos() const
{
    QList<QAbstractButton *> lista;
    // The list holds guarded pointers, so headers already destroyed are skipped.
    for (const QPointer<QAbstractButton> &c : m_cabecalhos) {
        if (c)
            lista << c;
    }
    return lista;
}

// Clears the record, the definition and the section pointers before a build, so that nothing from
// earlier use is read while mostraFormulario runs.
void FormularioPopView::espPreparaCampos()
{
    m_custom = nullptr;
    m_customForm = Value();
    m_formulario.clear();
    m_oItem = Value();
    m_cFiltro = nullptr;
    m_vGroupOpened = nullptr;
    m_btnActivate = nullptr;
    for (QObject *filho : m_boxBotoesAtalho->children()) {
        // Only widgets are removed; the box's layout is also a child object and has to stay.
        // deleteLater leaves the child list unchanged while the loop walks it.
        if (filho->isWidgetType())
            filho->deleteLater();
    }
}

void FormularioPopView::creationComplete()
{
    espPreparaCampos();
    // From here on pblMostraComponente builds at once instead of waiting on its timer.
    m_criado = true;
    const Value dados = data();
    const QString estado = dados[u"currentState"].toText();
    if (!setCurrentState(estado))
        setCurrentState(QStringLiteral("browse"));
    if (dados[u"title"].isText())
        setTitle(dados[u"title"].toText());
    m_formulario = dados[u"formulario"].toText();
    m_formulariosParent = dados[u"formulariosParent"];
    // In the two search states m_oItem stays null, so the form starts without a record.
    if (currentState() == QLatin1String("browse") || currentState() == QLatin1String("notificacao"))
        m_oItem = dados[u"oItem"];
    // A pick belongs to the one round trip to the pick screen: this build takes the field that asked and the
    // record picked, or drops them, so neither waits in the data object for a later pick.
    Value proprios = data();
    if (proprios.isRecord()) {
        m_campoSelecao = proprios[u"campoSelecao"];
        m_selecionado = proprios[u"selecionado"];
        proprios.remove(u"campoSelecao");
        proprios.remove(u"selecionado");
    }
    // Set before the build because restoring a search may show the results at once, and
    // mostraResultados hides this bar again.
    m_boxBotoes->setVisible(currentState() != QLatin1String("browse"));
    pblMostraComponente();
}

void FormularioPopView::pblMostraComponente()
{
    if (!m_criado) {
        // A call that comes before creationComplete tries again every 200 ms. The timer is bound
        // to this object, so a destroyed screen is not called back.
        QTimer::singleShot(200, this, &FormularioPopView::pblMostraComponente);
        return;
    }
    mostraFormulario();
    m_bi->hide();
}

// Builds one header with its form below and returns the form not yet started. The caller sets the
// form's members and then calls pblVisualizar or pblFiltrar.
Custom *FormularioPopView::secao(const QString &formularioSecao, const QString &rotulo, const QString &nomeCabecalho,
                                 bool aberta)
{
    auto *grupo = new QWidget;
    grupo->setObjectName(QStringLiteral("groupname") + formularioSecao);
    auto *layout = new QVBoxLayout(grupo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);

    auto *cabecalho = new controls::Button(rotulo);
    cabecalho->setObjectName(nomeCabecalho);
    cabecalho->setFixedHeight(40);
    cabecalho->setSkinClass(aberta ? QStringLiteral("paletaInativa") : QStringLiteral("TDrsButtonLabel"));
    cabecalho->setMinIntervalClick(0);
    layout->addWidget(cabecalho);
    m_cabecalhos << cabecalho;

    auto *form = new Custom;
    form->formulario = formularioSecao;
    form->setVisible(aberta);
    m_secoes << form;
    layout->addWidget(form, 1);
    // The signals are connected before the form is handed back, so the start of its build,
    // triggered by the caller, is not missed.
    ouveMontagem(form);
    // Header and form point at each other through dynamic properties. Both are stored as QObject
    // pointers, so readers must ask for QObject* and cast from there, as tocaCabecalho does.
    form->setProperty("cabecalho", QVariant::fromValue<QObject *>(cabecalho));
    cabecalho->setProperty("secao", QVariant::fromValue<QObject *>(form));
    connect(cabecalho, &QAbstractButton::clicked, this, [this, cabecalho] { tocaCabecalho(cabecalho); });

    // Index count() - 1 is the place just before the trailing stretch: the first group goes to 0,
    // the second to 1. Only an open group gets a stretch factor.
    m_layoutCustom->insertWidget(m_layoutCustom->count() - 1, grupo, aberta ? 1 : 0);
    form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return form;
}

void FormularioPopView::mostraFormulario()
{
    // The application's definition wins over the one that came with the record. The record's
    // customform may be the whole definition or already its main part, so both shapes are
    // accepted. If neither source has one, m_customForm stays null for now and the header shows
    // the form's name.
    const Value definicao = definicaoDaAplicacao(m_formulario);
    if (definicao.isRecord() && !definicao[u"main"].isNullish())
        m_customForm = definicao[u"main"];
    else if (!m_oItem[u"customform"].isNullish())
        m_customForm = m_oItem[u"customform"][u"main"].isNullish() ? m_oItem[u"customform"]
                                                                   : m_oItem[u"customform"][u"main"];

    const QString rotulo = m_customForm[u"descricaopaleta"].toText().isEmpty()
                               ? m_formulario
                               : m_customForm[u"descricaopaleta"].toText();
    Custom *principal = secao(m_formulario, rotulo, QStringLiteral("lbl") + rotulo, true);
    principal->oItem = m_oItem[u"dadoscustom"];
    principal->bRetornaRegistro = false;
    // The main section is open from the start, so it is also the one whose conditions a search
    // reads until another header is tapped.
    m_custom = principal;
    m_vMainGroupOpened = principal;
    m_cFiltro = principal;
    m_btnActivate = m_cabecalhos.value(0);

    const QString estado = currentState();
    if (estado == QLatin1String("browse")) {
        // The record was assigned to oItem above, before the form is told to display it.
        principal->pblVisualizar();
        // The shortcut buttons of a customer record go into boxBotoesAtalho.
        const Value dadoscustom = m_oItem[u"dadoscustom"];
        if (m_formulario == QLatin1String("empresas") || m_formulario == QLatin1String("clientes")) {
            const Value integracao = dadoscustom[u"integracao"];
            if (integracao.isList() && !integracao.isEmptyList())
                emLayout(m_vIntegracao, true);
        }
        const QString chave = m_customForm[u"campochave"].toText();
        const Value vinculados = m_customForm[u"formulariosvinculados"];
        // The linked forms button needs three things: a key member named by the definition, a
        // truthy value for it in this record, and at least some text in formulariosvinculados.
        if (!chave.isEmpty() && dadoscustom[chave].truthy() && definicao::preenchido(vinculados))
            emLayout(m_hFormulario, true);
        // A customer record's shortcuts to its company, users, history and hours.
        if (QWidget *atalhos = clientes::atalho::grupo(m_formulario, m_oItem, m_boxBotoesAtalho)) {
            m_boxBotoesAtalho->layout()->addWidget(atalhos);
            emLayout(m_boxBotoesAtalho, true);
        }
    } else if (estado == QLatin1String("filtro")) {
        principal->pblFiltrar();
        // Each linked form becomes a closed section of its own, so its conditions can be filled in
        // on the same screen. Empty items in the list are skipped because they name no form.
        for (const QString &vinculado : definicao::lista(m_customForm[u"formulariosvinculados"])) {
            if (vinculado.isEmpty())
                continue;
            const Value outro = definicaoDaAplicacao(vinculado);
            const QString legenda = outro[u"main"][u"descricaopaleta"].toText().isEmpty()
                                        ? vinculado
                                        : outro[u"main"][u"descricaopaleta"].toText();
            Custom *form = secao(vinculado, legenda, vinculado, false);
            form->setObjectName(QStringLiteral("ctm") + vinculado);
            form->bSetarFoco = false;
            form->pblFiltrar();
        }
        // Runs after the loop because the saved conditions are offered to every section, and the
        // section to reopen may be a linked one.
        restauraPesquisa();
    } else if (estado == QLatin1String("selecionar")) {
        // Picking a record is a search whose results hand the tapped row back.
        principal->pblFiltrar();
        // This state has no linked sections; the conditions come from the main form alone.
        restauraPesquisa();
    }
}

// Ties the busy overlay to the form's build and hooks in the work that has to wait for its fields.
// It is called once per section, so the overlay is shared by all of them.
void FormularioPopView::ouveMontagem(Custom *form)
{
    connect(form, &Custom::isMontaEstrutura, this, [this, form] {
        m_bi->show();
        m_bi->raise();
        // A definition without a field list stops its build right after it began: nothing is left to wait for.
        QTimer::singleShot(0, this, [this, form] {
            if (form && !form->bCriado && !form->dataProvider.isList())
                m_bi->hide();
        });
        // If the definition was unknown when the section was made, it is looked up again after 600
        // ms. Only m_customForm is filled, which locFormularios needs for the key member; the
        // header keeps the text it was given.
        QTimer::singleShot(600, this, [this] {
            if (m_customForm.isNullish()) {
                const Value definicao = definicaoDaAplicacao(m_formulario);
                if (!definicao[u"main"].isNullish())
                    m_customForm = definicao[u"main"];
            }
        });
    });
    connect(form, &Custom::isMounted, this, [this, form] {
        // The overlay is hidden on the next turn of the event loop, after the slots now running
        // have finished.
        QTimer::singleShot(0, this, [this] { m_bi->hide(); });
        // The fields are searched for only at this point because the form creates them during its
        // build.
        notaCamposDeSelecao(form);
    });
    connect(form, &Custom::isDoneFiltroRegistro, this, [this, form] { aplicaSelecao(form); });
}

// Works as an accordion with at most one section open. Tapping a closed header opens its form and
// closes the others; tapping the open one closes it and leaves none open.
void FormularioPopView::tocaCabecalho(QAbstractButton *cabecalho)
{
    auto *form = qobject_cast<Custom *>(cabecalho->property("secao").value<QObject *>());
    if (!form)
        return;
    // isHidden looks at the form's own flag, not at its ancestors. isVisible would report an open
    // section as closed while the screen is not shown yet, which is the case when a search is
    // restored during the build.
    const bool abrir = form->isHidden();
    for (const QPointer<QAbstractButton> &outro : std::as_const(m_cabecalhos)) {
        auto *secaoOutra = outro ? qobject_cast<Custom *>(outro->property("secao").value<QObject *>()) : nullptr;
        if (!secaoOutra)
            continue;
        const bool esta = outro == cabecalho && abrir;
        secaoOutra->setVisible(esta);
        if (auto *botao = qobject_cast<controls::Button *>(outro.data()))
            botao->setSkinClass(esta ? QStringLiteral("paletaInativa") : QStringLiteral("TDrsButtonLabel"));
    }
    // The open section fills the column; with none open the headers stand at the top.
    for (int i = 0; i < m_layoutCustom->count() - 1; ++i) {
        QWidget *grupo = m_layoutCustom->itemAt(i)->widget();
        // With three groups, opening the second gives stretches 0, 1, 0 and 0 for the trailing
        // item. Closing it again gives 0, 0, 0 and 1.
        m_layoutCustom->setStretch(i, grupo && grupo->isAncestorOf(form) && abrir ? 1 : 0);
    }
    m_layoutCustom->setStretch(m_layoutCustom->count() - 1, abrir ? 0 : 1);
    // Set even when the tap closed the section, so a search still reads the conditions of the
    // header tapped last.
    m_cFiltro = form;
    m_btnActivate = cabecalho;
    if (form != m_vMainGroupOpened)
        m_vGroupOpened = form;
}

void FormularioPopView::locPesquisar()
{
    if (!modoPesquisa(currentState()) || !m_cFiltro) {
        m_bi->hide();
        return;
    }
    // Only the section in m_cFiltro is read; conditions typed in other sections do not join this
    // search. An empty list leaves the form on screen.
    const Value filtro = m_cFiltro->locArrayFiltro(true);
    if (filtro.isList() && !filtro.isEmptyList()) {
        // Kept because guardaPesquisa saves this list, not the form's fields, once results are
        // showing.
        m_filtro = filtro;
        mostraResultados(filtro);
    }
    m_bi->hide();
}

void FormularioPopView::mostraResultados(const Value &filtro)
{
    // The results take the place of the form and its buttons for the rest of the screen's life; a second search
    // cannot come from a hidden form, but a restored one replaces what stands.
    delete m_modulo;
    auto *modulo = new Modulo;
    modulo->setObjectName(QStringLiteral("modulo"));
    // The form name and the filter are set before the module is put into a visible layout.
    modulo->formulario = m_formulario;
    modulo->aFiltro = filtro;
    if (currentState() == QLatin1String("selecionar")) {
        // In the pick state a chosen row comes back through the selecionar signal to
        // locSelecionado; in a plain search that signal is left unconnected.
        modulo->metodo = QStringLiteral("selecionar");
        connect(modulo, &Modulo::selecionar, this, &FormularioPopView::locSelecionado);
    }
    m_modulo = modulo;
    m_vExterno->hide();
    m_boxBotoes->hide();
    m_boxBotoes->setFixedHeight(0);
    // The module was created without a parent; adding it here makes groupModulo its owner.
    m_groupModulo->layout()->addWidget(modulo);
    m_groupModulo->show();
}

void FormularioPopView::hideEvent(QHideEvent *event)
{
    // Taken off the screen by the navigator: this instance is about to go.
    if (isRetired())
        guardaPesquisa();
    platform::View::hideEvent(event);
}

void FormularioPopView::guardaPesquisa()
{
    Value dados = data();
    // Only the search states have something to save, and a data object that is not a record has no
    // members to hold it.
    if (!dados.isRecord() || !modoPesquisa(currentState()))
        return;
    const bool resultados = !m_modulo.isNull();
    Value filtro = m_filtro;
    // While the form still stands, its conditions are read afresh, so entries not yet searched are
    // saved too. A form whose build has not finished is not asked, and the last filter used is
    // kept instead.
    if (!resultados && m_cFiltro && m_cFiltro->bCriado)
        filtro = m_cFiltro->locArrayFiltro(true);
    dados.set(QStringLiteral("filtroGuardado"), filtro.isList() ? filtro : Value::list());
    dados.set(QStringLiteral("mostrouResultados"), resultados);
    // The section is saved by its form name because the widgets do not outlive this instance.
    dados.set(QStringLiteral("secaoFiltro"), m_cFiltro ? m_cFiltro->formulario : m_formulario);
}

void FormularioPopView::restauraPesquisa()
{
    const Value dados = data();
    const Value guardado = dados[u"filtroGuardado"];
    // With no saved conditions nothing else is restored either, not even which section was open.
    if (!guardado.isList() || guardado.isEmptyList())
        return;
    // Each form takes back its own conditions from the list.
    for (const QPointer<Custom> &form : std::as_const(m_secoes)) {
        if (form)
            form->pblRestaurarPesquisa(guardado);
    }
    const QString secaoFiltro = dados[u"secaoFiltro"].toText();
    for (const QPointer<QAbstractButton> &cabecalho : std::as_const(m_cabecalhos)) {
        auto *form = cabecalho ? qobject_cast<Custom *>(cabecalho->property("secao").value<QObject *>()) : nullptr;
        // The main section is left out because it is already open, and tapping its header would
        // close it.
        if (form && form != m_vMainGroupOpened && form->formulario == secaoFiltro) {
            tocaCabecalho(cabecalho);
            break;
        }
    }
    if (definicao::flag(dados[u"mostrouResultados"])) {
        m_filtro = guardado;
        // The results are rebuilt from the saved list directly, without going through
        // locPesquisar, so they do not depend on the forms having finished their build.
        mostraResultados(guardado);
    }
}

void FormularioPopView::notaCamposDeSelecao(Custom *secao)
{
    // The company field opens the pick screen itself; the screen notes which field asked before it goes.
    for (clientes::Component *empresa : secao->findChildren<clientes::Component *>()) {
        // The mark left on the field keeps a second isMounted from connecting the same button
        // twice.
        if (empresa->property("notaSelecao").toBool())
            continue;
        empresa->setProperty("notaSelecao", true);
        // Guarded pointers let the handler notice that the form or the field was destroyed after
        // the connection was made.
        const QPointer<Custom> form = secao;
        const QPointer<clientes::Component> campo = empresa;
        // Qt emits pressed before clicked, so the note is in the data object before a click
        // handler can change the screen.
        connect(empresa->btnBuscar(), &QAbstractButton::pressed, this, [this, form, campo] {
            Value dados = data();
            if (!dados.isRecord() || !form || !campo)
                return;
            // The field is noted by form and object name, not by pointer, because the screen is
            // rebuilt before the pick is applied; aplicaSelecao finds it again through getCampoUI.
            dados.set(QStringLiteral("campoSelecao"), Value::record({{QStringLiteral("formulario"), form->formulario},
                                                                     {QStringLiteral("campo"), campo->objectName()}}));
        });
    }
}

void FormularioPopView::aplicaSelecao(Custom *secao)
{
    const Value selecionado = m_selecionado;
    const Value pedido = m_campoSelecao;
    // Every section calls this when it is done, but only the one whose form asked may use the
    // pick. The others leave it in place for that section.
    if (!selecionado.isRecord() || !pedido.isRecord() || pedido[u"formulario"].toText() != secao->formulario)
        return;
    // Cleared before use, so a repeated signal does not put the picked company back over a later
    // change.
    m_selecionado = Value();
    m_campoSelecao = Value();
    // The company field asks for a company: a record picked from another form is not one.
    if (selecionado[u"formulario"].toText() != QLatin1String("empresas"))
        return;
    if (auto *empresa = qobject_cast<clientes::Component *>(secao->getCampoUI(pedido[u"campo"].toText())))
        empresa->setFromItem(selecionado[u"registro"]);
}

void FormularioPopView::locSelecionado(const Value &registro)
{
    platform::ViewNavigator *nav = navigator();
    // A pick counts only while this screen is on top and another lies beneath it, so a second
    // signal after the pop changes nothing.
    if (!nav || nav->activeView() != this || nav->length() < 2)
        return;
    // The screen that asked is built anew from its data object when this one goes back.
    Value quemPediu = nav->dataAt(nav->length() - 2);
    if (quemPediu.isRecord())
        quemPediu.set(QStringLiteral("selecionado"), Value::record({{QStringLiteral("formulario"), m_formulario},
                                                                    {QStringLiteral("registro"), registro}}));
    // Comes last because the screen below takes the pick from its data object when it is built
    // again. If that object is not a record, the screen goes back without handing anything over.
    nav->popView();
}

void FormularioPopView::locIntegracao()
{
    const Value integracao = m_oItem[u"dadoscustom"][u"integracao"];
    // Repeats the test made when the button was shown, so an empty list never opens the
    // integration screen.
    if (!integracao.isList() || integracao.isEmptyList())
        return;
    if (platform::ViewNavigator *nav = navigator())
        static_cast<void>(nav->pushView(QStringLiteral("IntegracaoView"), Value::record({{QStringLiteral("dataProvider"), integracao}})));
}

void FormularioPopView::locFormularios()
{
    const Value dadoscustom = m_oItem[u"dadoscustom"];
    const Value quantos = dadoscustom[u"drsqtdeformularios"];
    QString rotulo = language::lg(8404);
    // The count is added only when positive: 3 linked records append " (3)", while zero or a
    // missing count leaves the plain label.
    if (quantos.toNumber() > 0)
        rotulo += QStringLiteral(" (") + quantos.toText() + QStringLiteral(")");
    // The reference code is the record's value for the definition's campochave, the same member
    // whose truthy value made the button visible. The result of pushView is deliberately
    // discarded.
    if (platform::ViewNavigator *nav = navigator())
        static_cast<void>(nav->pushView(QStringLiteral("FormulariosView"),
                      Value::record({{QStringLiteral("formulario"), m_formulario},
                                     {QStringLiteral("formularioLabel"), rotulo},
                                     {QStringLiteral("currentState"), QStringLiteral("paletaParaPopup")},
                                     {QStringLiteral("oCodigoReferencia"), dadoscustom[m_customForm[u"campochave"].toText()]},
                                     {QStringLiteral("iQtdeFormularios"), quantos}})));
}

} // namespace comum::formularios
