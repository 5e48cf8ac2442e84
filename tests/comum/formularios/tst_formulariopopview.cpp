/*
 * Drives the form screen through the application's navigator: form definitions go into the
 * signed-in profile, a screen is pushed by name with its data, its widgets are clicked, and the
 * tests check what shows and what the scripted gateway was asked. entra() prepares linked sections
 * and view mode, while entraPesquisa() prepares searchable forms together with gateway replies and
 * a shown window. Either has to run before the push, since the screen needs its definitions then.
 * Going back builds a new screen object, so the tests fetch the active view again after a pop and
 * work on that one.
 */
#include "comum/AMF.h"
#include "comum/clientes/Component.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/FormularioPopView.h"
#include "comum/formularios/Modulo.h"
#include "comum/integracao/IntegracaoView.h"
#include "controls/Button.h"
#include "controls/TextInput.h"
#include "platform/shell/RecordList.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/PerfilUsuario.h"
#include "platform/shell/ViewNavigator.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"

#include <QSignalSpy>
#include <QtTest/QtTest>

using comum::formularios::Custom;
using comum::formularios::FormularioPopView;
using platform::Value;

namespace {

// Builds the smallest definition with one text field and the key field "cod". The form code is the
// length of the name, so "empresas" and "clientes" both get 8, and the tests tell forms apart by
// name. `vinculados` is pasted in unquoted and must itself be a JSON array.
Value definicao(const QString &nome, const QString &legenda, const char *vinculados = "[]")
{
    // The first arg() fills %1; the three-argument call then fills %2 to %4 in one pass, so a
    // percent sign inside a title or a list is not taken for another placeholder.
    return testutil::json(QString("{\"main\":{\"codform\":\"%1\",\"formulario\":\"%2\",\"tabela\":\"t_%2\",\"campochave\":\"cod\", \"descricaopaleta\":\"%3\",\"formulariosvinculados\":%4}, \"campos\":[{\"nomecampo\":\"nome\",\"tipocampo\":\"1\",\"coluna\":1,\"label\":\"Nome\", \"enviarvalorporpost\":0}]}")
                              .arg(nome.size())
                              .arg(nome, legenda, QString::fromLatin1(vinculados))
                              .toUtf8()
                              .constData());
}

// A form with one text search field, and for "clientes" a company field besides.
Value definicaoPesquisa(const QString &nome, const QString &tabela, const QString &chave, bool comEmpresa = false)
{
    // The field list is kept as bare objects without brackets, so that a second one can be
    // appended before the template wraps them in an array.
    QString campos = "{\"nomecampo\":\"nome\",\"tipocampo\":\"1\",\"isfiltro\":\"1\",\"ativo\":\"1\","
                     "\"coluna\":1,\"label\":\"Nome\",\"enviarvalorporpost\":0}";
    // The appended piece starts with the comma that separates it from the name field.
    if (comEmpresa)
        campos += ",{\"nomecampo\":\"codempresa\",\"tipocampo\":\"13\",\"isfiltro\":\"1\",\"ativo\":\"1\","
                  "\"coluna\":1,\"label\":\"Empresa\",\"enviarvalorporpost\":0}";
    // %2 serves as both form name and title, and %4 as both key and sort field. A section of
    // "clientes" is therefore titled "clientes" here, unlike in definicao().
    return testutil::json(QString("{\"main\":{\"codform\":\"%1\",\"formulario\":\"%2\",\"tabela\":\"%3\","
                                  "\"campochave\":\"%4\",\"campoordenacao\":\"%4\",\"descricaopaleta\":\"%2\"},"
                                  "\"campos\":[%5]}")
                              .arg(nome.size())
                              .arg(nome, tabela, chave, campos)
                              .toUtf8()
                              .constData());
}

// The order of the rows matters: tests tap by index, so row 0 is company 205 and row 1 is company
// 206.
const char *Empresas = "[{\"codempresa\":\"205\",\"nomeempresa\":\"Padaria Estrela\"},"
                       "{\"codempresa\":\"206\",\"nomeempresa\":\"Metalúrgica Horizonte\"}]";

} // namespace

