#include "comum/formularios/Custom.h"
#include "comum/formularios/FormularioPopView.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/ViewNavigator.h"
#include "support/GuiTest.h"

#include <QtTest/QtTest>

using comum::formularios::FormularioPopView;
using platform::Value;

// The demo's URL-filled field, against the standalone local gateway: a customer company shown in view mode takes
// its dollar quote from the address its definition names, which the gateway answers for the companies it holds.
class TestFormulariosUrlDemo : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestFormulariosUrlDemo()
        : GuiTest(Gateway::DemoProgram)
    { }

private:
    // The quote field of the company record shown.
    controls::TextInput *cotacao(const QString &codempresa)
    {
        const Value registro = Value::record(
            {{"dadoscustom", Value::record({{"codempresa", codempresa}, {"razaosocial", "Padaria Estrela Ltda."},
                                            {"cotacao_dolar", "sem cotação"}})}});
        if (!app().navigator()->pushView("FormularioPopView",
                                         Value::record({{"formulario", "empresas"}, {"currentState", "browse"},
                                                        {"oItem", registro}})))
            return nullptr;
        auto *tela = dynamic_cast<FormularioPopView *>(app().activeView());
        if (!tela || !QTest::qWaitFor([tela] { return tela->custom() && tela->custom()->bCriado; }))
            return nullptr;
        return qobject_cast<controls::TextInput *>(tela->custom()->getCampoUI("cotacao_dolar"));
    }

private slots:
    void cotacaoDoDolar()
    {
        QVERIFY(entraComContaDemo());
        controls::TextInput *campo = cotacao("205");
        QVERIFY(campo);
        QTRY_COMPARE(campo->text(), QString("R$ 5,43"));
        app().navigator()->popView();

        // A company the gateway does not hold gets no answer: the record's own value stays.
        campo = cotacao("999");
        QVERIFY(campo);
        QTRY_COMPARE(campo->text(), QString("sem cotação"));
        QTest::qWait(300);
        QCOMPARE(campo->text(), QString("sem cotação"));
    }
};

QTEST_MAIN(TestFormulariosUrlDemo)
#include "tst_formulariosurldemo.moc"
