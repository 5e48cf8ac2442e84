/*
 * Follows a notification from load to opened screen against a gateway whose replies the tests
 * script. Pushing the list sends notificacoes.getNotifications; tapping a known entry sends
 * notificacoes.gotNotifications, and what comes back decides which view is pushed, for customer
 * entries after a further read through formularios.getResultados. Replies are registered before
 * the step that asks for them. Tests that send requests wait until AMF::emAndamento() is back at 0
 * before judging the outcome. The expected view stacks begin with Login, the view the list is
 * pushed over.
 */
#include "comum/AMF.h"
#include "controls/Button.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/notificacoes/ListNotificationsItemRenderer.h"
#include "korvana/notificacoes/ListaNotificacoes.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QFile>
#include <QLabel>
#include <QtTest/QtTest>

#include <optional>

using comum::AMF;
using korvana::notificacoes::ListaNotificacoes;
using korvana::notificacoes::ListNotificationsItemRenderer;
using platform::Value;
using testutil::GatewayReply;
using testutil::json;
using testutil::TestGateway;

namespace {

// Tests rely on these positions: row 0 is a ticket and row 1 a forum topic, so failedMarking() and
// eachReplyOpensItsOwnEntry() know which views must open. The codlanca values mix numbers and
// text, and the forum entry has codtopico where the ticket has codrecurso.
const QByteArray Entradas = R"([
    {"codlanca": 11, "recurso": "h", "codrecurso": "4512", "assunto": "Impressora sem toner"},
    {"codlanca": "12", "recurso": "f", "codtopico": 77, "topico": "Férias coletivas"},
    {"codlanca": 13, "recurso": "r", "nomeremetente": "Bruno"}
])";

} // namespace

// The notifications list: it asks for the entries itself, shows one row per entry and opens the item of a tapped
// entry after marking it read.
class TestListaNotificacoes : public testutil::GuiTest
{
    Q_OBJECT

    platform::ViewNavigator *nav() { return app().navigator(); }
    // Null as soon as another view is on top. The three accessors below call through it without a
    // check, so they can be used only while the list is the active view.
    ListaNotificacoes *lista() { return qobject_cast<ListaNotificacoes *>(app().activeView()); }
    platform::RecordList *linhas() { return lista()->findChild<platform::RecordList *>("lstNotificacoes"); }
    QLabel *lblVazio() { return lista()->findChild<QLabel *>("lblVazio"); }
    // The busy indicator, found by its object name like the list and the label; renaming any of
    // them in the view breaks these lookups.
    QWidget *bi() { return lista()->findChild<QWidget *>("bi"); }