// The form screen: its sections in search mode, one open at a time, and a record in view mode with the buttons it
// has something for.
class TestFormularioPopView : public testutil::GuiTest
{
    Q_OBJECT

    void entra()
    {
        // Signs in with two plain forms and scripts no gateway replies; a test that expects a
        // request adds its own. The window is not shown either, which is why tests built on this
        // ask isHidden() or isVisibleTo() instead of isVisible().
        Value perfil = testutil::json("{\"codusuario\":\"51\",\"codgrupoacesso\":\"7\",\"apelido\":\"ana\"}");
        Value mapa = Value::record();
        // "clientes" is a linked form the session holds and "avulso" is one it lacks, so both
        // kinds of linked section appear under "empresas".
        mapa.set("empresas", definicao("empresas", "Empresa cliente", "[\"clientes\",\"avulso\"]"));
        mapa.set("clientes", definicao("clientes", "Usuário cliente"));
        perfil.set("aCustom", mapa);
        fx->signIn(perfil);
        korvana::PerfilUsuario::copiaFormularios(perfil, app().aCustom);
    }

    // Pushes the form screen and returns it once its main form is built. Gives null when the push
    // is refused, when another kind of view is active, or when the build takes over two seconds,
    // so callers check the result before using it.
    FormularioPopView *abre(const Value &dados)
    {
        if (!app().navigator()->pushView("FormularioPopView", dados))
            return nullptr;
        auto *tela = qobject_cast<FormularioPopView *>(app().activeView());
        // The fields are created after the push, from the event loop. The wait keeps that loop
        // running, and without it getCampoUI() could be asked for a field that does not exist yet.
        if (!tela || !QTest::qWaitFor([tela] { return tela->custom() && tela->custom()->bCriado; }, 2000))
            return nullptr;
        return tela;
    }

    // Lists the section headers in order with their open or closed state, for example "Empresa
    // cliente:aberta", so that one comparison covers titles, order and state together.
    static QStringList estados(const FormularioPopView *tela)
    {
        QStringList s;
        for (QAbstractButton *c : tela->cabecalhos()) {
            // The open state is read from the skin: the header of an open section carries
            // "paletaInativa", and another skin counts as closed.
            auto *b = qobject_cast<controls::Button *>(c);
            s << c->text() + (b->skinClass() == "paletaInativa" ? ":aberta" : ":fechada");
        }
        return s;
    }

    // Signs in with forms that search by name, and a gateway that lists two companies and opens any of them.
    void entraPesquisa()
    {
        // The definitions differ from those of entra(): the fields are marked as search fields,
        // the key is the real column name, and "clientes" gets the company field that leads to the
        // pick screen.
        Value perfil = testutil::json("{\"codusuario\":\"51\",\"codgrupoacesso\":\"7\",\"apelido\":\"ana\"}");
        Value mapa = Value::record();
        mapa.set("empresas", definicaoPesquisa("empresas", "cli_empresas", "codempresa"));
        mapa.set("clientes", definicaoPesquisa("clientes", "cli_usuarios", "codcliente", true));
        perfil.set("aCustom", mapa);
        fx->signIn(perfil);
        korvana::PerfilUsuario::copiaFormularios(perfil, app().aCustom);
        gw.on("notificacoes.getNotifications",
              [](const Value &) { return testutil::GatewayReply::success(testutil::json("{\"vazio\":true}")); });
        // The reply ignores the conditions, so both companies come back whatever was typed. Result
        // counts of 2 say nothing about filtering; the conditions are checked on the request
        // instead.
        gw.on("custom.getResultados", [](const Value &) { return testutil::GatewayReply::success(testutil::json(Empresas)); });
        // The requested key is echoed as the record's code while the name stays fixed, so opening
        // row 1 would give code 206 with the name "Padaria Estrela".
        gw.on("formularios.getResultados", [](const Value &pedido) {
            return testutil::GatewayReply::success(Value::record(
                {{"dadoscustom", Value::record({{"codempresa", pedido["valorchave"]}, {"nome", "Padaria Estrela"}})}}));
        });
        // Tests using this setup check isVisible() and send real mouse clicks, and both need a
        // shown window with a laid-out size.
        app().resize(360, 640);
        app().show();
    }

