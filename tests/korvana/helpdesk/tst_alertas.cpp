#include "comum/AMF.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest/QtTest>

using comum::AMF;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;

namespace {

const char *const Listados = R"([
    {"codigo": "51", "naolida": "1", "tipo": "2", "titulo": "Sem toner", "codticket": "4512", "codusuario": "7"},
    {"codigo": 52, "naolida": "0", "tipo": "3", "titulo": "Rede lenta", "codticket": 4520, "codusuario": 8}
])";

} // namespace

// The ticket and request alert lists: the refresh of the ticket alerts and what a tap on an alert does.
class TestAlertas : public testutil::GuiTest
{
    Q_OBJECT

    platform::ViewNavigator *nav() { return app().navigator(); }
    platform::View *tela() { return app().activeView(); }
    platform::RecordList *lista() { return tela()->findChild<platform::RecordList *>(); }
    QLabel *aviso() { return tela()->findChild<QLabel *>("noScraps"); }
    bool ocupada() { return tela()->findChild<QProgressBar *>("bi")->isVisible(); }
    QStringList codigos()
    {
        QStringList lidos;
        for (const Value &alerta : lista()->list().items())
            lidos << alerta["codigo"].toText();
        return lidos;
    }

    void entra(const char *tipos)
    {
        Value perfil = json(R"({"codusuario": "7", "apelido": "Ana"})");
        const Value extra = json(tipos);
        for (const platform::Member &m : extra.members())
            perfil.set(m.key, m.value);
        fx->signIn(perfil);
        QVERIFY(nav()->pushView("MenuView"));
    }
    void responde(const QString &metodo, const Value &data, int atraso = 0)
    {
        gw.on(metodo, [data, atraso](const Value &) { return GatewayReply::success(data).delayed(atraso); });
    }
    // The list pulled down beyond its top and let go.
    void puxa()
    {
        QWidget *vp = lista()->viewport();
        const QPoint de(vp->width() / 2, 10);
        QTest::mousePress(vp, Qt::LeftButton, {}, de);
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(vp, de + QPoint(0, i * 20));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, de + QPoint(0, 120));
        QCoreApplication::processEvents();
    }
    void toca(int linha)
    {
        QCoreApplication::processEvents();
        const QRect area = lista()->visualRect(lista()->model()->index(linha, 0));
        QVERIFY(area.isValid());
        QTest::mouseClick(lista()->viewport(), Qt::LeftButton, {}, area.center());
    }

