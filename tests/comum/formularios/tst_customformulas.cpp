#include "comum/formularios/Custom.h"
#include "controls/NumberInput.h"
#include "korvana/KorvanaMobile.h"
#include "support/FormularioTeste.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"

#include <QSignalSpy>
#include <QtTest/QtTest>

#include <cmath>
#include <memory>

using comum::formularios::Custom;
using controls::NumberInput;
using platform::Value;

namespace {

// A number field (kind 11) with four decimals; `extra` gives or replaces members.
Value numero(const QString &nome, const char *extra = "{}")
{
    Value c = testutil::campoConta(nome, "11", extra);
    if (!c.has("precisao"))
        c.set("precisao", 4);
    return c;
}

} // namespace

// Formula fields: the fields a formula reads recompute it while a record is being filled in.
class TestCustomFormulas : public testutil::GuiTest
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_tela;

    // The form "conta" with those fields, signed in with that profile, started in the mode asked.
    Custom *abre(const QList<Value> &campos, const QString &modo, const Value &registro,
                 const char *perfilExtra = "{}")
    {
        fx->signIn(testutil::perfilConta(campos, perfilExtra));
        m_tela = std::make_unique<QWidget>();
        auto *form = new Custom(m_tela.get());
        form->formulario = "conta";
        form->oItem = registro;
        m_tela->show();
        return testutil::iniciaModo(form, modo) ? form : nullptr;
    }

    static NumberInput *campo(Custom *form, const QString &nome)
    {
        return qobject_cast<NumberInput *>(form->getCampoUI(nome));
    }