    // Fills a text field directly, without key events. The form must already be built. A failed
    // QVERIFY leaves only this helper: the test is marked as failed but its next lines still run.
    static void digita(Custom *form, const QString &campo, const QString &texto)
    {
        auto *edt = qobject_cast<controls::TextInput *>(form->getCampoUI(campo));
        QVERIFY(edt);
        edt->setText(texto);
    }

    // Taps a result row by its zero-based index with a real mouse click, since a row is painted by
    // the list and has no widget to call click() on.
    static void tocaLinha(comum::formularios::Modulo *modulo, int linha)
    {
        platform::RecordList *l = modulo->listConsulta();
        // The rows arrive with the gateway's reply, after the search click has returned. For row 1
        // the list needs at least two entries.
        QTRY_VERIFY(l->isVisible() && l->count() > linha);
        // The rows are laid out before a tap can find one.
        QTRY_VERIFY(!l->visualRect(l->model()->index(linha, 0)).isEmpty());
        // visualRect() is in viewport coordinates, so the click is sent to the viewport and not to
        // the list itself.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(linha, 0)).center());
    }

    // Opens the company search, types "Pad" and taps search. It returns without waiting for the
    // rows, so the caller has to wait for them, as tocaLinha() does.
    FormularioPopView *pesquisaFeita()
    {
        FormularioPopView *tela = abre(testutil::json("{\"formulario\":\"empresas\",\"currentState\":\"filtro\"}"));
        if (!tela)
            return nullptr;
        // Lets events queued by the build run before the field is filled.
        QTest::qWait(50);
        digita(tela->custom(), "nome", "Pad");
        tela->btnPesquisar()->click();
        return tela;
    }

    // The customers' search, its company field's search button tapped: the pick screen shows (null when not).
    FormularioPopView *abreEscolhaDaEmpresa()
    {
        // Unlike "empresas", this form is built with the company field, whose component owns the
        // button that opens the pick screen.
        FormularioPopView *tela = abre(testutil::json("{\"formulario\":\"clientes\",\"currentState\":\"filtro\"}"));
        auto *empresa = tela ? qobject_cast<comum::clientes::Component *>(tela->custom()->getCampoUI("codempresa")) : nullptr;
        // The button can become enabled later than the form reports itself built, and click() on a
        // disabled button does nothing, so both states are waited for.
        if (!empresa || !QTest::qWaitFor([empresa] { return empresa->btnBuscar()->isEnabled(); }, 2000))
            return nullptr;
        QTest::qWait(50);
        empresa->btnBuscar()->click();
        auto *escolha = qobject_cast<FormularioPopView *>(app().activeView());
        // The pick screen has the same class as the one that opened it, so the cast alone cannot
        // tell whether anything was pushed; comparing the pointers does.
        return escolha != tela ? escolha : nullptr;
    }

private slots:
    void pesquisa()
    {
        // Covers an empty search and a filled one on the same screen, and so also that the refused
        // attempt leaves the form usable.
        entraPesquisa();
        FormularioPopView *tela = abre(testutil::json("{\"formulario\":\"empresas\",\"currentState\":\"filtro\"}"));
        QVERIFY(tela);
        // Nothing filled in: no search, the form stays.
        tela->btnPesquisar()->click();
        QTest::qWait(50);
        QVERIFY(!tela->modulo());
        QVERIFY(tela->findChild<QWidget *>("vExterno")->isVisible());
        QCOMPARE(gw.requestsTo("custom.getResultados").size(), 0);

        digita(tela->custom(), "nome", "Pad");
        // The empty tap above came only about 50 ms earlier, so with the interval left in place
        // this second tap would be dropped and no search would start.
        tela->btnPesquisar()->setMinIntervalClick(0); // the button takes one tap in two seconds
        tela->btnPesquisar()->click();
        QVERIFY(tela->modulo());
        QVERIFY(!tela->findChild<QWidget *>("vExterno")->isVisible());
        QVERIFY(!tela->btnPesquisar()->isVisible());
        QVERIFY(tela->groupModulo()->isVisible());
        QCOMPARE(tela->modulo()->formulario, QString("empresas"));
        // One filled field gives one condition, made of the field's name and the typed text.
        QCOMPARE(tela->filtro().size(), 1);
        QCOMPARE(tela->filtro()[0]["campo"], Value("nome"));
        QCOMPARE(tela->filtro()[0]["valor"], Value("Pad"));
        QTRY_COMPARE(tela->modulo()->listConsulta()->count(), 2);
        const QList<Value> pedidos = gw.requestsTo("custom.getResultados");
        QCOMPARE(pedidos.size(), 1);
        // The screen's own filter is what has to reach the gateway, so the two are compared as
        // canonical JSON text.
        QCOMPARE(testutil::canonicalJson(pedidos.first()["conteudo"]), testutil::canonicalJson(tela->filtro()));
    }

