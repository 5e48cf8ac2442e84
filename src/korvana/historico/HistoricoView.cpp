#include "korvana/historico/HistoricoView.h"

#include "comum/AMF.h"
#include "comum/ArrayUtil.h"
#include "comum/formularios/Custom.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "comum/horas/Hora.h"
#include "korvana/tarefas/TelaTarefas.h"
#include "platform/shell/ViewNavigator.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korvana::historico {

using comum::formularios::Custom;
using platform::Value;

namespace {

// A form record's field values; absent for a record without them (or marked empty).
Value dadosDe(const Value &registro)
{
    const Value dados = registro[u"dadoscustom"];
    if (!dados.isRecord() || dados[u"vazio"].truthy())
        return {};
    return dados;
}

constexpr int AlturaRegistro = 420;

void preparaSecao(QWidget *secao)
{
    auto *layout = new QVBoxLayout(secao);
    layout->setContentsMargins(0, 0, 0, 0);
    secao->hide();
}

} // namespace

HistoricoView::HistoricoView(QWidget *parent)
    : View(parent)
    , m_titulo(tarefas::tela::rotulo(QString(), this, 16, true))
    , m_layout(new QVBoxLayout(this))
    , btnUsuario(botao("btnUsuario", QStringLiteral("Usuário")))
    , btnCliente(botao("btnCliente", QStringLiteral("Cliente")))
    , btnUsuariosCliente(botao("btnUsuariosCliente", comum::language::lg(1668)))
    , btnHelpDesk(botao("btnHelpDesk", QStringLiteral("Help Desk")))
    , btnSolicitacao(botao("btnSolicitacao", QStringLiteral("Solicitações")))
    , btnTelefonico(botao("btnTelefonico", QStringLiteral("Ligações")))
    , btnTarefa(botao("btnTarefa", QStringLiteral("Tarefas")))
    , btnEventos(botao("btnEventos", QStringLiteral("Eventos")))
    , btnHoras(botao("btnHoras", comum::language::lg(90)))
    , btnFormularios(botao("btnFormularios", comum::language::lg(8404)))
    , m_vUsuario(new QWidget(this))
    , m_vCliente(new QWidget(this))
    , m_vModulo(new QWidget(this))
{
    tarefas::tela::fundoBranco(this);
    setTitle(QStringLiteral("Histórico"));
    m_titulo->setObjectName(QStringLiteral("lblCliente"));
    m_titulo->setContentsMargins(8, 8, 8, 8);
    m_vUsuario->setObjectName(QStringLiteral("vUsuario"));
    m_vCliente->setObjectName(QStringLiteral("vCliente"));
    m_vModulo->setObjectName(QStringLiteral("vModulo"));
    for (QWidget *secao : {m_vUsuario, m_vCliente, m_vModulo})
        preparaSecao(secao);

    m_layout->setContentsMargins(5, 5, 5, 5);
    m_layout->setSpacing(1);
    m_layout->addWidget(m_titulo);
    for (QWidget *w : std::initializer_list<QWidget *>{btnUsuario, m_vUsuario, btnCliente, m_vCliente,
                                                       btnUsuariosCliente, btnHelpDesk, btnSolicitacao, btnTelefonico,
                                                       btnTarefa, btnEventos, btnHoras, m_vModulo, btnFormularios})
        m_layout->addWidget(w);
    m_layout->addStretch(1);
    btnUsuariosCliente->hide();
    // The section buttons answer every tap: each one opens or closes.
    for (controls::Button *secao : {btnUsuario, btnCliente, btnHoras})
        secao->setMinIntervalClick(0);

    connect(btnUsuario, &QAbstractButton::clicked, this,
            [this] { alternaSecao(m_vUsuario, m_customUsuario, QStringLiteral("clientes"), m_registroUsuario); });
    connect(btnCliente, &QAbstractButton::clicked, this,
            [this] { alternaSecao(m_vCliente, m_customCliente, QStringLiteral("empresas"), m_registroCliente); });
    connect(btnHoras, &QAbstractButton::clicked, this, &HistoricoView::alternaHoras);
    connect(btnFormularios, &QAbstractButton::clicked, this, &HistoricoView::abreFormularios);
    connect(btnUsuariosCliente, &QAbstractButton::clicked, this, [this] {
        empurra(QStringLiteral("historico.Usuarios"), Value::record({{QStringLiteral("oItem"), consulta(itemEmpresa())}}));
    });
    // The ticket and call lists of a customer user are the user's own; every other list is the company's.
    const auto doCliente = [this] { return consulta(tipoBusca == 1 ? oItem : itemEmpresa()); };
    connect(btnHelpDesk, &QAbstractButton::clicked, this, [this, doCliente] {
        empurra(QStringLiteral("helpdesk.Historico"), Value::record({{QStringLiteral("oItem"), doCliente()}}));
    });
    connect(btnTelefonico, &QAbstractButton::clicked, this, [this, doCliente] {
        empurra(QStringLiteral("telefonico.Historico"), Value::record({{QStringLiteral("oItem"), doCliente()}}));
    });
    connect(btnSolicitacao, &QAbstractButton::clicked, this, [this] {
        empurra(QStringLiteral("solicitacao.Historico"), Value::record({{QStringLiteral("oItem"), consulta(itemEmpresa())}}));
    });
    connect(btnTarefa, &QAbstractButton::clicked, this, [this] {
        empurra(QStringLiteral("tarefas.Modulo"),
                Value::record({{QStringLiteral("fromHistorico"), true},
                               {QStringLiteral("extrasThumbs"), QStringLiteral("somenteClientes")},
                               {QStringLiteral("relativoCodEmpresa"), iCodEmpresa},
                               {QStringLiteral("relativoNomeEmpresa"), sNomeEmpresa},
                               {QStringLiteral("oItem"), consulta(itemEmpresa())}}));
    });
    connect(btnEventos, &QAbstractButton::clicked, this, [this] {
        Value empresa = itemEmpresa();
        if (tipoBusca == 1)
            empresa.set(QStringLiteral("codusuario"), iCodUsuario);
        empurra(QStringLiteral("eventos.Historico"), Value::record({{QStringLiteral("oItem"), consulta(empresa)}}));
    });
}

