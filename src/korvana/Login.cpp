#include "korvana/Login.h"

#include "comum/AMF.h"
#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "icons/Icon.h"
#include "icons/IconCatalogue.h"
#include "korvana/CacheFotosColaboradores.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/RespostaLogin.h"
#include "korvana/comunicador/Chat.h"
#include "platform/device/CredentialStore.h"
#include "platform/shell/BusyOverlay.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/Digest.h"
#include "platform/wire/GatewayJob.h"

#include <QLineEdit>
#include <QPalette>
#include <QVBoxLayout>

namespace korvana {

using platform::Value;

namespace {

// The credential-store entry of the saved password is also the login-store key an older client kept it under.
const QString &ChaveSenha = KorvanaMobile::CHAVE_SENHA;
const QString &EmpresaCentral = KorvanaMobile::EMPRESA_CENTRAL;

constexpr int TextoSemConta = 10083;
constexpr int TextoPecaAcesso = 10084;
constexpr int TextoSenhaInvalida = 10085;
constexpr int TextoErroDados = 10110;

constexpr int LarguraFormularioTelefone = 280;
constexpr int LarguraFormularioTablet = 400;
constexpr int AlturaCampo = 40;
constexpr int Margem = 20;

KorvanaMobile *app()
{
    return KorvanaMobile::instance();
}

QLineEdit *campo(const QString &nome, const QString &dica, QWidget *parent)
{
    auto *edt = new QLineEdit(parent);
    edt->setObjectName(nome);
    edt->setPlaceholderText(dica);
    edt->setFixedHeight(AlturaCampo);
    edt->setFont(platform::Fonts::font(15));
    edt->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: #333333; border: 1px solid #BDC3C7;"
                                      " border-radius: 4px; padding: 0 10px; }"
                                      "QLineEdit:focus { border-color: #2980B9; }"));
    return edt;
}

} // namespace

Login::Login(QWidget *parent)
    : View(parent)
{
    setActionBarVisible(false);
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, QColor(0xF4, 0xF6, 0xF7));
    setPalette(fundo);

    // In a view area shorter than the form (a soft keyboard takes half the screen), the navigator scrolls the view.
    vExterno = new QWidget(this);
    vExterno->setObjectName(QStringLiteral("vExterno"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(vExterno);

    auto *coluna = new QVBoxLayout(vExterno);
    coluna->setContentsMargins(Margem, Margem, Margem, Margem);
    coluna->setSpacing(0);
    coluna->addStretch(2);
    logo = new icons::Icon(QStringLiteral("logo_korvana"), vExterno);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setFixedSize(icons::IconCatalogue::logoSize(false));
    coluna->addWidget(logo, 0, Qt::AlignHCenter);
    coluna->addSpacing(36);

    vGroupExterno = new QWidget(vExterno);
    vGroupExterno->setObjectName(QStringLiteral("vGroupExterno"));
    vGroupExterno->setFixedWidth(LarguraFormularioTelefone);
    auto *formulario = new QVBoxLayout(vGroupExterno);
    formulario->setContentsMargins(0, 0, 0, 0);
    formulario->setSpacing(12);
    edtEmail = campo(QStringLiteral("edtEmail"), QStringLiteral("E-mail"), vGroupExterno);
    edtEmail->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    edtSenha = campo(QStringLiteral("edtSenha"), QStringLiteral("Senha"), vGroupExterno);
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase
                                  | Qt::ImhNoPredictiveText);
    edtSigla = campo(QStringLiteral("edtSigla"), QStringLiteral("Sigla da empresa"), vGroupExterno);
    edtSigla->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    btnEntrar = new controls::Button(QStringLiteral("Entrar"), vGroupExterno);
    btnEntrar->setObjectName(QStringLiteral("btnEntrar"));
    btnEntrar->setStyle(QStringLiteral("skinClass"), QStringLiteral("TDrsButton"));
    btnEntrar->setHeight(AlturaCampo + 4);
    formulario->addWidget(edtEmail);
    formulario->addWidget(edtSenha);
    formulario->addWidget(edtSigla);
    formulario->addSpacing(6);
    formulario->addWidget(btnEntrar);
    coluna->addWidget(vGroupExterno, 0, Qt::AlignHCenter);

    bi = new platform::BusyOverlay(vExterno);
    bi->setObjectName(QStringLiteral("bi"));
    bi->setFixedSize(64, 64);
    coluna->addWidget(bi, 0, Qt::AlignHCenter);
    coluna->addStretch(3);

    connect(edtEmail, &QLineEdit::returnPressed, edtSenha, qOverload<>(&QWidget::setFocus));
    connect(edtSenha, &QLineEdit::returnPressed, edtSigla, qOverload<>(&QWidget::setFocus));
    connect(edtSigla, &QLineEdit::returnPressed, this, &Login::locEntrar);
    connect(btnEntrar, &QAbstractButton::clicked, this, &Login::locEntrar);
}

