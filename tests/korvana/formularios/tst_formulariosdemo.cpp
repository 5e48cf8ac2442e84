#include "comum/AMF.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/FormularioPopView.h"
#include "controls/Button.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/Login.h"
#include "korvana/MenuView.h"
#include "platform/device/Screen.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableButton.h"
#include "support/DemoAccount.h"
#include "support/GuiTest.h"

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
    FormularioPopView *tela() { return dynamic_cast<FormularioPopView *>(app().activeView()); }

    void entra()
    {
        QVERIFY(entraComContaDemo());
    }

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
        QTRY_VERIFY(tela()->custom() && tela()->custom()->bCriado);
        QCOMPARE(tela()->title(), QString("Clientes"));
        QCOMPARE(cabecalhos(tela()), (QStringList{"Empresa cliente", "Usuário cliente", "contatos"}));
        Custom *empresas = tela()->custom();
        QTRY_VERIFY(empresas->filtrando());
        QTRY_VERIFY(empresas->getCampoUI("razaosocial")->isVisibleTo(tela()));
        // The palette holds its rows; fields that do not search are left out; the linked form not held is fetched.
        QVERIFY(empresas->getCampoUI("paleta_endereco")->isAncestorOf(empresas->getCampoUI("cidade")));
        QVERIFY(!empresas->getCampoUI("observacoes"));
        QVERIFY(!empresas->getCampoUI("cotacao_dolar"));
        tela()->cabecalhos().at(2)->click();
        auto *contatos = tela()->findChild<Custom *>("ctmcontatos");
        QTRY_VERIFY(contatos->bCriado);
        QTRY_VERIFY(contatos->getCampoUI("email")->isVisibleTo(tela()));
        foto("demo", "clientes");
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);

        app().navigator()->popView();
        QTRY_VERIFY(dynamic_cast<korvana::MenuView *>(app().activeView()));
        toca("Usuários");
        QTRY_VERIFY(tela() && tela()->custom() && tela()->custom()->bCriado);
        QCOMPARE(cabecalhos(tela()), QStringList{"Usuário cliente"});
        // The linked co-worker header stands above the fields.
        QVERIFY(tela()->custom()->selColaboradorVinculado());
        QVERIFY(tela()->custom()->boxCabecalho()->isVisibleTo(tela()));
        foto("demo", "usuarios");
    }

    void registroVisto()
    {
        entra();
        const Value registro = Value::record(
            {{"dadoscustom", Value::record({{"codempresa", "205"}, {"razaosocial", "Padaria Estrela Ltda."},
                                            {"cidade", "Campinas"}, {"funcionarios", 12},
                                            {"integracao", Value::list({Value::record({{"sistema", "erp"}})})}})}});
        QVERIFY(app().navigator()->pushView(
            "FormularioPopView", Value::record({{"formulario", "empresas"}, {"currentState", "browse"}, {"oItem", registro}})));
        QTRY_VERIFY(tela() && tela()->custom() && tela()->custom()->bCriado);
        Custom *form = tela()->custom();
        QTRY_COMPARE(form->getDadosFormulario()["razaosocial"], Value("Padaria Estrela Ltda."));
        QCOMPARE(form->getDadosFormulario()["funcionarios"], Value("12"));
        QVERIFY(form->visualizando());
        QVERIFY(!tela()->vIntegracao()->isHidden());
        QVERIFY(!tela()->hFormulario()->isHidden());
        foto("demo", "empresa");
    }
};

QTEST_MAIN(TestFormulariosDemo)
#include "tst_formulariosdemo.moc"
