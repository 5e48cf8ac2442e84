#include "comum/UI.h"
#include "controls/CheckBox.h"
#include "controls/CheckBoxList.h"
#include "controls/Controls.h"
#include "controls/Image.h"
#include "controls/RadioButtonGroupBox.h"
#include "controls/StarList.h"
#include "platform/shell/Fonts.h"
#include "skins/Skin.h"
#include "skins/SkinnableRadioButton.h"
#include "support/AppFixture.h"
#include "support/ValueTestUtils.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QtTest/QtTest>

using controls::CheckBox;
using controls::CheckBoxList;
using controls::RadioButtonGroupBox;
using controls::StarList;
using platform::Value;

namespace {

Value umDois()
{
    return testutil::json(R"([{"data":1,"label":"Um"},{"data":2,"label":"Dois"}])");
}

// What the list holds now: "box:<name>" per check box, "label:<text>" per label, in order.
QStringList shownChildren(const CheckBoxList &list)
{
    QStringList shown;
    for (QObject *child : list.children()) {
        if (auto *box = qobject_cast<CheckBox *>(child))
            shown << "box:" + box->objectName();
        else if (auto *label = qobject_cast<QLabel *>(child))
            shown << "label:" + label->text();
    }
    return shown;
}

QColor groundOf(QWidget &widget)
{
    const QImage image = widget.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() - 3);
}

QString lit(const StarList &stars)
{
    QString shown;
    for (int k = 1; k <= 5; ++k)
        shown += stars.star(k)->selected() ? '*' : '.';
    return shown;
}

} // namespace

class TestChoiceLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::Fonts::load()); }

    // Ticking by tap, reading the three forms of the choice.
    void aCheckListReadsWhatIsTicked()
    {
        QWidget window;
        auto *list = new CheckBoxList(&window);
        list->setGeometry(0, 0, 200, 80);
        list->setDataProvider(umDois());
        QCOMPARE(shownChildren(*list), QStringList({"box:1", "box:2"}));
        const QList<CheckBox *> boxes = list->checkBoxes();
        QCOMPARE(boxes.at(1)->label(), QString("Dois"));
        QCOMPARE(boxes.at(1)->skinClass(), QString("checkboxSkin"));
        QVERIFY(list->selectedItems().isNull());
        QVERIFY(list->values().isNull());
        QCOMPARE(list->sResultado(), QString(""));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(boxes.at(0)->width(), list->width()); // full width
        QTest::mouseClick(boxes.at(1), Qt::LeftButton);
        QTest::mouseClick(boxes.at(0), Qt::LeftButton);
        QCOMPARE(list->values(), Value("1;2"));
        QCOMPARE(list->sResultado(), QString("1;2"));
        QVERIFY(testutil::sameData(list->selectedItems(), umDois()));
        QVERIFY(list->selectedItems().at(0).isSame(list->dataProvider().at(0)));

        list->selectAll(false);
        QVERIFY(list->values().isNull());
        list->setValues("2");
        QCOMPARE(list->values(), Value("2"));
        list->selectAll();
        QCOMPARE(list->values(), Value("1;2"));
        list->setEditable(false);
        QVERIFY(!boxes.at(0)->isEnabled() && !boxes.at(1)->isEnabled());
    }

    // The plain list form reads "data", whatever field names the boxes.
    void theResultReadsDataWhateverTheDataField()
    {
        CheckBoxList list;
        list.setDataField("codigo");
        list.setDataProvider(testutil::json(R"([{"codigo":7,"data":"a","label":"A"},{"codigo":8,"label":"B"}])"));
        QCOMPARE(shownChildren(list), QStringList({"box:7", "box:8"}));
        list.selectAll();
        QCOMPARE(list.values(), Value("7;8"));
        QCOMPARE(list.sResultado(), QString("a;"));
    }

    void choicesNamingNoRecord()
    {
        CheckBoxList list;
        list.setDataProvider(umDois());
        list.setSelectedItems(testutil::json(R"([{"data":3}])"));
        QVERIFY(list.selectedItems().isNull());
        list.setBrowser(true);
        list.setSelectedItems(testutil::json(R"([{"data":3}])"));
        QCOMPARE(shownChildren(list), QStringList({"label:"}));
        list.setValues("");
        QCOMPARE(shownChildren(list), QStringList());
    }

    // Browse mode lists the chosen labels in the order given, the last record of a data value naming it; switching
    // modes changes the look alone until the next assignment.
    void browseModeShowsTheChosenLabels()
    {
        CheckBoxList list;
        list.resize(200, 80);
        list.setDataProvider(testutil::json(
            R"([{"data":1,"label":"Um"},{"data":2,"label":"Dois"},{"data":"2","label":"Dois de novo"}])"));
        list.checkBoxes().at(0)->setSelected(true);
        QCOMPARE(groundOf(list), QColor(0xFFFFFF));

        list.setBrowser(true);
        QCOMPARE(shownChildren(list), QStringList({"box:1", "box:2", "box:2"}));
        QVERIFY(list.selectedItems().isNull());
        QVERIFY(list.values().isNull());
        QCOMPARE(list.sResultado(), QString(""));
        QCOMPARE(groundOf(list), QColor::fromRgb(QRgb(comum::UI::backgroundDisabledColor)));
        list.selectAll(); // nothing in browse mode
        QVERIFY(!list.checkBoxes().at(1)->selected());

        list.setValues("2;1");
        QCOMPARE(shownChildren(list), QStringList({"label:Dois de novo", "label:Um"}));
        QCOMPARE(list.layout()->spacing(), 0);

        list.setBrowser(false);
        QCOMPARE(shownChildren(list), QStringList({"label:Dois de novo", "label:Um"}));
        list.setDataProvider(list.dataProvider());
        QCOMPARE(shownChildren(list), QStringList({"box:1", "box:2", "box:2"}));
    }

    void anEmptyListHasNoChildren()
    {
        CheckBoxList list;
        list.setDataProvider(umDois());
        list.setDataProvider(Value::list());
        QCOMPARE(shownChildren(list), QStringList());
        list.selectAll();
        list.setEditable(false);
        QVERIFY(list.selectedItems().isNull());
        list.setDataProvider(Value::record()); // not a list: none
        QCOMPARE(list.dataProvider().size(), 0);
    }

    void aReadOnlyCheckBoxIgnoresTaps()
    {
        CheckBox box;
        box.setLabel("Ativo");
        box.resize(100, 24);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.text(), QString(""));
        QSignalSpy clicked(&box, &QAbstractButton::clicked);
        QSignalSpy changed(&box, &CheckBox::change);
        box.setEditable(false);
        QTest::mouseClick(&box, Qt::LeftButton);
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Space);
        QVERIFY(!box.selected());
        QCOMPARE(clicked.size() + changed.size(), 0);
        box.setSelected(true);
        QCOMPARE(box.text(), QString("1"));
        QCOMPARE(box.property("text").toString(), QString("1"));
        QCOMPARE(box.label(), QString("Ativo"));

        box.setEditable(true);
        QTest::mouseClick(&box, Qt::LeftButton);
        QVERIFY(!box.selected());
        QCOMPARE(changed.size(), 1);

        QCOMPARE(box.styleName(), QString(""));
        box.setEnabled(false);
        QCOMPARE(box.styleName(), QString("CheckBoxDisabled"));
        const Value list = Value::list({1});
        box.setIntDataProvider(list);
        QVERIFY(box.dataProvider().isSame(list));
    }

    // A value given before the buttons exist is kept, read back, and selects its button once they are built.
    void theRadioGroupRemembersItsValue()
    {
        RadioButtonGroupBox group;
        group.setDataProvider(testutil::json(R"([{"data":"1","label":"Sim"},{"data":"2","label":"Não"}])"));
        group.setSelectedValue(2);
        QVERIFY(group.buttons().isEmpty());
        QCOMPARE(group.selectedValue(), Value(2));
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        QCOMPARE(group.buttons().size(), 2);
        QCOMPARE(group.buttons().at(1)->label(), QString("Não"));
        QVERIFY(group.buttons().at(1)->isChecked());
        QCOMPARE(group.selectedValue(), Value("2"));

        QTest::mouseClick(group.buttons().at(0), Qt::LeftButton);
        QCOMPARE(group.selectedValue(), Value("1"));
        QVERIFY(!group.buttons().at(1)->isChecked());

        group.setSelectedValue(9);
        QCOMPARE(group.selectedValue(), Value(9));
        QVERIFY(!group.buttons().at(0)->isChecked() && !group.buttons().at(1)->isChecked());
        group.setSelectedValue(Value::null());
        QVERIFY(group.selectedValue().isNull());
    }

    // A chosen button whose value is empty or zero reads as the value remembered.
    void emptyOrZeroValuesReadAsTheRememberedOne_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("zero") << "0";
        QTest::newRow("empty") << "\"\"";
    }

    void emptyOrZeroValuesReadAsTheRememberedOne()
    {
        QFETCH(QString, data);
        RadioButtonGroupBox group;
        group.setDataProvider(
            testutil::json(QString(R"([{"data":%1,"label":"Nada"}])").arg(data).toUtf8().constData()));
        group.setSelectedValue("x");
        group.pblMontarLista();
        group.buttons().at(0)->setChecked(true);
        QCOMPARE(group.selectedValue(), Value("x"));
    }

    void theRadioGroupsLayoutAndReadOnlyLook()
    {
        RadioButtonGroupBox group;
        group.resize(300, 80);
        group.setDataProvider(testutil::json(R"([{"data":1,"label":"A"},{"data":2,"label":"B"}])"));
        group.setHorizontalLayout();
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        const auto buttons = group.buttons();
        QCOMPARE(buttons.at(0)->y(), buttons.at(1)->y());
        QVERIFY(buttons.at(1)->x() > buttons.at(0)->x());
        QCOMPARE(groundOf(group), QColor(0xFFFFFF));
        group.setEditable(false);
        QVERIFY(!group.editable());
        QVERIFY(!buttons.at(0)->isEnabled());
        QCOMPARE(groundOf(group), QColor::fromRgb(QRgb(comum::UI::backgroundDisabledColor)));
        QTest::mouseClick(buttons.at(0), Qt::LeftButton);
        QVERIFY(group.selectedValue().isNull());

        // Later records take effect through pblMontarLista() only.
        group.setDataProvider(testutil::json(R"([{"data":3,"label":"C"}])"));
        QCOMPARE(group.buttons().size(), 2);
        group.pblMontarLista();
        QCOMPARE(group.buttons().size(), 1);
    }

    void starsBySetValue_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("stars");
        QTest::newRow("3") << Value(3) << "3"
                           << "***..";
        QTest::newRow("text 5") << Value("5") << "5"
                                << "*****";
        QTest::newRow("1") << Value(1) << "1"
                           << "*....";
        QTest::newRow("0") << Value(0) << "0"
                           << ".....";
        QTest::newRow("6") << Value(6) << "0"
                           << ".....";
        QTest::newRow("null") << Value::null() << "0"
                              << ".....";
        QTest::newRow("2.5") << Value(2.5) << "0"
                             << ".....";
    }

    void starsBySetValue()
    {
        QFETCH(Value, value);
        QFETCH(QString, resultado);
        QFETCH(QString, stars);
        StarList list;
        list.setValue(4);
        list.setValue(value);
        QCOMPARE(list.resultado(), resultado);
        QCOMPARE(lit(list), stars);
    }

    // Taps: star 1 clears a rating and gives 1 when tapped again; a disabled list takes none.
    void starsByTaps()
    {
        StarList list;
        list.resize(200, 40);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const auto tap = [&list](int k) {
            QTest::mouseClick(list.star(k), Qt::LeftButton);
        };
        tap(3);
        QCOMPARE(lit(list), QString("***.."));
        tap(1);
        QCOMPARE(list.resultado(), QString("0"));
        QCOMPARE(lit(list), QString("....."));
        tap(1);
        QCOMPARE(list.resultado(), QString("1"));
        tap(5);
        tap(2);
        QCOMPARE(lit(list), QString("**..."));
        QCOMPARE(list.btnStar2(), list.star(2));
        list.limpaCampos();
        QCOMPARE(list.resultado(), QString("0"));
        list.setEnabled(false);
        tap(4);
        QCOMPARE(list.resultado(), QString("0"));
        // Lit and unlit stars look different, also disabled.
        list.tap(2);
        QVERIFY(list.star(1)->grab().toImage() != list.star(3)->grab().toImage());
        QCOMPARE(list.star(1)->pictureStyle(), QString("selectedDisabledIcon"));
    }

    void anImagePicksItsPictureFromItsState()
    {
        controls::Image image;
        image.resize(20, 20);
        image.show();
        QVERIFY(QTest::qWaitForWindowExposed(&image));
        QSignalSpy clicked(&image, &controls::Image::clicked);
        image.setStyle("icon", ":/icons/svg/checkbox_limpo.svg");
        QCOMPARE(image.pictureStyle(), QString("icon"));
        QTest::mouseClick(&image, Qt::LeftButton);
        QVERIFY(!image.selected()); // not a toggle
        QCOMPARE(clicked.size(), 1);
        image.setSelected(true);
        QCOMPARE(image.pictureStyle(), QString("icon")); // no selected picture given: it stays

        image.setStyle("selectedIcon", ":/icons/svg/checkbox.svg");
        image.setStyle("disabledIcon", ":/icons/svg/checkbox_limpo.svg");
        image.setStyle("selectedDisabledIcon", ":/icons/svg/checkbox.svg");
        QCOMPARE(image.pictureStyle(), QString("selectedIcon"));
        image.setToggle(true);
        QTest::mouseClick(&image, Qt::LeftButton);
        QVERIFY(!image.selected());
        QCOMPARE(image.pictureStyle(), QString("icon"));
        image.setEnabled(false);
        QCOMPARE(image.pictureStyle(), QString("disabledIcon"));
        image.setSelected(true);
        QCOMPARE(image.pictureStyle(), QString("selectedDisabledIcon"));
    }
};

QTEST_MAIN(TestChoiceLists)
#include "tst_choicelists.moc"
