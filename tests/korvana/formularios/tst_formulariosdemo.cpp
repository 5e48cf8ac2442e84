/*
 * Walks through the customer forms with clicks and typed text: a menu tile opens a
 * FormularioPopView, its Custom builds the fields, a search brings a Modulo with the result rows,
 * and a tapped row opens the record. The screen's mode is read from currentState(): "filtro" while
 * searching, "browse" for a record shown, "selecionar" while picking a company. Views, fields and
 * replies can arrive late, so steps are polled with the QTRY macros and tela() is asked again
 * after a navigation. The tests sign in through entra() before anything else.
 */
#include "comum/AMF.h"
#include "comum/formularios/Custom.h"
#include "comum/clientes/Component.h"
#include "comum/formularios/FormularioPopView.h"
#include "comum/formularios/FormulariosView.h"
#include "comum/formularios/Modulo.h"
#include "comum/integracao/IntegracaoView.h"
#include "controls/Button.h"
#include "controls/TextInput.h"
#include "platform/shell/RecordList.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/Login.h"
#include "korvana/MenuView.h"
#include "platform/device/Screen.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableButton.h"
#include "support/DemoAccount.h"
#include "support/GuiTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest/QtTest>

using comum::formularios::Custom;
using comum::formularios::FormularioPopView;
using platform::Value;

// The customer tiles tried as a new user would, against the standalone local gateway with its demo data: each opens
// its form in search mode with its sections, and a customer record handed to the screen shows in view mode.
class TestFormulariosDemo : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestFormulariosDemo()
        : GuiTest(Gateway::DemoProgram)
    { }

private:
    // Null when the active view is of another type, as on the menu or the links view. A wait that
    // spans a navigation therefore tests tela() before anything behind it.
    FormularioPopView *tela() { return dynamic_cast<FormularioPopView *>(app().activeView()); }

    void entra()
    {
        QVERIFY(entraComContaDemo());
    }

    // Needs the menu as the active view. Hidden tiles are passed over and the first visible one
    // with this caption is clicked; the return keeps a hit from running into QFAIL.
    void toca(const QString &legenda)
    {
        auto *menu = app().activeView();
        for (auto *botao : menu->findChildren<skins::SkinnableButton *>()) {
            if (botao->isVisibleTo(menu) && botao->text() == legenda) {
                QTest::mouseClick(botao, Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable("no tile " + legenda));
    }

    static QStringList cabecalhos(const FormularioPopView *t)
    {
        QStringList s;
        for (QAbstractButton *c : t->cabecalhos())
            s << c->text();
        return s;
    }

    // Types into the line edit inside the field and clicks the search button, but does not wait
    // for the rows: callers expect modulo() to be there at once and poll its content themselves.
    void procura(Custom *form, const QString &campo, const QString &texto)
    {
        // As a person would: once the form has its lists.
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        auto *edt = qobject_cast<controls::TextInput *>(form->getCampoUI(campo));
        QVERIFY(edt);
        QTRY_VERIFY(edt->isVisibleTo(tela()));
        QTest::mouseClick(edt, Qt::LeftButton);
        QTest::keyClicks(edt->findChild<QLineEdit *>(), texto);
        QTest::mouseClick(tela()->btnPesquisar(), Qt::LeftButton);
    }

    void tocaLinha(comum::formularios::Modulo *modulo, int linha)
    {
        platform::RecordList *l = modulo->listConsulta();
        // Tapping row 2 waits for at least three rows, since the list can be asked for before its
        // answer has come.
        QTRY_VERIFY(l->isVisible() && l->count() > linha);
        // The rows are laid out before a tap can find one.
        QTRY_VERIFY(!l->visualRect(l->model()->index(linha, 0)).isEmpty());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(linha, 0)).center());
    }

    QStringList linhas(const comum::formularios::Modulo *modulo, const QString &campo)
    {
        QStringList s;
        for (const Value &linha : modulo->listConsulta()->list().items())
            s << linha[campo].toText();
        return s;
    }

