/*
 * Drives the form class Custom through a simulated gateway and compares its controls, the requests
 * it sends and the signals it raises with what is expected. A form test signs in with entra, which
 * puts the form's definition in the profile, scripts replies with gw.on where they matter, and
 * then opens the form with abre. Replies must be scripted before abre, because a mode may ask the
 * server as soon as it starts. The tests fontes and fonteServidor call the choice functions
 * directly and open no form. The screen, the signal spy and the report flag are members shared by
 * the tests, and cleanup resets them.
 */
#include "comum/MessageDlg.h"
#include "comum/formularios/AcoesFormulario.h"
#include "comum/formularios/Component.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/Escolhas.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/NumberInput.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "support/FormularioTeste.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"

#include <QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

using comum::formularios::AcoesFormulario;
using comum::formularios::Custom;
using platform::Value;
using testutil::campoFormulario;
using testutil::GatewayReply;

namespace {

// Wraps a field list in the definition of one form. The names here tie the tests together: abre
// opens "ficha", the records passed to it carry the key "codficha", and buscaAnterior matches
// earlier search items by "ficha" or "t_ficha".
Value definicao(const Value &campos)
{
    return Value::record({{"main", Value::record({{"codform", "9"}, {"formulario", "ficha"}, {"tabela", "t_ficha"},
                                                  {"campochave", "codficha"}})},
                          {"campos", campos}});
}

// The members of a request that the envelope adds, which the form does not choose.
const QStringList envelope{"folder", "metodo", "codusuario", "codgrupoacesso", "empresalogada", "horacliente",
                           "ativo", "timezone", "idioma", "mobile", "versaomobile", "osmobile"};

} // namespace

// Where a form's choices and server values come from, dependent fields, actions and visibility.
class TestCustomFontes : public testutil::GuiTest
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_tela;
    // Belongs to the form abre made last. A second abre replaces it, so its count starts again
    // from zero.
    std::unique_ptr<QSignalSpy> m_valores;
    bool m_relatorio = false; // the next form opens in report mode

    // Signs in with a profile whose single form definition has these fields. The second argument
    // is JSON text for further profile members; fontes uses it to add the "inf_hd" branch that its
    // profile paths read.
    void entra(const Value &campos, const char *extra = "{}")
    {
        fx->signIn(testutil::perfilFormularios({definicao(campos)}, extra));
    }

    // The form "ficha" in the mode asked, once its mode has started; m_valores counts its "isSetValorCampos".
    Custom *abre(const QString &modo, const Value &registro = Value::record())
    {
        // Replacing the screen destroys the previous one and the form that is its child, so a form
        // pointer from an earlier abre must not be used after this.
        m_tela = std::make_unique<QWidget>();
        m_tela->resize(400, 800);
        auto *form = new Custom(m_tela.get());
        // The form's name, record and report flag are set before a mode is started, since the mode
        // works from them.
        form->formulario = "ficha";
        form->oItem = registro;
        form->relatorio = m_relatorio;
        // Both spies are connected before the mode starts, so a signal raised inside the pbl call
        // is recorded too.
        m_valores = std::make_unique<QSignalSpy>(form, &Custom::isSetValorCampos);
        // Viewing has no finished signal of its own here: it shares isDoneEditaRegistro with
        // editing. A mode text that matches none of the three names opens the form for viewing,
        // which is how "ver" works.
        QSignalSpy pronto(form, modo == "filtro" ? &Custom::isDoneFiltroRegistro
                                : modo == "novo" ? &Custom::isDoneNovoRegistro
                                                 : &Custom::isDoneEditaRegistro);
        if (modo == "filtro")
            form->pblFiltrar();
        else if (modo == "novo")
            form->pblNovo();
        else if (modo == "editar")
            form->pblEditar();
        else
            form->pblVisualizar();
        m_tela->show();
        // The wait succeeds on a signal that arrives while it runs, so this relies on the mode
        // finishing after its pbl call has returned. A timeout gives null, which is why callers
        // check the form before they use it.
        return pronto.wait(2000) ? form : nullptr;
    }

    // Finds a field's control by the field's name and casts it to the class expected. The result
    // is null when the control is of another class, so the template argument has to agree with the
    // field's type code.
    template<class T>
    T *controle(Custom *form, const QString &nome)
    {
        return qobject_cast<T *>(form->getCampoUI(nome));
    }

