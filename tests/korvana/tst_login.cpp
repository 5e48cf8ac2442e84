#include "comum/AMF.h"
#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "korvana/CacheFotosColaboradores.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/Login.h"
#include "korvana/comunicador/Chat.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/Device.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/shell/BusyOverlay.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/RemotingConnection.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/TestFiles.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QCryptographicHash>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <optional>

using comum::AMF;
using korvana::KorvanaMobile;
using korvana::Login;
using korvana::comunicador::Chat;
using platform::Device;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;
using testutil::TestGateway;

namespace {

const QString Senha = QStringLiteral("Sênha-1 ü");

QString md5(const QString &texto)
{
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace

// The sign-in view against the local gateway over loopback: the two calls and what they carry, the session and the
// stores a successful sign-in leaves, rejections, automatic sign-in, recovery after failures, and the photo walk
// that runs on under the next view.
class TestLogin : public testutil::GuiTest
{
    Q_OBJECT

    QTemporaryDir fotosServidor;
    qint64 relogio = 0;

    Login *tela() { return dynamic_cast<Login *>(app().activeView()); }
    QLineEdit *campo(const char *nome) { return tela()->findChild<QLineEdit *>(nome); }
    QWidget *filho(const char *nome) { return tela()->findChild<QWidget *>(nome); }
    controls::Button *btnEntrar() { return tela()->findChild<controls::Button *>("btnEntrar"); }
    bool formularioVisivel() { return filho("vGroupExterno")->isVisibleTo(tela()); }
    bool biVisivel() { return filho("bi")->isVisibleTo(tela()); }

    void preenche(const QString &email, const QString &senha, const QString &sigla)
    {
        campo("edtEmail")->setText(email);
        campo("edtSenha")->setText(senha);
        campo("edtSigla")->setText(sigla);
    }
    // A press of the button, a few seconds after the last one so that the button's own tap guard lets it through.
    void pressiona()
    {
        relogio += 3000;
        btnEntrar()->click();
    }
    // A new sign-in view over the stack, as it is after a rejection or a logout: it reads the stores anew.
    void novaTela()
    {
        QVERIFY(app().navigator()->pushView("Login"));
        QVERIFY(tela());
    }
    void grava(const QString &chave, const Value &valor) { QVERIFY(app().myShared->setValorCampo(chave, valor)); }
    QByteArray arquivoDoLogin() { return testutil::readFile(fx->app().myShared->so->filePath()); }
    QStringList pilha() { return app().navigator()->classNames(); }

    Value resposta() const
    {
        Value r = json(R"({
            "codusuario": "51", "administradorgeral": "1", "timezone": -10800,
            "config": {"url_fds": "chat.acme.test", "chat_destination": "acme_socket",
                       "chat_porta": 5222, "ativo": 1, "multiunidades": true, "cadastrounidades": "1"},
            "perfil": {"codusuario": "51", "apelido": "Ana", "idioma": "en_US", "codgrupoacesso": 3,
                       "colaboradores": [{"codusuario": "51", "apelido": "Ana", "foto": "ana.png"},
                                         {"codusuario": "52", "apelido": "Bruno", "foto": "bruno.png"}]}
        })");
        // Addresses outside the raw text: moc would read their "//" as a comment.
        r["config"].set("url_smallphotos", gw.url("/fotos/"));
        r["config"].set("url_largephotos", "http://fotos.acme.test/g/");
        r["config"].set("url_modulos", "http://acme.test/modulos");
        return r;
    }
    void respondeLogin(const Value &data)
    {
        gw.on("login.getLogin", [data](const Value &) { return GatewayReply::success(data); });
    }
    void respondeDominio(const Value &data)
    {
        gw.on("login.getDominio", [data](const Value &) { return GatewayReply::success(data); });
    }
    Value dominioLocal() const { return Value::record({{"dominio", QStringLiteral("localhost:%1").arg(gw.port())}}); }
    void esperaMenu() { QTRY_COMPARE(pilha().value(pilha().size() - 1), QString("MenuView")); }

private slots:
    void initTestCase()
    {
        GuiTest::initTestCase();
        QVERIFY(fotosServidor.isValid());
        gw.serveFiles("/fotos/", fotosServidor.path());
    }
    void init()
    {
        relogio = 1798277561127;
        GuiTest::init();
        respondeDominio(dominioLocal());
        respondeLogin(resposta());
        Device::setClock([this] { return relogio; });
        QVERIFY(tela());
        QCoreApplication::processEvents(); // the first view's read of the credential store
    }

    // No action bar; the logo and the form at phone or tablet sizes, narrowed (the logo in its ratio) when the
    // window is not as wide; a masked password field.
    void looks_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QSize>("janela");
        QTest::addColumn<QSize>("logo");
        QTest::addColumn<int>("largura");
        QTest::newRow("phone") << false << QSize(360, 640) << QSize(165, 60) << 280;
        QTest::newRow("tablet") << true << QSize(800, 1280) << QSize(440, 160) << 400;
        QTest::newRow("tablet sizes, phone window") << true << QSize(360, 640) << QSize(320, 116) << 320;
    }
    void looks()
    {
        QFETCH(bool, tablet);
        QFETCH(QSize, janela);
        QFETCH(QSize, logo);
        QFETCH(int, largura);
        app().isTablet = tablet;
        app().resize(janela);
        novaTela();
        app().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app()));
        QCOMPARE(app().size(), janela);
        QCOMPARE(filho("logo")->size(), logo);
        QCOMPARE(filho("vGroupExterno")->width(), largura);
        QVERIFY(!tela()->actionBarVisible());
        QVERIFY(formularioVisivel());
        QVERIFY(!biVisivel());
        QCOMPARE(campo("edtSenha")->echoMode(), QLineEdit::Password);
        QCOMPARE(btnEntrar()->text(), QString("Entrar"));
    }

    // Both calls carry the one request: the typed e-mail, the MD5 of the password's UTF-8 bytes, autologin false and
    // the company code as typed; getDominio goes to the central gateway under "drs", getLogin to the company's
    // gateway under the code without blanks (the stored one when the field is empty).
    void requests_data()
    {
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<QString>("gravada"); // in the login store before the sign-in
        QTest::addColumn<QString>("empresa"); // getLogin's empresalogada
        QTest::addColumn<QString>("depois"); // "sigla" in the login store afterwards
        QTest::newRow("blanks around and inside") << " ab c\n"
                                                  << "acme"
                                                  << "abc"
                                                  << " ab c\n";
        QTest::newRow("tabs and line breaks") << "\tac\r\nme "
                                              << ""
                                              << "acme"
                                              << "\tac\r\nme ";
        QTest::newRow("empty field: the stored code") << ""
                                                      << " ac me"
                                                      << "acme"
                                                      << "acme";
    }
    void requests()
    {
        QFETCH(QString, digitada);
        QFETCH(QString, gravada);
        QFETCH(QString, empresa);
        QFETCH(QString, depois);
        grava("sigla", gravada);
        preenche("Ana@Acme.com ", Senha, digitada);
        QCOMPARE(campo("edtSigla")->text(), digitada);
        pressiona();
        esperaMenu();

        QCOMPARE(gw.requests().size(), 2);
        const testutil::GatewayRequest dominio = gw.requests().at(0);
        const testutil::GatewayRequest login = gw.requests().at(1);
        QCOMPARE(dominio.method, QString("login.getDominio"));
        QCOMPARE(dominio.path, TestGateway::centralPath());
        QCOMPARE(dominio.request["empresalogada"], Value("drs"));
        QCOMPARE(login.method, QString("login.getLogin"));
        QCOMPARE(login.path, TestGateway::developmentPath());
        QCOMPARE(login.request["empresalogada"], Value(empresa));
        for (const testutil::GatewayRequest &r : {dominio, login}) {
            QCOMPARE(r.request["email"], Value("Ana@Acme.com "));
            QCOMPARE(r.request["senha"], Value(md5(Senha)));
            QCOMPARE(r.request["sigla"], Value(digitada));
            QCOMPARE(r.request["autologin"], Value(false));
        }
        QCOMPARE(app().strCaminhoGateway,
                 QStringLiteral("http://localhost:%1/korvana/services/handlernew.php").arg(gw.port()));
        QCOMPARE(app().glbEmpresaLogada, empresa);
        QCOMPARE(app().myShared->getValorCampo("sigla"), Value(depois));
    }

    // The two round trips of a sign-in share one network manager, each call on a socket of its own.
    void roundTripsShareANetworkManager()
    {
        QSet<QNetworkAccessManager *> redes;
        int chamadas = 0;
        const auto anota = [this, &redes, &chamadas] {
            ++chamadas;
            for (const platform::RemotingConnection *conexao : app().findChildren<platform::RemotingConnection *>())
                redes.insert(conexao->network());
        };
        gw.on("login.getDominio", [this, anota](const Value &) {
            anota();
            return GatewayReply::success(dominioLocal());
        });
        gw.on("login.getLogin", [this, anota](const Value &) {
            anota();
            return GatewayReply::success(resposta());
        });
        preenche("ana@acme.com", Senha, "acme");
        pressiona();
        esperaMenu();
        QCOMPARE(chamadas, 2);
        QCOMPARE(redes.size(), 1);
        QVERIFY(*redes.begin());
        QVERIFY(gw.requests().at(0).connection != gw.requests().at(1).connection);
    }

    // What a successful reply leaves: the session, the stores (the password in the credential store only), the
    // profile in place before push registration brings up the menu.
    void successfulSignIn()
    {
        bool perfilAntesDoMenu = false;
        std::optional<bool> chatAntesDoMenu;
        connect(app().navigator(), &platform::ViewNavigator::activeViewChanged, this, [&](platform::View *view) {
            if (view && view->className() == QLatin1StringView("MenuView")) {
                perfilAntesDoMenu = app().isLogado && app().aUserLogged["apelido"] == Value("Ana");
                chatAntesDoMenu = !Chat::socket.isNull();
            }
        });
        preenche("ana@acme.com", Senha, "acme");
        pressiona();
        esperaMenu();
        QVERIFY(perfilAntesDoMenu);
        // The chat transport comes last, after push registration has brought up the menu.
        QCOMPARE(chatAntesDoMenu, std::optional<bool>(false));
        QVERIFY(Chat::socket);
        QCOMPARE(pilha(), QStringList({"Login", "MenuView"}));

        KorvanaMobile &a = app();
        QCOMPARE(a.CodUsuarioLogado, Value("51"));
        QCOMPARE(a.strCaminhoFDS, QString("chat.acme.test"));
        QCOMPARE(a.strCaminhoFotosPequenas, gw.url("/fotos/"));
        QCOMPARE(a.strCaminhoFotosGrandes, QString("http://fotos.acme.test/g/"));
        QCOMPARE(a.strChatDestination, QString("acme_socket"));
        QCOMPARE(a.chatPorta, QString("5222"));
        QCOMPARE(a.idioma, QString("en_US"));
        QCOMPARE(a.timezone, Value("-10800"));
        QVERIFY(a.ativo && a.multiUnidades && a.cadastroUnidades && a.administradorGeral);
        QVERIFY(a.aUserLogged["colaboradores"].isList());

        QCOMPARE(a.myShared->getValorCampo("emailLogin"), Value("ana@acme.com"));
        QCOMPARE(a.myShared->getValorCampo("sigla"), Value("acme"));
        QCOMPARE(a.myShared->getValorCampo("idioma"), Value("en_US"));
        QCOMPARE(a.myShared->getValorCampo("autoLogin"), Value(true));
        QTRY_COMPARE(credenciais->value("pass"), Senha);
        QCOMPARE(a.myShared->getValorCampo("pass"), Value(""));
        QVERIFY(!arquivoDoLogin().contains(Senha.toUtf8()));
        QVERIFY(!arquivoDoLogin().isEmpty());
    }

    // In a window as short as a soft keyboard leaves, the form scrolls, and the focused field is brought into view.
    void aShortWindowScrolls()
    {
        app().resize(360, 300);
        app().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app()));
        auto *rolagem = app().navigator()->findChild<QScrollArea *>("viewScroll");
        QVERIFY(rolagem);
        QTRY_VERIFY(rolagem->verticalScrollBar()->maximum() > 0);
        btnEntrar()->setFocus();
        rolagem->ensureWidgetVisible(btnEntrar());
        const QRect visivel = rolagem->viewport()->rect();
        QVERIFY(visivel.contains(QRect(btnEntrar()->mapTo(rolagem->viewport(), QPoint(0, 0)), btnEntrar()->size())));
    }

    // The envelope of the requests after a sign-in carries the user's code and the zone as text, whatever kind the
    // sign-in reply gave them as.
    void envelopeAfterASignInReply()
    {
        Value data = resposta();
        data.set("codusuario", 51);
        data.set("timezone", -10800);
        respondeLogin(data);
        pressiona();
        esperaMenu();
        gw.on("teste.eco", [](const Value &) { return GatewayReply::success(Value::record()); });
        AMF::send(&app(), "teste", "eco", {}, Value::record());
        QTRY_COMPARE(AMF::emAndamento(), 0);
        const Value pedido = gw.requestsTo("teste.eco").value(0);
        QCOMPARE(pedido["codusuario"], Value("51"));
        QCOMPARE(pedido["timezone"], Value("-10800"));
    }

    // A reply that is no rejection but no sign-in either is bad data: its box, the form back, nothing stored and
    // nobody signed in. A sign-in without a profile in its reply fetches it.
    void repliesThatAreNoSignIn_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("a number") << QByteArray("42");
        QTest::newRow("a list") << QByteArray(R"([{"codusuario":"51"}])");
        QTest::newRow("no user code") << QByteArray(R"({"perfil":{"apelido":"Ana"}})");
        QTest::newRow("empty user code") << QByteArray(R"({"codusuario":" "})");
        QTest::newRow("null user code") << QByteArray(R"({"codusuario":null})");
        QTest::newRow("a record as user code") << QByteArray(R"({"codusuario":{"x":1}})");
    }
    void repliesThatAreNoSignIn()
    {
        QFETCH(QByteArray, data);
        respondeLogin(json(data.constData()));
        preenche("ana@acme.com", Senha, "acme");
        pressiona();
        QTRY_COMPARE(testutil::caixas(tela()).size(), 1);
        QCOMPARE(testutil::caixas(tela()).first().texto, comum::language::lg(10110));
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QVERIFY(!tela()->logando());
        QVERIFY(formularioVisivel());
        QCOMPARE(pilha(), QStringList({"Login"}));
        QVERIFY(!app().isLogado);
        QCOMPARE(app().myShared->getValorCampo("autoLogin"), Value(""));
        QCOMPARE(app().myShared->getValorCampo("emailLogin"), Value(""));
        QCoreApplication::processEvents();
        QVERIFY(!credenciais->contains("pass"));
    }
    void aSignInWithoutAProfileFetchesIt()
    {
        Value data = resposta();
        data.remove("perfil");
        respondeLogin(data);
        gw.on("perfil.getPerfil", [](const Value &) {
            return GatewayReply::success(json(R"({"codusuario":"51","apelido":"Ana"})"));
        });
        pressiona();
        esperaMenu();
        QTRY_COMPARE(app().aUserLogged["apelido"], Value("Ana"));
        QCOMPARE(gw.requestsTo("perfil.getPerfil").size(), 1);
    }

    // A credential store that refuses the password: the next start must not sign in by itself without one.
    void refusedPasswordTurnsAutomaticSignInOff()
    {
        preenche("ana@acme.com", Senha, "acme");
        credenciais->failNext();
        pressiona();
        esperaMenu();
        QTRY_COMPARE(app().myShared->getValorCampo("autoLogin"), Value(false));
        QVERIFY(!credenciais->contains("pass"));
        QCOMPARE(app().myShared->getValorCampo("emailLogin"), Value("ana@acme.com"));
    }

    // The four flags are set by 1, "1" and true, and cleared by anything else; the session's active flag goes back
    // in every request.
    void flags_data()
    {
        QTest::addColumn<Value>("valor"); // absent: not in the reply
        QTest::addColumn<bool>("ligado");
        QTest::newRow("1") << Value(1) << true;
        QTest::newRow("\"1\"") << Value("1") << true;
        QTest::newRow("true") << Value(true) << true;
        QTest::newRow("0") << Value(0) << false;
        QTest::newRow("\"0\"") << Value("0") << false;
        QTest::newRow("absent") << Value() << false;
    }
    void flags()
    {
        QFETCH(Value, valor);
        QFETCH(bool, ligado);
        Value r = resposta();
        for (const char *nome : {"ativo", "multiunidades", "cadastrounidades"})
            valor.isAbsent() ? static_cast<void>(r["config"].remove(nome)) : r["config"].set(nome, valor);
        valor.isAbsent() ? static_cast<void>(r.remove("administradorgeral")) : r.set("administradorgeral", valor);
        respondeLogin(r);
        pressiona();
        esperaMenu();
        QCOMPARE(app().ativo, ligado);
        QCOMPARE(app().multiUnidades, ligado);
        QCOMPARE(app().cadastroUnidades, ligado);
        QCOMPARE(app().administradorGeral, ligado);
        AMF::send(&app(), "perfil", "getIdle", {}, Value::record());
        QTRY_COMPARE(gw.requests().size(), 3);
        QCOMPARE(gw.requests().at(2).request["ativo"], Value(ligado));
    }

    // One sign-in at a time: presses and Enter while one runs send nothing.
    void secondPressSendsNothing()
    {
        gw.on("login.getLogin", [r = resposta()](const Value &) { return GatewayReply::success(r).delayed(300); });
        pressiona();
        QVERIFY(tela()->logando());
        pressiona();
        QTest::keyClick(campo("edtSigla"), Qt::Key_Return);
        QCOMPARE(AMF::emAndamento(), 1);
        QTRY_COMPARE(gw.requests().size(), 2); // getLogin received, its answer still on the way
        pressiona();
        QCOMPARE(AMF::emAndamento(), 1);
        esperaMenu();
        QCOMPARE(gw.requests().size(), 2);
    }

    // Enter walks the fields and signs in from the company-code field.
    void enterKeys()
    {
        app().show();
        QVERIFY(QTest::qWaitForWindowActive(&app()));
        campo("edtEmail")->setFocus();
        QTest::keyClick(campo("edtEmail"), Qt::Key_Return);
        QTRY_VERIFY(campo("edtSenha")->hasFocus());
        QTest::keyClick(campo("edtSenha"), Qt::Key_Return);
        QTRY_VERIFY(campo("edtSigla")->hasFocus());
        QCOMPARE(gw.requests().size(), 0);
        QTest::keyClick(campo("edtSigla"), Qt::Key_Return);
        esperaMenu();
    }

    // A rejected sign-in shows one box; its OK gives a fresh view holding the last successful login, waiting.
    void rejected_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("senhaMantida"); // the password field while the box is shown
        QTest::newRow("no account") << QByteArray(R"({"vazio":true})")
                                    << comum::language::lg(10083) + comum::language::lg(10084) << true;
        QTest::newRow("wrong password") << QByteArray(R"({"senha":"1"})") << comum::language::lg(10085) << false;
    }
    void rejected()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, texto);
        QFETCH(bool, senhaMantida);
        // What the last successful sign-in left; this view was made before, so it waits.
        grava("emailLogin", "ana@acme.com");
        grava("sigla", "acme");
        grava("autoLogin", true);
        credenciais->setValue("pass", "antiga");

        respondeLogin(json(data.constData()));
        preenche("novo@x.com", "tentativa", "zz");
        Login *rejeitada = tela();
        pressiona();
        QTRY_COMPARE(testutil::caixas(rejeitada).size(), 1);
        QCOMPARE(testutil::caixas(rejeitada).at(0).texto, texto);
        QCOMPARE(testutil::caixas(rejeitada).at(0).tipo, int(comum::MessageDlg::ERRO));
        if (data.contains("vazio"))
            QCOMPARE(texto.split(u'\n', Qt::SkipEmptyParts).size(), 2);
        QCOMPARE(campo("edtSenha")->text(), senhaMantida ? QString("tentativa") : QString());
        QVERIFY(!biVisivel());
        QVERIFY(filho("vExterno")->isVisibleTo(tela()));
        const int antes = gw.requests().size();
        pressiona(); // under the box: the view takes no other sign-in
        QCoreApplication::processEvents();
        QCOMPARE(gw.requests().size(), antes);

        rejeitada->findChild<controls::Button *>("btnOk")->click();
        QVERIFY(tela() && tela() != rejeitada);
        QTRY_COMPARE(campo("edtSenha")->text(), QString("antiga"));
        QCOMPARE(campo("edtEmail")->text(), QString("ana@acme.com"));
        QCOMPARE(campo("edtSigla")->text(), QString("acme"));
        QCOMPARE(app().myShared->getValorCampo("autoLogin"), Value(false));
        QVERIFY(formularioVisivel());
        QVERIFY(!tela()->logando());
        QCOMPARE(gw.requests().size(), antes);
        QCOMPARE(credenciais->value("pass"), QString("antiga"));
    }

    // With "autoLogin" stored the view signs in by itself with the stored fields, once the credential store has
    // answered; the form stays hidden meanwhile.
    void automaticSignIn()
    {
        grava("emailLogin", "ana@acme.com");
        grava("sigla", " acme ");
        grava("autoLogin", true);
        credenciais->setValue("pass", Senha);
        credenciais->holdNext();
        novaTela();
        QCoreApplication::processEvents();
        QCOMPARE(credenciais->heldCount(), 1);
        QCOMPARE(AMF::emAndamento(), 0);
        QVERIFY(!formularioVisivel());
        QVERIFY(biVisivel());

        credenciais->releaseHeld();
        esperaMenu();
        QCOMPARE(gw.requests().size(), 2);
        const Value pedido = gw.requests().at(1).request;
        QCOMPARE(pedido["email"], Value("ana@acme.com"));
        QCOMPARE(pedido["senha"], Value(md5(Senha)));
        QCOMPARE(pedido["sigla"], Value(" acme "));
        QCOMPARE(pedido["empresalogada"], Value("acme"));
    }

    // A credential store that cannot be read: no sign-in with an empty password; the form waits for the user.
    void automaticSignInWithoutTheStore()
    {
        grava("emailLogin", "ana@acme.com");
        grava("autoLogin", true);
        credenciais->failNext();
        novaTela();
        QTRY_VERIFY(formularioVisivel());
        QVERIFY(!biVisivel());
        QCOMPARE(AMF::emAndamento(), 0);
        QCOMPARE(campo("edtEmail")->text(), QString("ana@acme.com"));
    }

    // A password an older client kept in the clear moves into the credential store and out of the login store.
    void plainPasswordMoves()
    {
        credenciais->setValue("pass", "outra");
        grava("pass", "antiga");
        novaTela();
        QTRY_COMPARE(campo("edtSenha")->text(), QString("antiga"));
        QCOMPARE(credenciais->value("pass"), QString("antiga"));
        QCOMPARE(app().myShared->getValorCampo("pass"), Value(""));
        QVERIFY(!arquivoDoLogin().contains("antiga"));
    }
    // ... out of the login store at once, while the credential store still waits on the user.
    void plainPasswordLeavesTheStoreBeforeTheCredentialStoreAnswers()
    {
        grava("pass", "antiga");
        credenciais->holdNext();
        novaTela();
        QCOMPARE(credenciais->heldCount(), 1);
        QCOMPARE(app().myShared->getValorCampo("pass"), Value(""));
        QVERIFY(!arquivoDoLogin().contains("antiga"));
        credenciais->releaseHeld();
        QTRY_COMPARE(campo("edtSenha")->text(), QString("antiga"));
        QCOMPARE(credenciais->value("pass"), QString("antiga"));
    }

    // A failed call, or a domain that is no host name, brings the form back with its texts: the user tries again.
    void recovery_data()
    {
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("falha"); // the kind of failure, or "dominio" for a reply carrying `dominio`
        QTest::addColumn<Value>("dominio"); // absent: a reply without it
        QTest::addColumn<bool>("automatico");
        QTest::newRow("getDominio fault") << "login.getDominio"
                                          << "fault" << Value() << false;
        QTest::newRow("getDominio error record") << "login.getDominio"
                                                 << "erro" << Value() << false;
        QTest::newRow("getDominio HTTP 500") << "login.getDominio"
                                             << "http" << Value() << true;
        QTest::newRow("getLogin fault") << "login.getLogin"
                                        << "fault" << Value() << false;
        QTest::newRow("getLogin reset") << "login.getLogin"
                                        << "reset" << Value() << true;
        for (const char *ruim :
             {"evil.com/path", "a b", "x:abc", "", "http://x", "..", "localhost:0", "acme.com:80", "-.-"})
            QTest::newRow(qPrintable(QStringLiteral("domain \"%1\"").arg(ruim))) << "login.getDominio"
                                                                                 << "dominio" << Value(ruim) << false;
        QTest::newRow("domain a number") << "login.getDominio"
                                         << "dominio" << Value(42) << true;
        QTest::newRow("no domain") << "login.getDominio"
                                   << "dominio" << Value() << false;
    }
    void recovery()
    {
        QFETCH(QString, metodo);
        QFETCH(QString, falha);
        QFETCH(Value, dominio);
        QFETCH(bool, automatico);
        gw.on(metodo, [falha, dominio](const Value &) {
            if (falha == u"fault")
                return GatewayReply::fault(json(R"({"faultCode":"Server.Error"})"));
            if (falha == u"erro")
                return GatewayReply::error(json(R"({"error":true,"errno":-1,"msg":"x"})"));
            if (falha == u"http")
                return GatewayReply::httpStatus(500);
            if (falha == u"reset")
                return GatewayReply::reset();
            Value data = Value::record();
            if (!dominio.isAbsent())
                data.set("dominio", dominio);
            return GatewayReply::success(data);
        });
        if (automatico) {
            grava("emailLogin", "ana@acme.com");
            grava("sigla", "acme");
            grava("autoLogin", true);
            credenciais->setValue("pass", Senha);
            novaTela();
            QVERIFY(!formularioVisivel());
        } else {
            preenche("ana@acme.com", Senha, "acme");
            pressiona();
            QVERIFY(tela()->logando());
        }
        QTRY_COMPARE(testutil::caixas(tela()).size(), 1);
        QVERIFY(!tela()->logando());
        QCOMPARE(AMF::emAndamento(), 0);
        QVERIFY(formularioVisivel());
        QVERIFY(!biVisivel());
        QCOMPARE(campo("edtEmail")->text(), QString("ana@acme.com"));
        QCOMPARE(campo("edtSenha")->text(), Senha);
        QCOMPARE(campo("edtSigla")->text(), QString("acme"));
        QVERIFY(!gw.requests().isEmpty() && gw.requests().last().method == metodo);
        // Nothing is sent to a gateway made from a bad domain.
        QVERIFY(metodo == QLatin1StringView("login.getLogin") || gw.requests().size() == 1);

        // Once the server answers again, a press signs in.
        respondeDominio(dominioLocal());
        respondeLogin(resposta());
        pressiona();
        esperaMenu();
    }

    // The co-workers' photos arrive after the view that started the walk has gone under the menu.
    void photoWalkRunsUnderTheMenu()
    {
        for (const char *nome : {"ana.png", "bruno.png"})
            QVERIFY(testutil::writeFile(QDir(fotosServidor.path()).filePath(nome), QByteArray("foto de ") + nome));
        QPointer<Login> login = tela();
        pressiona();
        esperaMenu();
        QTRY_VERIFY(!login);
        QTRY_COMPARE(app().cacheFotos->emAndamento(), 0);
        QFile bruno(korvana::CacheFotosColaboradores::arquivo("bruno.png"));
        QVERIFY(bruno.open(QIODevice::ReadOnly));
        QCOMPARE(bruno.readAll(), QByteArray("foto de bruno.png"));
        QVERIFY(QFile::exists(korvana::CacheFotosColaboradores::arquivo("ana.png")));
    }

    void gatewayOfDomain_data()
    {
        QTest::addColumn<QString>("dominio");
        QTest::addColumn<QString>("gateway"); // null: refused
        QTest::newRow("company domain") << "acme.com.br"
                                        << "http://www.acme.com.br/services/handlernew.php";
        QTest::newRow("hyphen and digits") << "acme-2.example"
                                           << "http://www.acme-2.example/services/handlernew.php";
        QTest::newRow("localhost with port") << "localhost:8080"
                                             << "http://localhost:8080/korvana/services/handlernew.php";
        QTest::newRow("localhost") << "localhost"
                                   << "http://localhost/korvana/services/handlernew.php";
        QTest::newRow("Localhost is a company domain") << "Localhost"
                                                       << "http://www.localhost/services/handlernew.php";
        for (const char *ruim : {"evil.com/path", "a b", "x:abc", "", "http://x", "..", "acme.com:80", "a..b",
                                 "localhost:", "localhost:0", "localhost:65536", "localhost:80/x", "localhost/x",
                                 "localhost:8080@evil.com", "acme.com#x", "acme.com?x", "localhost:+80", "-.-",
                                 "-acme.com", "acme-.com", "localhost-"})
            QTest::newRow(ruim) << ruim << QString();
    }
    void gatewayOfDomain()
    {
        QFETCH(QString, dominio);
        QFETCH(QString, gateway);
        QCOMPARE(Login::pblGetGateway(dominio), gateway);
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