private slots:
    void cleanup()
    {
        m_tela.reset();
        GuiTest::cleanup();
    }

    void somaDeDoisCampos_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::newRow("edit") << "editar";
        QTest::newRow("new") << "novo";
    }
    void somaDeDoisCampos()
    {
        QFETCH(QString, modo);
        Custom *form = abre({numero("a"), numero("b"), numero("soma", "{\"valordefault\":\"=#a#+#b#\"}")}, modo,
                            Value::record({{"codconta", 1}, {"a", 1}, {"b", 2}, {"soma", 3}}));
        QVERIFY(form);
        campo(form, "a")->setValue(5);
        QCOMPARE(campo(form, "soma")->getNumberValue(), 7.0);
        QCOMPARE(form->oItem["a"].toNumber(), 5.0);
        QCOMPARE(form->oItem["soma"].toNumber(), 7.0);
        campo(form, "b")->setValue(2.5);
        QCOMPARE(campo(form, "soma")->getNumberValue(), 7.5);
        QCOMPARE(form->oItem["b"].toNumber(), 2.5);
        QCOMPARE(form->getDadosFormulario()["soma"], Value("7.5"));
    }

    // Neither a shown record nor a search form computes anything.
    void semCalculo_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::newRow("view") << "ver";
        QTest::newRow("search") << "filtro";
    }
    void semCalculo()
    {
        QFETCH(QString, modo);
        Custom *form = abre({numero("a"), numero("b"), numero("soma", "{\"valorescombo\":\"=#a#+#b#\"}")}, modo,
                            Value::record({{"codconta", 1}, {"a", 1}, {"b", 2}, {"soma", 3}}));
        QVERIFY(form);
        const double antes = campo(form, "soma")->getNumberValue();
        campo(form, "a")->setValue(40);
        QCOMPARE(campo(form, "soma")->getNumberValue(), antes);
        QVERIFY(!form->oItem["soma"].looseEquals(Value(41)));
    }

    // A form built for a record and then turned to a search keeps its listeners, and still computes nothing.
    void buscaDepoisDeEditar()
    {
        Custom *form = abre({numero("a"), numero("b"), numero("soma", "{\"valordefault\":\"=#a#+#b#\"}")}, "editar",
                            Value::record({{"codconta", 1}, {"a", 1}, {"b", 2}, {"soma", 3}}));
        QVERIFY(form);
        QVERIFY(testutil::iniciaModo(form, "filtro"));
        campo(form, "a")->setValue(40);
        QCOMPARE(campo(form, "soma")->text(), QString());
        QVERIFY(!form->oItem["soma"].looseEquals(Value(42)));
    }

    // A division by zero, and a formula that does not compute, show the empty text and stay out of the form data.
    void semNumero_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::newRow("=#a#/#b# with b = 0") << "=#a#/#b#";
        QTest::newRow("0/0") << "=#b#/#b#";
        QTest::newRow("not a formula") << "=#a#*";
    }
    void semNumero()
    {
        QFETCH(QString, formula);
        Value formulaCampo = numero("r");
        formulaCampo.set("valordefault", formula);
        Custom *form = abre({numero("a"), numero("b"), formulaCampo}, "editar",
                            Value::record({{"codconta", 1}, {"a", 1}, {"b", 0}, {"r", 9}}));
        QVERIFY(form);
        campo(form, "a")->setValue(6);
        QCOMPARE(campo(form, "r")->text(), QString());
        QVERIFY(!std::isfinite(campo(form, "r")->getNumberValue()));
        QVERIFY(!std::isfinite(form->oItem["r"].toNumber()));
        const Value dados = form->getDadosFormulario();
        QVERIFY(!dados.has("r"));
        QCOMPARE(dados["a"], Value("6"));
    }

    // Two formulas that read each other: the chain stops where it comes back to a field it is recomputing.
    void cicloPara()
    {
        Custom *form = abre({numero("a", "{\"valordefault\":\"=#b#+1\"}"), numero("b", "{\"valordefault\":\"=#a#*2\"}")},
                            "editar", Value::record({{"codconta", 1}, {"a", 1}, {"b", 2}}));
        QVERIFY(form);
        QSignalSpy mudancas(campo(form, "a"), &NumberInput::change);
        campo(form, "a")->setValue(5);
        // b = 5 * 2, then a = b + 1; a's own change then finds b being recomputed.
        QCOMPARE(campo(form, "b")->getNumberValue(), 10.0);
        QCOMPARE(campo(form, "a")->getNumberValue(), 11.0);
        QCOMPARE(form->oItem["a"].toNumber(), 11.0);
        QCOMPARE(mudancas.size(), 2);

        // A formula that reads itself.
        Custom *proprio = abre({numero("x", "{\"valordefault\":\"=#x#+1\"}")}, "editar",
                               Value::record({{"codconta", 1}, {"x", 1}}));
        QVERIFY(proprio);
        campo(proprio, "x")->setValue(3);
        QCOMPARE(campo(proprio, "x")->getNumberValue(), 4.0);
    }

    // The text before the first "#" is formula text; the fields listened to are those the formula reads.
    void leitura_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<double>("resultado"); // with a = 6, b = 4
        QTest::newRow("a number first") << "=2*#a#" << 12.0;
        QTest::newRow("a function first") << "=round(#a#/#b#)" << 2.0;
        QTest::newRow("a constant first") << "=pi*0+#a#^2" << 36.0;
        QTest::newRow("fields in parentheses") << "=(#a#+#b#)/2" << 5.0;
        QTest::newRow("a field named twice") << "=#a#*#a#-#b#" << 32.0;
        QTest::newRow("a bare name first is no field") << "=b*#a#" << std::nan("");
    }
    void leitura()
    {
        QFETCH(QString, formula);
        QFETCH(double, resultado);
        Value r = numero("r");
        r.set("valordefault", formula);
        Custom *form = abre({numero("a"), numero("b"), r}, "editar",
                            Value::record({{"codconta", 1}, {"a", 0}, {"b", 4}, {"r", 0}}));
        QVERIFY(form);
        campo(form, "a")->setValue(6);
        const double valor = campo(form, "r")->getNumberValue();
        QVERIFY2(std::isnan(resultado) ? std::isnan(valor) : valor == resultado, qPrintable(QString::number(valor)));
    }

    // A computed field that may be edited only while zero: read-only once a number other than 0 comes, open again
    // at 0; with the override right it stays open. The rule holds only for a source computed elsewhere, and never
    // opens a field that the access rules keep shut.
    void editavelQuandoZero_data()
    {
        QTest::addColumn<QString>("perfil");
        QTest::addColumn<QString>("total"); // the computed field's members
        QTest::addColumn<bool>("comNumero"); // editable with a number other than 0
        QTest::addColumn<bool>("comZero");
        const QString formulaNaFonte = R"({"valorescombo":"=#a#*#b#","propriedadestipocampo":2,"propriedades":4)";
        QTest::newRow("plain") << "{}" << formulaNaFonte + "}" << false << true;
        QTest::newRow("override right") << R"({"senhamagica":"1"})" << formulaNaFonte + "}" << true << true;
        QTest::newRow("editing rule shuts it")
            << "{}" << formulaNaFonte + R"(,"permissaoenabled":"7","permissaoenablednot":1})" << false << false;
        QTest::newRow("formula in the default, no computed source")
            << "{}" << R"({"valordefault":"=#a#*#b#","propriedadestipocampo":2})" << true << true;
        QTest::newRow("no flag") << "{}" << R"({"valorescombo":"=#a#*#b#"})" << false << false;
    }
    void editavelQuandoZero()
    {
        QFETCH(QString, perfil);
        QFETCH(QString, total);
        QFETCH(bool, comNumero);
        QFETCH(bool, comZero);
        const QByteArray perfilTexto = perfil.toUtf8();
        const QByteArray totalTexto = total.toUtf8();
        Custom *form = abre({numero("a"), numero("b"), numero("total", totalTexto.constData())}, "editar",
                            Value::record({{"codconta", 1}, {"a", 0}, {"b", 3}, {"total", 0}}),
                            perfilTexto.constData());
        QVERIFY(form);
        NumberInput *campoTotal = campo(form, "total");
        campo(form, "a")->setValue(2);
        QCOMPARE(campoTotal->getNumberValue(), 6.0);
        QCOMPARE(campoTotal->editable(), comNumero);
        campo(form, "a")->setValue(0);
        QCOMPARE(campoTotal->getNumberValue(), 0.0);
        QCOMPARE(campoTotal->editable(), comZero);
    }
};

QTEST_MAIN(TestCustomFormulas)
#include "tst_customformulas.moc"
