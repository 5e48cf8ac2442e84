#include "comum/AMF.h"
#include "controls/Button.h"
#include "controls/TextArea.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/helpdesk/InteracaoDetalhes.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/RecordingExternalBrowser.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QProgressBar>
#include <QtTest/QtTest>

using comum::AMF;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;

namespace {

const char *const Interacoes = R"([
    {"dtitem": 1766739600, "codusuario": "0", "nomeoperador": "", "nomecliente": "", "descricao": "Sem toner"},
    {"dtitem": 1766743200, "codusuario": 8, "nomeoperador": "Bruno", "descricao": "Trocado&lt;br&gt;ok"}
])";

} // namespace

// A ticket or request with its interactions, the edit right it works out, and the private note on a ticket.
class TestTicket : public testutil::GuiTest
{
    Q_OBJECT

    platform::ViewNavigator *nav() { return app().navigator(); }
    platform::View *tela() { return app().activeView(); }
    platform::RecordList *interacoes() { return tela()->findChild<platform::RecordList *>("listinteracoes"); }
    bool ocupada() { return tela()->findChild<QProgressBar *>("bi")->isVisible(); }
    bool habilitada() { return tela()->findChild<QWidget *>("vExterno")->isEnabled(); }
    controls::Button *botao(const char *nome) { return tela()->findChild<controls::Button *>(nome); }
    controls::TextArea *nota() { return tela()->findChild<controls::TextArea *>("edtMsgPrivada"); }