    void responde(const QString &metodo, const Value &data)
    {
        // The value is captured by copy, so the handler outlives this call. Registering a method
        // again replaces its earlier answer, which failedMarking() needs to turn an error into a
        // success.
        gw.on(metodo, [data](const Value &) { return GatewayReply::success(data); });
    }
    // Pushes the list over the sign-in view and waits for its entries.
    void abreLista(const Value &resposta)
    {
        // Comes before the push because the list sends its request as it opens. A failed check in
        // this helper returns from the helper only, not from the test that called it.
        responde("notificacoes.getNotifications", resposta);
        QVERIFY(nav()->pushView("ListaNotificacoes"));
        QVERIFY(lista());
        // The macro runs the event loop while it waits, and that lets the reply arrive. A plain
        // comparison would see the call still under way.
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCoreApplication::processEvents(); // the rows are laid out
    }
    void toca(int linha)
    {
        platform::RecordList *lst = linhas();
        // A row index outside the list gives an empty rectangle, which the check below turns into
        // a failure instead of a click somewhere else.
        const QRect area = lst->visualRect(lst->model()->index(linha, 0));
        QVERIFY(area.isValid());
        // Item views take mouse input on their viewport, and visualRect() is in viewport
        // coordinates, so the click has to go there and not to the list widget.
        QTest::mouseClick(lst->viewport(), Qt::LeftButton, {}, area.center());
    }

private slots:
    void init()
    {
        // Replaces the base slot of the same name, so the base has to be called explicitly. The
        // user signed in at the end has codusuario "51", the value loading() looks for in the
        // request.
        GuiTest::init();
        // Shown before the sign-in, so that the window's activation asks for nothing.
        app().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app()));
        QCoreApplication::processEvents();
        // A user who may open tasks: the task view tests that right itself and closes for anyone else.
        fx->signIn(json(R"({"codusuario": "51", "codgrupoacesso": 7, "apelido": "Ana", "tf_codtipo": "1"})"));
    }

    // The list asks once, with the user's code, and shows the entries as rows in the order received; a lone record
    // is one row; an empty reply shows the no-entries label instead, through the app's shared empty list.
    void loading_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<int>("quantas");
        QTest::newRow("three entries") << Entradas << 3;
        // A record that isn't wrapped in a list must become one row, not one row per field.
        QTest::newRow("a lone record") << QByteArray(R"({"codlanca": 5, "recurso": "t", "assunto": "Só"})") << 1;
        // The empty marker counts both as the boolean true and, in the next case, as the text "1";
        // either form must give no rows.
        QTest::newRow("vazio") << QByteArray(R"({"vazio": true})") << 0;
        QTest::newRow("vazio as text") << QByteArray(R"({"vazio": "1"})") << 0;
        QTest::newRow("an empty list") << QByteArray("[]") << 0;
    }
    // Doesn't use abreLista(), because that waits for the reply and the busy indicator has to be
    // seen before it comes.
    void loading()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(int, quantas);
        const Value data = json(resposta.constData());
        responde("notificacoes.getNotifications", data);
        QVERIFY(nav()->pushView("ListaNotificacoes"));
        QVERIFY(lista());
        QCOMPARE(lista()->title(), QString("Notificações"));
        // Must directly follow the push, before anything runs the event loop; once the reply is
        // in, the indicator is hidden again.
        QVERIFY(bi()->isVisible());
        QTRY_COMPARE(AMF::emAndamento(), 0);

        const QList<Value> enviados = gw.requestsTo("notificacoes.getNotifications");
        QCOMPARE(enviados.size(), 1);
        // The user code is compared as text, as it was signed in, not as the number 51.
        QCOMPARE(enviados.at(0)["codusuario"], Value("51"));
        QVERIFY(!bi()->isVisible());
        platform::RecordList *lst = linhas();
        QCOMPARE(lst->count(), quantas);
        QCOMPARE(lblVazio()->isVisible(), quantas == 0);
        if (quantas == 0) {
            QVERIFY(!lblVazio()->text().isEmpty());
            // Checks identity, not just emptiness: the list must hold the app's own aArrayVazio.
            // As that list is shared, it must also still have no elements afterwards, or rows from
            // here would show up wherever else it is used.
            QVERIFY(lst->list().isSame(app().aArrayVazio));
            QCOMPARE(app().aArrayVazio.size(), 0);
        } else {
            // For the lone record the expected data is a list of one, the form in which the view
            // keeps it.
            QVERIFY(testutil::sameData(lst->list(), data.isList() ? data : Value::list({data})));
        }
    }

    // A failed load leaves the busy indicator up and the list empty, without the no-entries label.
    void failedLoad()
    {
        gw.on("notificacoes.getNotifications", [](const Value &) {
            return GatewayReply::error(json(R"({"error": true, "errno": -1000, "msg": "Sessão expirada"})"));
        });
        QVERIFY(nav()->pushView("ListaNotificacoes"));
        // The count of calls falls to 0 on failure too, so it can be waited for here although the
        // indicator stays visible. The indicator alone doesn't tell whether a call is still
        // running.
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(testutil::caixas(lista()).size(), 1);
        QVERIFY(bi()->isVisible());
        QCOMPARE(linhas()->count(), 0);
        // The list is empty and yet the label stays hidden: it answers to an empty reply, not to a
        // row count of 0.
        QVERIFY(!lblVazio()->isVisible());
    }

    // The icon and title of a row, by resource code; other codes show neither.
    void rows_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<QString>("icone");
        QTest::addColumn<QString>("titulo");
        // The title goes through fromUtf8() because the expected texts hold accents; the icon
        // names are plain ASCII.
        const auto linha = [](const char *nome, const char *entrada, const char *icone, const char *titulo) {
            QTest::newRow(nome) << QByteArray(entrada) << QString(icone) << QString::fromUtf8(titulo);
        };
        // The title is built from the sender's name. The assunto "x" is there to show that a note
        // ignores it.
        linha("note", R"({"recurso":"r","nomeremetente":"Bruno","assunto":"x"})", "icn_recados",
              "Novo recado de Bruno");
        linha("forum", R"({"recurso":"f","topico":"Férias"})", "icn_forum", "Férias");
        linha("task", R"({"recurso":"t","assunto":"Relatório"})", "icn_tarefas", "Relatório");
        // Codes i, m, p and l share one icon and take their title from nomeramo. They differ only
        // in the view they open, which dispatch_data() covers.
        linha("knowledge i", R"({"recurso":"i","nomeramo":"Redes"})", "icn_conhecimento", "Redes");
        linha("knowledge m", R"({"recurso":"m","nomeramo":"Redes"})", "icn_conhecimento", "Redes");
        linha("knowledge p", R"({"recurso":"p","nomeramo":"FAQ"})", "icn_conhecimento", "FAQ");
        linha("knowledge l", R"({"recurso":"l","nomeramo":"Checklist"})", "icn_conhecimento", "Checklist");
        linha("request", R"({"recurso":"s","assunto":"Acesso VPN"})", "icn_solicitacoes", "Acesso VPN");
        linha("ticket", R"({"recurso":"h","assunto":"Impressora"})", "icn_helpdesk", "Impressora");
        linha("customer company", R"({"recurso":"k","nomecliente":"Acme"})", "icn_clientes", "Acme");
        linha("customer user", R"({"recurso":"u","nomeusuario":"Carla"})", "icn_usuarios", "Carla");
        // The code is the text "3", and the icon name has no icn_ prefix, unlike the others in
        // this table.
        linha("calendar", R"({"recurso":"3","description":"Reunião"})", "calendar", "Reunião");
        // A numeric title field must come out as its digits, 4512 as "4512", and not as an empty
        // title.
        linha("a number as title", R"({"recurso":"h","assunto":4512})", "icn_helpdesk", "4512");
        linha("no title field", R"({"recurso":"h"})", "icn_helpdesk", "");
        // The entries have both assunto and description filled, so an empty title can come only
        // from the code. "H" must not match "h". The qPrintable() pointers live until the end of
        // the call, by which time linha has copied the texts.
        for (const char *codigo : {"c", "a", "2", "x", "y", "z", "4", "H", ""})
            linha(qPrintable(QStringLiteral("code \"%1\"").arg(codigo)),
                  qPrintable(QStringLiteral(R"({"recurso":"%1","assunto":"x","description":"x"})").arg(codigo)), "",
                  "");
        // The number 3 is not the text "3": codes match by type as well as by value, so this isn't
        // a calendar entry.
        linha("the number 3", R"({"recurso":3,"description":"x"})", "", "");
        linha("no code", R"({"assunto":"x"})", "", "");
    }
    void rows()
    {
        QFETCH(QByteArray, entrada);
        QFETCH(QString, icone);
        QFETCH(QString, titulo);
        const Value item = json(entrada.constData());
        // Both functions are static and take only the record, so no view, reply or painting is
        // needed here.
        QCOMPARE(ListNotificationsItemRenderer::icone(item), icone);
        QCOMPARE(ListNotificationsItemRenderer::titulo(item), titulo);
    }

    // A tap marks the entry read and opens its screen with its record, over the list.
    void dispatch_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("dados"); // empty: no data object
        const auto linha = [](const char *nome, const char *entrada, const char *view, const char *dados) {
            QTest::newRow(nome) << QByteArray(entrada) << QString(view) << QByteArray(dados);
        };
        // The notes list opens without data: the entry's codrecurso 9 isn't handed on.
        linha("note: the notes list", R"({"codlanca":1,"recurso":"r","codrecurso":9,"nomeremetente":"Bruno"})",
              "RecadosView", "");
        // The entry has two candidate codes. Only codtopico 77 may reach the forum view;
        // codrecurso 9 is a decoy.
        linha("forum", R"({"codlanca":2,"recurso":"f","codrecurso":9,"codtopico":77,"topico":"Férias"})",
              "ForumItemsView", R"({"codtopico":77})");
        // The data is the bare text "812", not a record with the code in a field.
        linha("task: the code itself", R"({"codlanca":3,"recurso":"t","codrecurso":"812"})", "TarefaView", R"("812")");
        // Shared by the four knowledge rows: conteudo comes from codrecurso, label from nomeramo,
        // and naolida is "0" for all of them although no entry contains it.
        const char *conhecimento = R"({"conteudo":"31","naolida":"0","label":"Redes"})";
        linha("knowledge i", R"({"codlanca":4,"recurso":"i","codrecurso":"31","nomeramo":"Redes"})",
              "GestaoCInformacaoView", conhecimento);
        linha("knowledge m", R"({"codlanca":4,"recurso":"m","codrecurso":"31","nomeramo":"Redes"})",
              "GestaoCInformacaoHTML", conhecimento);
        linha("knowledge p", R"({"codlanca":4,"recurso":"p","codrecurso":"31","nomeramo":"Redes"})",
              "GestaoCPerguntasRespostas", conhecimento);
        linha("knowledge l", R"({"codlanca":4,"recurso":"l","codrecurso":"31","nomeramo":"Redes"})",
              "GestaoCListaPendencias", conhecimento);
        // The title is the same fixed text as for a ticket. The entry's assunto "VPN" must not
        // appear in it.
        linha("request", R"({"codlanca":5,"recurso":"s","codrecurso":"1203","assunto":"VPN"})", "SolicitacaoTicket",
              R"({"codticket":"1203","title":"Ticket nº "})");
        // The number 4512 must stay a number, while the request above keeps "1203" as text: the
        // code is handed on in the type it came in.
        linha("ticket, a numeric code kept", R"({"codlanca":6,"recurso":"h","codrecurso":4512,"assunto":"x"})",
              "HelpDeskTicket", R"({"codticket":4512,"title":"Ticket nº "})");
        // This entry has no codrecurso and leads to the main menu, but it is still marked read
        // like the others.
        linha("calendar: the main menu", R"({"codlanca":7,"recurso":"3","description":"Reunião"})", "MenuView", "");
    }
    void dispatch()
    {
        QFETCH(QByteArray, entrada);
        QFETCH(QString, view);
        QFETCH(QByteArray, dados);
        const Value item = json(entrada.constData());
        abreLista(Value::list({item}));
        // Has to be registered before the tap, which sends this request.
        responde("notificacoes.gotNotifications", json(R"({"ok":true})"));
        toca(0);
        QTRY_COMPARE(AMF::emAndamento(), 0);

        const QList<Value> marcas = gw.requestsTo("notificacoes.gotNotifications");
        QCOMPARE(marcas.size(), 1);
        // A forum entry is marked by its topic, the others by codlanca, and never by both. The
        // forum case has codlanca 2 and codtopico 77, and its request must hold 77 alone.
        if (item["recurso"] == Value("f")) {
            QCOMPARE(marcas.at(0)["codtopico"], item["codtopico"]);
            QVERIFY(!marcas.at(0).has("codlanca"));
        } else {
            QCOMPARE(marcas.at(0)["codlanca"], item["codlanca"]);
            QVERIFY(!marcas.at(0).has("codtopico"));
        }
        QCOMPARE(nav()->classNames(), QStringList({"Login", "ListaNotificacoes", view}));
        // An empty text stands for a view pushed without data, compared as a default-constructed
        // Value and not as an empty record.
        const Value esperado = dados.isEmpty() ? Value() : json(dados.constData());
        QVERIFY2(testutil::sameData(nav()->dataAt(2), esperado), nav()->dataAt(2).toJson().constData());
        // None of the codes in this table may read a customer record; only "u" and "k" do, and
        // customerRecord() covers them.
        QCOMPARE(gw.requestsTo("formularios.getResultados").size(), 0);

        // Back returns to the list, which asks again.
        QVERIFY(nav()->popView());
        QVERIFY(lista());
        QTRY_COMPARE(AMF::emAndamento(), 0);
        // One request from the first opening and one from the return. The count covers the whole
        // test, as the log isn't cleared in between.
        QCOMPARE(gw.requestsTo("notificacoes.getNotifications").size(), 2);
        QCOMPARE(linhas()->count(), 1);
    }

    // A customer entry reads the customer record from its form and opens the form screen on it, the record naming
    // its form.
    void customerRecord_data()
    {
        QTest::addColumn<QString>("recurso");
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("titulo");
        // Easy to mix up: "u" reads the form "clientes" but is titled "Usuários", while "k" reads
        // "empresas" and is titled "Clientes".
        QTest::newRow("customer user") << "u"
                                       << "clientes"
                                       << "Usuários";
        QTest::newRow("customer company") << "k"
                                          << "empresas"
                                          << "Clientes";
    }
    void customerRecord()
    {
        QFETCH(QString, recurso);
        QFETCH(QString, formulario);
        QFETCH(QString, titulo);
        // codrecurso "305" is expected again as valorchave in the read, while codlanca 8 is used
        // only for the marking.
        const Value item = Value::record({{"codlanca", 8}, {"recurso", recurso}, {"codrecurso", "305"}});
        abreLista(Value::list({item}));
        responde("notificacoes.gotNotifications", json(R"({"ok":true})"));
        responde("formularios.getResultados",
                 json(R"({"dadoscustom":{"nome":"Carla","integracao":[]},"customform":{"main":{}}})"));
        toca(0);
        QTRY_COMPARE(AMF::emAndamento(), 0);

        QCOMPARE(gw.requestsTo("notificacoes.gotNotifications").size(), 1);
        QCOMPARE(gw.requestsTo("notificacoes.gotNotifications").at(0)["codlanca"], Value(8));
        const QList<Value> leituras = gw.requestsTo("formularios.getResultados");
        QCOMPARE(leituras.size(), 1);
        QCOMPARE(leituras.at(0)["formulario"], Value(formulario));
        QCOMPARE(leituras.at(0)["valorchave"], Value("305"));

        QCOMPARE(nav()->classNames(), QStringList({"Login", "ListaNotificacoes", "FormularioPopView"}));
        const Value esperado = Value::record(
            {{"formulario", formulario},
             {"currentState", "browse"},
             {"oItem", json(R"({"dadoscustom":{"nome":"Carla","integracao":[]},"customform":{"main":{}}})")},
             {"title", titulo}});
        // The gateway's record doesn't name its form; the view must add it inside oItem as well as
        // beside it. This line relies on the nested value referring to the same record, so that
        // setting the field here also changes esperado.
        esperado["oItem"].set("formulario", formulario);
        QVERIFY2(testutil::sameData(nav()->dataAt(2), esperado), nav()->dataAt(2).toJson().constData());
    }

    // An empty marking reply shows the main menu instead of the item for the codes that test it; the others open
    // their item whatever the reply. With no customer record to show, the main menu comes too.
    void emptyReplies_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<QByteArray>("marca");
        QTest::addColumn<QByteArray>("registro"); // the customer record's reply
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("leituras"); // requests for the customer record
        const QByteArray vazio = R"({"vazio":true})";
        const QByteArray ok = R"({"ok":true})";
        const QByteArray registro = R"({"dadoscustom":{"nome":"Carla"}})";
        // A usable customer record is registered even for cases that must not read one, so it is
        // the read count of 0 and not a missing reply that shows the read was skipped.
        QTest::newRow("ticket") << QByteArray(R"({"codlanca":1,"recurso":"h","codrecurso":4})") << vazio << registro
                                << "MenuView" << 0;
        QTest::newRow("knowledge") << QByteArray(R"({"codlanca":1,"recurso":"l","codrecurso":4})") << vazio << registro
                                   << "MenuView" << 0;
        // The empty marking already ends the matter, so the customer record isn't requested: 0
        // reads, and the menu.
        QTest::newRow("customer") << QByteArray(R"({"codlanca":1,"recurso":"k","codrecurso":4})") << vazio << registro
                                  << "MenuView" << 0;
        // Gets the same empty marking reply as the ticket above, but a task doesn't test it. The
        // two rows after this one show the same for notes and forum topics.
        QTest::newRow("task opens anyway")
            << QByteArray(R"({"codlanca":1,"recurso":"t","codrecurso":4})") << vazio << registro << "TarefaView" << 0;
        QTest::newRow("note opens anyway")
            << QByteArray(R"({"codlanca":1,"recurso":"r"})") << vazio << registro << "RecadosView" << 0;
        QTest::newRow("forum opens anyway") << QByteArray(R"({"codlanca":1,"recurso":"f","codtopico":2})") << vazio
                                            << registro << "ForumItemsView" << 0;
        // Here the marking succeeds and the record's own reply is empty, so one read is sent
        // before the menu comes up.
        QTest::newRow("no customer record")
            << QByteArray(R"({"codlanca":1,"recurso":"u","codrecurso":4})") << ok << vazio << "MenuView" << 1;
        // The reply as a whole isn't empty, only its dadoscustom is; the marker has to be
        // recognised at that level too.
        QTest::newRow("customer record without values")
            << QByteArray(R"({"codlanca":1,"recurso":"u","codrecurso":4})") << ok
            << QByteArray(R"({"dadoscustom":{"vazio":true}})") << "MenuView" << 1;
    }
    void emptyReplies()
    {
        QFETCH(QByteArray, entrada);
        QFETCH(QByteArray, marca);
        QFETCH(QByteArray, registro);
        QFETCH(QString, view);
        QFETCH(int, leituras);
        abreLista(Value::list({json(entrada.constData())}));
        responde("notificacoes.gotNotifications", json(marca.constData()));
        responde("formularios.getResultados", json(registro.constData()));
        toca(0);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(gw.requestsTo("formularios.getResultados").size(), leituras);
        QCOMPARE(nav()->classNames(), QStringList({"Login", "ListaNotificacoes", view}));
    }

    // An entry of a code outside the table sends nothing and opens nothing.
    void unknownCodes_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        // "f:12" begins with a known code, so a match on the first letter alone would wrongly open
        // the forum.
        for (const char *codigo : {"c", "a", "2", "x", "y", "z", "4", "H", "f:12", ""})
            QTest::newRow(codigo)
                << QStringLiteral(R"({"codlanca":1,"recurso":"%1","codrecurso":4})").arg(codigo).toUtf8();
        QTest::newRow("the number 3") << QByteArray(R"({"codlanca":1,"recurso":3})");
        QTest::newRow("no code") << QByteArray(R"({"codlanca":1})");
        // An entry that is only the text "h" must not be taken for a ticket. It still has a row,
        // since toca() needs a valid one to tap.
        QTest::newRow("not a record") << QByteArray(R"("h")");
    }
    void unknownCodes()
    {
        QFETCH(QByteArray, entrada);
        abreLista(Value::list({json(entrada.constData())}));
        // Drops the load's own request from the log, so that the count of 0 below speaks for the
        // tap alone.
        gw.clear();
        toca(0);
        // Waiting for the call count would prove nothing, as it is already 0. Running the pending
        // events gives anything queued by the tap its chance to show up first.
        QCoreApplication::processEvents();
        QCOMPARE(AMF::emAndamento(), 0);
        QCOMPARE(gw.requests().size(), 0);
        QCOMPARE(nav()->classNames(), QStringList({"Login", "ListaNotificacoes"}));
    }

    // A failed marking opens nothing and leaves the list usable: the next tap tries again.
    void failedMarking()
    {
        abreLista(json(Entradas.constData()));
        gw.on("notificacoes.gotNotifications", [](const Value &) {
            return GatewayReply::error(json(R"({"error": true, "errno": -1000, "msg": "Falhou"})"));
        });
        // Taps the ticket in row 0. The second tap goes to the forum topic in row 1, so the view
        // that opens at the end can only belong to the second tap.
        toca(0);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(nav()->classNames(), QStringList({"Login", "ListaNotificacoes"}));
        QCOMPARE(testutil::caixas(lista()).size(), 1);

        responde("notificacoes.gotNotifications", json(R"({"ok":true})"));
        toca(1);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        // The failed marking and the successful one make 2: the failure isn't repeated by itself,
        // and it doesn't block the next tap.
        QCOMPARE(gw.requestsTo("notificacoes.gotNotifications").size(), 2);
        QCOMPARE(nav()->classNames(), QStringList({"Login", "ListaNotificacoes", "ForumItemsView"}));
    }

    // The close button shows the main menu over the list, with no data object.
    void closeShowsTheMenu()
    {
        abreLista(json(Entradas.constData()));
        gw.clear();
        lista()->findChild<controls::Button *>("btnFechar")->click();
        // Compared without waiting, so the menu has to be pushed during the click itself.
        QCOMPARE(nav()->classNames(), QStringList({"Login", "ListaNotificacoes", "MenuView"}));
        QVERIFY(nav()->dataAt(2).isAbsent());
        QCOMPARE(gw.requests().size(), 0);
    }

    // Two rows tapped before either reply: both are marked, and each reply opens its own entry, in the order the
    // replies arrive, though the first push takes the list away.
    void eachReplyOpensItsOwnEntry()
    {
        abreLista(json(Entradas.constData()));
        gw.on("notificacoes.gotNotifications", [](const Value &pedido) {
            // Only the forum's marking has codtopico, so it is answered after 100 and the ticket
            // after 300. The ticket is tapped first but answered last, which is why the expected
            // stack has ForumItemsView below HelpDeskTicket.
            return GatewayReply::success(json(R"({"ok":true})")).delayed(pedido.has("codtopico") ? 100 : 300);
        });
        // Both taps must come before any waiting: the first reply pushes a view, after which
        // linhas() would have no active list to work on.
        toca(0);
        toca(1);
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(gw.requestsTo("notificacoes.gotNotifications").size(), 2);
        QCOMPARE(nav()->classNames(), QStringList({"Login", "ListaNotificacoes", "ForumItemsView", "HelpDeskTicket"}));
    }

    // The entry's reply belongs to the sign-in: after a logout it opens nothing.
    void anEntrysReplyAfterLogoutOpensNothing()
    {
        abreLista(json(Entradas.constData()));
        gw.on("notificacoes.gotNotifications",
              [](const Value &) { return GatewayReply::success(json(R"({"ok":true})")).delayed(100); });
        // Nothing waits between the tap and the logout, so the delayed reply is still outstanding
        // when the user leaves.
        toca(0);
        app().pblSairSistemaApplication();
        nav()->popAll();
        QVERIFY(nav()->pushView("Login"));
        // The late reply has to arrive before the stack is judged; checked earlier, the test would
        // pass without having tried anything.
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(nav()->classNames(), QStringList({"Login"}));
    }

    // The list's own load is dropped with the list: nothing is pushed over what is shown then.
    void repliesAfterLeaving()
    {
        abreLista(json(Entradas.constData()));
        // Puts the menu on top first, so that a stray push from the second load would show as a
        // fourth view.
        lista()->findChild<controls::Button *>("btnFechar")->click();
        QCOMPARE(nav()->classNames(), QStringList({"Login", "ListaNotificacoes", "MenuView"}));

        gw.on("notificacoes.getNotifications",
              [](const Value &) { return GatewayReply::success(json(R"([{"recurso":"h"}])")).delayed(100); });
        QVERIFY(nav()->pushView("ListaNotificacoes"));
        // Pops the list while its reply is still delayed. The wait below then lets the reply come
        // in with its list gone, and the stack must stay as it was.
        QVERIFY(nav()->popView());
        QTRY_COMPARE(AMF::emAndamento(), 0);
        QCOMPARE(nav()->classNames(), QStringList({"Login", "ListaNotificacoes", "MenuView"}));
    }

    // The demo gateway's entries, as a person trying the app sees them on a phone: a row for each, every one with
    // its icon and title, above the close button. KORVANA_SCREENSHOTS=<folder> keeps the picture.
    void demoEntriesOnAPhone()
    {
        // The environment variable takes the place of the source folder fixed at build time, so
        // the test can run where that folder doesn't exist.
        QFile arquivo(qEnvironmentVariable("KORVANA_TEST_DATA", QStringLiteral(KORVANA_SOURCE_DIR))
                      + "/tools/testgateway/demo/notificacoes.getNotifications.json");
        QVERIFY2(arquivo.open(QIODevice::ReadOnly), qPrintable(arquivo.fileName()));
        const Value demo = Value::fromJson(arquivo.readAll()).value()["data"];
        // Guards the loops below, which would pass without checking anything if the demo file had
        // no entries.
        QVERIFY(demo.size() >= 5);
        // Resized before the list is opened, so the rows are laid out for the phone's width and
        // height from the start.
        app().resize(korvana::KorvanaMobile::phoneSize());
        abreLista(demo);
        QCOMPARE(linhas()->count(), int(demo.size()));
        for (const Value &item : demo.items()) {
            QVERIFY2(!ListNotificationsItemRenderer::icone(item).isEmpty(), item.toJson().constData());
            QVERIFY2(!ListNotificationsItemRenderer::titulo(item).isEmpty(), item.toJson().constData());
        }
        // Every row is on the screen, and the list leaves room for the close button below it.
        const QRect ultima = linhas()->visualRect(linhas()->model()->index(int(demo.size()) - 1, 0));
        QVERIFY(linhas()->viewport()->rect().contains(ultima));
        const auto *fechar = lista()->findChild<controls::Button *>("btnFechar");
        QVERIFY(fechar->isVisible());
        QVERIFY(fechar->mapTo(lista(), QPoint()).y() >= linhas()->geometry().bottom());

        // Each row draws its icon at its left.
        const QImage lista = linhas()->viewport()->grab().toImage();
        // From here on the name lista is the grabbed image, not the accessor; linhas() still
        // works, as it uses the accessor itself.
        for (int i = 0; i < int(demo.size()); ++i) {
            const QRect linha = linhas()->visualRect(linhas()->model()->index(i, 0));
            const int lado = ListNotificationsItemRenderer::LadoIcone;
            // The square where the icon belongs: Margem from the left edge and centred on the
            // row's height, with lado / 2 above the centre. It must follow the renderer's own
            // layout.
            const QRect icone(ListNotificationsItemRenderer::Margem, linha.center().y() - lado / 2, lado, lado);
            int tinta = 0;
            for (int y = icone.top(); y <= icone.bottom(); ++y)
                for (int x = icone.left(); x <= icone.right(); ++x)
                    tinta += lista.pixelColor(x, y) != QColor(Qt::white);
            // More than a quarter of the square must differ from white. A side of 40, for example,
            // has 1600 pixels and would need over 400, so a thin line or a few stray pixels don't
            // pass for an icon.
            QVERIFY2(tinta > lado * lado / 4, qPrintable(QString("row %1: %2 pixels").arg(i).arg(tinta)));
        }

        const QImage tela = app().grab().toImage();
        // Holds at a device pixel ratio of 1; on a scaled screen the grabbed image has more pixels
        // than the window has units.
        QCOMPARE(tela.size(), korvana::KorvanaMobile::phoneSize());
        const QString pasta = qEnvironmentVariable("KORVANA_SCREENSHOTS");
        // With the variable unset the text is empty and nothing is written. When it is set, a
        // picture that can't be saved fails the test.
        if (!pasta.isEmpty())
            QVERIFY(tela.save(pasta + "/ListaNotificacoes.png"));
    }
};

QTEST_MAIN(TestListaNotificacoes)
#include "tst_listanotificacoes.moc"