HistoricoView::~HistoricoView() = default;

controls::Button *HistoricoView::botao(const char *nome, const QString &texto)
{
    controls::Button *b = tarefas::tela::botao(texto, nome, "TDrsButtonLabel", this);
    // Nothing opens before the customer's records have come.
    b->setEnabled(false);
    return b;
}

Value HistoricoView::itemEmpresa() const
{
    return Value::record({{QStringLiteral("codempresa"), iCodEmpresa}, {QStringLiteral("nomeempresa"), sNomeEmpresa}});
}

Value HistoricoView::consulta(const Value &parametros) const
{
    return Value::record({{QStringLiteral("tipoBusca"), tipoBusca}, {QStringLiteral("parametros"), parametros}});
}

void HistoricoView::creationComplete()
{
    const Value entrada = data();
    tipoBusca = entrada[u"tipoBusca"].toInt();
    oItem = entrada[u"oItem"];
    const Value nome = oItem[u"nomecompleto"];
    m_titulo->setText(nome.isNullish() ? QString() : nome.toText());
    pblBuscaHistoricoCliente(tipoBusca);
}

void HistoricoView::pblBuscaHistoricoCliente(qint64 tipo)
{
    if (tipo == 1) {
        const Value formularios = Value::list(
            {Value::record({{QStringLiteral("formulario"), QStringLiteral("clientes")},
                            {QStringLiteral("valorchave"), oItem[u"codcliente"]}}),
             Value::record({{QStringLiteral("formulario"), QStringLiteral("empresas")},
                            {QStringLiteral("valorchave"), oItem[u"codempresa"]}})});
        comum::AMF::send(
            this, QStringLiteral("formularios"), QStringLiteral("getResultadosVariosFormularios"),
            [this](const Value &resposta) { recebeUsuario(resposta); },
            Value::record({{QStringLiteral("oItem"), oItem}, {QStringLiteral("formularios"), formularios}}));
    } else if (tipo == 5) {
        comum::AMF::send(this, QStringLiteral("formularios"), QStringLiteral("getResultados"),
                         [this](const Value &resposta) { recebeEmpresa(resposta); },
                         Value::record({{QStringLiteral("formulario"), QStringLiteral("empresas")},
                                        {QStringLiteral("valorchave"), oItem[u"dadoscustom"][u"codempresa"]}}));
    }
}

