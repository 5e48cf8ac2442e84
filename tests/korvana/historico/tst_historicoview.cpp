/*
 * Opens the history hub against scripted gateway replies and checks its requests, its buttons, the
 * data it hands over and the way its sections open and close. Test data mostly comes as one row
 * per kind of history, a customer user or a company. A test first registers its replies in gw,
 * then opens the hub with abre(), which returns once no gateway call is under way; tests about the
 * time before a reply push the view themselves and delay the answer. The lookups go through the
 * active view, so they need the hub on top of the navigator.
 */
#include "comum/formularios/Custom.h"
#include "historicoteste.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/PerfilUsuario.h"
#include "korvana/historico/HistoricoView.h"
#include "platform/shell/ViewNavigator.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"
#include "testgateway/TestGateway.h"

#include <QAbstractButton>
#include <QPointer>
#include <QtTest/QtTest>

using korvana::historico::HistoricoView;
using platform::Value;
using testutil::canonicalJson;
using testutil::GatewayReply;
using testutil::json;

namespace {

// The codes are texts here. The request rows expect them to go out as the same texts, while the
// pushes rows expect the company's code as the number 205, so changing their type here changes
// what those rows prove.
const char *const Usuario = R"({"tipoBusca": 1, "oItem": {"codcliente": "305", "codempresa": "205",
    "nomecompleto": "Carla Menezes", "cargo": "Compras"}})";
// codempresa is the number 0, not a text, and the request row expects that same 0 as the
// valorchave of "empresas".
const char *const UsuarioSemEmpresa = R"({"tipoBusca": 1, "oItem": {"codcliente": "308", "codempresa": 0,
    "nomecompleto": "Fábio Lima"}})";
// The company's code stands only inside dadoscustom, one level deeper than in the user entries;
// the expected valorchave "205" has to be taken from there.
const char *const Empresa = R"({"tipoBusca": 5, "oItem": {"nomecompleto": "Padaria Estrela",
    "dadoscustom": {"codempresa": "205", "nomeempresa": "Padaria Estrela"}}})";

// The server's records of the user and of the company; codempresa as the user's record has it.
Value registrosDoUsuario(const char *codempresa, bool comUsuario = true)
{
    // The "clientes" entry comes first and is there in both cases: with comUsuario false it stays
    // in the list, but its result has no dadoscustom.
    Value entradas = Value::list();
    if (comUsuario)
        entradas.append(json((QByteArray(R"({"formulario": "clientes", "result": {"dadoscustom": {"codcliente": "305",
            "nomecompleto": "Carla Menezes", "nomeempresa": "Padaria Estrela", "drsqtdeformularios": 3,
            "codempresa": ")") + codempresa + "\"}}}").constData()));
    else
        entradas.append(json(R"({"formulario": "clientes", "result": {"vazio": true}})"));
    // This entry is the same for every argument. With codempresa "0" it still says 205, so a hub
    // that took the company's code from here would enable too many buttons. Its form count of 2
    // differs from the user's 3, which tells the two records apart.
    entradas.append(json(R"({"formulario": "empresas", "result": {"dadoscustom": {"codempresa": "205",
        "nomeempresa": "Padaria Estrela", "drsqtdeformularios": 2}}})"));
    return entradas;
}

// habilitados() reports in this order and the string lists are compared in order, so the expected
// lists in buttons_data() must follow it. A button left out here is not looked at by
// habilitados().
const QStringList Botoes = {"btnUsuario",  "btnCliente",     "btnUsuariosCliente", "btnHelpDesk", "btnSolicitacao",
                            "btnTelefonico", "btnTarefa",     "btnEventos",         "btnHoras",    "btnFormularios"};

} // namespace

// The customer history hub: its one request of each kind, the buttons its reply enables, what each button hands
// over, and its three sections.
class TestHistoricoView : public testutil::GuiTest
{
    Q_OBJECT

