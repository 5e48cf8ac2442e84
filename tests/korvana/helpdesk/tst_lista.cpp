#include "comum/AMF.h"
#include "comum/SharedObject.h"
#include "controls/ComboBox.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/helpdesk/ListaTickets.h"
#include "platform/shell/ListPull.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/RichLabel.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QtTest/QtTest>

using comum::AMF;
using korvana::helpdesk::ListaTickets;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;

namespace {

// One kind's screen, request and list, by the kind's list view.
struct Tipo
{
    QString view;
    QString metodo; // the pending items
    QString filtro;
    QString lista;
    QString chave;
    QString ramo;
    QString tipoAcesso;
};

Tipo tipo(const QString &view)
{
    if (view == "HelpDeskView")
        return {view,        "hd_ticket.getTickets", "hd_ticket.getFiltro", "listTickets", "ordernarhd", "inf_hd",
                "hd_codtipo"};
    return {view,
            "solicitacao_ticket.getTicketsInterno",
            "solicitacao_ticket.getFiltro",
            "listSolicitacao",
            "ordernarsol",
            "inf_hdinterno",
            "sol_codtipo"};
}

// A server holding `total` items: each request gets its page, with the total as the server writes it.
testutil::TestGateway::Handler paginas(int total, const Value &totalEscrito = Value())
{
    return [total, totalEscrito](const Value &pedido) {
        const qint64 inicio = pedido["minlimit"].toInt();
        const qint64 fim = std::min<qint64>(total, inicio + pedido["maxlimit"].toInt());
        Value linhas = Value::list();
        for (qint64 i = inicio; i < fim; ++i)
            linhas.append(Value::record({{"codticket", QString::number(1000 + i)},
                                         {"tempoalteracao", "60"},
                                         {"codusuario", i % 2 ? "8" : "7"},
                                         {"codoperadorpara", i % 2 ? "8" : "7"},
                                         {"titulo", QStringLiteral("Item %1").arg(i)}}));
        Value resposta = Value::record();
        resposta.set("data", linhas.size() > 0 ? linhas : json(R"({"vazio": true})"));
        resposta.set("qtderegistros", totalEscrito.isAbsent() ? Value(total) : totalEscrito);
        return GatewayReply::success(resposta);
    };
}

} // namespace

// The ticket and request lists: the order they ask in and remember, their pages and count line, the saved-filter
// list, the empty notice and the tap on a row.
class TestLista : public testutil::GuiTest
{
    Q_OBJECT

    platform::ViewNavigator *nav() { return app().navigator(); }
    ListaTickets *tela() { return qobject_cast<ListaTickets *>(app().activeView()); }
    platform::RecordList *lista(const Tipo &t) { return tela()->findChild<platform::RecordList *>(t.lista); }
    controls::ComboBox *ordem() { return tela()->findChild<controls::ComboBox *>("cbxOrdernar"); }
    QString contador() { return tela()->findChild<platform::RichLabel *>("lblContador")->text(); }
    bool ocupada() { return tela()->findChild<QProgressBar *>("bi")->isVisible(); }
    int rolagem = 0; // where the list stood when the finger was lifted