private slots:
    void cleanup()
    {
        // The flag outlives a test row, so without this the report rows of nadaEmEdicaoOuVista
        // would open the forms of later tests in report mode.
        m_relatorio = false;
        m_valores.reset();
        m_tela.reset();
        // This slot takes the place of the base class's cleanup, so the base version has to be
        // called by hand. It comes last, when the form and its screen are already gone.
        GuiTest::cleanup();
    }

    // The first two columns are the field's source texts, "tipo" is its type code, and "resposta"
    // is the server's reply as JSON, where "null" stands for no reply. "linhas" asks for the
    // reply's rows as they are instead of label and data pairs.
    void fontes_data()
    {
        QTest::addColumn<QString>("valorescombo");
        QTest::addColumn<QString>("resultadoscombo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("linhas");
        QTest::addColumn<QString>("esperado");
        const QString nada = "null";
        // Labels and data are split at ";" and paired by position: "Sim" gets "1" and "Não" gets
        // "0".
        QTest::newRow("inline") << "Sim;Não" << "1;0" << "2" << nada << false
                                << R"([{"label":"Sim","data":"1"},{"label":"Não","data":"0"}])";
        // Two labels against one datum cannot be paired, so the result is an empty list rather
        // than a partial one.
        QTest::newRow("inline, counts differ") << "Sim;Não" << "1" << "2" << nada << false << "[]";
        // The colour follows "@" in the data text and is read as hexadecimal: FF0000 is 255 *
        // 65536 = 16711680. An entry without "@" gets no colour member at all.
        QTest::newRow("colour after the data") << "A;B" << "A@FF0000;B" << "2" << nada << false
                                               << R"([{"label":"A","data":"A","color":16711680},{"label":"B","data":"B"}])";
        // The empty label takes its datum with it: "2" disappears and "C" still gets "3", so the
        // pairing is done before the dropping.
        QTest::newRow("check list drops an empty label") << "A;;C" << "1;2;3" << "8" << nada << false
                                                         << R"([{"label":"A","data":"1"},{"label":"C","data":"3"}])";
        // The same texts with type 2 keep all three entries, so the type code alone decides
        // whether an empty label survives.
        QTest::newRow("combo keeps an empty label")
            << "A;;C" << "1;2;3" << "2" << nada << false
            << R"([{"label":"A","data":"1"},{"label":"","data":"2"},{"label":"C","data":"3"}])";
        // The three "@" parts are the path of a list in the profile, the member for the label and
        // the member for the data. The reply given here is ignored: "Suporte" comes from the
        // profile that fontes signs in with.
        QTest::newRow("profile path") << "inf_hd.departamentos@descricao@coddepartamento" << "" << "2"
                                      << R"([{"descricao":"da resposta","coddepartamento":9}])" << false
                                      << R"([{"label":"Suporte","data":"4"}])";
        QTest::newRow("profile path of four levels") << "inf_hd.a.b.c@descricao@coddepartamento" << "" << "2" << nada
                                                     << false << "[]";
        // The path does lead to a value, but "nome" holds the text "hd", and a text yields no
        // choices.
        QTest::newRow("profile path that is no list") << "inf_hd.nome@descricao@coddepartamento" << "" << "2" << nada
                                                      << false << "[]";
        // The first part names the list, and the next two name the members to read. Data keep
        // their JSON type, so the number 1 stays a number, while inline data are texts.
        QTest::newRow("server list, list reply") << "lista@nome@cod" << "" << "2" << R"([{"nome":"X","cod":1}])"
                                                 << false << R"([{"label":"X","data":1}])";
        // The reply may also be an object with its rows under "valorescombo". The fifth part names
        // the member that holds the colour, and 00FF00 becomes 255 * 256 = 65280.
        QTest::newRow("server list, choices reply")
            << "lista@nome@cod@q@cor" << "" << "2" << R"({"valorescombo":[{"nome":"X","cod":1,"cor":"00FF00"}],"valor":1})"
            << false << R"([{"label":"X","data":1,"color":65280}])";
        // Rows under "dados" count when "retornarTodos" is true as well. This row and the next
        // differ in that member alone.
        QTest::newRow("server list, dados without retornarTodos") << "lista@nome@cod" << "" << "8"
                                                                  << R"({"dados":[{"nome":"X","cod":1}]})" << false << "[]";
        QTest::newRow("server list, dados with retornarTodos")
            << "lista@nome@cod" << "" << "8" << R"({"dados":[{"nome":"X","cod":1}],"retornarTodos":true})" << false
            << R"([{"label":"X","data":1}])";
        // With "linhas" set, the row keeps its own members "nome" and "cod" and is not turned into
        // label and data.
        QTest::newRow("server list, rows") << "lista@nome@cod" << "" << "8" << R"([{"nome":"X","cod":1}])" << true
                                           << R"([{"nome":"X","cod":1}])";
        QTest::newRow("server list, text reply") << "lista@nome@cod" << "" << "2" << R"("X")" << false << "[]";
        // A lone label with a lone datum matches in number, yet without a ";" the text is not
        // taken for a list of choices.
        QTest::newRow("no source") << "Sim" << "1" << "2" << nada << false << "[]";
        // An instruction text is the server's: never split into choices, even when the counts would agree.
        QTest::newRow("SQL with an empty data list") << "SQL=select a;select b" << "" << "2" << nada << false << "[]";
        // Splitting at ";" would give two labels for two data, the very case in which an inline
        // source is accepted, so the "SQL=" prefix must be tested before the split.
        QTest::newRow("SQL with as many data") << "SQL=select a;select b" << "1;2" << "2" << nada << false << "[]";
        // With "@" its rows come from the reply, read by the members its later parts name.
        QTest::newRow("PHP, its reply's choices") << "PHP=x@y@z" << "" << "2" << R"([{"y":"L","z":"D","label":"no"}])"
                                                  << false << R"([{"label":"L","data":"D"}])";
        QTest::newRow("SQL without @ gives nothing, even with a reply")
            << "SQL=select a;select b" << "" << "2" << R"([{"label":"L","data":"D"}])" << false << "[]";
        // The prefix changes where the rows come from. Without "PHP=" this same path reads the
        // profile and gives "Suporte"; with it the reply is read and gives "da resposta" with 9.
        QTest::newRow("PHP naming a profile path reads the reply")
            << "PHP=inf_hd.departamentos@descricao@coddepartamento" << "" << "2"
            << R"([{"descricao":"da resposta","coddepartamento":9}])" << false << R"([{"label":"da resposta","data":9}])";
        // Dropping empty labels applies to inline texts. A row the server sent stays, even in type
        // 8.
        QTest::newRow("check list keeps a server row with an empty label")
            << "lista@nome@cod" << "" << "8" << R"([{"nome":"","cod":1}])" << false << R"([{"label":"","data":1}])";
    }
    void fontes()
    {
        QFETCH(QString, valorescombo);
        QFETCH(QString, resultadoscombo);
        QFETCH(QString, tipo);
        QFETCH(QString, resposta);
        QFETCH(bool, linhas);
        QFETCH(QString, esperado);
        // The field list is empty because no form is opened; the sign-in is needed for the profile
        // branch that the path rows look up.
        entra(Value::list(), R"({"inf_hd":{"nome":"hd","departamentos":[{"descricao":"Suporte","coddepartamento":"4"}]}})");
        const Value def = Value::record({{"valorescombo", valorescombo}, {"resultadoscombo", resultadoscombo}});
        const Value obtido = comum::formularios::escolhas::valores(def, tipo, testutil::json(resposta.toUtf8().constData()),
                                                                   linhas);
        // The comparison is made on data, and on failure the message shows the list obtained as
        // JSON.
        QVERIFY2(testutil::sameData(obtido, testutil::json(esperado.toUtf8().constData())),
                 testutil::canonicalJson(obtido).constData());
    }

    // The answer depends on the shape of the text alone: either a "SQL=" or "PHP=" prefix, or at
    // least three parts separated by "@".
    void fonteServidor_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("servidor");
        QTest::newRow("two parts") << "a@b" << false;
        QTest::newRow("three parts") << "a@b@c" << true;
        // Having three parts is enough here, so a profile path also counts as a server source,
        // although fontes shows its choices being read from the profile.
        QTest::newRow("profile path of three parts") << "inf_hd.departamentos@descricao@coddepartamento" << true;
        QTest::newRow("SQL") << "SQL=select 1" << true;
        QTest::newRow("PHP") << "PHP=x" << true;
        QTest::newRow("inline") << "Sim;Não" << false;
        // An action name with "::" is not a server source, which lets a field be filled by local
        // code without a request.
        QTest::newRow("action") << "pkg.Classe::metodo" << false;
        QTest::newRow("empty") << "" << false;
    }
    void fonteServidor()
    {
        QFETCH(QString, texto);
        QFETCH(bool, servidor);
        QCOMPARE(comum::formularios::escolhas::fonteServidor(Value(texto)), servidor);
    }

    // A new record with a server source asks the server once, with exactly these fields, and takes its reply.
    void pedidoDosValores()
    {
        // The field "nome" has no source, so the single request is due to "filial".
        entra(Value::list(
            {campoFormulario("nome", "1"), campoFormulario("filial", "2", R"({"valorescombo":"cli@nome@cod"})")}));
        gw.on("custom.getValorCampos", [](const Value &) {
            return GatewayReply::success(testutil::json(
                R"({"filial":{"valorescombo":[{"nome":"Centro","cod":"5"},{"nome":"Sul","cod":"6"}],"valor":"6"}})"));
        });
        Custom *form = abre("novo", testutil::json(R"({"codempresa":12,"codcliente":0})"));
        QVERIFY(form);
        QTRY_COMPARE(m_valores->count(), 1);
        const QList<Value> pedidos = gw.requestsTo("custom.getValorCampos");
        QCOMPARE(pedidos.size(), 1);
        // The envelope members are removed from a deep copy, so the gateway's own record of the
        // request stays whole.
        Value pedido = pedidos[0].deepCopy();
        for (const QString &membro : envelope)
            pedido.remove(membro);
        // The key "codcliente" is 0 in the record and goes out as an empty text, while
        // "codempresa" keeps its 12.
        const Value esperado = testutil::json(R"({"formulario":"ficha","codempresa":12,"codcliente":"",
            "fromrelatorio":false,"metodocustom":"novoRegistro","metodointerno":"locGetValorCampos",
            "mostrarInativos":false,"dadosformulario":{},"retornoComoObjeto":true,"requestnotgetalerta":"1"})");
        QVERIFY2(testutil::sameData(pedido, esperado), testutil::canonicalJson(pedido).constData());
        auto *filial = controle<controls::ComboBox>(form, "filial");
        QCOMPARE(filial->entryCount(), 2);
        // The reply's "valor" is "6", so the second entry, "Sul", is selected instead of the
        // first.
        QCOMPARE(filial->selectedItem()["data"], Value("6"));
        QCOMPARE(form->getValorCampo("filial"), Value("6"));

        // Search mode names its state.
        gw.clear();
        // The same form changes mode here. The request list was emptied just before, so a size of
        // 1 counts the search's request alone.
        form->pblFiltrar();
        QTRY_COMPARE(gw.requestsTo("custom.getValorCampos").size(), 1);
        QCOMPARE(gw.requestsTo("custom.getValorCampos")[0]["currentStateCustom"], Value("filtro"));
        QCOMPARE(gw.requestsTo("custom.getValorCampos")[0]["metodocustom"], Value("filtroRegistro"));
    }

    // A reply's values reach each kind of control: a number field through the formula rule, a record picker by the
    // name it shows, a check box by 1.
    void valoresPorTipo()
    {
        // The type codes used in these tests give these controls: 1 a text input, 2 a combo box, 9
        // a check box, 48 a record picker and 56 a button. Type 8 is the check list, 11 a number,
        // 27 a whole number and 55 money.
        entra(Value::list({campoFormulario("filial", "2", R"({"valorescombo":"cli@nome@cod"})"),
                           campoFormulario("valor", "11"), campoFormulario("pick", "48", R"({"valorescombo":"outro"})"),
                           campoFormulario("nome", "1"), campoFormulario("marca", "9"),
                           campoFormulario("intocado", "1")}));
        gw.on("custom.getValorCampos", [](const Value &) {
            // The reply leaves out "filial" and "intocado", the second of which is watched below.
            return GatewayReply::success(
                testutil::json(R"({"valor":"2.5","pick":"Fulano de Tal","nome":"Ana","marca":"1"})"));
        });
        Custom *form = abre("novo");
        QVERIFY(form);
        // This field is not in the reply, so a change counted here would mean that filling the
        // form disturbs fields it has no value for.
        QSignalSpy mudancas(controle<controls::TextInput>(form, "intocado"), &controls::TextInput::change);
        QTRY_COMPARE(m_valores->count(), 1);
        QCOMPARE(form->getValorCampoNumber("valor"), 2.5);
        // The same field is read in two ways: as the number 2.5 through getValorCampoNumber and as
        // the text "2.5" through getValorCampo.
        QCOMPARE(form->getValorCampo("valor"), Value("2.5"));
        QCOMPARE(controle<comum::formularios::Component>(form, "pick")->nomeFormulario(), QString("Fulano de Tal"));
        QCOMPARE(form->getValorCampo("nome"), Value("Ana"));
        QVERIFY(controle<controls::CheckBox>(form, "marca")->isChecked());
        QCOMPARE(mudancas.count(), 0);
    }

    void nadaEmEdicaoOuVista_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<bool>("relatorio");
        QTest::newRow("edit") << "editar" << false;
        QTest::newRow("view") << "ver" << false;
        QTest::newRow("edit, report") << "editar" << true;
        QTest::newRow("view, report") << "ver" << true;
    }
    void nadaEmEdicaoOuVista()
    {
        QFETCH(QString, modo);
        QFETCH(bool, relatorio);
        // Has to be set before abre, which copies it into the form before the mode starts.
        m_relatorio = relatorio;
        // Both fields have server sources, so a new record would ask for their values. Editing and
        // viewing rely on what the record brings.
        entra(Value::list({campoFormulario("filial", "2", R"({"valorescombo":"SQL=select 1;2","resultadoscombo":""})"),
                           campoFormulario("outra", "2", R"({"valorescombo":"cli@nome@cod"})")}));
        Custom *form = abre(modo, testutil::json(R"({"codficha":1,"filial":"2",
            "outra":{"valor":"6","valorescombo":[{"nome":"Centro","cod":"5"},{"nome":"Sul","cod":"6"}]}})"));
        QVERIFY(form);
        // Asking explicitly sends no request in these modes either, and the call still reports
        // success.
        QVERIFY(form->executarGetValorCampos());
        // A request that must not happen cannot be waited for, so the test gives it a fixed time
        // to appear before looking.
        QTest::qWait(100);
        QVERIFY(gw.requestsTo("custom.getValorCampos").isEmpty());
        // Applying nothing still tells the listeners.
        QCOMPARE(m_valores->count(), 1);
        // The instruction text contains a ";" but is not split, so the combo has no entries
        // although the record gives the field the value "2".
        QCOMPARE(controle<controls::ComboBox>(form, "filial")->entryCount(), 0);
        // The record brings the choices of its server-source field along with its value.
        QCOMPARE(controle<controls::ComboBox>(form, "outra")->entryCount(), 2);
        QCOMPARE(form->getValorCampo("outra"), Value("6"));
    }

    void clienteNaoInformado()
    {
        entra(Value::list({campoFormulario("filial", "2", R"({"valorescombo":"cli@nome@cod"})")}));
        gw.on("custom.getValorCampos", [](const Value &) {
            // The reply carries the flag together with choices for "filial". The flag wins: the
            // warning appears, the choices are not applied and isSetValorCampos is not raised.
            return GatewayReply::success(
                testutil::json(R"({"clienteusuarionaoinformado":"1","filial":[{"nome":"Centro","cod":"5"}]})"));
        });
        Custom *form = abre("novo");
        QVERIFY(form);
        // The message box comes with the reply, some time after abre returns, so its appearance is
        // polled for.
        QTRY_COMPARE(testutil::caixas(app().activeView()).size(), 1);
        const testutil::Caixa caixa = testutil::caixas(app().activeView()).at(0);
        QCOMPARE(caixa.texto, comum::language::lg(7033));
        QCOMPARE(caixa.tipo, int(comum::MessageDlg::ATENCAO));
        QCOMPARE(controle<controls::ComboBox>(form, "filial")->entryCount(), 0);
        QCOMPARE(m_valores->count(), 0);
    }

    // A dependent whose source is a registered action is filled by it when its origin changes, with no request; a
    // viewed record runs no action.
    void acaoDeValor_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("edit") << "editar" << "de abc";
        QTest::newRow("view") << "ver" << "";
    }
    void acaoDeValor()
    {
        QFETCH(QString, modo);
        QFETCH(QString, esperado);
        // The action returns a record keyed by field name, and the form fills the fields named in
        // it. With "abc" typed in "origem" it returns "dep" with "de abc".
        AcoesFormulario::registrarValor("teste.Fontes::preenche", [](Custom *form, QWidget *, const Value &def) {
            return Value::record({{def["nomecampo"].toText(), "de " + form->getValorCampo("origem").toText()}});
        });
        // The part before "@" names the action, and [custom(origem)] names the field whose change
        // triggers it.
        entra(Value::list(
            {campoFormulario("origem", "1"),
             campoFormulario("dep", "1", R"({"valordefault":"teste.Fontes::preenche@[custom(origem)]"})")}));
        Custom *form = abre(modo, testutil::json(R"({"codficha":1})"));
        QVERIFY(form);
        auto *origem = controle<controls::TextInput>(form, "origem");
        // The link between the two fields is set up in both modes, so in the view row it is the
        // mode, not a missing link, that keeps "dep" empty.
        QCOMPARE(origem->camposDependente(), QStringList{"dep"});
        origem->setText("abc");
        // The action runs inside this emit, so the dependent's text can be compared on the next
        // line without waiting.
        emit origem->change();
        QCOMPARE(controle<controls::TextInput>(form, "dep")->text(), esperado);
        QTest::qWait(50);
        QVERIFY(gw.requestsTo("custom.getValorCampos").isEmpty());
        AcoesFormulario::remover("teste.Fontes::preenche");
    }

    // "limpa" tells whether the click empties the text field, and "gatilho" whether the registered
    // action receives the button. Rows with both false must leave the form untouched.
    void acoesDeBotao_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<bool>("limpa");
        QTest::addColumn<bool>("gatilho");
        QTest::newRow("unknown action") << "nao.Registrada::faz" << false << false;
        QTest::newRow("registered action") << "teste.Fontes::marca" << false << true;
        QTest::newRow("allowed operation") << "pblLimpaCampos()" << true << false;
        QTest::newRow("operation outside the list") << "deleteLater()" << false << false;
        QTest::newRow("saving operation") << "pblGravarDados()" << false << false;
        QTest::newRow("private operation by name") << "locMontaEstrutura()" << false << false;
    }
    void acoesDeBotao()
    {
        QFETCH(QString, acao);
        QFETCH(bool, limpa);
        QFETCH(bool, gatilho);
        QWidget *recebido = nullptr;
        // Registered for all the rows, so that in the others a null "recebido" shows the action
        // was not run by mistake.
        AcoesFormulario::registrarGatilho("teste.Fontes::marca", [&recebido](QWidget *c, Custom *) { recebido = c; });
        entra(Value::list({campoFormulario("nome", "1"),
                           campoFormulario("botao", "56", qPrintable(QString(R"({"valorescombo":"%1"})").arg(acao)))}));
        Custom *form = abre("editar", testutil::json(R"({"codficha":1,"nome":"Ana"})"));
        QVERIFY(form);
        // Connected after abre, so the build done on opening is not counted. A count of zero then
        // shows that the click did not reach locMontaEstrutura.
        QSignalSpy montagens(form, &Custom::isMontaEstrutura);
        controle<controls::Button>(form, "botao")->click();
        QTest::qWait(50);
        QCOMPARE(controle<controls::TextInput>(form, "nome")->text(), limpa ? QString() : QString("Ana"));
        // Tests both directions at once: when no action ran, "recebido" is null and differs from
        // the button, which matches a false "gatilho".
        QCOMPARE(recebido == form->getCampoUI("botao"), gatilho);
        QCOMPARE(montagens.count(), 0);
        // Covers requests of any kind, so the row with pblGravarDados() also shows that nothing
        // was sent to be saved.
        QVERIFY(gw.requests().isEmpty());
        // The registry outlives this function and the action holds a reference to a local
        // variable, so the action is removed before that variable goes out of scope.
        AcoesFormulario::remover("teste.Fontes::marca");
    }

    // A declared event runs each action its definition names for it, in order, with the control that raised it.
    void eventoDeclarado()
    {
        QStringList chamadas;
        AcoesFormulario::registrarGatilho("teste.Fontes::um", [&chamadas](QWidget *c, Custom *) { chamadas << "um:" + c->objectName(); });
        AcoesFormulario::registrarGatilho("teste.Fontes::dois", [&chamadas](QWidget *c, Custom *) { chamadas << "dois:" + c->objectName(); });
        // Events and actions are paired by position: the first "change" with "um", "enter" with
        // "dois", and the second "change" with "dois". A change therefore runs "um" and then
        // "dois", and the pair for "enter" stays out.
        entra(Value::list({campoFormulario(
            "nome", "1",
            R"({"evento":"change;enter;change","funcaoevento":"teste.Fontes::um;teste.Fontes::dois;teste.Fontes::dois"})")}));
        Custom *form = abre("filtro");
        QVERIFY(form);
        // Calls made while the form was opening are discarded, so the list holds those of the emit
        // below alone.
        chamadas.clear();
        emit controle<controls::TextInput>(form, "nome")->change();
        QCOMPARE(chamadas, QStringList({"um:nome", "dois:nome"}));
        AcoesFormulario::remover("teste.Fontes::um");
        AcoesFormulario::remover("teste.Fontes::dois");
    }

    // Two fields that name each other reload each other a bounded number of times, then stop.
    void cicloPara()
    {
        // The source of "a" names "b" as its origin and the source of "b" names "a", so a reload
        // of one field changes the other and asks for a reload again.
        entra(Value::list({campoFormulario("a", "2", R"({"valorescombo":"t@n@c@[custom(b)]"})"),
                           campoFormulario("b", "2", R"({"valorescombo":"t@n@c@[custom(a)]"})")}));
        int respostas = 0;
        gw.on("custom.getValorCampos", [&respostas](const Value &pedido) {
            ++respostas;
            // The reply fills the origin as well as its dependents, with a new value each time.
            const QString valor = QString::number(respostas);
            // The counter makes each reply differ: the first gives both fields the value "1", the
            // second "2". The loop therefore cannot end because a value stayed the same, and the
            // depth limit has to end it.
            const Value linhas = Value::list({Value::record({{"n", valor}, {"c", valor}})});
            Value r = Value::record();
            for (const char *nome : {"a", "b"})
                r.set(QString::fromLatin1(nome), Value::record({{"valorescombo", linhas}, {"valor", valor}}));
            Q_UNUSED(pedido)
            return GatewayReply::success(r);
        });
        Custom *form = abre("editar", testutil::json(R"({"codficha":1})"));
        QVERIFY(form);
        auto *a = controle<controls::ComboBox>(form, "a");
        QCOMPARE(a->camposDependente(), QStringList{"b"});
        // The edit fill raises the change of both fields: two chains, each stopped at the depth limit.
        QTRY_COMPARE(gw.requestsTo("custom.getValorCampos").size(), 2 * Custom::profundidadeMaximaDependentes);
        // The polled comparison passes as soon as the number is reached. This further wait,
        // followed by the same comparison, shows that no request comes after it.
        QTest::qWait(300);
        QCOMPARE(gw.requestsTo("custom.getValorCampos").size(), 2 * Custom::profundidadeMaximaDependentes);
        gw.clear();
        emit a->change();
        // One change raised by hand starts one chain, so the total is the limit itself and not
        // twice the limit.
        QTRY_COMPARE(gw.requestsTo("custom.getValorCampos").size(), Custom::profundidadeMaximaDependentes);
        QTest::qWait(300);
        QCOMPARE(gw.requestsTo("custom.getValorCampos").size(), Custom::profundidadeMaximaDependentes);
        const Value primeiro = gw.requestsTo("custom.getValorCampos").at(0);
        // A dependent reload differs from the request made for a whole form: it has its own
        // "metodointerno" and names the origin and the fields to refill.
        QCOMPARE(primeiro["metodointerno"], Value("locGetCamposDependente"));
        QCOMPARE(primeiro["nomecampoorigem"], Value("a"));
        QVERIFY(testutil::sameData(primeiro["nomecampos"], testutil::json(R"(["b"])")));
        // Stopping at the limit must also end the waiting state, or the combo would go on showing
        // that it is loading.
        QVERIFY(!a->carregando());
        // A new change of the user starts a chain of its own.
        emit a->change();
        // The requests were not cleared after the previous chain, so the total doubles: one limit
        // from that chain and one from this. A depth kept from the first chain would leave the
        // total where it was.
        QTRY_COMPARE(gw.requestsTo("custom.getValorCampos").size(), 2 * Custom::profundidadeMaximaDependentes);
    }

    // A reply asked for by a build that a new mode has replaced is dropped; so is one for a form that is gone.
    void respostaDeOutraMontagem()
    {
        entra(Value::list(
            {campoFormulario("filial", "2", R"({"valorescombo":"cli@nome@cod","propriedadestipocampo":2})")}));
        // The new record's reply is held for 300 ms and has three entries, while the search's
        // reply comes at once with one. The entry count therefore tells which reply filled the
        // combo.
        gw.on("custom.getValorCampos", [](const Value &pedido) {
            if (pedido["metodocustom"].toText() == "novoRegistro")
                return GatewayReply::success(testutil::json(
                           R"({"filial":[{"nome":"A","cod":"1"},{"nome":"B","cod":"2"},{"nome":"C","cod":"3"}]})"))
                    .delayed(300);
            return GatewayReply::success(testutil::json(R"({"filial":[{"nome":"Z","cod":"9"}]})"));
        });
        Custom *form = abre("novo");
        QVERIFY(form);
        QTRY_COMPARE(gw.requestsTo("custom.getValorCampos").size(), 1);
        // The mode changes while the first reply is still on its way.
        form->pblFiltrar();
        QTRY_COMPARE(m_valores->count(), 1);
        // Longer than the 300 ms delay, so the old reply has arrived by now and could have done
        // its harm. The signal count and the single entry show that it was dropped.
        QTest::qWait(500);
        QCOMPARE(m_valores->count(), 1);
        auto *filial = controle<controls::ComboBox>(form, "filial");
        QVERIFY(filial);
        QCOMPARE(filial->entryCount(), 1);

        // Opens a second form and destroys it while its delayed reply is pending. Nothing is
        // compared after the wait: the test passes if the late reply arrives without touching the
        // destroyed form.
        QVERIFY(abre("novo"));
        m_valores.reset();
        m_tela.reset();
        QTest::qWait(500);
    }

    // A reload's reply that comes after the form has left the mode it was asked in fills nothing, and the dependent
    // does not stay loading.
    void recargaDeOutroModo()
    {
        // The city field depends on "uf", whose inline choices use the same texts as labels and
        // data.
        entra(Value::list({campoFormulario("uf", "2", R"({"valorescombo":"SP;RJ","resultadoscombo":"SP;RJ"})"),
                           campoFormulario("cidade", "2", R"({"valorescombo":"t@n@c@[custom(uf)]"})")}));
        // The edit mode's reply is slow and offers two cities; the view's comes first and offers one.
        gw.on("custom.getValorCampos", [](const Value &pedido) {
            // The view's state is called "browse" in the request. Its reply takes 100 ms against
            // the edit mode's 500, so the older request is answered last.
            if (pedido["currentStateCustom"].toText() == "browse")
                return GatewayReply::success(testutil::json(R"({"cidade":[{"n":"Santos","c":"7"}]})")).delayed(100);
            return GatewayReply::success(testutil::json(R"({"cidade":[{"n":"Santos","c":"7"},{"n":"Bauru","c":"8"}]})"))
                .delayed(500);
        });
        Custom *form = abre("editar", testutil::json(R"({"codficha":1,"uf":"SP"})"));
        QVERIFY(form);
        // Filling the form in edit mode raises the change of "uf", which starts the first reload
        // without any action by the user.
        QTRY_VERIFY(!gw.requestsTo("custom.getValorCampos").isEmpty());
        auto *cidade = controle<controls::ComboBox>(form, "cidade");
        QVERIFY(cidade->carregando());
        form->pblVisualizar();
        // Covers both delays, so the late reply with two cities has come in before the checks. If
        // it had been applied, the combo would hold 2 entries instead of 1.
        QTest::qWait(800);
        // One reload for each mode: the one from editing, whose reply is discarded, and the one
        // from viewing.
        QCOMPARE(gw.requestsTo("custom.getValorCampos").size(), 2);
        QVERIFY(!cidade->carregando());
        QCOMPARE(cidade->entryCount(), 1);
    }

    // A record-picker field is an origin like a combo box: its change reloads the fields that name it.
    void origemSeletor()
    {
        entra(Value::list({campoFormulario("pick", "48", R"({"valorescombo":"outro"})"),
                           campoFormulario("dep", "2", R"({"valorescombo":"t@n@c@[custom(pick)]"})")}));
        Custom *form = abre("editar", testutil::json(R"({"codficha":1})"));
        QVERIFY(form);
        auto *pick = controle<comum::formularios::Component>(form, "pick");
        QVERIFY(pick);
        QCOMPARE(pick->camposDependente(), QStringList{"dep"});
        // The edit fill raises the picker's change too.
        QTRY_COMPARE(gw.requestsTo("custom.getValorCampos").size(), 1);
        // Lets the reload caused by opening settle, so that the request counted after the clear
        // comes from the change raised by hand.
        QTest::qWait(100);
        gw.clear();
        emit pick->change();
        QTRY_COMPARE(gw.requestsTo("custom.getValorCampos").size(), 1);
        QCOMPARE(gw.requestsTo("custom.getValorCampos")[0]["nomecampoorigem"], Value("pick"));
    }

    // A dependent waits in "carregando" until its reply comes; in the search state a text origin reloads nothing.
    void carregandoEBusca()
    {
        // The source of "cidade" names "uf" twice, to check that the origin still lists its
        // dependent once.
        entra(Value::list(
            {campoFormulario("uf", "2",
                             R"({"valorescombo":"SP;RJ","resultadoscombo":"SP;RJ","propriedadestipocampo":2})"),
             campoFormulario("texto", "1"),
             campoFormulario("cidade", "2",
                             R"({"valorescombo":"t@n@c@[custom(uf)][custom(uf)]","propriedadestipocampo":2})"),
             campoFormulario("nota", "1", R"({"valorescombo":"t@n@c@[custom(texto)]"})")}));
        gw.on("custom.getValorCampos", [](const Value &pedido) {
            GatewayReply r = GatewayReply::success(testutil::json(R"({"cidade":[{"n":"Santos","c":"7"}]})"));
            // Dependent reloads are held back 200 ms so that the waiting state can be observed,
            // while the request for the whole form is answered at once.
            return pedido["metodointerno"].toText() == "locGetCamposDependente" ? r.delayed(200) : r;
        });
        Custom *form = abre("filtro");
        QVERIFY(form);
        QTRY_COMPARE(m_valores->count(), 1);
        auto *uf = controle<controls::ComboBox>(form, "uf");
        QCOMPARE(uf->camposDependente(), QStringList{"cidade"});
        gw.clear();
        // The field "nota" depends on this text field, yet in the search state its change sends
        // nothing. The combo "uf" below does cause a reload in the same state.
        emit controle<controls::TextInput>(form, "texto")->change();
        QTest::qWait(50);
        QVERIFY(gw.requests().isEmpty());
        emit uf->change();
        QTRY_COMPARE(gw.requestsTo("custom.getValorCampos").size(), 1);
        auto *cidade = controle<controls::ComboBox>(form, "cidade");
        QVERIFY(cidade->carregando());
        QCOMPARE(gw.requestsTo("custom.getValorCampos")[0]["currentStateCustom"], Value("filtro"));
        // Applying a dependent reload raises isSetValorCampos as well, so the second signal marks
        // the moment when the reply has been put in place.
        QTRY_COMPARE(m_valores->count(), 2);
        QVERIFY(!cidade->carregando());
        QCOMPARE(cidade->entryCount(), 1);
    }

    // An earlier search's value reaches its field and raises its change once; a field the reply does not name is left
    // as it was.
    void buscaAnterior()
    {
        Value semFiltro = campoFormulario("apelido", "1");
        // Removing the member leaves a definition that says neither yes nor no about searching.
        semFiltro.remove("isfiltro");
        entra(Value::list({campoFormulario("nome", "1"), campoFormulario("cidade", "1"), semFiltro}));
        m_tela = std::make_unique<QWidget>();
        // Built by hand instead of through abre, because the earlier search items must be in place
        // before pblFiltrar runs.
        auto *form = new Custom(m_tela.get());
        form->formulario = "ficha";
        // An item is matched by its form or by its table. The first names the form "ficha", the
        // third the form's table "t_ficha", and both are applied; the second names the table
        // "outra", so "cidade" stays empty.
        form->oItemFiltro = testutil::json(R"([{"campo":"nome","formulario":"ficha","valor":"Ana","labelvalor":"Ana"},
                                               {"campo":"cidade","tabela":"outra","valor":"Recife"},
                                               {"campo":"apelido","tabela":"t_ficha","valor":"Aninha"}])");
        QSignalSpy pronto(form, &Custom::isDoneFiltroRegistro);
        form->pblFiltrar();
        QVERIFY(pronto.wait(2000));
        auto *nome = controle<controls::TextInput>(form, "nome");
        QCOMPARE(nome->text(), QString("Ana"));
        QCOMPARE(controle<controls::TextInput>(form, "cidade")->text(), QString());
        // A field whose definition does not say whether it searches is an ordinary search field.
        QCOMPARE(controle<controls::TextInput>(form, "apelido")->text(), QString("Aninha"));
        // The form marks the item in its own list as already shown. The second search below finds
        // the mark and does not raise the change again.
        QVERIFY(form->oItemFiltro.at(0)["mostrouItemFiltroParam"].truthy());
        // Connected after the first fill, so it counts what the second pblFiltrar raises and
        // nothing earlier.
        QSignalSpy mudancas(nome, &controls::TextInput::change);
        form->pblFiltrar();
        // The same spy is used again: the wait needs a further signal, and the one from the first
        // search does not satisfy it.
        QVERIFY(pronto.wait(2000));
        QCOMPARE(nome->text(), QString("Ana"));
        QCOMPARE(mudancas.count(), 0);
    }

    // A reply without a value to select keeps the combo's selection when the new choices still hold it.
    void selecaoMantida()
    {
        entra(Value::list({campoFormulario("filial", "2", R"({"valorescombo":"cli@nome@cod"})")}));
        int vez = 0;
        gw.on("custom.getValorCampos", [&vez](const Value &) {
            ++vez;
            // The first reply offers 1 and 2, the second 2 and 3, and neither says which to
            // select. Entry "2" moves from the second place to the first, so keeping the selection
            // by position would end on "3".
            return GatewayReply::success(testutil::json(vez == 1 ? R"({"filial":[{"nome":"A","cod":"1"},{"nome":"B","cod":"2"}]})"
                                                                 : R"({"filial":[{"nome":"B","cod":"2"},{"nome":"C","cod":"3"}]})"));
        });
        Custom *form = abre("novo");
        QVERIFY(form);
        QTRY_COMPARE(m_valores->count(), 1);
        auto *filial = controle<controls::ComboBox>(form, "filial");
        // Makes the selection that the second build has to keep.
        filial->setIndexData(Value("2"));
        form->pblNovo();
        QTRY_COMPARE(m_valores->count(), 2);
        QCOMPARE(filial->entryCount(), 2);
        QCOMPARE(form->getValorCampo("filial"), Value("2"));
    }

    // The flags go into "propriedadestipocampo". They decide whether a zero is shown, and the
    // value differs by type: 4 for money (55) and 8 for a whole number (27).
    void visivelEmEdicao_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("flagsTipo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("text") << "1" << 0 << "abc" << true;
        QTest::newRow("empty text") << "1" << 0 << "" << false;
        // A text field holding exactly "0" is hidden like an empty one, while "12 dias" in the
        // next row is shown.
        QTest::newRow("text zero") << "1" << 0 << "0" << false;
        QTest::newRow("text starting with a number") << "1" << 0 << "12 dias" << true;
        QTest::newRow("money zero, shown at zero") << "55" << 4 << "0" << true;
        QTest::newRow("money zero") << "55" << 0 << "0" << false;
        QTest::newRow("whole number zero, shown at zero") << "27" << 8 << "0" << true;
        QTest::newRow("number five") << "11" << 0 << "5" << true;
    }
    void visivelEmEdicao()
    {
        QFETCH(QString, tipo);
        QFETCH(int, flagsTipo);
        QFETCH(QString, valor);
        QFETCH(bool, visivel);
        entra(Value::list(
            {campoFormulario("primeiro", "1"),
             campoFormulario(
                 "campo", tipo,
                 qPrintable(QString(R"({"propriedades":16,"propriedadestipocampo":%1})").arg(flagsTipo)))}));
        Value registro = testutil::json(R"({"codficha":1})");
        // Set apart from the JSON text, so the value reaches the record as a text in the numeric
        // rows too.
        registro.set("campo", valor);
        Custom *form = abre("ver", registro);
        QVERIFY(form);
        // Uses isHidden, which tells whether the widget itself was hidden, whatever the state of
        // the windows around it.
        QCOMPARE(!form->getCampoUI("campo")->isHidden(), visivel);
        // The row holding the label and the control is found under the field's name plus
        // "_FormItem", and it has to follow the control.
        QCOMPARE(!form->getCampoUI("campo_FormItem")->isHidden(), visivel);
    }

    // A field whose display rule hits the form's access group stays hidden, whatever its value or a caller asks;
    // showing or hiding a field takes its row along.
    void regraDeExibicao()
    {
        entra(
            Value::list({campoFormulario("oculto", "1",
                                         R"({"propriedades":16,"permissaovisibility":"3","permissaovisibilitynot":0})"),
                         campoFormulario("livre", "1")}));
        // Both fields have a value, so "oculto" cannot be hidden for being empty; what hides it is
        // the display rule.
        Custom *form = abre("ver", testutil::json(R"({"codficha":1,"oculto":"abc","livre":"x"})"));
        QVERIFY(form);
        QVERIFY(form->getCampoUI("oculto")->isHidden());
        // The request to show the field has no effect, since the rule outranks the caller. The
        // same call further down does bring "livre" back.
        form->setCampoVisible("oculto", true);
        QVERIFY(form->getCampoUI("oculto")->isHidden());
        QVERIFY(form->getCampoUI("oculto_FormItem")->isHidden());
        QVERIFY(!form->getCampoUI("livre")->isHidden());
        form->setCampoVisible("livre", false);
        QVERIFY(form->getCampoUI("livre")->isHidden());
        QVERIFY(form->getCampoUI("livre_FormItem")->isHidden());
        form->setCampoVisible("livre", true);
        QVERIFY(!form->getCampoUI("livre_FormItem")->isHidden());
    }

    void leitura()
    {
        // In type 59 each choice is a name and a hexadecimal colour joined by a comma, with no
        // separate data list.
        entra(Value::list({campoFormulario("cor", "59", R"({"valorescombo":"Vermelho,FF0000;Azul,0000FF"})"),
                           campoFormulario("lista", "8", R"({"valorescombo":"A;B","resultadoscombo":"a;b"})"),
                           campoFormulario("valor", "55"), campoFormulario("nome", "1")}));
        Custom *form = abre("editar", testutil::json(R"({"codficha":1,"lista":"a","valor":"2.5","nome":"Ana"})"));
        QVERIFY(form);
        controle<controls::ComboBox>(form, "cor")->setIndex(0);
        // The selected colour FF0000 is read back as a decimal number in text form, 16711680.
        QCOMPARE(form->getValorCampo("cor"), Value("16711680"));
        // A check list gives null through getValorCampo, even though the record supplied "a" for
        // it.
        QCOMPARE(form->getValorCampo("lista"), Value::null());
        QCOMPARE(form->getValorCampo("nome"), Value("Ana"));
        QCOMPARE(form->getValorCampoNumber("valor"), 2.5);
        // A text that is not a number reads as 0.0, and in the next line an unknown field name
        // reads as null, so neither case stops the caller.
        QCOMPARE(form->getValorCampoNumber("nome"), 0.0);
        QCOMPARE(form->getValorCampo("nenhum"), Value::null());
    }
};

// Supplies the main function of this test program. The include after it brings in the meta-object
// code, which is needed here because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TestCustomFontes)
#include "tst_customfontes.moc"