    platform::ViewNavigator *nav() { return app().navigator(); }
    // Null while another kind of screen is on top, which abre() uses to tell that the hub really
    // opened.
    HistoricoView *hub() { return qobject_cast<HistoricoView *>(app().activeView()); }
    // Searches the hub's descendants by object name, so it may only be called with the hub on top.
    QAbstractButton *botao(const QString &nome) { return hub()->findChild<QAbstractButton *>(nome); }
    // The hub's two requests answered with those records, after `atraso` ms.
    void responde(const Value &usuario, const Value &empresa, int atraso = 0)
    {
        // The handlers run after this function has returned, hence the captures by value.
        gw.on("formularios.getResultadosVariosFormularios",
              [usuario, atraso](const Value &) { return GatewayReply::success(usuario).delayed(atraso); });
        // A history asks just one of the two methods; registering both lets one setup serve both
        // kinds.
        gw.on("formularios.getResultados",
              [empresa, atraso](const Value &) { return GatewayReply::success(empresa).delayed(atraso); });
    }
    // One row for each kind of history, in a column "entrada".
    static void duasHistorias()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::newRow("customer user") << QByteArray(Usuario);
        QTest::newRow("company") << QByteArray(Empresa);
    }
    // The company's form count is 4 here, against 3 and 2 in the user's reply, so a count handed
    // over by the forms button shows which record it came from.
    void respondeTudo() { responde(registrosDoUsuario("205"), json(R"({"dadoscustom": {"codempresa": "205",
        "nomeempresa": "Padaria Estrela", "drsqtdeformularios": 4}})")); }
    // The view type is checked before the wait, so a push that lands elsewhere fails at once. When
    // this returns true the replies are in and the buttons can be read.
    bool abre(const char *entrada)
    {
        return nav()->pushView(HistoricoView::NomeTela, json(entrada)) && hub() && historicoteste::quieto();
    }
    // isVisibleTo asks whether the button would show if the hub did, so the answer does not hang
    // on the window being shown. A hidden button counts as not enabled.
    QStringList habilitados()
    {
        QStringList lista;
        for (const QString &nome : Botoes) {
            if (botao(nome)->isEnabled() && botao(nome)->isVisibleTo(hub()))
                lista << nome;
        }
        return lista;
    }
    // Taps a button and gives the screen and data object it pushed.
    std::pair<QString, Value> toca(const QString &nome)
    {
        // click() does nothing on a disabled button, so the stack's length tells whether a screen
        // was really pushed.
        const int antes = nav()->length();
        botao(nome)->click();
        // Without exactly one new screen the pair stays empty, and the caller's comparison fails
        // instead of reading the data of a screen that was there before.
        if (nav()->length() != antes + 1)
            return {};
        return {nav()->classNames().last(), nav()->dataAt(nav()->length() - 1)};
    }