void Login::creationComplete()
{
    KorvanaMobile *aplicacao = app();
    m_tablet = aplicacao && aplicacao->isTablet;
    locDimensiona(window()->width());
    if (!aplicacao || !aplicacao->myShared)
        return;

    comum::SharedObject &loginStore = *aplicacao->myShared;
    edtEmail->setText(loginStore.getValorCampo(QStringLiteral("emailLogin")).toText());
    edtSigla->setText(loginStore.getValorCampo(QStringLiteral("sigla")).toText());
    const bool automatico = loginStore.getValorCampo(QStringLiteral("autoLogin")) == Value(true);
    if (automatico) {
        // The form stays hidden from the start: the sign-in follows as soon as the password is read.
        vGroupExterno->hide();
        bi->show();
    }
    locLeSenha(automatico);
}

void Login::resizeEvent(QResizeEvent *event)
{
    View::resizeEvent(event);
    locDimensiona(width());
}

void Login::locDimensiona(int largura)
{
    // A desktop screen counts as a tablet while the window may be phone-sized: the sizes give way to the window's
    // width rather than push it wider, and the logo keeps its ratio.
    const int disponivel = qMax(0, largura - 2 * Margem);
    const QSize nominal = icons::IconCatalogue::logoSize(m_tablet);
    const QSize tamanhoLogo
        = nominal.width() <= disponivel ? nominal : QSize(disponivel, disponivel * nominal.height() / nominal.width());
    const int larguraFormulario = qMin(m_tablet ? LarguraFormularioTablet : LarguraFormularioTelefone, disponivel);
    // Only on a change: each new fixed size makes the window lay itself out again.
    if (logo->minimumSize() != tamanhoLogo || logo->maximumSize() != tamanhoLogo)
        logo->setFixedSize(tamanhoLogo);
    if (vGroupExterno->minimumWidth() != larguraFormulario || vGroupExterno->maximumWidth() != larguraFormulario)
        vGroupExterno->setFixedWidth(larguraFormulario);
}

void Login::locLeSenha(bool automatico)
{
    platform::CredentialStore &credenciais = platform::CredentialStore::instance();
    const QString senhaClara = app()->myShared->getValorCampo(ChaveSenha).toText();
    if (senhaClara.isEmpty()) {
        credenciais.read(ChaveSenha, this, [this, automatico](const platform::Result<QString> &senha) {
            locSenhaLida(senha, automatico);
        });
        return;
    }
    // A password an older client kept in the clear: out of the login store at once, before the credential store
    // answers (it may wait on the user for a long time), and into the credential store; when that one refuses it,
    // the next successful sign-in saves it there again.
    app()->myShared->setValorCampo(ChaveSenha, QString(""));
    credenciais.write(ChaveSenha, senhaClara, this, [this, senhaClara, automatico](const platform::Status &) {
        locSenhaLida(senhaClara, automatico);
    });
}

void Login::locSenhaLida(const platform::Result<QString> &senha, bool automatico)
{
    // What the user typed meanwhile stays.
    if (senha && edtSenha->text().isEmpty())
        edtSenha->setText(senha.value());
    if (!automatico)
        return;
    if (!senha) {
        // Without the saved password an automatic sign-in could only be refused: the user signs in instead.
        locEspera();
        return;
    }
    bi->show();
    pblLoginSistema(locRequisicao());
}

Value Login::locRequisicao() const
{
    return Value::record({{QStringLiteral("email"), edtEmail->text()},
                          {QStringLiteral("senha"), platform::Digest::md5Hex(edtSenha->text())}});
}

void Login::locEntrar()
{
    pblLoginSistema(locRequisicao());
}

void Login::pblLoginSistema(Value requisicao)
{
    if (m_logando)
        return;
    KorvanaMobile *aplicacao = app();
    if (!aplicacao || !requisicao.isRecord())
        return;
    m_logando = true;
    bi->show();

    requisicao.set(QStringLiteral("autologin"), false);
    requisicao.set(QStringLiteral("sigla"), edtSigla->text());
    m_requisicao = requisicao;

    aplicacao->glbEmpresaLogada = EmpresaCentral;
    aplicacao->strCaminhoGateway = KorvanaMobile::caminhoGatewayPadrao();
    m_rede = platform::GatewayJob::sharedNetwork();
    comum::AMF::send(this, QStringLiteral("login"), QStringLiteral("getDominio"),
                     [this](const Value &data) { lisGetDominio(data); }, m_requisicao,
                     {.getError = [this](const Value &) { locEspera(); }, .rede = m_rede});
}

QString Login::pblGetGateway(const QString &dominio)
{
    return RespostaLogin::gatewayDoDominio(dominio);
}

