/*
 * Pushes the history views by name through the app's navigator and checks them against a gateway
 * whose replies the tests script. A test registers its reply first, because the push makes the
 * list ask; it then reads the gateway's request log, the list's rows and notice, or the view that
 * a tap opened. Most tests come in Qt data pairs: the slot ending in _data fills a table, and the
 * slot without that ending runs once per row. init() empties the request log before each run, so
 * request counts cover only what the test itself caused.
 */
#include "historicoteste.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/eventos/EventosDetalhes.h"
#include "korvana/historico/LinhaHistorico.h"
#include "korvana/historico/ListaHistorico.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/ViewNavigator.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest/QtTest>

using korvana::historico::ListaHistorico;
using platform::Value;
using testutil::canonicalJson;
using testutil::GatewayReply;
using testutil::json;

namespace {

// Carries both a customer code and a company code, so the request shows which one a view picked:
// the ticket history must send codcliente 305, the request history codempresa 205.
const char *const DoUsuario = R"({"oItem": {"tipoBusca": 1, "parametros":
    {"codcliente": 305, "codempresa": 205, "nomecompleto": "Carla Menezes"}}})";
// Has a company code but no customer code. Besides its own request rows, it is the hand-over other
// tests use to open a view when the kind of customer doesn't matter.
const char *const DaEmpresa = R"({"oItem": {"tipoBusca": 5, "parametros": {"codempresa": 205, "nomeempresa": "Estrela"}}})";
// Both codes are present here, so when nothing is sent the cause can only be tipoBusca 3 and not a
// code the view failed to find.
const char *const DeOutroTipo = R"({"oItem": {"tipoBusca": 3, "parametros": {"codempresa": 205, "codcliente": 305}}})";

// One reply serves three views, so its rows mix ticket fields (codticket, titulo) with event
// fields (apelido, evento, data). The third row's data of 0 stands for an event without a date.
const char *const Linhas = R"({"data": [{"codticket": "1", "titulo": "a", "apelido": "Ana", "evento": "um", "data": 10},
    {"codticket": "2", "titulo": "b", "apelido": "Bia", "evento": "dois", "data": 20},
    {"codticket": "3", "titulo": "c", "apelido": "Caio", "evento": "três", "data": 0}]})";

const char *const CamposHelpDesk = R"(["empresa", "setor", "categoria", "prioridade", "dtfechamento",
    "dtleituracliente", "tempocriacao", "descricaounidade"])";

} // namespace

// The history lists of a customer: the request each sends for each kind of customer, the rows or the notice of
// each shape of reply, and what a tap opens.
class TestListasHistorico : public testutil::GuiTest
{
    Q_OBJECT

    platform::ViewNavigator *nav() { return app().navigator(); }
    // Null whenever the view on top isn't a history list, for example after a tap has opened a
    // detail. Read the list before such a step, not after it.
    ListaHistorico *lista() { return qobject_cast<ListaHistorico *>(app().activeView()); }
    bool abre(const QString &tela, const Value &dados)
    {
        // The order matters: a refused push stops here, the cast then proves that the view on top
        // is a list, and only after that does quieto() run. Callers wrap the result in QVERIFY, so
        // a failure ends the test before anything uses lista().
        return nav()->pushView(tela, dados) && lista() && historicoteste::quieto();
    }
    void respondeComLinhas(const QString &metodo, const char *resposta)
    {
        // Parsed once and captured by value, so the handler stays usable after this method
        // returns. The payload is passed on as it stands: a "data" key, where a view expects one,
        // must be part of the text.
        const Value data = json(resposta);
        gw.on(metodo, [data](const Value &) { return GatewayReply::success(data); });
    }
    // Every request the list sent but the form definitions' fetches.
    QList<testutil::GatewayRequest> pedidosDaLista() const
    {
        // Inside this method the local name hides the lista() accessor.
        QList<testutil::GatewayRequest> lista;
        for (const testutil::GatewayRequest &r : gw.requests()) {
            if (!r.method.startsWith(QLatin1String("login.")))
                lista << r;
        }
        return lista;
    }

private slots:
    void init()
    {
        // This slot hides the base class's init(), which Qt Test would otherwise call before each
        // row, so the base has to be called by hand, and before fx is used.
        GuiTest::init();
        QVERIFY(historicoteste::inicia(app(), *fx, gw));
        gw.clear();
    }

