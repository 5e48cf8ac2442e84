#include "controls/TextInput.h"
#include "platform/shell/Fonts.h"
#include "skins/Skin.h"
#include "support/Typing.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QtTest>

using controls::TextInput;
using platform::Value;

namespace {

QLabel *searchPrompt(const TextInput &field)
{
    return field.skin()->part<QLabel>("promptDisplayPesquisa");
}

// A field shown in a window of its own, so that it can hold the focus.
struct Shown
{
    QWidget window;
    TextInput *field;
    TextInput *other;
    Shown()
    {
        field = new TextInput(&window);
        other = new TextInput(&window);
        field->setGeometry(0, 0, 200, 30);
        other->setGeometry(0, 40, 200, 30);
        window.resize(200, 80);
        window.show();
        window.activateWindow();
    }
};

} // namespace

class TestTextInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::Fonts::load()); }

    void lookStateFollowsTheFlagsInOrder_data()
    {
        QTest::addColumn<QString>("componentState");
        QTest::addColumn<bool>("editableFromButton");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("selectedRed");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("shown"); // what the look, which has no "carregando", stands in

        auto row = [](const char *name, const char *componentState, bool fromButton, bool enabled, bool editable,
                      bool red, const char *prompt, const char *text, const char *reported, const char *shown) {
            QTest::newRow(name) << componentState << fromButton << enabled << editable << red << prompt << text
                                << reported << shown;
        };
        row("plain", "", false, true, true, false, "", "", "normal", "normal");
        row("disabled", "", false, false, true, false, "", "x", "disabled", "disabled");
        row("prompt while empty", "", false, true, true, false, "Nome", "", "normalWithPrompt", "normalWithPrompt");
        row("prompt hidden by text", "", false, true, true, false, "Nome", "Ana", "normal", "normal");
        row("disabled with prompt", "", false, false, true, false, "Nome", "", "disabledWithPrompt",
            "disabledWithPrompt");
        row("read-only", "", false, true, false, false, "", "", "noteditable", "noteditable");
        row("disabled and read-only", "", false, false, false, false, "", "", "noteditable", "noteditable");
        row("read-only beats red", "", false, true, false, true, "", "", "noteditable", "noteditable");
        row("red", "", false, true, true, true, "", "", "selectedRed", "selectedRed");
        row("red while disabled", "", false, false, true, true, "", "", "selectedRed", "selectedRed");
        row("opening button", "", true, true, false, false, "", "", "editableFromButton", "editableFromButton");
        row("opening button disabled", "", true, false, false, false, "", "", "noteditable", "noteditable");
        row("opening button while editable", "", true, true, true, false, "", "", "normal", "normal");
        row("loading", "carregando", false, true, true, false, "", "", "carregando", "normal");
        row("loading read-only red", "carregando", true, true, false, true, "", "", "carregando", "editableFromButton");
    }

    void lookStateFollowsTheFlagsInOrder()
    {
        QFETCH(QString, componentState);
        QFETCH(bool, editableFromButton);
        QFETCH(bool, enabled);
        QFETCH(bool, editable);
        QFETCH(bool, selectedRed);
        QFETCH(QString, prompt);
        QFETCH(QString, text);
        QFETCH(QString, reported);
        QFETCH(QString, shown);
        TextInput field;
        field.setCurrentState(componentState);
        field.setEditableFromButton(editableFromButton);
        field.setEnabled(enabled);
        field.setEditable(editable);
        field.setSelectedRed(selectedRed);
        field.setPrompt(prompt);
        field.setText(text);
        QCOMPARE(field.lookState(), reported);
        QCOMPARE(field.skin()->currentState(), shown);
    }

    void theRedLookGoesAtOnce()
    {
        TextInput field;
        field.setSelectedRed(true);
        QCOMPARE(field.skin()->currentState(), QString("selectedRed"));
        field.setSelectedRed(false);
        QCOMPARE(field.skin()->currentState(), QString("normal"));
        field.setCurrentState("carregando");
        field.setCurrentState("");
        QCOMPARE(field.lookState(), QString("normal"));
    }

    void typedTextKeepsToTheAllowedCharactersAndLength_data()
    {
        QTest::addColumn<QString>("restrict");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<int>("changes");
        QTest::newRow("digits and separators") << "0-9,." << 0 << "1a2,3.x"
                                               << "12,3." << 5;
        QTest::newRow("anything but digits") << "^0-9" << 0 << "a1b2"
                                             << "ab" << 2;
        QTest::newRow("capitals but Q") << "A-Z^Q" << 0 << "AQZq"
                                        << "AZ" << 2;
        QTest::newRow("an escaped dash") << "0-9\\-" << 0 << "1-2+"
                                         << "1-2" << 3;
        QTest::newRow("no rule") << "" << 0 << "ç é!"
                                 << "ç é!" << 4;
        QTest::newRow("length limit") << "" << 3 << "abcde"
                                      << "abc" << 3;
    }

    void typedTextKeepsToTheAllowedCharactersAndLength()
    {
        QFETCH(QString, restrict);
        QFETCH(int, maxChars);
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        QFETCH(int, changes);
        TextInput field;
        field.setRestrict(restrict);
        field.setMaxChars(maxChars);
        QSignalSpy changed(&field, &TextInput::change);
        testutil::typeText(field.textDisplay(), typed);
        QCOMPARE(field.text(), taken);
        QCOMPARE(changed.size(), changes);
    }

    void textSetInCodeIsTakenWholeAndIsNoUserChange()
    {
        TextInput field;
        field.setRestrict("0-9");
        field.setMaxChars(2);
        QSignalSpy changed(&field, &TextInput::change);
        QSignalSpy committed(&field, &TextInput::valueCommit);
        field.setText("1.234,5");
        QCOMPARE(field.text(), QString("1.234,5"));
        QCOMPARE(field.textDisplay()->text(), QString("1.234,5"));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(committed.size(), 1);

        // A paste into the middle keeps only what is allowed, and the caret goes after it.
        field.setText("12");
        field.setMaxChars(0);
        field.setCursorPosition(1);
        QApplication::clipboard()->setText("a34b");
        field.textDisplay()->paste();
        QCOMPARE(field.text(), QString("1342"));
        QCOMPARE(field.cursorPosition(), 3);
        QCOMPARE(changed.size(), 1);
    }

    void theSearchPrompt()
    {
        TextInput field;
        QLabel *part = searchPrompt(field);
        QVERIFY(part);
        QVERIFY(part->isHidden()); // out of sight until set
        field.setPromptPesquisa("Ana Lúcia");
        QCOMPARE(part->text(), QString("Ana Lúcia"));
        QVERIFY(!part->isHidden());
        field.setPromptPesquisa(""); // set while the part exists: shown, empty
        QVERIFY(!part->isHidden());
        QCOMPARE(part->text(), QString());

        // A look that arrives later shows a stored prompt only when it is not empty.
        field.setStyle("skinClass", "ButtonPadraoSkin");
        field.setStyle("skinClass", "TextInputSkin");
        QVERIFY(searchPrompt(field)->isHidden());
        TextInput other;
        other.setPromptPesquisa("Bruno");
        other.setStyle("skinClass", "ButtonPadraoSkin");
        other.setStyle("skinClass", "TextInputSkin");
        QVERIFY(!searchPrompt(other)->isHidden());
        QCOMPARE(searchPrompt(other)->text(), QString("Bruno"));
    }

    void filterModeForgetsTheAdvancedValueOnTyping()
    {
        TextInput field;
        field.mostrarFiltro();
        QVERIFY(field.filterMode());
        field.pblAtribuirItemFiltro(Value::record({{"valor", Value::list({1, 2})}, {"label", "dois"}}));
        QCOMPARE(field.oItemFiltro().size(), 2);
        QCOMPARE(field.text(), QString());
        QTest::keyClicks(field.textDisplay(), "a");
        QVERIFY(field.oItemFiltro().isNull());

        field.pblAtribuirItemFiltro(Value::record({{"valor", 7}}));
        QTest::keyClick(field.textDisplay(), Qt::Key_Backspace); // leaves the text empty: the value stays
        QCOMPARE(field.oItemFiltro().toInt(), 7);
        field.setErrorString("erro");
        field.pblLimpaCampos();
        QVERIFY(field.oItemFiltro().isNull());
        QCOMPARE(field.errorString(), QString());
    }

    void filterModeIsRefusedToAReadOnlyOrDisabledField()
    {
        TextInput readOnly;
        readOnly.setEditable(false);
        readOnly.mostrarFiltro();
        readOnly.setEditable(true);
        QVERIFY(!readOnly.filterMode());
        TextInput disabled;
        disabled.setEnabled(false);
        disabled.mostrarFiltro();
        QVERIFY(!disabled.filterMode());
    }

    void dependentFieldsAreListedOnce()
    {
        TextInput field;
        QVERIFY(field.camposDependente().isEmpty());
        QVERIFY(field.pblAdicionarCampoDependente("cidade"));
        QVERIFY(field.pblAdicionarCampoDependente("uf"));
        QVERIFY(!field.pblAdicionarCampoDependente("cidade"));
        QCOMPARE(field.camposDependente(), QStringList({"cidade", "uf"}));
    }

    void theBorderShowsTheFocus()
    {
        Shown shown;
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        shown.other->setFocus();
        QCOMPARE(shown.field->getStyle("borderColor").toUInt(), 0xAAAAAAu);
        shown.field->setFocusLater();
        QTRY_VERIFY(shown.field->hasFocus());
        QCOMPARE(shown.field->getStyle("borderColor").toUInt(), 0x51ABD5u);
        shown.other->setFocus();
        QCOMPARE(shown.field->getStyle("borderColor").toUInt(), 0xAAAAAAu);
    }

    void theInsideButtonReportsItsTaps()
    {
        TextInput field;
        field.resize(200, 30);
        auto *botao = field.skin()->part<QAbstractButton>("botao");
        QVERIFY(botao);
        QVERIFY(botao->isHidden());
        field.setMostrarBotao(true);
        field.setEnabledBotaoIfComponentEditable(true);
        QVERIFY(!botao->isHidden());
        QVERIFY(botao->isEnabled());
        QSignalSpy clicked(&field, &TextInput::clickBotao);
        botao->click();
        QCOMPARE(clicked.size(), 1);

        field.setEditable(false); // follows the field's editable flag
        QVERIFY(!botao->isEnabled());
        field.setEnabledBotaoIfComponentEditable(false);
        QVERIFY(botao->isEnabled());
        field.setEnabledBotao(false);
        QVERIFY(!botao->isEnabled());
        // The text makes room for the button.
        QVERIFY(field.textDisplay()->geometry().right() < botao->geometry().left());
    }

    void borderStyleNoneHidesTheBorder()
    {
        TextInput field;
        field.setStyle("borderStyle", "none");
        QCOMPARE(field.getStyle("borderVisible").toBool(), false);
        QVERIFY(field.skin()->part("border")->isHidden());
    }
};

QTEST_MAIN(TestTextInput)
#include "tst_textinput.moc"