void HistoricoView::recebeUsuario(const Value &resposta)
{
    const Value entradas = resposta.isList() || resposta.isRecord() ? comum::ArrayUtil::toArray(resposta) : Value::list();
    for (const Value &entrada : entradas.items()) {
        const QString formulario = entrada[u"formulario"].toText();
        const Value dados = dadosDe(entrada[u"result"]);
        if (dados.isNullish())
            continue;
        if (formulario == QLatin1String("clientes")) {
            sNomeEmpresa = dados[u"nomeempresa"].isNullish() ? QString() : dados[u"nomeempresa"].toText();
            iCodEmpresa = dados[u"codempresa"].toInt();
            iCodUsuario = dados[u"codcliente"].toInt();
            sNomeCompleto = dados[u"nomecompleto"].isNullish() ? QString() : dados[u"nomecompleto"].toText();
            m_registroUsuario = dados;
            btnUsuario->setEnabled(true);
        } else if (formulario == QLatin1String("empresas")) {
            m_registroCliente = dados;
            btnCliente->setEnabled(true);
        }
    }
    btnUsuariosCliente->hide();
    btnHelpDesk->setEnabled(true);
    btnTelefonico->setEnabled(true);
    btnFormularios->setEnabled(true);
    habilitaPorEmpresa();
}

void HistoricoView::recebeEmpresa(const Value &resposta)
{
    const Value dados = dadosDe(resposta);
    if (dados.isNullish())
        return;
    sNomeEmpresa = dados[u"nomeempresa"].isNullish() ? QString() : dados[u"nomeempresa"].toText();
    iCodEmpresa = dados[u"codempresa"].toInt();
    m_registroCliente = dados;
    btnUsuario->hide();
    btnUsuariosCliente->show();
    btnUsuariosCliente->setEnabled(true);
    btnHelpDesk->setEnabled(true);
    btnTelefonico->setEnabled(true);
    btnFormularios->setEnabled(true);
    habilitaPorEmpresa();
}

void HistoricoView::habilitaPorEmpresa()
{
    // The system's unnamed company (code 0) has no requests, tasks, events or hours of its own.
    const bool empresa = iCodEmpresa > 0;
    for (controls::Button *b : {btnSolicitacao, btnTarefa, btnEventos, btnHoras})
        b->setEnabled(empresa);
}

void HistoricoView::alternaSecao(QWidget *secao, Custom *&custom, const QString &formulario, const Value &registro)
{
    const bool abrir = secao->isHidden();
    // The form is built at the section's first opening, on the record the reply brought, and kept from then on.
    if (abrir && !custom) {
        custom = new Custom(secao);
        custom->formulario = formulario;
        custom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        // The user's record shows without the engine's busy indicator.
        custom->doWaitParam = secao != m_vUsuario;
        custom->oItem = registro;
        custom->pblVisualizar();
        secao->layout()->addWidget(custom);
    }
    // An open record is given room to be read; its form scrolls within it, and the hub scrolls past it.
    secao->setMinimumHeight(abrir ? AlturaRegistro : 0);
    secao->setVisible(abrir);
    m_layout->setStretchFactor(secao, abrir ? 1 : 0);
}

void HistoricoView::alternaHoras()
{
    if (moduloOpened) {
        m_vModulo->hide();
        if (m_listaHoras) {
            m_vModulo->layout()->removeWidget(m_listaHoras);
            m_listaHoras->deleteLater();
        }
        m_listaHoras = nullptr;
        moduloOpened = false;
        m_layout->setStretchFactor(m_vModulo, 0);
        return;
    }
    // Each opening lists the company's hours afresh.
    const Value filtro = Value::list({Custom::getCampoObject(QStringLiteral("tempo"), QStringLiteral("drscodempresa"),
                                                             comum::formularios::tipos::CP_INTEGERNUMBERINPUT, iCodEmpresa)});
    m_listaHoras = comum::horas::Hora::lista(filtro, m_vModulo);
    m_vModulo->layout()->addWidget(m_listaHoras);
    m_vModulo->show();
    m_layout->setStretchFactor(m_vModulo, 1);
    moduloOpened = true;
}

void HistoricoView::empurra(const QString &tela, const Value &dados)
{
    if (platform::ViewNavigator *nav = navigator())
        static_cast<void>(nav->pushView(tela, dados));
}

void HistoricoView::abreFormularios()
{
    const bool usuario = tipoBusca == 1;
    Value entrada = Value::record({{QStringLiteral("bFormularioHistorico"), true},
                                   {QStringLiteral("formularioLabel"), comum::language::lg(8404)},
                                   {QStringLiteral("formulario"), usuario ? QStringLiteral("clientes") : QStringLiteral("empresas")}});
    const Value registro = usuario ? m_registroUsuario : m_registroCliente;
    // Before the record has come no count is known.
    if (registro.isRecord())
        entrada.set(QStringLiteral("iQtdeFormularios"), registro[u"drsqtdeformularios"]);
    entrada.set(QStringLiteral("oCodigoReferencia"), usuario ? iCodUsuario : iCodEmpresa);
    empurra(QStringLiteral("FormulariosView"), entrada);
}

} // namespace korvana::historico
