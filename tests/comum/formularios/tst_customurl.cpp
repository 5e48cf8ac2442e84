/*
 * Opens a form whose one extra field has an address to fetch, and checks against a local gateway
 * what the form asks for and what ends up in the control. A test sets the answer the gateway will
 * give, calls abre() to sign in, build the form and start its mode, then compares the logged
 * requests and the control's content. The gateway's handlers run from the event loop, so the tests
 * wait with QTRY_ macros or a fixed qWait() before they compare. The answer and the redirect
 * target have to be set before the form starts, because the handlers read them when a request
 * arrives.
 */
#include "comum/clientes/Component.h"
#include "comum/formularios/Custom.h"
#include "controls/CheckBox.h"
#include "controls/NumberInput.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "support/FormularioTeste.h"
#include "support/GuiTest.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

using comum::formularios::Custom;
using platform::Value;
using testutil::HttpAnswer;
using testutil::HttpRequest;

// URL-filled fields: the shown record's values go into the field's address and the reply fills its control.
class TestCustomUrl : public testutil::GuiTest
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_tela;
    // Both routes append here, so each hop of a redirect chain counts as one request.
    QList<HttpRequest> m_pedidos;
    HttpAnswer m_resposta{200, "text/plain", "resposta"};
    QString m_destino;

    // The gateway's address of the route the tests answer.
    QString endereco(const QString &resto) const { return gw.url("/url/" + resto); }

    // The form "conta" with a text field "cod" and the URL field given, shown in the mode asked.
    Custom *abre(const Value &campoUrl, const Value &registro, const QString &modo = "ver")
    {
        // The profile goes in before the form is built, with the plain field "cod" beside the URL
        // field.
        fx->signIn(testutil::perfilConta({testutil::campoConta("cod", "1"), campoUrl}));
        m_tela = std::make_unique<QWidget>();
        // The form is a child of m_tela, which deletes it. A pointer returned by abre() is
        // therefore valid until m_tela is reset or abre() is called again.
        auto *form = new Custom(m_tela.get());
        form->formulario = "conta";
        // On for the GET tests as well as the POST one; what differs in the field itself is
        // enviarvalorporpost.
        form->mostrarEnviarValorPorPost = true;
        // The record has to be there before the mode starts, since the placeholders in the address
        // take their values from it.
        form->oItem = registro;
        m_tela->show();
        // Null means the mode did not start, so callers check the pointer before using it.
        return testutil::iniciaModo(form, modo) ? form : nullptr;
    }

    // The URL field "cotacao". tipo picks the control that shows the reply, such as "1" for a text
    // input or "9" for a check box; post set to 1 makes the form ask with POST.
    static Value campoUrl(const QString &url, const QString &tipo = "1", int post = 0)
    {
        Value c = testutil::campoConta("cotacao", tipo);
        c.set("url", url);
        c.set("enviarvalorporpost", post);
        return c;
    }