private slots:
    void init()
    {
        platform::Screen::setMetrics({QSize(1080, 1920), 480});
        GuiTest::init();
        app().resize(360, 640);
        app().show();
    }
    void cleanup()
    {
        GuiTest::cleanup();
        platform::Screen::resetMetrics();
    }

    void clientesEUsuarios()
    {
        entra();
        toca("Clientes");
        QTRY_VERIFY(tela());
        // The view is up before its form is complete. bCriado tells that the fields have been
        // built, which the getCampoUI() lookups below depend on.
        QTRY_VERIFY(tela()->custom() && tela()->custom()->bCriado);
        QCOMPARE(tela()->title(), QString("Clientes"));
        QCOMPARE(cabecalhos(tela()), (QStringList{"Empresa cliente", "Usuário cliente", "contatos"}));
        Custom *empresas = tela()->custom();
        QTRY_VERIFY(empresas->filtrando());
        QTRY_VERIFY(empresas->getCampoUI("razaosocial")->isVisibleTo(tela()));
        // The palette holds its rows; fields that do not search are left out; the linked form not held is fetched.
        QVERIFY(empresas->getCampoUI("paleta_endereco")->isAncestorOf(empresas->getCampoUI("cidade")));
        // A field left out of the search form has no widget, so looking it up gives null.
        QVERIFY(!empresas->getCampoUI("observacoes"));
        QVERIFY(!empresas->getCampoUI("cotacao_dolar"));
        // Index 2 is the contatos header. Its section has a Custom of its own, found by the object
        // name ctmcontatos, and like the first form it is usable only after its bCriado is set.
        tela()->cabecalhos().at(2)->click();
        auto *contatos = tela()->findChild<Custom *>("ctmcontatos");
        QTRY_VERIFY(contatos->bCriado);
        QTRY_VERIFY(contatos->getCampoUI("email")->isVisibleTo(tela()));
        foto("demo", "clientes");
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);

        app().navigator()->popView();
        // toca() searches the active view, so the menu has to be on top again before the next tile
        // is tapped.
        QTRY_VERIFY(dynamic_cast<korvana::MenuView *>(app().activeView()));
        toca("Usuários");
        QTRY_VERIFY(tela() && tela()->custom() && tela()->custom()->bCriado);
        QCOMPARE(cabecalhos(tela()), QStringList{"Usuário cliente"});
        // The linked co-worker header stands above the fields.
        QVERIFY(tela()->custom()->selColaboradorVinculado());
        QVERIFY(tela()->custom()->boxCabecalho()->isVisibleTo(tela()));
        foto("demo", "usuarios");
    }

    void pesquisaRegistroEVolta()
    {
        entra();
        toca("Clientes");
        QTRY_VERIFY(tela() && tela()->custom() && tela()->custom()->filtrando());
        QTest::qWait(100);
        procura(tela()->custom(), "razaosocial", "a");
        QVERIFY(tela()->modulo());
        comum::formularios::Modulo *resultados = tela()->modulo();
        QTRY_VERIFY(resultados->lblContador()->isVisible());
        QCOMPARE(resultados->lblContador()->text(), QString("Mostrando 1 - 3 de 3"));
        // The rows are compared in order, and the tap on a result further down counts on that
        // order: index 2 is the third name, Padaria Estrela Ltda.
        QCOMPARE(linhas(resultados, "nomeempresa"),
                 (QStringList{"Clínica Bem Viver", "Metalúrgica Horizonte S.A.", "Padaria Estrela Ltda."}));
        foto("demo", "resultados");

        // A row opens its record, with its links and its linked forms.
        tocaLinha(resultados, 2);
        QTRY_VERIFY(tela() && tela()->currentState() == "browse");
        QTRY_COMPARE(tela()->custom()->getDadosFormulario()["razaosocial"], Value("Padaria Estrela Ltda."));
        QVERIFY(tela()->vIntegracao()->isVisible());
        QVERIFY(tela()->hFormulario()->isVisible());
        foto("demo", "registro");
        QTest::mouseClick(tela()->findChild<controls::Button *>("btnIntegracao"), Qt::LeftButton);
        auto *links = qobject_cast<comum::integracao::IntegracaoView *>(app().activeView());
        QVERIFY(links);
        QCOMPARE(links->listIntegracao()->count(), 3);
        foto("demo", "integracao");
        QVERIFY(app().navigator()->popView());
        QTRY_VERIFY(tela() && tela()->currentState() == "browse");
        QTRY_VERIFY(tela()->hFormulario()->isVisible());
        QTest::mouseClick(tela()->findChild<controls::Button *>("btnFormulario"), Qt::LeftButton);
        auto *paleta = qobject_cast<comum::formularios::FormulariosView *>(app().activeView());
        QVERIFY(paleta);
        QCOMPARE(paleta->lblFormularios()->text(), QString("Formulários (2)"));
        QStringList titulos;
        for (QAbstractButton *t : paleta->titulos())
            titulos << t->text();
        // The contacts' definition came with the search screen's section.
        QCOMPARE(titulos, (QStringList{"Usuário cliente", "Contatos da empresa"}));
        QTest::mouseClick(paleta->titulos().first(), Qt::LeftButton);
        // Tapping a title opens its list, which is then reached through moduloOpened. The two rows
        // come with an answer from the gateway, hence the polling.
        QTRY_COMPARE(paleta->moduloOpened->listConsulta()->count(), 2);
        QCOMPARE(linhas(paleta->moduloOpened, "nomecompleto"), (QStringList{"Carla Menezes", "Diego Ramos"}));
        foto("demo", "paleta");

        // Back twice: the same search with its results.
        QVERIFY(app().navigator()->popView());
        QTRY_VERIFY(tela() && tela()->currentState() == "browse");
        QVERIFY(app().navigator()->popView());
        QTRY_VERIFY(tela() && tela()->currentState() == "filtro");
        // The test starts no new search here: going back twice is enough to find the module with
        // its three results again.
        QVERIFY(tela()->modulo());
        QTRY_VERIFY(tela()->modulo()->lblContador()->isVisible());
        QCOMPARE(tela()->modulo()->lblContador()->text(), QString("Mostrando 1 - 3 de 3"));
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        foto("demo", "devolta");
    }

    void escolheEmpresa()
    {
        // A company field's search button picks a company into the field.
        entra();
        toca("Usuários");
        QTRY_VERIFY(tela() && tela()->custom() && tela()->custom()->bCriado);
        QTRY_VERIFY(tela()->custom()->getCampoUI("codempresa"));
        auto *empresa = qobject_cast<comum::clientes::Component *>(tela()->custom()->getCampoUI("codempresa"));
        QVERIFY(empresa);
        QTRY_VERIFY(empresa->btnBuscar()->isVisibleTo(tela()) && empresa->btnBuscar()->isEnabled());
        QTest::qWait(100);
        QTest::mouseClick(empresa->btnBuscar(), Qt::LeftButton);
        // From here tela() is the picking screen with a company form of its own, while the pointer
        // empresa still belongs to the form that was left.
        QTRY_VERIFY(tela() && tela()->currentState() == "selecionar");
        QTRY_VERIFY(tela()->custom() && tela()->custom()->filtrando());
        QTest::qWait(100);
        // The text matches inside the name and regardless of case: "hor" finds Metalúrgica
        // Horizonte S.A. and no other company of the demo data.
        procura(tela()->custom(), "razaosocial", "hor");
        QVERIFY(tela()->modulo());
        QTRY_COMPARE(tela()->modulo()->listConsulta()->count(), 1);
        foto("demo", "escolha");
        tocaLinha(tela()->modulo(), 0);
        QTRY_VERIFY(tela() && tela()->currentState() == "filtro");
        // Tapping the row is enough to return to the search form. The field is looked up again by
        // name and not through the earlier pointer, which need not be valid after the navigation.
        QTRY_VERIFY(tela()->custom() && tela()->custom()->getCampoUI("codempresa"));
        auto *campo = qobject_cast<comum::clientes::Component *>(tela()->custom()->getCampoUI("codempresa"));
        QTRY_COMPARE(campo->codEmpresa(), qint64(206));
        QCOMPARE(campo->nomeEmpresa(), QString("Metalúrgica Horizonte S.A."));
        foto("demo", "escolhida");
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
    }

    void registroVisto()
    {
        entra();
        // The shape in which a record is handed to the screen: the field values sit under
        // dadoscustom, with the links as a list under integracao among them. No search runs first,
        // so the values checked below come from here.
        const Value registro = Value::record(
            {{"dadoscustom", Value::record({{"codempresa", "205"}, {"razaosocial", "Padaria Estrela Ltda."},
                                            {"cidade", "Campinas"}, {"funcionarios", 12},
                                            {"integracao", Value::list({Value::record({{"sistema", "erp"}})})}})}});
        QVERIFY(app().navigator()->pushView(
            "FormularioPopView", Value::record({{"formulario", "empresas"}, {"currentState", "browse"}, {"oItem", registro}})));
        QTRY_VERIFY(tela() && tela()->custom() && tela()->custom()->bCriado);
        Custom *form = tela()->custom();
        QTRY_COMPARE(form->getDadosFormulario()["razaosocial"], Value("Padaria Estrela Ltda."));
        // The value went in as the number 12 and is read back as the text "12", so a comparison
        // with the number would test something else.
        QCOMPARE(form->getDadosFormulario()["funcionarios"], Value("12"));
        QVERIFY(form->visualizando());
        // One link in integracao is enough for this part to be shown. isHidden() asks for the
        // widget's own state, so the check does not depend on its parents being on screen.
        QVERIFY(!tela()->vIntegracao()->isHidden());
        QVERIFY(!tela()->hFormulario()->isHidden());
        foto("demo", "empresa");
    }
};

QTEST_MAIN(TestFormulariosDemo)
#include "tst_formulariosdemo.moc"