void Login::lisGetDominio(const Value &data)
{
    KorvanaMobile *aplicacao = app();
    const Value dominio = data[u"dominio"];
    const QString gateway = dominio.isText() ? pblGetGateway(dominio.textValue()) : QString();
    if (gateway.isEmpty()) {
        // Nowhere safe to send the password: a failed call, as far as the user can tell.
        comum::MessageDlg::erro(comum::language::lg(TextoErroDados));
        m_rede.reset();
        locEspera();
        return;
    }
    aplicacao->strCaminhoGateway = gateway;

    const QString digitada = edtSigla->text();
    aplicacao->glbEmpresaLogada = RespostaLogin::semBrancos(
        digitada.isEmpty() ? aplicacao->myShared->getValorCampo(QStringLiteral("sigla")).toText() : digitada);

    // The last round trip: the manager goes with it.
    comum::AMF::send(this, QStringLiteral("login"), QStringLiteral("getLogin"),
                     [this](const Value &resposta) { lisGetLogin(resposta); }, m_requisicao,
                     {.getError = [this](const Value &) { locEspera(); }, .rede = std::exchange(m_rede, {})});
}

void Login::lisGetLogin(const Value &data)
{
    if (RespostaLogin::semConta(data)) {
        locRecusa(comum::language::lg(TextoSemConta) + comum::language::lg(TextoPecaAcesso));
        return;
    }
    if (RespostaLogin::senhaInvalida(data)) {
        edtSenha->clear();
        locRecusa(comum::language::lg(TextoSenhaInvalida));
        return;
    }
    if (!RespostaLogin::ehEntrada(data)) {
        // Not a sign-in: nothing is stored and nobody is signed in, and the user may try again.
        comum::MessageDlg::erro(comum::language::lg(TextoErroDados));
        locEspera();
        return;
    }

    KorvanaMobile *aplicacao = app();
    aplicacao->iniciaEntrada();
    locAplicaSessao(data);
    locGravaLogin();
    aplicacao->pblIniciaPerfil(aplicacao->CodUsuarioLogado, true, data[u"perfil"]);
    // Push registration brings up the next view; this one stays below it with its busy indicator.
    aplicacao->pblPushRegister();
    m_logando = false;
    aplicacao->cacheFotos->pblBaixaFotos(aplicacao->aUserLogged[u"colaboradores"], aplicacao->strCaminhoFotosPequenas);
    // Last: the chat transport copies the session and the profile installed above when it is made.
    comunicador::Chat::criaTransporteDaSessao();
}

void Login::locAplicaSessao(const Value &data)
{
    KorvanaMobile &a = *app();
    const RespostaLogin::Campos campos = RespostaLogin::campos(data);
    a.CodUsuarioLogado = Value(campos.codusuario);
    a.strCaminhoFDS = campos.strCaminhoFDS;
    a.strCaminhoFotosPequenas = campos.strCaminhoFotosPequenas;
    a.strCaminhoFotosGrandes = campos.strCaminhoFotosGrandes;
    a.strChatDestination = campos.strChatDestination;
    a.chatPorta = campos.chatPorta;
    a.idioma = campos.idioma;
    a.ativo = campos.ativo;
    a.multiUnidades = campos.multiUnidades;
    a.cadastroUnidades = campos.cadastroUnidades;
    a.administradorGeral = campos.administradorGeral;
    a.timezone = Value(campos.timezone);
}

void Login::locGravaLogin()
{
    KorvanaMobile *aplicacao = app();
    comum::SharedObject &loginStore = *aplicacao->myShared;
    loginStore.setValorCampo(QStringLiteral("emailLogin"), edtEmail->text());
    // The password goes to the credential store alone. Should the store refuse it, the next start must not sign in
    // by itself with no password; the answer comes after this view is gone, so the application hears it.
    platform::CredentialStore::instance().write(ChaveSenha, edtSenha->text(), aplicacao, [](const platform::Status &s) {
        KorvanaMobile *depois = app();
        if (!s && depois && depois->myShared)
            depois->myShared->setValorCampo(QStringLiteral("autoLogin"), false);
    });
    // An empty field signed in with the stored code: that code stays stored.
    const QString sigla = edtSigla->text();
    loginStore.setValorCampo(QStringLiteral("sigla"), sigla.isEmpty() ? aplicacao->glbEmpresaLogada : sigla);
    loginStore.setValorCampo(QStringLiteral("idioma"), aplicacao->idioma);
    loginStore.setValorCampo(QStringLiteral("autoLogin"), true);
}

void Login::locRecusa(const QString &mensagem)
{
    // The sign-in stays marked as running: this view takes no other until its box gives a fresh one.
    comum::MessageDlg::erro(mensagem, [this](const Value &) {
        edtSenha->clear();
        bi->hide();
        app()->myShared->setValorCampo(QStringLiteral("autoLogin"), false);
        static_cast<void>(navigator()->pushView(QStringLiteral("Login")));
    });
    bi->hide();
    vExterno->show();
}

void Login::locEspera()
{
    m_logando = false;
    m_rede.reset();
    bi->hide();
    vExterno->show();
    vGroupExterno->show();
}

} // namespace korvana
