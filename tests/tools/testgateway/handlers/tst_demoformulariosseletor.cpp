#include "comum/AMF.h"
#include "comum/formularios/Component.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/FormularioPopView.h"
#include "controls/ListSpark.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/ViewNavigator.h"
#include "support/GuiTest.h"
#include "support/Typing.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QtTest/QtTest>

#include <optional>

using comum::formularios::Component;
using comum::formularios::Custom;
using comum::formularios::FormularioPopView;
using platform::Value;

// The record picker against the standalone local gateway with its demo data: the company form's main contact
// field finds and names customer users, and the gateway takes the request's names only when its held definitions
// know them and compares the typed text as data.
class TestDemoFormulariosSeletor : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestDemoFormulariosSeletor()
        : GuiTest(Gateway::DemoProgram)
    { }

private:
    FormularioPopView *tela() { return dynamic_cast<FormularioPopView *>(app().activeView()); }

    // One silent request: its reply's data, or the error record.
    Value pede(const QString &metodo, const Value &pedido, bool *erro)
    {
        std::optional<Value> dados;
        comum::AMF::Opcoes opcoes;
        opcoes.showWait = false;
        opcoes.showError = false;
        opcoes.getError = [&](const Value &e) {
            *erro = true;
            dados = e;
        };
        *erro = false;
        comum::AMF::send(
            &app(), "formularios", metodo, [&](const Value &d) { dados = d; }, pedido, std::move(opcoes));
        if (!QTest::qWaitFor([&] { return dados.has_value(); }, 5000))
            return Value();
        return *dados;
    }

    static Value pesquisa(const char *valor, const char *campomostrar = "nome", const char *tabela = "cli_usuarios")
    {
        return Value::record({{"formulario", "clientes"},
                              {"tabela", tabela},
                              {"camposalvar", "codcliente"},
                              {"campomostrar", campomostrar},
                              {"conteudomostrar", Value::null()},
                              {"whereadicional", Value::null()},
                              {"valorpesquisar", valor},
                              {"pesquisarqualquerparte", true},
                              {"retornarregistros", true},
                              {"dadosformulario", Value::null()}});
    }

private slots:
    void init()
    {
        GuiTest::init();
        app().resize(360, 640);
        app().show();
    }

    void campoDaEmpresa()
    {
        QVERIFY(entraComContaDemo());
        QVERIFY(app().navigator()->pushView("FormularioPopView",
                                            Value::record({{"formulario", "empresas"}, {"currentState", "filtro"}})));
        QTRY_VERIFY(tela() && tela()->custom() && tela()->custom()->bCriado);
        QTRY_VERIFY(tela()->custom()->filtrando());
        auto *c = qobject_cast<Component *>(tela()->custom()->getCampoUI("contato_principal"));
        QVERIFY(c);
        QTRY_VERIFY(c->isVisibleTo(tela()));
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        QCOMPARE(c->numeroCaracteresPesquisa, 3);
        tela()->custom()->canvasGlass()->ensureWidgetVisible(c, 0, 150);
        c->edtFormulario()->textDisplay()->setFocus();
        testutil::typeText(c->edtFormulario()->textDisplay(), "ram");
        QTRY_VERIFY(c->dadosPesquisa().isList());
        // Found anywhere in the name: one row, not begun by the text, so the list shows it.
        QCOMPARE(c->dadosPesquisa().size(), 1);
        QVERIFY(c->sugestoesAbertas());
        foto("demo", "sugestoes");
        QTest::keyClick(c->edtFormulario()->textDisplay(), Qt::Key_Return);
        QCOMPARE(c->nomeFormulario(), QString("Diego Ramos"));
        QCOMPARE(c->codRegistro(), Value("306"));
        foto("demo", "seletor");
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
    }

    // A company record shows its main contact by name.
    void empresaMostraContato()
    {
        QVERIFY(entraComContaDemo());
        const Value registro = Value::record(
            {{"dadoscustom",
              Value::record(
                  {{"codempresa", "205"}, {"razaosocial", "Padaria Estrela Ltda."}, {"contato_principal", "305"}})}});
        QVERIFY(app().navigator()->pushView(
            "FormularioPopView",
            Value::record({{"formulario", "empresas"}, {"currentState", "browse"}, {"oItem", registro}})));
        QTRY_VERIFY(tela() && tela()->custom() && tela()->custom()->bCriado);
        auto *c = qobject_cast<Component *>(tela()->custom()->getCampoUI("contato_principal"));
        QVERIFY(c);
        QTRY_COMPARE(c->nomeFormulario(), QString("Carla Menezes"));
        QCOMPARE(c->codRegistro(), Value("305"));
        QVERIFY(!c->editable());
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
    }

    void nomeDoRegistroEDadosComoDados()
    {
        QVERIFY(entraComContaDemo());
        bool erro = false;
        Value nome = pede("getNomeComponent",
                          Value::record({{"formulario", "clientes"},
                                         {"tabela", "cli_usuarios"},
                                         {"camposalvar", "codcliente"},
                                         {"campomostrar", "nome"},
                                         {"conteudomostrar", Value::null()},
                                         {"codregistro", "307"},
                                         {"resultadoscombo", ""}}),
                          &erro);
        QVERIFY(!erro);
        QCOMPARE(nome["nome"], Value("Elisa Prado"));

        Value achados = pede("getPesquisaComponent", pesquisa("car"), &erro);
        QVERIFY(!erro);
        QCOMPARE(achados["valorpesquisar"], Value("car"));
        QCOMPARE(achados["qtderegistros"], Value(1));
        QCOMPARE(achados["dados"].at(0)["codcliente"], Value("305"));

        // The text is only compared: a piece of query finds nothing.
        achados = pede("getPesquisaComponent", pesquisa("' or '1'='1"), &erro);
        QVERIFY(!erro);
        QCOMPARE(achados["qtderegistros"], Value(0));

        // Names that the held definitions do not know are refused.
        pede("getPesquisaComponent", pesquisa("car", "nome; drop table cli_usuarios"), &erro);
        QVERIFY(erro);
        pede("getPesquisaComponent", pesquisa("car", "nome", "cli_empresas"), &erro);
        QVERIFY(erro);
        Value comCondicao = pesquisa("a");
        comCondicao.set("whereadicional", "codempresa = '[custom(empresa)]'");
        comCondicao.set("dadosformulario", Value::record({{"empresa", "206"}}));
        achados = pede("getPesquisaComponent", comCondicao, &erro);
        QVERIFY(!erro);
        QCOMPARE(achados["qtderegistros"], Value(1));
        QCOMPARE(achados["dados"].at(0)["nome"], Value("Elisa Prado"));
        // An extra condition is refused unless every term is a known column and a plain value.
        for (const char *where : {"1 = 1 or codempresa = 205", "senha = '205'", "codempresa = 205 or 1 = 1"}) {
            comCondicao.set("whereadicional", where);
            pede("getPesquisaComponent", comCondicao, &erro);
            QVERIFY2(erro, where);
        }
    }
};

QTEST_MAIN(TestDemoFormulariosSeletor)
#include "tst_demoformulariosseletor.moc"
