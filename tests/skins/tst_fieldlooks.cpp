#include "controls/ComboBox.h"
#include "controls/TextInput.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/Opacity.h"
#include "skins/ComboBoxButtonSkin.h"
#include "skins/ComboBoxSkin.h"
#include "skins/Skin.h"
#include "skins/SkinnableButton.h"
#include "skins/TextInputSkin.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest/QtTest>

using controls::ComboBox;
using controls::TextInput;
using platform::Value;

namespace {

// The field as it shows, in its own window.
QImage shot(QWidget &widget)
{
    return widget.grab().toImage();
}

QColor fillOf(TextInput &field)
{
    // Right of any text, inside the border.
    const QImage image = shot(field);
    return image.pixelColor(image.width() - 4, image.height() / 2);
}

QColor borderOf(TextInput &field)
{
    const QImage image = shot(field);
    return image.pixelColor(0, image.height() / 2);
}

// The first column, from the left, holding a pixel much darker than the fill.
int firstInkColumn(const QImage &image)
{
    const int fill = qGray(image.pixel(image.width() - 4, image.height() / 2));
    for (int x = 2; x < image.width() - 2; ++x) {
        for (int y = 2; y < image.height() - 2; ++y) {
            if (qGray(image.pixel(x, y)) < fill - 90)
                return x;
        }
    }
    return -1;
}

QColor buttonFillOf(ComboBox &combo)
{
    const QImage image = shot(combo);
    return image.pixelColor(image.width() - 4, 3);
}

// A combo in a window with room for its list below.
struct ComboTela
{
    QWidget window;
    ComboBox *combo = new ComboBox(&window);
    TextInput *other = new TextInput(&window);
    ComboTela()
    {
        window.resize(260, 300);
        combo->setGeometry(10, 10, 200, 30);
        other->setGeometry(10, 260, 200, 30);
        combo->setDataProviderArray(
            Value::list({Value::record({{"label", "Alfa"}}), Value::record({{"label", "Beta"}})}));
    }
    bool show()
    {
        window.show();
        window.activateWindow();
        other->setFocus();
        return QTest::qWaitForWindowActive(&window);
    }
};

} // namespace

class TestFieldLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::Fonts::load()); }

    // From the host's flags to the state the look shows and the fill it paints.
    void theFillFollowsTheHostsFlags_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("fromButton");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<double>("textOpacity");
        const QColor white(0xFFFFFF), grey(0xF0F0F0), red(0xFF8888);
        QTest::newRow("normal") << true << true << false << false << ""
                                << "normal" << white << 1.0;
        QTest::newRow("with prompt") << true << true << false << false << "Nome"
                                     << "normalWithPrompt" << white << 1.0;
        QTest::newRow("disabled") << false << true << false << false << ""
                                  << "disabled" << grey << 0.5;
        QTest::newRow("disabled with prompt") << false << true << false << false << "Nome"
                                              << "disabledWithPrompt" << grey << 0.5;
        QTest::newRow("read-only") << true << false << false << false << ""
                                   << "noteditable" << grey << 1.0;
        QTest::newRow("disabled read-only") << false << false << false << false << ""
                                            << "noteditable" << grey << 1.0;
        QTest::newRow("opening button") << true << false << false << true << ""
                                        << "editableFromButton" << white << 1.0;
        QTest::newRow("red") << true << true << true << false << ""
                             << "selectedRed" << red << 1.0;
        QTest::newRow("red, disabled: red at full opacity") << false << true << true << false << ""
                                                            << "selectedRed" << red << 1.0;
        QTest::newRow("red, read-only: not red") << true << false << true << false << ""
                                                 << "noteditable" << grey << 1.0;
    }

    void theFillFollowsTheHostsFlags()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, editable);
        QFETCH(bool, red);
        QFETCH(bool, fromButton);
        QFETCH(QString, prompt);
        QFETCH(QString, state);
        QFETCH(QColor, fill);
        QFETCH(double, textOpacity);
        TextInput field;
        field.resize(160, 30);
        field.setEnabled(enabled);
        field.setEditable(editable);
        field.setSelectedRed(red);
        field.setEditableFromButton(fromButton);
        field.setPrompt(prompt);
        QCOMPARE(field.skin()->currentState(), state);
        QCOMPARE(fillOf(field), fill);
        QCOMPARE(platform::opacity(field.textDisplay()), textOpacity);
        QCOMPARE(borderOf(field), QColor(0xAAAAAA));
    }

    void fillStylesOfZeroOrNoneGiveTheDefaults_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("fill of zero") << "fillColor" << QVariant(0u) << true << true << QColor(0xFFFFFF);
        QTest::newRow("no fill") << "fillColor" << QVariant() << true << true << QColor(0xFFFFFF);
        QTest::newRow("black fill") << "fillColor" << QVariant(QColor(Qt::black)) << true << true << QColor(0xFFFFFF);
        QTest::newRow("a fill") << "fillColor" << QVariant(0x3366CCu) << true << true << QColor(0x3366CC);
        QTest::newRow("disabled of zero") << "fillColorDisabled" << QVariant(0u) << true << false << QColor(0xF0F0F0);
        QTest::newRow("a disabled fill") << "fillColorDisabled" << QVariant("#CCDDEE") << true << false
                                         << QColor(0xCCDDEE);
        QTest::newRow("read-only of zero")
            << "fillColorNotEditable" << QVariant(0u) << false << true << QColor(0xF0F0F0);
        QTest::newRow("a read-only fill")
            << "fillColorNotEditable" << QVariant(0x88CC88u) << false << true << QColor(0x88CC88);
    }

    void fillStylesOfZeroOrNoneGiveTheDefaults()
    {
        QFETCH(QString, style);
        QFETCH(QVariant, value);
        QFETCH(bool, editable);
        QFETCH(bool, enabled);
        QFETCH(QColor, fill);
        TextInput field;
        field.resize(160, 30);
        field.setEditable(editable);
        field.setEnabled(enabled);
        field.setStyle(style, value);
        QCOMPARE(fillOf(field), fill);
    }

    void theBorderFollowsItsStyles()
    {
        TextInput field;
        field.resize(160, 30);
        field.setStyle("borderColor", 0x51ABD5u);
        QCOMPARE(borderOf(field), QColor(0x51ABD5));
        field.setStyle("borderVisible", false);
        QCOMPARE(borderOf(field), QColor(0xFFFFFF));
    }

    void aRedFieldShowsItsSearchPromptInBlack()
    {
        TextInput field;
        field.resize(160, 30);
        auto *prompt = field.skin()->part<QLabel>("promptDisplayPesquisa");
        field.setPromptPesquisa("Ana");
        const QColor grey = prompt->palette().color(QPalette::WindowText);
        QVERIFY(grey != QColor(Qt::black));
        field.setSelectedRed(true);
        QCOMPARE(prompt->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(fillOf(field), QColor(0xFF8888));
        field.setSelectedRed(false);
        QCOMPARE(prompt->palette().color(QPalette::WindowText), grey);
    }

    // Both prompts start where typed text starts, whatever the paddings.
    void thePromptsLineUpWithTheTypedText_data()
    {
        QTest::addColumn<int>("paddingLeft");
        QTest::newRow("default padding") << -1;
        QTest::newRow("wide padding") << 20;
    }

    void thePromptsLineUpWithTheTypedText()
    {
        QFETCH(int, paddingLeft);
        TextInput field;
        field.resize(160, 30);
        if (paddingLeft >= 0)
            field.setStyle("paddingLeft", paddingLeft);
        QCoreApplication::processEvents();
        field.setText("Ana");
        const int typed = firstInkColumn(shot(field));
        QVERIFY(typed > 0);
        field.setText("");
        field.setPromptPesquisa("Ana");
        field.setSelectedRed(true);
        QVERIFY(qAbs(firstInkColumn(shot(field)) - typed) <= 1);
        field.setPromptPesquisa("");
        field.setSelectedRed(false);
        field.setPrompt("Ana");
        auto *prompt = field.skin()->part<QLabel>("promptDisplay");
        QVERIFY(prompt);
        QCOMPARE(prompt->geometry(), QRect(1, 1, 158, 28));
        QVERIFY(qAbs(firstInkColumn(shot(field)) - typed) <= 2);
        if (paddingLeft >= 0)
            QVERIFY(typed > paddingLeft);
    }

    void paddingsAreCopiedAtTheNextPassOnly()
    {
        TextInput field;
        auto *look = qobject_cast<skins::TextInputSkin *>(field.skin());
        QVERIFY(look);
        QVERIFY(!look->paddingChanged());
        field.setStyle("paddingLeft", 15);
        field.setStyle("paddingRight", 9);
        QVERIFY(look->paddingChanged());
        QCOMPARE(field.textDisplay()->textMargins().left(), 6);
        QTRY_VERIFY(!look->paddingChanged());
        QCOMPARE(field.textDisplay()->textMargins(), QMargins(15, 4, 9, 4));
    }

    void aCombosPaddingsReachItsField()
    {
        ComboBox combo;
        QLineEdit *display = combo.textInput()->textDisplay();
        const QMargins before = display->textMargins();
        combo.setStyle("paddingLeft", 15);
        combo.setStyle("paddingBottom", 2);
        QTRY_COMPARE(display->textMargins(), QMargins(15, before.top(), before.right(), 2));
    }

    void theOpenButtonsFillByState_data();
    void theOpenButtonsFillByState();
    void aComboThatIsNotEditableIsNotDimmed();
    void theFocusColoursTheButtonTheFieldAndTheList();
    void aComboWithoutCursorWearsTheButtonFill();

    void thePromptLabelIsBuiltOnceAndKept()
    {
        TextInput field;
        QVERIFY(!field.skin()->part("promptDisplay"));
        field.setPrompt("Nome");
        QWidget *prompt = field.skin()->part("promptDisplay");
        QVERIFY(prompt && !prompt->isHidden());
        field.setText("x");
        QCOMPARE(field.skin()->part("promptDisplay"), prompt);
        QVERIFY(prompt->isHidden());
        field.setText("");
        QCOMPARE(field.skin()->part("promptDisplay"), prompt);
        QVERIFY(!prompt->isHidden());
    }
};