private slots:
    void init()
    {
        GuiTest::init();
        m_pedidos.clear();
        m_resposta = HttpAnswer{200, "text/plain", "resposta"};
        // The handler returns a copy of m_resposta made when the request comes in. Changing
        // m_resposta later affects later requests, not one already being answered.
        gw.route("/url/", [this](const HttpRequest &pedido) {
            m_pedidos << pedido;
            return m_resposta;
        });
        // /salto/N redirects to /salto/N-1 (the last time to m_destino, when set); /salto/0 answers.
        m_destino.clear();
        gw.route("/salto/", [this](const HttpRequest &pedido) {
            m_pedidos << pedido;
            // "/salto/" is 7 characters long, so "/salto/5" leaves "5".
            const int resta = pedido.path.mid(7).toInt();
            if (resta == 0)
                return HttpAnswer{200, "text/plain", "fim"};
            const QString proximo =
                resta == 1 && !m_destino.isEmpty() ? m_destino : "/salto/" + QString::number(resta - 1);
            return HttpAnswer{302, "text/plain", "", 0, false, {{"Location", proximo.toUtf8()}}};
        });
    }
    void cleanup()
    {
        // The form goes before the base class cleans up, the reverse of the order in init().
        m_tela.reset();
        GuiTest::cleanup();
    }

    // The address asked, as the server sees it.
    void endereco_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<Value>("registro");
        QTest::addColumn<QString>("pedido");

        QTest::newRow("the same placeholder twice")
            << "a?x=[custom(cod)]&y=[custom(cod)]" << Value::record({{"cod", 7}}) << "/url/a?x=7&y=7";
        // Without encoding, the & and = inside the name would add a second k parameter to the
        // query.
        QTest::newRow("a blank and & encoded")
            << "b?n=[custom(nome)]&k=1" << Value::record({{"nome", "a b&k=2"}}) << "/url/b?n=a%20b%26k%3D2&k=1";
        QTest::newRow("a member the record lacks") << "c/[custom(falta)]" << Value::record() << "/url/c/null";
        QTest::newRow("a path and UTF-8 encoded")
            << "d/[custom(nome)]" << Value::record({{"nome", "../ação?#"}}) << "/url/d/..%2Fa%C3%A7%C3%A3o%3F%23";
        // A picked record stands for its "valor", so ficha gives 33 and not "x".
        QTest::newRow("two placeholders, a picked record's code")
            << "e?a=[custom(cod)]&b=[custom(ficha)]"
            << Value::record({{"cod", "1"}, {"ficha", Value::record({{"valor", 33}, {"valorescombo", "x"}})}})
            << "/url/e?a=1&b=33";
    }
    void endereco()
    {
        QFETCH(QString, url);
        QFETCH(Value, registro);
        QFETCH(QString, pedido);
        Custom *form = abre(campoUrl(endereco(url)), registro);
        QVERIFY(form);
        QTRY_COMPARE(m_pedidos.size(), 1);
        // The target is compared as it was sent, still percent-encoded, so a wrong or missing
        // escape shows up.
        QCOMPARE(QString::fromLatin1(m_pedidos.at(0).target), pedido);
        QCOMPARE(m_pedidos.at(0).method, QByteArray("GET"));
        QVERIFY(!m_pedidos.at(0).headers.contains("cookie"));
        QVERIFY(!m_pedidos.at(0).headers.contains("authorization"));
        auto *texto = qobject_cast<controls::TextInput *>(form->getCampoUI("cotacao"));
        QTRY_COMPARE(texto->text(), QString("resposta"));
        // The field is display-only: it is no part of the form data.
        QVERIFY(!form->getDadosFormulario().has("cotacao"));
    }

    void post()
    {
        Custom *form = abre(campoUrl(endereco("p?c=[custom(cod)]"), "1", 1), Value::record({{"cod", 5}}), "editar");
        QVERIFY(form);
        QTRY_COMPARE(m_pedidos.size(), 1);
        QCOMPARE(m_pedidos.at(0).method, QByteArray("POST"));
        // The value stays in the query with POST too, and the body is empty.
        QCOMPARE(QString::fromLatin1(m_pedidos.at(0).target), QString("/url/p?c=5"));
        QVERIFY(m_pedidos.at(0).body.isEmpty());
    }

    // The reply goes in by the control's kind, and the control raises its change.
    void porTipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<QString>("mostra");
        QTest::newRow("text area") << "3" << QByteArray("linha") << "linha";
        QTest::newRow("check box 1") << "9" << QByteArray("1") << "1";
        QTest::newRow("check box other") << "9" << QByteArray("2") << "0";
        QTest::newRow("number input") << "11" << QByteArray("12.5") << "12.5";
        // The part before the semicolon is the code and the rest the name. The test reads them
        // back joined by a bar: "12;Acme" gives "12|Acme", and "13" alone gives an empty name.
        QTest::newRow("company code and name") << "13" << QByteArray("12;Acme") << "12|Acme";
        QTest::newRow("company code only") << "13" << QByteArray("13") << "13|";
    }
    void porTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(QByteArray, resposta);
        QFETCH(QString, mostra);
        m_resposta.body = resposta;
        Custom *form = abre(campoUrl(endereco("t"), tipo), Value::record({{"cotacao", ""}}));
        QVERIFY(form);
        QWidget *controle = form->getCampoUI("cotacao");
        QVERIFY(controle);
        // Reads any of the control kinds in the table as one string. A kind not handled here gives
        // "?", which no row expects, so a new row for another control needs a branch too.
        const auto leitura = [controle]() -> QString {
            if (auto *n = qobject_cast<controls::NumberInput *>(controle))
                return n->getValue();
            if (auto *a = qobject_cast<controls::TextArea *>(controle))
                return a->text();
            if (auto *c = qobject_cast<controls::CheckBox *>(controle))
                return c->isChecked() ? "1" : "0";
            if (auto *e = qobject_cast<comum::clientes::Component *>(controle))
                return QString::number(e->codEmpresa()) + "|" + e->nomeEmpresa();
            return "?";
        };
        QTRY_COMPARE(m_pedidos.size(), 1);
        QTRY_COMPARE(leitura(), mostra);
    }

    // Any other address, and a failed request, leave the record's own value in the control and ask nothing.
    void falha_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<int>("pedidos");
        // Qt Test calls a _data function once, before init() runs for its rows, so the gateway
        // must already have its port here and keep it through them.
        const QString porta = QString::number(gw.port());
        QTest::newRow("ftp") << "ftp://127.0.0.1:" + porta + "/url/x" << 200 << 8 << 0;
        QTest::newRow("file") << "file:///etc/hostname" << 200 << 8 << 0;
        QTest::newRow("javascript") << "javascript:alert(1)" << 200 << 8 << 0;
        QTest::newRow("no host") << "http:///url/x" << 200 << 8 << 0;
        // This row and the next send the same 8 bytes that a good reply has, so the status alone
        // makes them fail.
        QTest::newRow("not found") << "http://127.0.0.1:" + porta + "/url/x" << 404 << 8 << 1;
        QTest::newRow("a 3xx answer with a body") << "http://127.0.0.1:" + porta + "/url/x" << 300 << 8 << 1;
        // 200 * 1024 is 204800 bytes with status 200, so here the size alone makes the request
        // fail.
        QTest::newRow("a reply past the cap") << "http://127.0.0.1:" + porta + "/url/x" << 200 << 200 * 1024 << 1;
    }
    void falha()
    {
        QFETCH(QString, url);
        QFETCH(int, status);
        QFETCH(int, tamanho);
        QFETCH(int, pedidos);
        m_resposta = HttpAnswer{status, "text/plain", QByteArray(tamanho, 'x')};
        Custom *form = abre(campoUrl(url), Value::record({{"cotacao", "do registro"}}));
        QVERIFY(form);
        auto *texto = qobject_cast<controls::TextInput *>(form->getCampoUI("cotacao"));
        // Watching starts once the form is up, so putting the record's value in the control is not
        // counted as a change.
        QSignalSpy mudancas(texto, &controls::TextInput::change);
        // A fixed wait, because a QTRY_ check for zero requests or an unchanged text would pass at
        // once, before anything could go wrong.
        QTest::qWait(300);
        QCOMPARE(m_pedidos.size(), pedidos);
        QCOMPARE(texto->text(), QString("do registro"));
        QCOMPARE(mudancas.size(), 0);
        // An address of another kind is never handed to the network at all.
        if (pedidos == 0)
            QVERIFY(form->findChildren<QNetworkAccessManager *>().isEmpty());
    }

    // The address's user and password are not sent, not even when the server asks for them: the request fails.
    void semCredenciais()
    {
        m_resposta = HttpAnswer{401, "text/plain", "quem?", 0, false, {{"WWW-Authenticate", "Basic realm=\"url\""}}};
        QString url = endereco("u");
        url.replace("http://", "http://ana:segredo@");
        Custom *form = abre(campoUrl(url), Value::record({{"cotacao", "do registro"}}));
        QVERIFY(form);
        QTRY_COMPARE(m_pedidos.size(), 1);
        // Leaves time for a second request answering the 401 challenge; the count must still be 1
        // afterwards.
        QTest::qWait(300);
        QCOMPARE(m_pedidos.size(), 1);
        QVERIFY(!m_pedidos.at(0).headers.contains("authorization"));
        QCOMPARE(qobject_cast<controls::TextInput *>(form->getCampoUI("cotacao"))->text(), QString("do registro"));
    }

    // Up to five redirects are followed, over http or https only.
    void redirecionamentos_data()
    {
        QTest::addColumn<int>("saltos");
        QTest::addColumn<QString>("destino"); // where the last redirect points; empty: the route's own end
        QTest::addColumn<QString>("mostra");
        // Five redirects make six requests, from /salto/5 down to /salto/0, which answers "fim".
        QTest::newRow("five") << 5 << QString() << "fim";
        // The sixth request, /salto/1, gets a sixth redirect. It is not followed, so /salto/0 is
        // not reached and the record's value stays.
        QTest::newRow("six") << 6 << QString() << "do registro";
        QTest::newRow("to a file") << 1 << "file:///etc/hostname" << "do registro";
    }
    void redirecionamentos()
    {
        QFETCH(int, saltos);
        QFETCH(QString, destino);
        QFETCH(QString, mostra);
        m_destino = destino;
        Custom *form = abre(campoUrl(gw.url("/salto/" + QString::number(saltos))), Value::record({{"cotacao", "do registro"}}));
        QVERIFY(form);
        auto *texto = qobject_cast<controls::TextInput *>(form->getCampoUI("cotacao"));
        // Waits for at least 5, 6 or 1 requests in the three rows. The wait after it lets the last
        // hop and its reply arrive, and would let a seventh request show.
        QTRY_VERIFY(m_pedidos.size() >= qMin(saltos, 6));
        QTest::qWait(300);
        QVERIFY(m_pedidos.size() <= 6);
        QCOMPARE(texto->text(), mostra);
    }

    // A reply that comes after the form moved on to another record, or after its control is gone, is dropped.
    void respostaAtrasada()
    {
        m_resposta = HttpAnswer{200, "text/plain", "velha", 300};
        Custom *form = abre(campoUrl(endereco("v?c=[custom(cod)]")), Value::record({{"cod", 1}, {"cotacao", "um"}}));
        QVERIFY(form);
        // The first request must have been received before m_resposta changes, or it would be
        // answered with "nova" and nothing would be late.
        QTRY_COMPARE(m_pedidos.size(), 1);
        m_resposta = HttpAnswer{200, "text/plain", "nova"};
        form->oItem = Value::record({{"cod", 2}, {"cotacao", "dois"}});
        QVERIFY(testutil::iniciaModo(form, "ver"));
        auto *texto = qobject_cast<controls::TextInput *>(form->getCampoUI("cotacao"));
        QTRY_COMPARE(texto->text(), QString("nova"));
        // Longer than the 300 given to "velha", so the old reply has come in by the time the text
        // is compared again.
        QTest::qWait(500);
        QCOMPARE(texto->text(), QString("nova"));

        // Cleared before the reply comes.
        m_resposta = HttpAnswer{200, "text/plain", "tarde", 200};
        // texto is still used after this, so starting the mode again has to keep the same control.
        QVERIFY(testutil::iniciaModo(form, "ver"));
        form->pblLimpaCampos();
        QTest::qWait(500);
        QCOMPARE(texto->text(), QString());

        // The control gone, the form still there.
        QVERIFY(testutil::iniciaModo(form, "ver"));
        // The reply is still on its way when the control is deleted, and the form must then report
        // the field as having no control.
        delete form->getCampoUI("cotacao");
        QTest::qWait(400);
        QVERIFY(!form->getCampoUI("cotacao"));

        // Gone before the reply comes.
        QVERIFY(testutil::iniciaModo(form, "ver"));
        // Deletes the form with a request pending. Nothing is left to compare, so the test passes
        // if the wait ends without a crash.
        m_tela.reset();
        QTest::qWait(400);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its generated .moc file has to be included at
// the end.
QTEST_MAIN(TestCustomUrl)
#include "tst_customurl.moc"
