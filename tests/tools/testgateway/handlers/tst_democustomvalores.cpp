#include "comum/formularios/Custom.h"
#include "comum/unidade/ComboBox.h"
#include "controls/ComboBox.h"
#include "controls/FiltroCheckList.h"
#include "korvana/KorvanaMobile.h"
#include "support/GuiTest.h"

#include <QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

using comum::formularios::Custom;
using platform::Value;

namespace {

QStringList rotulos(const Value &escolhas)
{
    QStringList nomes;
    for (const Value &e : escolhas.items())
        nomes << e["label"].toText();
    return nomes;
}

} // namespace

// The demo company form's branch field against the standalone local gateway: its branches come from the server
// and follow the business unit.
class TestDemoCustomValores : public testutil::GuiTest
{
    Q_OBJECT

public:
    TestDemoCustomValores()
        : GuiTest(Gateway::DemoProgram)
    { }

private:
    std::unique_ptr<QWidget> m_tela;

    Custom *abre(bool busca)
    {
        m_tela = std::make_unique<QWidget>();
        auto *form = new Custom(m_tela.get());
        form->formulario = "empresas";
        QSignalSpy valores(form, &Custom::isSetValorCampos);
        if (busca)
            form->pblFiltrar();
        else
            form->pblNovo();
        m_tela->show();
        return valores.wait(5000) ? form : nullptr;
    }

private slots:
    void cleanup()
    {
        m_tela.reset();
        GuiTest::cleanup();
    }

    void filiaisNaBusca()
    {
        QVERIFY(entraComContaDemo());
        Custom *form = abre(true);
        QVERIFY(form);
        auto *filial = qobject_cast<controls::FiltroCheckList *>(form->getCampoUI("filial"));
        QVERIFY(filial);
        QCOMPARE(rotulos(filial->oItem),
                 QStringList({"Campinas - Centro", "Campinas - Taquaral", "Sorocaba", "Curitiba - Batel", "Londrina"}));
        QVERIFY(filial->retornarTodos);

        // The header's unit picker stands for the unit the branch source names: choosing one narrows the branches.
        QVERIFY(form->usarUnidade());
        comum::unidade::ComboBox *unidade = form->cbxUnidade();
        unidade->usarFiltroCheckList = true;
        unidade->pblMostraComponente();
        unidade->clUnidade()->setSResultado("O;2");
        QSignalSpy recarga(form, &Custom::isSetValorCampos);
        emit unidade->change();
        QVERIFY(recarga.wait(5000));
        QCOMPARE(rotulos(filial->oItem), QStringList({"Curitiba - Batel", "Londrina"}));
    }

    // A new record's unit, chosen in the header, rebuilds the fields, whose branches then come for that unit.
    void filialDaUnidadeDoRegistro()
    {
        QVERIFY(entraComContaDemo());
        Custom *form = abre(false);
        QVERIFY(form);
        QVERIFY(form->usarUnidade());
        comum::unidade::ComboBox *unidade = form->cbxUnidade();
        QTRY_VERIFY(unidade->cbxUnidade()->setIndexData(Value(2), "codunidade") >= 0);
        QSignalSpy recarga(form, &Custom::isSetValorCampos);
        emit unidade->change();
        QVERIFY(recarga.wait(5000));
        auto *filial = qobject_cast<controls::ComboBox *>(form->getCampoUI("filial"));
        QVERIFY(filial);
        QCOMPARE(rotulos(filial->dataProviderArray()), QStringList({"Curitiba - Batel", "Londrina"}));
        // The unit field of the record names the branches' origin too.
        QCOMPARE(qobject_cast<controls::ComboBox *>(form->getCampoUI("codunidade"))->camposDependente(),
                 QStringList{"filial"});
    }
};

QTEST_MAIN(TestDemoCustomValores)
#include "tst_democustomvalores.moc"