void TestFieldLooks::theOpenButtonsFillByState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("arrow");
    QTest::newRow("up") << "up" << QColor(0xE1E1E1) << QColor(0x555555);
    QTest::newRow("over") << "over" << QColor(0xE5F1FB) << QColor(0x555555);
    QTest::newRow("down") << "down" << QColor(0xCCE4F7) << QColor(0x555555);
    QTest::newRow("disabled") << "disabled" << QColor(0xCCCCCC) << QColor(0x666666);
}

void TestFieldLooks::theOpenButtonsFillByState()
{
    QFETCH(QString, state);
    QFETCH(QColor, fill);
    QFETCH(QColor, arrow);
    skins::SkinnableButton button;
    button.setSkinClass("ComboBoxButtonSkin");
    button.resize(24, 30);
    auto *look = qobject_cast<skins::ComboBoxButtonSkin *>(button.skin());
    QVERIFY(look);
    QCOMPARE(look->currentState(), QString("up"));
    look->setCurrentState(state);
    QCOMPARE(look->fillColor(), fill);
    QCOMPARE(look->arrowFill1(), arrow);
    QCOMPARE(button.grab().toImage().pixelColor(3, 3), fill);
    QVERIFY(button.minimumSizeHint().width() >= 19 && button.minimumSizeHint().height() >= 21);
}

void TestFieldLooks::aComboThatIsNotEditableIsNotDimmed()
{
    ComboTela tela;
    QVERIFY(tela.show());
    QCOMPARE(buttonFillOf(*tela.combo), QColor(0xE1E1E1));
    tela.combo->setEditable(false);
    tela.combo->setEnabled(false);
    QCOMPARE(tela.combo->skin()->currentState(), QString("noteditable"));
    QCOMPARE(platform::opacity(tela.combo->skin()), 1.0);
    auto *buttonLook = qobject_cast<skins::ComboBoxButtonSkin *>(tela.combo->openButton()->skin());
    QCOMPARE(buttonLook->currentState(), QString("disabled"));
    QCOMPARE(buttonFillOf(*tela.combo), QColor(0xCCCCCC));
    QCOMPARE(buttonLook->arrowFill2(), QColor(0x666666));

    tela.combo->setEditable(true); // disabled and editable: the whole look dimmed
    QCOMPARE(tela.combo->skin()->currentState(), QString("disabled"));
    QCOMPARE(platform::opacity(tela.combo->skin()), 0.5);
}

void TestFieldLooks::theFocusColoursTheButtonTheFieldAndTheList()
{
    ComboTela tela;
    QVERIFY(tela.show());
    const auto borders = [&] {
        auto *look = qobject_cast<skins::ComboBoxSkin *>(tela.combo->skin());
        QList<uint> colours{tela.combo->openButton()->getStyle("borderColor").toUInt(),
                            tela.combo->textInput()->getStyle("borderColor").toUInt()};
        if (look->dropDown()) {
            auto *border = look->dropDown()->findChild<skins::SkinRect *>("border");
            colours << (border->color().rgb() & 0xFFFFFF);
        }
        return colours;
    };
    QCOMPARE(borders(), QList<uint>({0xAAAAAA, 0xAAAAAA}));
    tela.combo->setFocus();
    tela.combo->openDropDown();
    QCOMPARE(borders(), QList<uint>({0x51ABD5, 0x51ABD5, 0x51ABD5}));
    // The field's own border follows the combo's, and shows it.
    const QImage image = shot(*tela.combo->textInput());
    QCOMPARE(image.pixelColor(0, image.height() / 2), QColor(0x51ABD5));
    tela.other->setFocus();
    QCOMPARE(borders(), QList<uint>({0xAAAAAA, 0xAAAAAA}));
}

void TestFieldLooks::aComboWithoutCursorWearsTheButtonFill()
{
    ComboTela tela;
    tela.combo->setUseCursor(false);
    QCOMPARE(tela.combo->textInput()->skin()->currentState(), QString("editableFromButton"));
    QCOMPARE(fillOf(*tela.combo->textInput()), QColor(0xFFFFFF));
    QCOMPARE(tela.combo->openButton()->skinClass(), QString("ComboBoxButtonSkin"));
    QCOMPARE(tela.combo->textInput()->skinClass(), QString("TextInputSkin"));
    // A look without the parts leaves the combo without field or button, and nothing fails.
    tela.combo->setStyle("skinClass", "TDrsButtonDrop");
    QVERIFY(!tela.combo->textInput());
    tela.combo->setIndex(1);
    tela.combo->openDropDown();
    QCOMPARE(tela.combo->selectedLabel(), QString("Beta"));
}

QTEST_MAIN(TestFieldLooks)
#include "tst_fieldlooks.moc"