    void entra(const Tipo &t, const char *extra = "{}")
    {
        Value perfil = json(R"({"codusuario": "7", "apelido": "Ana"})");
        perfil.set(t.tipoAcesso, 1);
        const Value campos = json(extra);
        for (const platform::Member &m : campos.members())
            perfil.set(m.key, m.value);
        fx->signIn(perfil);
        QVERIFY(nav()->pushView("MenuView"));
    }
    void grava(const Tipo &t, const Value &posicao)
    {
        comum::SharedObject(korvana::KorvanaMobile::LOJA_LOGIN).setValorCampo(t.chave, posicao);
    }
    void abre(const Tipo &t, const Value &dados = Value())
    {
        QVERIFY(nav()->pushView(t.view, dados));
        QVERIFY(tela());
        QVERIFY(ocupada());
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCoreApplication::processEvents();
    }
    // The finger lifted after dragging the list up to its end: the last row is in view.
    void levantaNoFim(const Tipo &t)
    {
        platform::RecordList *lst = lista(t);
        lst->scrollToBottom();
        QWidget *vp = lst->viewport();
        const QPoint meio = vp->rect().center();
        QTest::mousePress(vp, Qt::LeftButton, {}, meio);
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(vp, meio - QPoint(0, i * 12));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, meio - QPoint(0, 60));
        rolagem = lst->verticalScrollBar()->value();
        QCoreApplication::processEvents(); // the release has reached the rows: the page is asked now
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        GuiTest::init();
        app().resize(360, 640);
        app().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app()));
    }

    // The stored order applies to the first request; one that is not offered is not applied; nothing stored is the
    // creation date. The first request of a view sends no total.
    void storedOrder_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("gravado"); // JSON; empty: nothing stored
        QTest::addColumn<QByteArray>("previsao"); // utilizarprevisao
        QTest::addColumn<int>("selecionada");
        QTest::addColumn<QString>("ordemretorno");
        QTest::newRow("tickets, nothing stored")
            << "HelpDeskView" << QByteArray() << QByteArray("1") << 0 << "dtabertura asc";
        QTest::newRow("requests, nothing stored")
            << "SolicitacaoView" << QByteArray() << QByteArray("0") << 0 << "dtabertura asc";
        QTest::newRow("tickets, change date")
            << "HelpDeskView" << QByteArray("1") << QByteArray("0") << 1 << "dtalteracao asc";
        QTest::newRow("tickets, forecast offered")
            << "HelpDeskView" << QByteArray("2") << QByteArray("\"1\"") << 2 << "ordemprevisaodtalteracao asc";
        QTest::newRow("requests, forecast not offered")
            << "SolicitacaoView" << QByteArray("2") << QByteArray("0") << -1 << "dtalteracao asc";
        QTest::newRow("requests, no such order")
            << "SolicitacaoView" << QByteArray("\"x\"") << QByteArray("1") << -1 << "dtalteracao asc";
    }
    void storedOrder()
    {
        QFETCH(QString, view);
        QFETCH(QByteArray, gravado);
        QFETCH(QByteArray, previsao);
        QFETCH(int, selecionada);
        QFETCH(QString, ordemretorno);
        const Tipo t = tipo(view);
        Value ramo = json(R"({"configuracoes": {}})");
        Value configuracoes = ramo["configuracoes"];
        configuracoes.set("utilizarprevisao", json(previsao.constData()));
        Value extra = Value::record();
        extra.set(t.ramo, ramo);
        entra(t, extra.toJson().constData());
        if (!gravado.isEmpty())
            grava(t, json(gravado.constData()));
        gw.on(t.metodo, paginas(3));
        abre(t);

        QCOMPARE(ordem()->entryCount(), previsao.contains('1') ? 3 : 2);
        QCOMPARE(ordem()->selectedIndex(), selecionada);
        if (selecionada == 0)
            QCOMPARE(ordem()->selectedLabel(), QString("Data de criação"));
        const QList<Value> pedidos = gw.requestsTo(t.metodo);
        QCOMPARE(pedidos.size(), 1);
        const Value pedido = pedidos.at(0);
        QCOMPARE(pedido["ordemretorno"], Value(ordemretorno));
        QVERIFY(pedido["qtderegistros"].strictEquals(Value("")));
        QVERIFY(pedido["codoperador"].strictEquals(Value("7")));
        QVERIFY(pedido[t.view == "HelpDeskView" ? "codstatus" : "somentependentes"].strictEquals(Value(1)));
        QVERIFY(pedido["minlimit"].strictEquals(Value(0)));
        QVERIFY(pedido["ultimo"].strictEquals(Value(0)));
        QVERIFY(pedido["maxlimit"].strictEquals(Value(25)));
        QCOMPARE(lista(t)->count(), 3);
        QVERIFY(!ocupada());
    }

    // Pages of 25 while the total is above the rows held: every item can be reached, and the count line follows.
    void paging_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("contadores");
        const QString m = QStringLiteral("Mostrando <b>1 - %1</b> de <b>%2</b>");
        QTest::newRow("tickets, 130") << "HelpDeskView" << 130
                                      << QStringList{m.arg(25).arg(130),  m.arg(50).arg(130),  m.arg(75).arg(130),
                                                     m.arg(100).arg(130), m.arg(125).arg(130), m.arg(130).arg(130)};
        QTest::newRow("requests, 60") << "SolicitacaoView" << 60
                                      << QStringList{m.arg(25).arg(60), m.arg(50).arg(60), m.arg(60).arg(60)};
        QTest::newRow("tickets, 10") << "HelpDeskView" << 10 << QStringList{m.arg(10).arg(10)};
    }
    void paging()
    {
        QFETCH(QString, view);
        QFETCH(int, total);
        QFETCH(QStringList, contadores);
        const Tipo t = tipo(view);
        entra(t);
        gw.on(t.metodo, paginas(total, QString::number(total)));
        abre(t);
        QCOMPARE(contador(), contadores.at(0));
        for (int i = 1; i < contadores.size(); ++i) {
            levantaNoFim(t);
            QCOMPARE(contador(), contadores.at(i));
            // The rows held stay where the finger left them; the new ones come below.
            QCOMPARE(lista(t)->verticalScrollBar()->value(), rolagem);
            const Value pedido = gw.requestsTo(t.metodo).constLast();
            QVERIFY(pedido["minlimit"].strictEquals(Value(25 * i)));
            QVERIFY(pedido["ultimo"].strictEquals(Value(25 * i - 1)));
            QVERIFY(pedido["qtderegistros"].strictEquals(Value(QString::number(total))));
        }
        // All held: lifting the finger again asks nothing.
        levantaNoFim(t);
        QCOMPARE(gw.requestsTo(t.metodo).size(), contadores.size());
        QCOMPARE(lista(t)->count(), total);
        // Rows carry their number and age as integers.
        const Value primeira = lista(t)->records()->record(0);
        QVERIFY(primeira["codticket"].strictEquals(Value(1000)));
        QVERIFY(primeira["tempoalteracao"].strictEquals(Value(60)));
        QVERIFY(!lista(t)->records()->record(total - 1)["codticket"].isText());
    }

    // Picking an order stores it, asks the first page again with the last total, and its rows replace the held ones.
    void orderChange()
    {
        const Tipo t = tipo("HelpDeskView");
        entra(t);
        gw.on(t.metodo, paginas(60));
        abre(t);
        levantaNoFim(t);
        QCOMPARE(lista(t)->count(), 50);

        ordem()->setIndex(1, true);
        QVERIFY(ocupada());
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(comum::SharedObject(korvana::KorvanaMobile::LOJA_LOGIN).getValorCampo(t.chave), Value(1));
        const Value pedido = gw.requestsTo(t.metodo).constLast();
        QCOMPARE(pedido["ordemretorno"], Value("dtalteracao asc"));
        QVERIFY(pedido["minlimit"].strictEquals(Value(0)));
        QVERIFY(pedido["qtderegistros"].strictEquals(Value(60)));
        QCOMPARE(lista(t)->count(), 25);
        QCOMPARE(contador(), QString("Mostrando <b>1 - 25</b> de <b>60</b>"));

        // Coming back to the list reads the stored order again.
        QVERIFY(nav()->popView());
        abre(t);
        QCOMPARE(ordem()->selectedIndex(), 1);
        QCOMPARE(gw.requestsTo(t.metodo).constLast()["ordemretorno"], Value("dtalteracao asc"));
    }

    // A saved filter's record is the request, sent again with fresh paging on each page and order change, never
    // with the pending request's fields.
    void savedFilter_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("tickets") << "HelpDeskView";
        QTest::newRow("requests") << "SolicitacaoView";
    }
    void savedFilter()
    {
        QFETCH(QString, view);
        const Tipo t = tipo(view);
        entra(t);
        gw.on(t.filtro, paginas(40));
        abre(t, json(R"({"tipo": "filtradas", "metodo": "getFiltro", "codfiltro": 12})"));
        levantaNoFim(t);
        ordem()->setIndex(0, true);
        QTRY_COMPARE(AMF::emAndamento(), 0);

        QVERIFY(gw.requestsTo(t.metodo).isEmpty());
        const QList<Value> pedidos = gw.requestsTo(t.filtro);
        QCOMPARE(pedidos.size(), 3);
        const int minlimits[] = {0, 25, 0};
        for (int i = 0; i < 3; ++i) {
            const Value &p = pedidos.at(i);
            QCOMPARE(p["tipo"], Value("filtradas"));
            QCOMPARE(p["codfiltro"], Value(12));
            QVERIFY(p["minlimit"].strictEquals(Value(minlimits[i])));
            for (const char *campo : {"codoperador", "codstatus", "somentependentes"})
                QVERIFY2(!p.has(campo), campo);
        }
        QCOMPARE(lista(t)->count(), 25);
    }

    // An empty first page shows the notice instead of the list and the count line; a later page with rows brings
    // them back.
    void emptyFirstPage()
    {
        const Tipo t = tipo("SolicitacaoView");
        entra(t);
        gw.on(t.metodo, [](const Value &) { return GatewayReply::success(json(R"({"data": {"vazio": true}})")); });
        abre(t);
        QLabel *aviso = tela()->findChild<QLabel *>("noScraps");
        QVERIFY(aviso->isVisible());
        QCOMPARE(aviso->height(), 40);
        QVERIFY(!lista(t)->isVisible());
        QVERIFY(!tela()->findChild<platform::RichLabel *>("lblContador")->isVisible());
        QVERIFY(!ocupada());

        gw.on(t.metodo, paginas(3));
        ordem()->setIndex(1, true);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QVERIFY(!aviso->isVisible());
        QVERIFY(lista(t)->isVisible());
        QCOMPARE(lista(t)->count(), 3);
        QCOMPARE(contador(), QString("Mostrando <b>1 - 3</b> de <b>3</b>"));
    }

    // A tap opens an allowed item with its row as the detail's data; a refused one says why and the list stays.
    void tap_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("tipoAcesso");
        QTest::addColumn<int>("linha");
        QTest::addColumn<bool>("abre");
        QTest::newRow("ticket, own, type 0") << "HelpDeskView" << 0 << 0 << true;
        QTest::newRow("ticket, another's, type 2") << "HelpDeskView" << 2 << 1 << false;
        QTest::newRow("ticket, another's, type 4") << "HelpDeskView" << 4 << 1 << true;
        QTest::newRow("request to another, type 0") << "SolicitacaoView" << 0 << 1 << false;
        QTest::newRow("request to another, type 3") << "SolicitacaoView" << 3 << 1 << true;
    }
    void tap()
    {
        QFETCH(QString, view);
        QFETCH(int, tipoAcesso);
        QFETCH(int, linha);
        QFETCH(bool, abre);
        const Tipo t = tipo(view);
        entra(t);
        Value perfil = app().aUserLogged;
        perfil.set(t.tipoAcesso, tipoAcesso);
        gw.on(t.metodo, paginas(5));
        this->abre(t);
        const QString detalhe = view == "HelpDeskView" ? "HelpDeskTicket" : "SolicitacaoTicket";
        gw.on(view == "HelpDeskView" ? "hd_ticket.getTicketCompleto" : "solicitacao_ticket.getTicketCompleto",
              [](const Value &) { return GatewayReply::success(json(R"({"vazio": true})")); });
        const Value registro = lista(t)->records()->record(linha);
        const QRect area = lista(t)->visualRect(lista(t)->model()->index(linha, 0));
        QTest::mouseClick(lista(t)->viewport(), Qt::LeftButton, {}, area.center());
        if (abre) {
            QCOMPARE(nav()->classNames().constLast(), detalhe);
            QVERIFY(nav()->dataAt(nav()->length() - 1).isSame(registro));
            QVERIFY(registro["codticket"].isInt());
        } else {
            QCOMPARE(nav()->classNames().constLast(), view);
            QCOMPARE(testutil::caixas(tela()).size(), 1);
            QVERIFY(!ocupada());
            QVERIFY(tela()->findChild<QWidget *>("vExterno")->isEnabled());
        }
        QTRY_COMPARE(AMF::emAndamento(), 0);
    }

    // An error reply leaves the list busy; the back button still leaves it.
    void errorReply()
    {
        const Tipo t = tipo("HelpDeskView");
        entra(t);
        gw.on(t.metodo, [](const Value &) {
            return GatewayReply::error(json(R"({"error": true, "errno": -1000, "msg": "Falhou"})"));
        });
        abre(t);
        QVERIFY(ocupada());
        QVERIFY(!tela()->findChild<QWidget *>("vExterno")->isEnabled());
        QTest::mouseClick(app().btnVoltar(), Qt::LeftButton);
        QCOMPARE(nav()->classNames().constLast(), QString("MenuView"));
    }
};

QTEST_MAIN(TestLista)
#include "tst_lista.moc"