    void entra(const QByteArray &tipos)
    {
        Value perfil = json(R"({"codusuario": "7", "apelido": "Ana", "timezone": -10800})");
        const Value extra = json(tipos.constData());
        for (const platform::Member &m : extra.members())
            perfil.set(m.key, m.value);
        fx->signIn(perfil);
        QVERIFY(nav()->pushView("MenuView"));
    }
    void responde(const QString &metodo, const Value &data)
    {
        gw.on(metodo, [data](const Value &) { return GatewayReply::success(data); });
    }
    // The ticket's whole record: its own record, the interactions and the server's verdicts.
    static Value completo(const char *item, const char *veredito = "{}")
    {
        Value resposta = json(veredito);
        resposta.set("dadosticket", Value::list({json(item)}));
        resposta.set("dadosticketitems", json(Interacoes));
        return resposta;
    }
    void abre(const QString &view, const Value &dados)
    {
        QVERIFY(nav()->pushView(view, dados));
        QTRY_COMPARE(AMF::emAndamento(), 0);
    }

private slots:
    void init()
    {
        GuiTest::init();
        app().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app()));
    }

    // What the detail asks: the item's code as a number, read by the user, the server's check only under type 4,
    // and for a request whether its sender or addressee is the signed-in user.
    void request_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("tipos");
        QTest::addColumn<QByteArray>("dados");
        QTest::addColumn<QByteArray>("enviado");
        QTest::newRow("ticket from a notification")
            << "HelpDeskTicket" << QByteArray(R"({"hd_codtipo": "1"})")
            << QByteArray(R"({"codticket": "125", "title": "Ticket nº "})")
            << QByteArray(R"({"codticket": 125, "operadorleu": 1, "checarpermissao": 0})");
        QTest::newRow("ticket, type 4") << "HelpDeskTicket" << QByteArray(R"({"hd_codtipo": 4})")
                                        << QByteArray(R"({"codticket": 4512})")
                                        << QByteArray(R"({"codticket": 4512, "operadorleu": 1, "checarpermissao": 1})");
        QTest::newRow("leading digits") << "HelpDeskTicket" << QByteArray(R"({"hd_codtipo": 1})")
                                        << QByteArray(R"({"codticket": " 77a"})")
                                        << QByteArray(R"({"codticket": 77, "operadorleu": 1, "checarpermissao": 0})");
        QTest::newRow("request sent by the user")
            << "SolicitacaoTicket" << QByteArray(R"({"sol_codtipo": "4"})")
            << QByteArray(R"({"codticket": 1203, "codoperadorde": "7", "codoperadorpara": 9})")
            << QByteArray(R"({"codticket": 1203, "operadorleu": 1, "checarpermissao": 1, "deleu": 1, "paraleu": 0})");
        QTest::newRow("request addressed to the user")
            << "SolicitacaoTicket" << QByteArray(R"({"sol_codtipo": 2})")
            << QByteArray(R"({"codticket": "1203", "codoperadorde": 9, "codoperadorpara": 7})")
            << QByteArray(R"({"codticket": 1203, "operadorleu": 1, "checarpermissao": 0, "deleu": 0, "paraleu": 1})");
        QTest::newRow("request from a notification")
            << "SolicitacaoTicket" << QByteArray(R"({"sol_codtipo": 1})")
            << QByteArray(R"({"codticket": "1203", "title": "Ticket nº "})")
            << QByteArray(R"({"codticket": 1203, "operadorleu": 1, "checarpermissao": 0, "deleu": 0, "paraleu": 0})");
    }
    void request()
    {
        QFETCH(QString, view);
        QFETCH(QByteArray, tipos);
        QFETCH(QByteArray, dados);
        QFETCH(QByteArray, enviado);
        entra(tipos);
        const QString metodo
            = (view == "HelpDeskTicket" ? "hd_ticket" : "solicitacao_ticket") + QString(".getTicketCompleto");
        responde(metodo, json(R"({"vazio": true})"));
        abre(view, json(dados.constData()));
        const QList<Value> pedidos = gw.requestsTo(metodo);
        QCOMPARE(pedidos.size(), 1);
        const Value esperado = json(enviado.constData());
        for (const platform::Member &m : esperado.members())
            QVERIFY2(pedidos.at(0)[m.key].strictEquals(m.value),
                     qPrintable(m.key + " " + pedidos.at(0)[m.key].debugText()));
        if (view == "HelpDeskTicket")
            QVERIFY(!pedidos.at(0).has("deleu") && !pedidos.at(0).has("paraleu"));
        // Nothing found: no rows, no word, the screen usable.
        QCOMPARE(interacoes()->count(), 0);
        QVERIFY(!ocupada());
        QVERIFY(habilitada());
        QVERIFY(testutil::caixas(tela()).isEmpty());
    }

    // The edit right by access type, and under type 4 the server's verdicts, which must be given to count.
    void editRight_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("tipos");
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QByteArray>("veredito");
        QTest::addColumn<bool>("podeEditar");
        QTest::addColumn<QString>("recusa"); // empty: the interactions show
        const QString ticketNegado = QStringLiteral("Infelizmente você não tem permissão para acessar este Ticket.");
        const QString solicitacaoNegada
            = QStringLiteral("Infelizmente você não tem permissão para acessar esta Solicitação.");
        const auto linha = [](const char *nome, const char *view, const char *tipos, const char *item,
                              const char *veredito, bool pode, const QString &recusa = {}) {
            QTest::newRow(nome) << QString(view) << QByteArray(tipos) << QByteArray(item) << QByteArray(veredito)
                                << pode << recusa;
        };
        linha("ticket 3, another's", "HelpDeskTicket", R"({"hd_codtipo": 3})", R"({"codusuario": 8})", "{}", false);
        linha("ticket 3, own", "HelpDeskTicket", R"({"hd_codtipo": "3"})", R"({"codusuario": "7"})", "{}", true);
        linha("ticket 0, own", "HelpDeskTicket", R"({"hd_codtipo": 0})", R"({"codusuario": 7})", "{}", true);
        linha("ticket 1, another's", "HelpDeskTicket", R"({"hd_codtipo": 1})", R"({"codusuario": 8})", "{}", true);
        linha("ticket 2, another's", "HelpDeskTicket", R"({"hd_codtipo": 2})", R"({"codusuario": 8})", "{}", false);
        linha("ticket 9", "HelpDeskTicket", R"({"hd_codtipo": 9})", R"({"codusuario": 7})", "{}", false);
        linha("ticket 4, let in, may edit", "HelpDeskTicket", R"({"hd_codtipo": 4})", R"({"codusuario": 8})",
              R"({"podeAcessar": true, "podeEditar": "1"})", true);
        linha("ticket 4, let in, edit \"0\"", "HelpDeskTicket", R"({"hd_codtipo": 4})", R"({"codusuario": 7})",
              R"({"podeAcessar": 1, "podeEditar": "0"})", false);
        linha("ticket 4, let in, no edit verdict", "HelpDeskTicket", R"({"hd_codtipo": 4})", R"({"codusuario": 7})",
              R"({"podeAcessar": "1"})", false);
        linha("ticket 4, kept out", "HelpDeskTicket", R"({"hd_codtipo": 4})", R"({"codusuario": 7})",
              R"({"podeAcessar": "0", "podeEditar": 1})", true, ticketNegado);
        linha("ticket 4, no access verdict", "HelpDeskTicket", R"({"hd_codtipo": 4})", R"({"codusuario": 7})",
              R"({"podeEditar": true})", true, ticketNegado);
        linha("request 0, sent by the user", "SolicitacaoTicket", R"({"sol_codtipo": 0})",
              R"({"codoperadorde": 7, "codoperadorpara": 9})", "{}", false);
        linha("request 3, addressed to the user", "SolicitacaoTicket", R"({"sol_codtipo": 3})",
              R"({"codoperadorde": 9, "codoperadorpara": "7"})", "{}", true);
        linha("request 2, sent by the user", "SolicitacaoTicket", R"({"sol_codtipo": 2})",
              R"({"codoperadorde": "7", "codoperadorpara": 9})", "{}", true);
        linha("request 1, others'", "SolicitacaoTicket", R"({"sol_codtipo": 1})",
              R"({"codoperadorde": 10, "codoperadorpara": 9})", "{}", true);
        linha("request 4, kept out", "SolicitacaoTicket", R"({"sol_codtipo": 4})",
              R"({"codoperadorde": 10, "codoperadorpara": 9})", R"({"podeAcessar": "", "podeEditar": 1})", true,
              solicitacaoNegada);
    }
    void editRight()
    {
        QFETCH(QString, view);
        QFETCH(QByteArray, tipos);
        QFETCH(QByteArray, item);
        QFETCH(QByteArray, veredito);
        QFETCH(bool, podeEditar);
        QFETCH(QString, recusa);
        entra(tipos);
        const bool ticket = view == "HelpDeskTicket";
        responde((ticket ? "hd_ticket" : "solicitacao_ticket") + QString(".getTicketCompleto"),
                 completo(item.constData(), veredito.constData()));
        Value dados = json(R"({"codticket": 4512, "nomecompleto": "Carla Menezes"})");
        abre(view, dados);

        const QList<testutil::Caixa> caixas = testutil::caixas(tela());
        if (!recusa.isEmpty()) {
            // Kept out: told why, nothing of the ticket shown, and the screen left as it was but for the way back.
            QCOMPARE(caixas.size(), 1);
            QCOMPARE(caixas.at(0).texto, recusa);
            QCOMPARE(interacoes()->count(), 0);
            QVERIFY(ocupada());
            QVERIFY(!habilitada());
            QVERIFY(app().btnVoltar()->isVisible() && app().btnVoltar()->isEnabled());
            QTest::mouseClick(app().btnVoltar(), Qt::LeftButton);
            QCOMPARE(nav()->classNames().constLast(), QString("MenuView"));
            return;
        }
        QVERIFY(caixas.isEmpty());
        QVERIFY(dados["podeEditar"].strictEquals(Value(podeEditar)));
        QCOMPARE(dados.has("podeAcessar"), tipos.contains("4"));
        QCOMPARE(interacoes()->count(), 2);
        QVERIFY(!ocupada());
        QVERIFY(habilitada());
        if (ticket) {
            QCOMPARE(botao("btnInserirPrivada")->isVisible(), podeEditar);
            // The customer's interaction carries the ticket's customer name.
            QCOMPARE(interacoes()->records()->record(0)["nomecompleto"], Value("Carla Menezes"));
            QVERIFY(!interacoes()->records()->record(1).has("nomecompleto"));
        }
    }

    // A tap on a link of an interaction opens it in the browser; a tap beside it opens nothing.
    void linkTap()
    {
        testutil::RecordingExternalBrowser navegador;
        entra(R"({"hd_codtipo": 1})");
        Value resposta = completo(R"({"codusuario": 7})");
        resposta.set("dadosticketitems", json(R"([{"dtitem": 1766739600, "codusuario": 8, "nomeoperador": "Bruno",
            "descricao": "Veja <a href='https://ajuda.acme.example/toner'>a ajuda</a> e retorne."}])"));
        responde("hd_ticket.getTicketCompleto", resposta);
        abre("HelpDeskTicket", json(R"({"codticket": 4512})"));
        platform::RecordList *lst = interacoes();
        QCoreApplication::processEvents();
        const QRect linha = lst->visualRect(lst->model()->index(0, 0));
        auto *renderer = static_cast<korvana::helpdesk::InteracaoDetalhes *>(lst->itemRenderer());
        QPoint sobreOLink;
        for (int y = linha.top(); y < linha.bottom() && sobreOLink.isNull(); y += 2) {
            for (int x = linha.left(); x < linha.right() && sobreOLink.isNull(); x += 2) {
                if (!renderer->linkAt(lst->records()->record(0), linha, QPoint(x, y)).isEmpty())
                    sobreOLink = QPoint(x, y);
            }
        }
        QVERIFY(!sobreOLink.isNull());
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, linha.topLeft() + QPoint(14, 14));
        QVERIFY(navegador.opened.isEmpty());
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, sobreOLink);
        QCOMPARE(navegador.opened.size(), 1);
        QCOMPARE(navegador.opened.at(0).address, QUrl("https://ajuda.acme.example/toner"));
    }

    // An error reply leaves the screen busy, but the back button always works; a reply after the screen has gone
    // changes nothing.
    void failures()
    {
        entra(R"({"hd_codtipo": 1})");
        gw.on("hd_ticket.getTicketCompleto", [](const Value &) {
            return GatewayReply::error(json(R"({"error": true, "errno": -1000, "msg": "Sessão expirada"})"));
        });
        abre("HelpDeskTicket", json(R"({"codticket": 1})"));
        QVERIFY(ocupada());
        QVERIFY(!habilitada());
        QTest::mouseClick(app().btnVoltar(), Qt::LeftButton);
        QCOMPARE(nav()->classNames().constLast(), QString("MenuView"));

        const Value resposta = completo(R"({"codusuario": 7})");
        gw.on("hd_ticket.getTicketCompleto",
              [resposta](const Value &) { return GatewayReply::success(resposta).delayed(150); });
        Value dados = json(R"({"codticket": 2})");
        QVERIFY(nav()->pushView("HelpDeskTicket", dados));
        QVERIFY(nav()->popView());
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(gw.requestsTo("hd_ticket.getTicketCompleto").size(), 2);
        QVERIFY(!dados.has("podeEditar"));
    }

    // The private note opens only on a ticket the screen below found editable; otherwise it says so and closes.
    void noteRefused_data()
    {
        QTest::addColumn<QByteArray>("dados");
        QTest::newRow("no right") << QByteArray(R"({"codticket": 1, "podeEditar": false})");
        QTest::newRow("no right as text") << QByteArray(R"({"codticket": 1, "podeEditar": "0"})");
        QTest::newRow("never worked out") << QByteArray(R"({"codticket": 1})");
    }
    void noteRefused()
    {
        QFETCH(QByteArray, dados);
        entra(R"({"hd_codtipo": 1})");
        responde("hd_ticket.getTicketCompleto", json(R"({"vazio": true})"));
        abre("HelpDeskTicket", json(R"({"codticket": 1})"));
        QVERIFY(nav()->pushView("HelpDeskMsgPrivada", json(dados.constData())));
        QCOMPARE(nav()->classNames().constLast(), QString("HelpDeskTicket"));
        const QList<testutil::Caixa> caixas = testutil::caixas(tela());
        QCOMPARE(caixas.size(), 1);
        QCOMPARE(caixas.at(0).texto, QString("Infelizmente você não tem permissão para alterar tickets!"));
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QVERIFY(gw.requestsTo("hd_ticket.setFalaPrivada").isEmpty());
    }

    // From the ticket to the note and back: the typed text goes out as the suite's rich text with the ticket's code
    // as it came, the form closes once the server has it and the ticket loads again. A note the server refused
    // stays typed and can be sent again.
    void privateNote()
    {
        entra(R"({"hd_codtipo": "0"})");
        responde("hd_ticket.getTicketCompleto", completo(R"({"codusuario": "7"})"));
        abre("HelpDeskTicket", json(R"({"codticket": "4512"})"));
        QVERIFY(botao("btnInserirPrivada")->isVisible());
        QTest::mouseClick(botao("btnInserirPrivada"), Qt::LeftButton);
        QCOMPARE(nav()->classNames().constLast(), QString("HelpDeskMsgPrivada"));
        QTRY_VERIFY(nota()->hasFocus());

        gw.on("hd_ticket.setFalaPrivada", [](const Value &) {
            return GatewayReply::error(json(R"({"error": true, "errno": -1000, "msg": "Tente de novo"})"));
        });
        QTest::keyClicks(nota(), "a < b");
        QTest::keyClick(nota(), Qt::Key_Return);
        QTest::keyClicks(nota(), "linha 2");
        QTest::mouseClick(botao("btnGravarPrivada"), Qt::LeftButton);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(nav()->classNames().constLast(), QString("HelpDeskMsgPrivada"));
        QCOMPARE(nota()->text(), QString("a < b\nlinha 2"));
        QVERIFY(habilitada());
        QVERIFY(!ocupada());

        responde("hd_ticket.setFalaPrivada", Value::record());
        botao("btnGravarPrivada")->setMinIntervalClick(0);
        QTest::mouseClick(botao("btnGravarPrivada"), Qt::LeftButton);
        QTRY_COMPARE(nav()->classNames().constLast(), QString("HelpDeskTicket"));
        QTRY_COMPARE(AMF::emAndamento(), 0);
        const QList<Value> notas = gw.requestsTo("hd_ticket.setFalaPrivada");
        QCOMPARE(notas.size(), 2);
        for (const Value &n : notas) {
            QCOMPARE(n["descricao"], Value("a &lt; b<br>linha 2"));
            QCOMPARE(n["codticket"], Value("4512"));
        }
        QCOMPARE(gw.requestsTo("hd_ticket.getTicketCompleto").size(), 2);
    }

    // An empty note is sent as it is.
    void emptyNote()
    {
        entra(R"({"hd_codtipo": 1})");
        responde("hd_ticket.setFalaPrivada", Value::record());
        QVERIFY(nav()->pushView("HelpDeskMsgPrivada", json(R"({"codticket": 9, "podeEditar": true})")));
        QTest::mouseClick(botao("btnGravarPrivada"), Qt::LeftButton);
        QTRY_COMPARE(nav()->classNames().constLast(), QString("MenuView"));
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(gw.requestsTo("hd_ticket.setFalaPrivada").at(0)["descricao"], Value(""));
        QCOMPARE(gw.requestsTo("hd_ticket.setFalaPrivada").at(0)["codticket"], Value(9));
    }
};

QTEST_MAIN(TestTicket)
#include "tst_ticket.moc"