    void voltaParaAPesquisa()
    {
        // A row opens the record; back builds the screen anew with the same search and its results.
        entraPesquisa();
        FormularioPopView *tela = pesquisaFeita();
        QVERIFY(tela && tela->modulo());
        // The filter is saved as text before the row is tapped, because the screen is replaced
        // afterwards. From then on `tela` serves only for comparing addresses.
        const QByteArray filtro = testutil::canonicalJson(tela->filtro());
        tocaLinha(tela->modulo(), 0);
        QTRY_VERIFY(app().activeView() != tela);
        auto *registro = qobject_cast<FormularioPopView *>(app().activeView());
        QVERIFY(registro);
        QCOMPARE(registro->currentState(), QString("browse"));
        // Going back waits until no gateway call is running, so that loading the record does not
        // overlap with the rebuilt search.
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);

        QVERIFY(app().navigator()->popView());
        auto *denovo = qobject_cast<FormularioPopView *>(app().activeView());
        QVERIFY(denovo && denovo != registro);
        QCOMPARE(denovo->currentState(), QString("filtro"));
        QVERIFY(denovo->modulo());
        QCOMPARE(testutil::canonicalJson(denovo->filtro()), filtro);
        // The rebuilt screen queries again instead of keeping the old rows: one request from the
        // first search and one from the return make 2.
        QTRY_COMPARE(gw.requestsTo("custom.getResultados").size(), 2);
        QCOMPARE(testutil::canonicalJson(gw.requestsTo("custom.getResultados").last()["conteudo"]), filtro);
        QTRY_COMPARE(denovo->modulo()->listConsulta()->count(), 2);
        QVERIFY(!denovo->findChild<QWidget *>("vExterno")->isVisible());
    }

    void voltaParaOFormulario()
    {
        // Left before searching: what was filled in is handed back to the form, and no results show.
        entraPesquisa();
        FormularioPopView *tela = abre(testutil::json("{\"formulario\":\"empresas\",\"currentState\":\"filtro\"}"));
        QVERIFY(tela);
        QTest::qWait(50);
        digita(tela->custom(), "nome", "Pad");
        // Any other screen would do here; an empty integration list needs no gateway reply.
        QVERIFY(app().navigator()->pushView("IntegracaoView", Value::record({{"dataProvider", Value::list()}})));
        QVERIFY(app().navigator()->popView());
        auto *denovo = qobject_cast<FormularioPopView *>(app().activeView());
        QVERIFY(denovo);
        QVERIFY(!denovo->modulo());
        QCOMPARE(denovo->custom()->oItemFiltro.size(), 1);
        QCOMPARE(denovo->custom()->oItemFiltro[0]["valor"], Value("Pad"));
        // The field has to exist before its text is read, as the next line dereferences the cast
        // without a check.
        QTRY_VERIFY(denovo->custom()->getCampoUI("nome"));
        QTRY_COMPARE(qobject_cast<controls::TextInput *>(denovo->custom()->getCampoUI("nome"))->text(), QString("Pad"));
        // The screen's data remembers whether results were showing. Here it is false, so the
        // return brings back the form and sends no query, in contrast to voltaParaAPesquisa().
        QCOMPARE(denovo->data()["mostrouResultados"], Value(false));
        QCOMPARE(gw.requestsTo("custom.getResultados").size(), 0);
    }

    void escolheEmpresa()
    {
        // The company field's search button opens the company form to pick; the tapped company comes back into
        // the field of the screen that asked, built anew.
        entraPesquisa();
        FormularioPopView *escolha = abreEscolhaDaEmpresa();
        QVERIFY(escolha);
        QCOMPARE(escolha->currentState(), QString("selecionar"));
        // This screen was opened by the button and not by abre(), so its build has to be waited
        // for here.
        QTRY_VERIFY(escolha->custom() && escolha->custom()->filtrando());
        QTest::qWait(50);
        // The text only has to be non-empty for the search to start. The reply holds both
        // companies, and row 1 is the one with code 206.
        digita(escolha->custom(), "nome", "Met");
        escolha->btnPesquisar()->click();
        QVERIFY(escolha->modulo());
        // In this mode a row tap hands the record back instead of opening it, which is why no
        // formularios.getResultados request is expected at the end.
        QCOMPARE(escolha->modulo()->metodo, QString("selecionar"));
        tocaLinha(escolha->modulo(), 1);

        QTRY_VERIFY(app().activeView() != escolha);
        auto *denovo = qobject_cast<FormularioPopView *>(app().activeView());
        QVERIFY(denovo);
        QCOMPARE(denovo->data()["formulario"], Value("clientes"));
        QTRY_VERIFY(denovo->custom() && denovo->custom()->getCampoUI("codempresa"));
        auto *campo = qobject_cast<comum::clientes::Component *>(denovo->custom()->getCampoUI("codempresa"));
        // The code is awaited because the picked company is put into the field only after the
        // rebuilt form has its widgets.
        QTRY_COMPARE(campo->codEmpresa(), qint64(206));
        QCOMPARE(campo->nomeEmpresa(), QString("Metalúrgica Horizonte"));
        // The handed-over record is taken out of the screen's data once used, so it is not there
        // to be applied a second time.
        QVERIFY(!denovo->data().has("selecionado"));
        QCOMPARE(gw.requestsTo("formularios.getResultados").size(), 0);
    }

    void escolhaAbandonada()
    {
        // A pick screen left without a pick leaves no request behind: a record picked later on a pick screen that
        // the field did not open stays out of the field.
        entraPesquisa();
        // Opens the pick screen through the field's button, then leaves it with back and without a
        // search.
        QVERIFY(abreEscolhaDaEmpresa());
        QVERIFY(app().navigator()->popView());
        auto *denovo = qobject_cast<FormularioPopView *>(app().activeView());
        QVERIFY(denovo);
        QTRY_VERIFY(denovo->custom() && denovo->custom()->filtrando());

        // Same form and state as the field's own button would open, but pushed by the test, so no
        // field is waiting for the answer.
        QVERIFY(app().navigator()->pushView("FormularioPopView",
                                            testutil::json("{\"formulario\":\"empresas\",\"currentState\":\"selecionar\"}")));
        auto *escolha = qobject_cast<FormularioPopView *>(app().activeView());
        QVERIFY(escolha);
        QTRY_VERIFY(escolha->custom() && escolha->custom()->filtrando());
        QTest::qWait(50);
        digita(escolha->custom(), "nome", "Met");
        escolha->btnPesquisar()->click();
        QVERIFY(escolha->modulo());
        tocaLinha(escolha->modulo(), 1);
        QTRY_VERIFY(app().activeView() != escolha);
        auto *depois = qobject_cast<FormularioPopView *>(app().activeView());
        QVERIFY(depois);
        QTRY_VERIFY(depois->custom() && depois->custom()->filtrando());
        // The following checks expect nothing to happen, so a wrongly delivered company gets time
        // to arrive before they run.
        QTest::qWait(50);
        auto *campo = qobject_cast<comum::clientes::Component *>(depois->custom()->getCampoUI("codempresa"));
        QVERIFY(campo);
        // Code 0 with an empty name is the field's unfilled state.
        QCOMPARE(campo->codEmpresa(), qint64(0));
        QVERIFY(campo->nomeEmpresa().isEmpty());
        QVERIFY(!depois->data().has("selecionado"));
    }

    void botaoIntegracao()
    {
        entra();
        // The record carries two integration entries, and the list screen is expected to show one
        // row for each.
        FormularioPopView *tela = abre(testutil::json("{\"formulario\":\"empresas\",\"currentState\":\"browse\", \"oItem\":{\"dadoscustom\":{\"cod\":\"9\",\"integracao\":[{\"source\":\"h\"},{\"source\":\"k\"}]}}}"));
        QVERIFY(tela);
        // The button is looked up by its object name, and click() works on it although the window
        // is not shown.
        tela->findChild<QAbstractButton *>("btnIntegracao")->click();
        auto *lista = qobject_cast<comum::integracao::IntegracaoView *>(app().activeView());
        QVERIFY(lista);
        QCOMPARE(lista->listIntegracao()->count(), 2);
    }

    void secoesDaPesquisa()
    {
        entra();
        // Scripted before the push, because the screen asks for the structure of "avulso" as soon
        // as it builds its sections.
        gw.on("custom.getEstrutura", [](const Value &) { return testutil::GatewayReply::success(testutil::json("{\"vazio\":true}")); });
        FormularioPopView *tela = abre(testutil::json("{\"formulario\":\"empresas\",\"currentState\":\"filtro\", \"oItem\":{\"dadoscustom\":{\"nome\":\"não mostrado\"}}}"));
        QVERIFY(tela);
        // The main form starts open. The third header shows the bare form name, as there is no
        // definition to take a title from.
        QCOMPARE(estados(tela),
                 (QStringList{"Empresa cliente:aberta", "Usuário cliente:fechada", "avulso:fechada"}));
        QVERIFY(tela->btnPesquisar()->isVisibleTo(tela));
        QCOMPARE(tela->cFiltro(), tela->custom());
        QTRY_COMPARE(tela->custom()->metodo, QString("filtroRegistro"));
        // The record passed in with the data is ignored in search mode: the form must start empty.
        QVERIFY(!tela->custom()->oItem.isRecord());

        QAbstractButton *segundo = tela->cabecalhos().at(1);
        segundo->click();
        QCOMPARE(estados(tela),
                 (QStringList{"Empresa cliente:fechada", "Usuário cliente:aberta", "avulso:fechada"}));
        QCOMPARE(tela->cFiltro()->formulario, QString("clientes"));
        // A section's object name is "ctm" followed by its form name.
        QCOMPARE(tela->cFiltro()->objectName(), QString("ctmclientes"));
        QVERIFY(tela->custom()->isHidden());
        // Tapping the open header closes it and opens nothing else. The screen still keeps
        // "clientes" as its current search form, as the checks below show.
        segundo->click();
        QCOMPARE(estados(tela),
                 (QStringList{"Empresa cliente:fechada", "Usuário cliente:fechada", "avulso:fechada"}));
        QCOMPARE(tela->cFiltro()->formulario, QString("clientes"));
        QCOMPARE(tela->vGroupOpened(), tela->cFiltro());

        // The linked form that the session does not hold was asked for; its "vazio" answer leaves it empty.
        QTRY_COMPARE(gw.requestsTo("custom.getEstrutura").size(), 1);
        tela->btnCancelar()->click();
        QTRY_VERIFY(!qobject_cast<FormularioPopView *>(app().activeView()));
    }

    void semListaDeCampos()
    {
        // A definition without fields starts its build and stops: the busy indicator does not stay.
        Value perfil = testutil::json("{\"codusuario\":\"51\",\"codgrupoacesso\":\"7\"}");
        Value mapa = Value::record();
        // The field list is null, not an empty array, so there is nothing for the build to walk
        // through.
        mapa.set("empresas", testutil::json("{\"main\":{\"codform\":\"1\",\"formulario\":\"empresas\"},\"campos\":null}"));
        perfil.set("aCustom", mapa);
        fx->signIn(perfil);
        // Pushed directly, because abre() waits for bCriado, which stays false here, and would
        // return null after two seconds.
        QVERIFY(app().navigator()->pushView("FormularioPopView", testutil::json("{\"formulario\":\"empresas\",\"currentState\":\"filtro\"}")));
        auto *tela = qobject_cast<FormularioPopView *>(app().activeView());
        QVERIFY(tela);
        // The spy can be attached after the push because the build starts later, from the event
        // loop.
        QSignalSpy inicio(tela->custom(), &Custom::isMontaEstrutura);
        QVERIFY(inicio.wait(1000));
        QTRY_VERIFY(tela->bi()->isHidden());
        QVERIFY(!tela->custom()->bCriado);
    }

    void registroVisto_data()
    {
        // The last two columns say whether the integration area and the linked forms area must
        // show. The first needs a non-empty integration list. The second needs both a key value in
        // the record and linked forms in the definition: "clientes" has key 3 but no links, so it
        // stays hidden.
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("registro");
        QTest::addColumn<bool>("integracao");
        QTest::addColumn<bool>("formularios");
        QTest::newRow("links and key") << "empresas" << "{\"cod\":\"9\",\"nome\":\"Padaria\",\"integracao\":[{\"a\":1},{\"a\":2}]}"
                                       << true << true;
        QTest::newRow("no links") << "empresas" << "{\"cod\":\"9\",\"nome\":\"Padaria\",\"integracao\":[]}" << false << true;
        QTest::newRow("no key") << "empresas" << "{\"nome\":\"Padaria\"}" << false << false;
        QTest::newRow("no linked forms") << "clientes" << "{\"cod\":\"3\",\"nome\":\"Carla\",\"integracao\":[{\"a\":1}]}"
                                         << true << false;
    }
    void registroVisto()
    {
        entra();
        QFETCH(QString, formulario);
        Value dados = Value::record({{"formulario", formulario}, {"currentState", "browse"}});
        QFETCH(QString, registro);
        dados.set("oItem", Value::record({{"dadoscustom", testutil::json(registro.toUtf8().constData())}}));
        FormularioPopView *tela = abre(dados);
        QVERIFY(tela);
        // A viewed record shows its own section only, although the definition of "empresas" names
        // two linked forms.
        QCOMPARE(tela->cabecalhos().size(), 1);
        QVERIFY(!tela->btnPesquisar()->isVisibleTo(tela));
        // The values reach the form after it is built, so they are awaited and compared with the
        // record that was passed in.
        QTRY_COMPARE(tela->custom()->getDadosFormulario()["nome"].toText(), dados["oItem"]["dadoscustom"]["nome"].toText());
        QVERIFY(tela->custom()->visualizando());
        QFETCH(bool, integracao);
        QCOMPARE(!tela->vIntegracao()->isHidden(), integracao);
        QFETCH(bool, formularios);
        QCOMPARE(!tela->hFormulario()->isHidden(), formularios);
    }

    void rotuloDosFormularios()
    {
        entra();
        // The count of 3 in the record becomes the label "Formulários (3)" on the palette, and the
        // key value "9" becomes its reference code.
        FormularioPopView *tela = abre(testutil::json("{\"formulario\":\"empresas\",\"currentState\":\"browse\", \"oItem\":{\"dadoscustom\":{\"cod\":\"9\",\"drsqtdeformularios\":3}}}"));
        QVERIFY(tela);
        tela->findChild<QAbstractButton *>("btnFormulario")->click();
        // The active view is asked for again on every try, so the check works whether the palette
        // opens at once or a little later.
        QTRY_COMPARE(app().activeView()->data()["formularioLabel"], Value("Formulários (3)"));
        QCOMPARE(app().activeView()->data()["oCodigoReferencia"], Value("9"));
        QCOMPARE(app().activeView()->data()["currentState"], Value("paletaParaPopup"));
    }
};

// Supplies main() with a GUI application. The include after it is needed because a class with
// Q_OBJECT defined in a .cpp file has its generated code in the .moc file.
QTEST_MAIN(TestFormularioPopView)
#include "tst_formulariopopview.moc"