    void requests_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<QString>("metodo"); // empty: nothing is asked
        QTest::addColumn<QByteArray>("pedido");
        // An open fragment without braces: each ticket row puts its own code in front and closes
        // the object. The signed-in user's codusuario "51" is part of it, separate from the
        // customer's code.
        const QByteArray paginaHD = QByteArray(R"("minlimit": 0, "maxlimit": 100, "ultimo": 0, "codusuario": "51",
            "codunidadesacesso": "1,2", "ordemretorno": "dtabertura desc", "camposgrid": )") + CamposHelpDesk;
        QTest::newRow("tickets of a user, by the user")
            << "helpdesk.Historico" << QByteArray(DoUsuario) << "clientes.getHistoricoUsuarioHelpDesk"
            << "{\"codcliente\": 305, " + paginaHD + "}";
        QTest::newRow("tickets of a company")
            << "helpdesk.Historico" << QByteArray(DaEmpresa) << "clientes.getHistoricoClienteHelpDesk"
            << "{\"codempresa\": 205, " + paginaHD + "}";
        QTest::newRow("tickets of another kind") << "helpdesk.Historico" << QByteArray(DeOutroTipo) << "" << QByteArray();
        // Unlike the ticket fragment this one already ends in a closing brace, so the rows below
        // only add the opening part.
        const QByteArray paginaSol(R"("minlimit": 0, "maxlimit": 100, "ultimo": 0, "codusuario": "51",
            "codunidadesacesso": "1,2", "ordemretorno": "dtabertura desc", "camposgrid": ["setor", "categoria"]})");
        // The same hand-over that gives codcliente 305 for tickets must give codempresa 205 here,
        // with the company method. The customer code is ignored.
        QTest::newRow("requests of a user, by the user's company")
            << "solicitacao.Historico" << QByteArray(DoUsuario) << "clientes.getHistoricoClienteSolicitacao"
            << "{\"codempresa\": 205, " + paginaSol;
        QTest::newRow("requests of a company")
            << "solicitacao.Historico" << QByteArray(DaEmpresa) << "clientes.getHistoricoClienteSolicitacao"
            << "{\"codempresa\": 205, " + paginaSol;
        // Has no minlimit, maxlimit or ultimo, which the ticket and request fragments do have, and
        // asks for "*" in place of a list of fields.
        const QByteArray chamadas(R"("codusuario": "51", "codunidadesacesso": "1,2", "ordemretorno": "horainicio desc",
            "camposgrid": "*"})");
        QTest::newRow("calls of a user, unpaged")
            << "telefonico.Historico" << QByteArray(DoUsuario) << "clientes.getHistoricoUsuarioTelefonico"
            << "{\"codcliente\": 305, " + chamadas;
        QTest::newRow("calls of a company, unpaged")
            << "telefonico.Historico" << QByteArray(DaEmpresa) << "clientes.getHistoricoClienteTelefonico"
            << "{\"codempresa\": 205, " + chamadas;
        QTest::newRow("calls of another kind") << "telefonico.Historico" << QByteArray(DeOutroTipo) << "" << QByteArray();
        // The hub adds the user's code for a user's events; the server is asked for the company's.
        QTest::newRow("events of a user")
            << "eventos.Historico"
            << QByteArray(R"({"oItem": {"tipoBusca": 1, "parametros": {"codempresa": 205, "nomeempresa": "E",
                   "codusuario": 305}}})")
            << "eventos.getEventos" << QByteArray(R"({"codempresa": 205, "codusuario": "51", "codunidadesacesso": "1,2"})");
        // Expects the same request as the row above, whose hand-over holds a codusuario of 305:
        // the request must carry the signed-in user's "51" in that field both times.
        QTest::newRow("events of a company") << "eventos.Historico" << QByteArray(DaEmpresa) << "eventos.getEventos"
                                             << QByteArray(R"({"codempresa": 205, "codusuario": "51",
                                                    "codunidadesacesso": "1,2"})");
        // With neither tipoBusca nor a company code in the hand-over, the view must open and stay
        // silent.
        QTest::newRow("events without a kind") << "eventos.Historico" << QByteArray(R"({"oItem": {"parametros": {}}})")
                                               << "" << QByteArray();
        QTest::newRow("users of the hub's company, by name")
            << "historico.Usuarios" << QByteArray(DaEmpresa) << "clientes.getHistoricoClienteUsuarios"
            << QByteArray(R"({"codempresa": 205, "codusuario": "51", "codunidadesacesso": "1,2",
                   "ordemretorno": "nomecompleto asc", "camposgrid": "codempresa", "minlimit": 0, "maxlimit": 100,
                   "ultimo": 0})");
        QTest::newRow("users without a hand-over") << "historico.Usuarios" << QByteArray("{}") << "" << QByteArray();
        // The pop-up's hand-over has no oItem: its fields sit at the top level. Of these only
        // codempresa goes into the request; nomeempresa and title stay behind.
        QTest::newRow("users of the company pop-up, by its code alone")
            << "UsuariosPop" << QByteArray(R"({"codempresa": "205", "nomeempresa": "E", "title": "T"})")
            << "clientes.getClientes" << QByteArray(R"({"codempresa": 205, "codusuario": "51"})");
    }
    void requests()
    {
        QFETCH(QString, tela);
        QFETCH(QByteArray, entrada);
        QFETCH(QString, metodo);
        QFETCH(QByteArray, pedido);
        QVERIFY(abre(tela, json(entrada.constData())));
        const QList<testutil::GatewayRequest> enviados = pedidosDaLista();
        // A list that asked nothing also shows no notice. That tells it apart from a list that
        // asked and got nothing, for which replies() expects the notice.
        if (metodo.isEmpty()) {
            QCOMPARE(enviados.size(), 0);
            QCOMPARE(lista()->lista()->count(), 0);
            QVERIFY(lista()->aviso()->isHidden());
            return;
        }
        // Has to come before the two checks below: a failed QCOMPARE returns from the test, so
        // at(0) is never reached on an empty list.
        QCOMPARE(enviados.size(), 1);
        QCOMPARE(enviados.at(0).method, metodo);
        QCOMPARE(canonicalJson(historicoteste::campos(enviados.at(0).request)), canonicalJson(json(pedido.constData())));
    }

    // Rows come from the reply's data (a list or a record of rows) in order; nothing to list shows the notice (the
    // event list also takes its list out); an error leaves the list empty without the notice.
    void replies_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QByteArray>("resposta"); // empty: an error reply
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("aviso");
        // Six reply shapes for each of three views give 18 rows; the two pop-up rows after the
        // loop make 20. A view added to this list must read its rows from the reply's "data".
        for (const auto &[tela, metodo] : {std::pair{"helpdesk.Historico", "clientes.getHistoricoClienteHelpDesk"},
                                           std::pair{"eventos.Historico", "eventos.getEventos"},
                                           std::pair{"historico.Usuarios", "clientes.getHistoricoClienteUsuarios"}}) {
            // A QByteArray, so that + can join the view's name and the case's label; two plain C
            // strings can't be added.
            const QByteArray nome(tela);
            QTest::newRow(nome + ", a list") << tela << metodo << QByteArray(Linhas) << 3 << false;
            // Key "b" stands before "a" on purpose. Rows in received order start with codticket 2,
            // rows sorted by key would start with 1, and replies() checks for the 2.
            QTest::newRow(nome + ", a record of rows")
                << tela << metodo << QByteArray(R"({"data": {"b": {"codticket": 2}, "a": {"codticket": 1}}})") << 2 << false;
            QTest::newRow(nome + ", empty marker") << tela << metodo << QByteArray(R"({"data": {"vazio": true}})") << 0 << true;
            QTest::newRow(nome + ", no data") << tela << metodo << QByteArray(R"({"total": 0})") << 0 << true;
            QTest::newRow(nome + ", an empty list") << tela << metodo << QByteArray(R"({"data": []})") << 0 << true;
            QTest::newRow(nome + ", an error") << tela << metodo << QByteArray() << 0 << false;
        }
        // The pop-up reads the reply itself as its rows, with no "data" around them, so it gets
        // cases of its own outside the loop.
        QTest::newRow("company pop-up, the rows themselves")
            << "UsuariosPop" << "clientes.getClientes" << QByteArray(R"([{"codcliente": 1}, {"codcliente": 2}])") << 2 << false;
        QTest::newRow("company pop-up, empty marker")
            << "UsuariosPop" << "clientes.getClientes" << QByteArray(R"({"vazio": true})") << 0 << true;
    }
    void replies()
    {
        QFETCH(QString, tela);
        QFETCH(QString, metodo);
        QFETCH(QByteArray, resposta);
        QFETCH(int, linhas);
        QFETCH(bool, aviso);
        // The handler must be in place before abre() below, since the request goes out with the
        // push.
        if (resposta.isEmpty())
            gw.on(metodo, [](const Value &) {
                return GatewayReply::error(json(R"({"error": {"errno": 1, "msg": "falhou", "tipo": 1}})"));
            });
        else
            respondeComLinhas(metodo, resposta.constData());
        const char *entrada = tela == QLatin1String("UsuariosPop") ? R"({"codempresa": 205})" : DaEmpresa;
        QVERIFY(abre(tela, json(entrada)));
        QCOMPARE(lista()->lista()->count(), linhas);
        // isVisibleTo() asks whether the notice would show if its view did, so the result doesn't
        // depend on the window being on screen.
        QCOMPARE(lista()->aviso()->isVisibleTo(lista()), aviso);
        // For events the list and the notice exclude each other. After an error the notice is
        // hidden, so the empty list must still be in place.
        if (tela == QLatin1String("eventos.Historico"))
            QCOMPARE(lista()->lista()->isVisibleTo(lista()), !aviso);
        // The case is recognised by the start of its reply text. If the "a record of rows" text in
        // replies_data() changes, this prefix has to change with it or the order check no longer
        // runs.
        if (resposta.startsWith("{\"data\": {\"b\""))
            QCOMPARE(lista()->linhas().at(0)["codticket"], Value(2));
    }

    // A tapped event opens its detail with the reply's row at that place, its date in the short date pattern
    // (empty for 0) and its text as written.
    void eventOpensItsDetail_data()
    {
        // A zero-based row index: 1 is the second event. Neither case taps row 0, so a list that
        // opened its first entry whatever was tapped would fail.
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("apelido");
        QTest::newRow("second") << 1 << "Bia";
        QTest::newRow("third, without a date") << 2 << "Caio";
    }
    void eventOpensItsDetail()
    {
        QFETCH(int, linha);
        QFETCH(QString, apelido);
        // 1717556400 is 5 June 2024 at 03:00 UTC, which is 00:00 that day at UTC-3. One hour
        // further west it would fall on 4 June, so the expected 05/06/24 also checks the zone.
        respondeComLinhas("eventos.getEventos", R"({"data": [
            {"apelido": "Ana", "evento": "um", "data": 1717556400},
            {"apelido": "Bia", "evento": "dois <b>x</b><img src='h/p.png'>", "data": 1717556400},
            {"apelido": "Caio", "evento": "três", "data": 0}]})");
        QVERIFY(abre("eventos.Historico", json(DaEmpresa)));
        QVERIFY(historicoteste::toca(lista()->lista(), linha));
        QTRY_COMPARE(app().activeView()->className(), QStringLiteral("EventosDetalhes"));
        QCOMPARE(nav()->dataAt(nav()->length() - 1)["apelido"], Value(apelido));
        platform::View *detalhe = app().activeView();
        QCOMPARE(detalhe->findChild<QLabel *>("lblOperador")->text(), apelido);
        // The event's text is shown as written: markup in it is neither run nor fetched.
        auto *texto = detalhe->findChild<QLabel *>("lblEvento");
        QCOMPARE(texto->text(), linha == 1 ? "dois <b>x</b><img src='h/p.png'>" : "três");
        // The text check above can't show this, as QLabel::text() returns the string that was set
        // in any format. Under the default Qt::AutoText the label would treat these tags as rich
        // text.
        QCOMPARE(texto->textFormat(), Qt::PlainText);
        // 12:00 UTC is 09:00 in the profile's zone (UTC-3), still 5 June.
        QCOMPARE(detalhe->findChild<QLabel *>("lblData")->text(), linha == 1 ? QStringLiteral("05/06/24") : QString());
    }

    // A row writes its dates in the date-and-time pattern of the profile's zone and leaves out a date not set (an
    // open ticket's closing).
    void rowWritesItsDates()
    {
        // 1717588800 is 12:00 UTC on 5 June 2024, hence 09:00 at UTC-3. The closing date of 0 must
        // drop its label as well as its value.
        respondeComLinhas("clientes.getHistoricoClienteHelpDesk", R"({"data": [{"codticket": "5101", "titulo": "Impressora",
            "dtabertura": 1717588800, "status": "Aberto", "dtfechamento": 0}]})");
        QVERIFY(abre("helpdesk.Historico", json(DaEmpresa)));
        // The renderer's text methods are called directly with the record, so the wording is
        // tested without reading painted pixels.
        auto *linha = qobject_cast<korvana::historico::LinhaHistorico *>(lista()->lista()->itemRenderer());
        QVERIFY(linha);
        const Value registro = lista()->linhas().at(0);
        QCOMPARE(linha->textoTitulo(registro), QStringLiteral("#5101 Impressora"));
        QCOMPARE(linha->textoDetalhes(registro), QStringLiteral("Abertura: 05/06/24 09:00  ·  Status: Aberto"));
    }

    // A tapped user of either user list opens that user's history with the row itself.
    void userOpensTheirHistory_data()
    {
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QByteArray>("resposta");
        // The second user, the one tapped, carries notenabled "1": such a user still opens, and
        // the field must reach the history view unchanged.
        const char *const usuarios = R"([{"codcliente": "305", "codempresa": "205", "nomecompleto": "Carla"},
            {"codcliente": "306", "codempresa": "205", "nomecompleto": "Diego", "notenabled": "1"}])";
        QTest::newRow("hub's users") << "historico.Usuarios" << "clientes.getHistoricoClienteUsuarios"
                                     << "{\"data\": " + QByteArray(usuarios) + "}";
        QTest::newRow("company pop-up") << "UsuariosPop" << "clientes.getClientes" << QByteArray(usuarios);
    }
    void userOpensTheirHistory()
    {
        QFETCH(QString, tela);
        QFETCH(QString, metodo);
        QFETCH(QByteArray, resposta);
        respondeComLinhas(metodo, resposta.constData());
        QVERIFY(abre(tela, json(tela == QLatin1String("UsuariosPop") ? R"({"codempresa": 205})" : DaEmpresa)));
        QVERIFY(historicoteste::toca(lista()->lista(), 1));
        QTRY_COMPARE(app().activeView()->className(), QStringLiteral("HistoricoView"));
        // The tapped row goes in whole under oItem, with its codes still text, and tipoBusca 1 is
        // added beside it rather than inside it.
        QCOMPARE(canonicalJson(nav()->dataAt(nav()->length() - 1)),
                 canonicalJson(json(R"({"tipoBusca": 1, "oItem": {"codcliente": "306", "codempresa": "205",
                     "nomecompleto": "Diego", "notenabled": "1"}})")));
    }

    // The pop-up shows its hand-over's title; the hub's user list closes with its button.
    void titleAndClose()
    {
        QVERIFY(abre("UsuariosPop", json(R"({"codempresa": 205, "nomeempresa": "Estrela", "title": "Usuários-Estrela"})")));
        QCOMPARE(lista()->title(), QStringLiteral("Usuários-Estrela"));
        QVERIFY(abre("historico.Usuarios", json(DaEmpresa)));
        // The view already there after init(), the pop-up and the user list make 3. The pop-up
        // lies directly under the list, so closing must bring it back.
        QCOMPARE(nav()->length(), 3);
        lista()->findChild<QAbstractButton *>("btnFechar")->click();
        QTRY_COMPARE(app().activeView()->className(), QStringLiteral("UsuariosPop"));
    }
};

QTEST_MAIN(TestListasHistorico)
#include "tst_listashistorico.moc"
