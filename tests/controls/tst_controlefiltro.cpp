/*
 * Drives several input controls through the ControleFiltro interface. A data-driven test builds
 * each typed field as a plain QWidget, casts it to the interface, then assigns a filter item,
 * reads it back and clears it. A second test ticks rows of a check list and reads the result
 * string through the same interface.
 */
#include "controls/CheckBoxList.h"
#include "controls/ComboBox.h"
#include "controls/ControleFiltro.h"
#include "controls/NumberInput.h"
#include "controls/TextInput.h"
#include "support/ValueTestUtils.h"

#include <QtTest/QtTest>

#include <memory>

using controls::ControleFiltro;
using platform::Value;

class TestControleFiltro : public QObject
{
    Q_OBJECT

private slots:
    // The forms restore and clear a typed field through the interface alone, whichever field it is.
    void typedFieldsRestoreAndClearThroughTheInterface_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::newRow("text") << "texto";
        QTest::newRow("number") << "numero";
        QTest::newRow("combo") << "combo";
    }
    void typedFieldsRestoreAndClearThroughTheInterface()
    {
        QFETCH(QString, tipo);
        std::unique_ptr<QWidget> widget;
        // The last branch takes every other tipo, so a new data row without its own branch would
        // test a ComboBox.
        if (tipo == "texto")
            widget = std::make_unique<controls::TextInput>();
        else if (tipo == "numero")
            widget = std::make_unique<controls::NumberInput>();
        else
            widget = std::make_unique<controls::ComboBox>();
        auto *filtro = dynamic_cast<ControleFiltro *>(widget.get());
        QVERIFY(filtro);

        // Text is put in first; on a field that started empty, the empty-text check further down
        // would prove nothing.
        widget->setProperty("text", "digitado");
        filtro->mostrarFiltro();
        const Value item = testutil::json(R"({"qtdeRegistros":2,"aFiltro":[]})");
        filtro->pblAtribuirItemFiltro(Value::record({{"valor", item}, {"label", "dois"}}));
        // The item read back is the record's "valor" part, not the whole record with its label.
        QVERIFY(filtro->oItemFiltro().isSame(item));
        QCOMPARE(widget->property("text").toString(), QString());
        QCOMPARE(filtro->sResultado(), QString());

        filtro->pblLimpaSelecao();
        if (tipo == "combo")
            QVERIFY(filtro->oItemFiltro().isSame(item)); // clearing a combo's selection does nothing
        else
            QVERIFY(filtro->oItemFiltro().isNull());
    }

    void aCheckListOutsideSearchGivesItsTicksWithoutALetter()
    {
        controls::CheckBoxList lista;
        lista.setDataProvider(testutil::json(R"([{"label":"A","data":1},{"label":"B","data":2}])"));
        // Ticks given as "2;1" read back as "1;2", matching the order of the rows, not the order
        // given.
        lista.setValues(Value("2;1"));
        const ControleFiltro &filtro = lista;
        QCOMPARE(filtro.sResultado(), QString("1;2"));
        QCOMPARE(filtro.pblGetResultado(), QString("1;2"));
    }
};

QTEST_MAIN(TestControleFiltro)
#include "tst_controlefiltro.moc"