private slots:
    void init()
    {
        GuiTest::init();
        app().resize(360, 640);
        app().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app()));
    }

    // A pull-down asks for the newest alerts of every kind and puts those not listed on top, in the server's order;
    // the rows are the data object's list, so a screen built anew shows them too.
    void refresh()
    {
        entra(R"({"hd_codtipo": 1})");
        Value alertas = json(Listados);
        QVERIFY(nav()->pushView("HelpDeskAlertas", alertas));
        QVERIFY(lista()->list().isSame(alertas));
        QVERIFY(!ocupada());
        QVERIFY(!aviso()->isVisible());

        responde("alertas.getAlertasTicket", json(R"({"alertas": [
            {"codigo": 60, "tipo": "5", "titulo": "Novo"}, {"codigo": "52", "tipo": "3", "titulo": "Rede lenta"},
            {"codigo": "61", "tipo": "2", "titulo": "Outro"}]})"));
        puxa();
        QTRY_COMPARE(AMF::emAndamento(), 0);
        const QList<Value> pedidos = gw.requestsTo("alertas.getAlertasTicket");
        QCOMPARE(pedidos.size(), 1);
        const Value esperado
            = json(R"({"codusuario": "7", "minlimit": 0, "maxlimit": 25, "ultimo": 0, "naolida": false})");
        for (const platform::Member &m : esperado.members())
            QVERIFY2(pedidos.at(0)[m.key].strictEquals(m.value), qPrintable(m.key));
        QCOMPARE(codigos(), QStringList({"60", "61", "51", "52"}));
        QCOMPARE(lista()->count(), 4);
        QVERIFY(!ocupada());

        // An empty refresh keeps the alerts and shows the notice.
        responde("alertas.getAlertasTicket", json(R"({"alertas": {"vazio": true}})"));
        puxa();
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(codigos(), QStringList({"60", "61", "51", "52"}));
        QVERIFY(aviso()->isVisible());
        QCOMPARE(aviso()->height(), 70);

        // Back from a ticket, the screen is built anew from its data object.
        responde("hd_ticket.getTicketCompleto", json(R"({"vazio": true})"));
        toca(0);
        QCOMPARE(nav()->classNames().constLast(), QString("HelpDeskTicket"));
        QVERIFY(nav()->popView());
        QCOMPARE(codigos(), QStringList({"60", "61", "51", "52"}));
        QTRY_COMPARE(AMF::emAndamento(), 0);
    }

    // While a refresh runs the list asks nothing more; the empty notice asks too when tapped.
    void oneRefreshAtATime()
    {
        entra(R"({"hd_codtipo": 1})");
        QVERIFY(nav()->pushView("HelpDeskAlertas", Value::list()));
        QVERIFY(aviso()->isVisible());
        responde("alertas.getAlertasTicket", json(R"({"alertas": [{"codigo": 70, "tipo": "2"}]})"), 200);
        QTest::mouseClick(aviso(), Qt::LeftButton);
        QVERIFY(ocupada());
        QVERIFY(!aviso()->isVisible());
        puxa();
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(gw.requestsTo("alertas.getAlertasTicket").size(), 1);
        QCOMPARE(codigos(), QStringList({"70"}));
        QVERIFY(!ocupada());
    }

    // A tap marks an unread alert read, without waiting, and then opens it when the kind's access rule allows, with
    // the alert as the detail's data; a refused alert says why and the list stays usable.
    void open_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("tipos");
        QTest::addColumn<QByteArray>("alerta");
        QTest::addColumn<bool>("marca");
        QTest::addColumn<QString>("recusa"); // empty: opened
        const QString ticket = QStringLiteral("Infelizmente você não tem permissão para acessar este Ticket.");
        const QString pedido = QStringLiteral("Infelizmente você não tem permissão para acessar esta Solicitação.");
        QTest::newRow("ticket, unread, own")
            << "HelpDeskAlertas" << QByteArray(R"({"hd_codtipo": 0})")
            << QByteArray(R"({"codigo": "51", "naolida": "1", "codusuario": 7})") << true << QString();
        QTest::newRow("ticket, another's, type 0")
            << "HelpDeskAlertas" << QByteArray(R"({"hd_codtipo": 0})")
            << QByteArray(R"({"codigo": 52, "naolida": 1, "codusuario": "8"})") << true << ticket;
        QTest::newRow("ticket, another's, type 3, read")
            << "HelpDeskAlertas" << QByteArray(R"({"hd_codtipo": 3})")
            << QByteArray(R"({"codigo": 52, "naolida": "0", "codusuario": "8"})") << false << QString();
        QTest::newRow("request sent by the user, type 0")
            << "SolicitacoesAlertas" << QByteArray(R"({"sol_codtipo": 0})")
            << QByteArray(R"({"codigo": 53, "naolida": "1", "codoperadorde": "7", "codoperadorpara": 9})") << true
            << pedido;
        QTest::newRow("request sent by the user, type 2")
            << "SolicitacoesAlertas" << QByteArray(R"({"sol_codtipo": 2})")
            << QByteArray(R"({"codigo": 53, "naolida": "0", "codoperadorde": "7", "codoperadorpara": 9})") << false
            << QString();
    }
    void open()
    {
        QFETCH(QString, view);
        QFETCH(QByteArray, tipos);
        QFETCH(QByteArray, alerta);
        QFETCH(bool, marca);
        QFETCH(QString, recusa);
        entra(tipos.constData());
        responde("alertas.setLeuAlerta", json(R"({"vazio": false})"), 100);
        responde("hd_ticket.getTicketCompleto", json(R"({"vazio": true})"));
        responde("solicitacao_ticket.getTicketCompleto", json(R"({"vazio": true})"));
        const Value item = json(alerta.constData());
        QVERIFY(nav()->pushView(view, Value::list({item})));
        toca(0);
        const QString detalhe = view == "HelpDeskAlertas" ? "HelpDeskTicket" : "SolicitacaoTicket";
        if (recusa.isEmpty()) {
            QCOMPARE(nav()->classNames().constLast(), detalhe);
            QVERIFY(testutil::sameData(nav()->dataAt(nav()->length() - 1), item));
        } else {
            QCOMPARE(nav()->classNames().constLast(), view);
            const QList<testutil::Caixa> caixas = testutil::caixas(tela());
            QCOMPARE(caixas.size(), 1);
            QCOMPARE(caixas.at(0).texto, recusa);
            QVERIFY(!ocupada());
            QVERIFY(tela()->findChild<QWidget *>("vExterno")->isEnabled());
            // Each tap marks it again.
            toca(0);
        }
        QTRY_COMPARE(AMF::emAndamento(), 0);
        const QList<Value> marcas = gw.requestsTo("alertas.setLeuAlerta");
        QCOMPARE(marcas.size(), marca ? (recusa.isEmpty() ? 1 : 2) : 0);
        for (const Value &m : marcas) {
            QVERIFY(m["codigo"].strictEquals(item["codigo"]));
            QCOMPARE(m["codusuario"], Value("7"));
        }
    }

    // The request alerts show a list of their own of what they were given; anything else lists nothing.
    void requestAlerts()
    {
        entra(R"({"sol_codtipo": 1})");
        const Value alertas = json(R"([{"codigo": 1, "tipo": "5"}, {"codigo": 2, "tipo": "99"}])");
        QVERIFY(nav()->pushView("SolicitacoesAlertas", alertas));
        QCOMPARE(lista()->count(), 2);
        QVERIFY(!lista()->list().isSame(alertas));
        QVERIFY(!ocupada());
        QVERIFY(nav()->pushView("SolicitacoesAlertas", json(R"({"vazio": true})")));
        QCOMPARE(lista()->count(), 0);
        QVERIFY(aviso()->isVisible());
        QVERIFY(gw.requests().isEmpty());
    }
};

QTEST_MAIN(TestAlertas)
#include "tst_alertas.moc"