private slots:
    // Runs before every data row as well, so rows do not see each other's requests.
    void init()
    {
        GuiTest::init();
        QVERIFY(historicoteste::inicia(app(), *fx, gw));
        // Comes after inicia() so that requests made while starting do not enter the counts of the
        // tests.
        gw.clear();
    }

    // Kind 1 asks for both records by the codes as handed over (the unnamed company's 0 too); kind 5 for the
    // company's record; another kind asks nothing.
    void request_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QByteArray>("pedido");
        QTest::newRow("customer user") << QByteArray(Usuario) << "formularios.getResultadosVariosFormularios"
                                       << QByteArray(R"({"codusuario": "51", "oItem": {"codcliente": "305",
                                              "codempresa": "205", "nomecompleto": "Carla Menezes", "cargo": "Compras"},
                                              "formularios": [{"formulario": "clientes", "valorchave": "305"},
                                                              {"formulario": "empresas", "valorchave": "205"}]})");
        QTest::newRow("user of the unnamed company")
            << QByteArray(UsuarioSemEmpresa) << "formularios.getResultadosVariosFormularios"
            << QByteArray(R"({"codusuario": "51", "oItem": {"codcliente": "308", "codempresa": 0,
                   "nomecompleto": "Fábio Lima"}, "formularios": [{"formulario": "clientes", "valorchave": "308"},
                   {"formulario": "empresas", "valorchave": 0}]})");
        QTest::newRow("customer company") << QByteArray(Empresa) << "formularios.getResultados"
                                          << QByteArray(R"({"codusuario": "51", "formulario": "empresas",
                                                 "valorchave": "205"})");
        // The empty method sends request() to its early return, so the empty body of this row is
        // never parsed.
        QTest::newRow("another kind") << QByteArray(R"({"tipoBusca": 2, "oItem": {"codcliente": 1}})") << "" << QByteArray();
    }
    void request()
    {
        QFETCH(QByteArray, entrada);
        QFETCH(QString, metodo);
        QFETCH(QByteArray, pedido);
        // The row that expects no request gets replies too: a hub that asked anyway would be
        // answered, and would show up in the recorded methods.
        respondeTudo();
        QVERIFY(abre(entrada.constData()));
        // This local list hides the member hub() for the rest of the function. Only methods of the
        // "formularios." folder enter it, so requests of other folders do not disturb the
        // comparison.
        QStringList hub;
        for (const testutil::GatewayRequest &r : gw.requests()) {
            if (r.method.startsWith(QLatin1String("formularios.")))
                hub << r.method;
        }
        if (metodo.isEmpty()) {
            QCOMPARE(hub, QStringList());
            QCOMPARE(habilitados(), QStringList());
            return;
        }
        // Comparing the whole list also catches a second request, or one of the other kind.
        QCOMPARE(hub, QStringList{metodo});
        QCOMPARE(canonicalJson(historicoteste::campos(gw.requestsTo(metodo).at(0))), canonicalJson(json(pedido.constData())));
    }

    // Nothing is enabled until the reply; then the reply's records and the company's code decide.
    void buttons_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<Value>("usuario");
        QTest::addColumn<QStringList>("habilitados");
        QTest::addColumn<QByteArray>("empresa"); // the company's record, for a company history
        // Only the company rows are served by this record; a user's history does not ask
        // formularios.getResultados, so for those rows it is just a filler for the column.
        const QByteArray estrela(R"({"dadoscustom": {"codempresa": "205", "nomeempresa": "E"}})");
        const QStringList todosDoUsuario = {"btnUsuario", "btnCliente", "btnHelpDesk", "btnSolicitacao", "btnTelefonico",
                                            "btnTarefa", "btnEventos", "btnHoras", "btnFormularios"};
        QTest::newRow("user of a company") << QByteArray(Usuario) << registrosDoUsuario("205") << todosDoUsuario << estrela;
        // Requests, tasks, events and hours drop out with code 0, though the company's own record
        // in the same reply says 205: the user's side decides.
        QTest::newRow("user of the unnamed company")
            << QByteArray(UsuarioSemEmpresa) << registrosDoUsuario("0")
            << QStringList{"btnUsuario", "btnCliente", "btnHelpDesk", "btnTelefonico", "btnFormularios"} << estrela;
        // The entry and the company's record both carry 205, yet the four buttons that need a
        // company code are expected off along with btnUsuario: without the user's field values
        // there is no code to go by.
        QTest::newRow("user's record without field values")
            << QByteArray(Usuario) << registrosDoUsuario("205", false)
            << QStringList{"btnCliente", "btnHelpDesk", "btnTelefonico", "btnFormularios"} << estrela;
        // The company's record comes first here and under a key instead of an index, so the hub
        // must recognise each record by its "formulario" and not by its position.
        QTest::newRow("entries as a record")
            << QByteArray(Usuario)
            << Value::record({{"a", registrosDoUsuario("205").at(1)}, {"b", registrosDoUsuario("205").at(0)}})
            << todosDoUsuario << estrela;
        // The null Value is the reply to the method a company history does not ask.
        QTest::newRow("company")
            << QByteArray(Empresa) << Value()
            << QStringList{"btnUsuariosCliente", "btnHelpDesk", "btnSolicitacao", "btnTelefonico", "btnTarefa",
                           "btnEventos", "btnHoras", "btnFormularios"}
            << estrela;
        // The unnamed company has no requests, tasks, events or hours of its own, however its history is reached.
        QTest::newRow("the unnamed company")
            << QByteArray(Empresa) << Value()
            << QStringList{"btnUsuariosCliente", "btnHelpDesk", "btnTelefonico", "btnFormularios"}
            << QByteArray(R"({"dadoscustom": {"codempresa": 0, "nomeempresa": "Não Informada"}})");
    }
    void buttons()
    {
        QFETCH(QByteArray, entrada);
        QFETCH(Value, usuario);
        QFETCH(QStringList, habilitados);
        QFETCH(QByteArray, empresa);
        // The 300 ms leave time to look at the buttons before the reply arrives.
        responde(usuario, json(empresa.constData()), 300);
        // Pushed directly, because abre() would wait for the reply and skip the state under test.
        QVERIFY(nav()->pushView(HistoricoView::NomeTela, json(entrada.constData())));
        QCoreApplication::processEvents();
        // The fetched list of the same name hides the method, hence this->.
        QCOMPARE(this->habilitados(), QStringList());
        QVERIFY(historicoteste::quieto());
        QCOMPARE(this->habilitados(), habilitados);
        // A plain text search: it depends on the spacing of the Empresa constant. Written there as
        // "tipoBusca":5, without the space, the company rows would be taken for user histories.
        const bool historiaDeEmpresa = entrada.contains("\"tipoBusca\": 5");
        // habilitados() cannot tell a hidden button from a disabled one, so the two that belong to
        // one kind of history are checked for visibility apart.
        QCOMPARE(botao("btnUsuariosCliente")->isVisibleTo(hub()), historiaDeEmpresa);
        QCOMPARE(botao("btnUsuario")->isVisibleTo(hub()), !historiaDeEmpresa);
    }

    // An error reply and a company reply without field values leave every button disabled.
    void nothingUsable()
    {
        // A successful reply, but with nothing in dadoscustom except the "vazio" mark.
        gw.on("formularios.getResultados",
              [](const Value &) { return GatewayReply::success(json(R"({"dadoscustom": {"vazio": true}})")); });
        QVERIFY(abre(Empresa));
        QCOMPARE(habilitados(), QStringList());
        gw.on("formularios.getResultadosVariosFormularios", [](const Value &) {
            return GatewayReply::error(json(R"({"error": true, "errno": 1, "msg": "falhou", "tipo": 1001})"));
        });
        // This hub goes on top of the first one, and hub() now gives the new one.
        QVERIFY(abre(Usuario));
        QCOMPARE(habilitados(), QStringList());
    }

    // A hub left before its reply came drops the reply: nothing is shown or opened over the screen below.
    void leftBeforeTheReply_data()
    {
        duasHistorias();
    }
    void leftBeforeTheReply()
    {
        QFETCH(QByteArray, entrada);
        responde(registrosDoUsuario("205"), json(R"({"dadoscustom": {"codempresa": "205", "nomeempresa": "E"}})"), 300);
        const QStringList antes = nav()->classNames();
        QVERIFY(nav()->pushView(HistoricoView::NomeTela, json(entrada.constData())));
        // Leaving before a request is under way would prove nothing, as there would be no reply to
        // drop.
        QTRY_VERIFY(comum::AMF::emAndamento() > 0);
        nav()->popView();
        QVERIFY(historicoteste::quieto());
        // The reply has come by now; this gives anything it may have queued the time to run and
        // push a screen.
        QTest::qWait(50);
        QCOMPARE(nav()->classNames(), antes);
    }

    // Each list button pushes its screen with the customer it serves: a user's own record for the user's tickets
    // and calls, the company {codempresa, nomeempresa} otherwise.
    void pushes_data()
    {
        QTest::addColumn<QByteArray>("entrada");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("tela");
        QTest::addColumn<QByteArray>("dados");
        const QByteArray usuario(Usuario);
        // The whole oItem as handed over, extra fields such as cargo included, with the codes
        // still texts.
        const QByteArray doUsuario(R"({"codcliente": "305", "codempresa": "205", "nomecompleto": "Carla Menezes",
            "cargo": "Compras"})");
        // Only two fields, and the code turned into a number: "205" in the entry, 205 here.
        const QByteArray daEmpresa(R"({"codempresa": 205, "nomeempresa": "Padaria Estrela"})");
        // Wraps the parameters for a list screen: consulta(5, X) gives {"oItem": {"tipoBusca": 5,
        // "parametros": X}}.
        const auto consulta = [](int tipo, const QByteArray &parametros) {
            return "{\"oItem\": {\"tipoBusca\": " + QByteArray::number(tipo) + ", \"parametros\": " + parametros + "}}";
        };
        QTest::newRow("user: tickets") << usuario << "btnHelpDesk" << "helpdesk.Historico" << consulta(1, doUsuario);
        QTest::newRow("user: calls") << usuario << "btnTelefonico" << "telefonico.Historico" << consulta(1, doUsuario);
        // tipoBusca stays 1, the kind of the history, even though the parameters are the
        // company's.
        QTest::newRow("user: requests") << usuario << "btnSolicitacao" << "solicitacao.Historico" << consulta(1, daEmpresa);
        // The user's codcliente "305" travels as the number 305 under the key codusuario, beside
        // the company's two fields.
        QTest::newRow("user: events")
            << usuario << "btnEventos" << "eventos.Historico"
            << consulta(1, R"({"codempresa": 205, "nomeempresa": "Padaria Estrela", "codusuario": 305})");
        // The company is given twice, in the relativo fields and again in parametros.
        QTest::newRow("user: tasks")
            << usuario << "btnTarefa" << "tarefas.Modulo"
            << QByteArray(R"({"fromHistorico": true, "extrasThumbs": "somenteClientes", "relativoCodEmpresa": 205,
                   "relativoNomeEmpresa": "Padaria Estrela", "oItem": {"tipoBusca": 1, "parametros": )") + daEmpresa + "}}";
        // The count 3 and the code 305 are those of the user's record; taking the company's record
        // from the same reply would give 2 and 205.
        QTest::newRow("user: forms")
            << usuario << "btnFormularios" << "FormulariosView"
            << QByteArray(R"({"bFormularioHistorico": true, "formularioLabel": "Formulários", "formulario": "clientes",
                   "iQtdeFormularios": 3, "oCodigoReferencia": 305})");
        const QByteArray empresa(Empresa);
        QTest::newRow("company: users") << empresa << "btnUsuariosCliente" << "historico.Usuarios" << consulta(5, daEmpresa);
        QTest::newRow("company: tickets") << empresa << "btnHelpDesk" << "helpdesk.Historico" << consulta(5, daEmpresa);
        QTest::newRow("company: calls") << empresa << "btnTelefonico" << "telefonico.Historico" << consulta(5, daEmpresa);
        QTest::newRow("company: requests") << empresa << "btnSolicitacao" << "solicitacao.Historico" << consulta(5, daEmpresa);
        QTest::newRow("company: events") << empresa << "btnEventos" << "eventos.Historico" << consulta(5, daEmpresa);
        QTest::newRow("company: tasks")
            << empresa << "btnTarefa" << "tarefas.Modulo"
            << QByteArray(R"({"fromHistorico": true, "extrasThumbs": "somenteClientes", "relativoCodEmpresa": 205,
                   "relativoNomeEmpresa": "Padaria Estrela", "oItem": {"tipoBusca": 5, "parametros": )") + daEmpresa + "}}";
        // The count 4 comes from the single record that respondeTudo() gives a company history.
        QTest::newRow("company: forms")
            << empresa << "btnFormularios" << "FormulariosView"
            << QByteArray(R"({"bFormularioHistorico": true, "formularioLabel": "Formulários", "formulario": "empresas",
                   "iQtdeFormularios": 4, "oCodigoReferencia": 205})");
    }
    void pushes()
    {
        QFETCH(QByteArray, entrada);
        QFETCH(QString, nome);
        QFETCH(QString, tela);
        QFETCH(QByteArray, dados);
        respondeTudo();
        QVERIFY(abre(entrada.constData()));
        const auto [empurrada, entregue] = toca(nome);
        // Compared before the data, so a tap that pushed nothing fails here with an empty name.
        QCOMPARE(empurrada, tela);
        QCOMPARE(canonicalJson(entregue), canonicalJson(json(dados.constData())));
    }

    // A record section builds its form at its first opening, on the record of the reply; closed and opened again
    // it shows that same form, with no new request of the hub or of the form. A section never opened builds
    // nothing: a company history asks nothing about the customer-user form.
    void recordSections_data()
    {
        duasHistorias();
    }
    void recordSections()
    {
        QFETCH(QByteArray, entrada);
        // Lists the forms whose structure was asked, in order and with repeats, so a form built
        // twice would show as a second entry.
        const auto estruturas = [this] {
            QStringList nomes;
            for (const Value &p : gw.requestsTo("custom.getEstrutura"))
                nomes << p["formulario"].toText();
            return nomes;
        };
        respondeTudo();
        QVERIFY(abre(entrada.constData()));
        // QByteArray's == with a const char * compares the text, not the address.
        const QString hubPedido = entrada == Usuario ? "formularios.getResultadosVariosFormularios" : "formularios.getResultados";
        QCOMPARE(gw.requestsTo(hubPedido).size(), 1);
        // Gives a form built too early the time to send its request before the next check expects
        // none.
        QTest::qWait(50);
        QVERIFY(historicoteste::quieto());
        QCOMPARE(estruturas(), QStringList());

        if (entrada == Usuario) {
            QWidget *vUsuario = hub()->findChild<QWidget *>("vUsuario");
            QVERIFY(vUsuario->isHidden());
            botao("btnUsuario")->click();
            // The QPointer turns null if the form is deleted, so a form built anew at the same
            // address could not pass for the first one further down.
            QPointer<comum::formularios::Custom> form = hub()->customUsuario();
            QVERIFY(form && vUsuario->isVisibleTo(hub()) && form->isVisibleTo(hub()));
            QCOMPARE(form->formulario, QStringLiteral("clientes"));
            QVERIFY(form->visualizando());
            QCOMPARE(form->oItem["codcliente"], Value("305"));
            QVERIFY(!form->doWaitParam);
            // The form exists right after the click, but its structure request may go out later,
            // hence the retry.
            QTRY_COMPARE(estruturas(), QStringList{"clientes"});
            QVERIFY(historicoteste::quieto());
            botao("btnUsuario")->click();
            QVERIFY(vUsuario->isHidden());
            botao("btnUsuario")->click();
            QVERIFY(vUsuario->isVisibleTo(hub()));
            // Reopening must give back the same object, not an equal one.
            QCOMPARE(hub()->customUsuario(), form.data());

            botao("btnCliente")->click();
            QVERIFY(hub()->findChild<QWidget *>("vCliente")->isVisibleTo(hub()));
            QCOMPARE(hub()->customCliente()->formulario, QStringLiteral("empresas"));
            QCOMPARE(hub()->customCliente()->oItem["codempresa"], Value("205"));
            // The company's form has this flag set and the user's has it clear, so the two
            // sections are not interchangeable.
            QVERIFY(hub()->customCliente()->doWaitParam);
            // "clientes" is still there only once, although its section was opened twice.
            QTRY_COMPARE(estruturas(), (QStringList{"clientes", "empresas"}));
        }
        QVERIFY(historicoteste::quieto());
        QTest::qWait(50);
        // Checked after a last wait, so that late requests count too. The company history opened
        // no section and must end at 0.
        QCOMPARE(estruturas().size(), entrada == Usuario ? 2 : 0);
        QCOMPARE(gw.requestsTo(hubPedido).size(), 1);
    }

    // The hours section shows a new list of the company's hours at each opening, each asking the server afresh for
    // the "horas" records of the customer's company.
    void hoursSection_data()
    {
        duasHistorias();
    }
    void hoursSection()
    {
        QFETCH(QByteArray, entrada);
        Value perfil = tarefasteste::perfil();
        // Gives the profile an hours form on the table "tempo", the name the filter of the request
        // must carry below.
        perfil.set("aCustom", json(R"({"horas": {"main": {"codform": "41", "formulario": "horas", "tabela": "tempo",
            "campochave": "codtempo", "campoordenacao": "codtempo"}, "campos": []}})"));
        fx->signIn(perfil);
        // init() has already started the app with its own profile, so the new forms are copied
        // into the app as well, before the hub opens.
        korvana::PerfilUsuario::copiaFormularios(perfil, app().aCustom);
        respondeTudo();
        gw.on("custom.getResultados", [](const Value &) {
            return GatewayReply::success(json(R"([{"codtempo": "901", "cfc_opdescricao": "Troca"}])"));
        });
        QVERIFY(abre(entrada.constData()));
        QVERIFY(!hub()->listaHoras());
        QPointer<QWidget> anterior;
        for (int abertura = 1; abertura <= 2; ++abertura) {
            botao("btnHoras")->click();
            QPointer<QWidget> lista = hub()->listaHoras();
            QVERIFY(lista && lista != anterior && hub()->moduloOpened && hub()->vModulo()->isVisibleTo(hub()));
            // The pass number is also the expected total: 1 request after the first opening, 2
            // after the second. A list kept from the first opening would leave it at 1.
            QTRY_COMPARE(gw.requestsTo("custom.getResultados").size(), abertura);
            QVERIFY(historicoteste::quieto());
            const Value pedido = gw.requestsTo("custom.getResultados").constLast();
            QCOMPARE(pedido["tipoformulario"], Value("horas"));
            // Both histories must filter by the number 205, though the user's entry and the
            // company's entry hold the code as text in different places.
            QCOMPARE(canonicalJson(pedido["conteudo"]),
                     canonicalJson(json(R"([{"tabela": "tempo", "campo": "drscodempresa", "tipo": "27", "valor": 205}])")));
            botao("btnHoras")->click();
            // Closing takes effect at once for the hub: it no longer gives out the list, and the
            // module is hidden.
            QVERIFY(!hub()->listaHoras() && !hub()->moduloOpened && hub()->vModulo()->isHidden());
            // The widget itself may be deleted only once the event loop runs, so this check
            // retries.
            QTRY_VERIFY(!lista);
            anterior = lista;
        }
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the generated .moc has to be included after
// it, under this file's name.
QTEST_MAIN(TestHistoricoView)
#include "tst_historicoview.moc"
