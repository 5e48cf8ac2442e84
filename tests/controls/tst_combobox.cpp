#include "controls/ComboBox.h"
#include "controls/TextInput.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordList.h"
#include "skins/ComboBoxSkin.h"
#include "skins/SkinnableButton.h"
#include "support/Typing.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QtTest>

using controls::ComboBox;
using platform::Value;

namespace {

Value entries(const QStringList &labels)
{
    Value list = Value::list();
    for (int i = 0; i < labels.size(); ++i)
        list.append(Value::record({{"label", labels.at(i)}, {"data", i}}));
    return list;
}

QStringList labels(const Value &list)
{
    QStringList result;
    for (const Value &entry : list.items())
        result << entry.get("label").toText();
    return result;
}

// A combo in a window with room below it for its list, and a field to take the focus away.
struct Tela
{
    QWidget window;
    ComboBox *combo = new ComboBox(&window);
    QLineEdit *other = new QLineEdit(&window);
    Tela()
    {
        window.resize(300, 400);
        combo->setGeometry(10, 10, 200, 30);
        other->setGeometry(10, 360, 200, 30);
    }
    bool show()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        combo->setFocus();
        return combo->textInput()->textDisplay()->hasFocus();
    }
    QLineEdit *display() const { return combo->textInput()->textDisplay(); }
    void type(const QString &text) { testutil::typeText(display(), text); }
    void key(Qt::Key key) { QTest::keyClick(display(), key); }
    platform::RecordList *list() const
    {
        auto *look = qobject_cast<skins::ComboBoxSkin *>(combo->skin());
        return look ? look->dataGroup() : nullptr;
    }
    QStringList rows() const { return list() ? labels(list()->list()) : QStringList(); }
};

} // namespace

class TestComboBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::Fonts::load()); }

    void typingNarrowsOpensAndCloses()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.combo->setDataProviderArray(entries({"Alfa", "alvo", "Beta"}));
        QSignalSpy changed(tela.combo, &ComboBox::change);
        tela.type("al");
        QVERIFY(tela.combo->isOpen());
        QCOMPARE(tela.rows(), QStringList({"Alfa", "alvo"}));
        QCOMPARE(labels(tela.combo->dataProviderArray()), QStringList({"Alfa", "alvo"}));

        tela.type("x");
        QVERIFY(!tela.combo->isOpen());
        QCOMPARE(tela.combo->selectedIndex(), -1);
        QCOMPARE(tela.combo->text(), QString("alx"));
        QCOMPARE(changed.size(), 0); // closed without choosing

        tela.display()->selectAll();
        tela.key(Qt::Key_Backspace);
        QCOMPARE(labels(tela.combo->dataProviderArray()), QStringList({"Alfa", "alvo", "Beta"}));
        QVERIFY(!tela.combo->isOpen()); // an empty text opens nothing
    }

    void aTypedSelectionIsClearedWhenTheFilterHidesIt()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.combo->setDataProviderArray(entries({"Alfa", "alvo", "Beta"}));
        tela.combo->setIndex(2);
        QCOMPARE(tela.combo->text(), QString("Beta"));
        tela.display()->selectAll();
        tela.type("a");
        QCOMPARE(tela.combo->selectedIndex(), -1);
        QVERIFY(tela.combo->selectedItem().isNull());
    }

    void choosingFromTheOpenList()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.combo->setDataProviderArray(entries({"Alfa", "alvo", "Beta"}));
        QSignalSpy changed(tela.combo, &ComboBox::change);
        tela.type("a");
        QCOMPARE(tela.rows(), QStringList({"Alfa", "alvo"}));
        tela.key(Qt::Key_Down);
        tela.key(Qt::Key_Down);
        QCOMPARE(tela.combo->highlightedIndex(), 1);
        tela.key(Qt::Key_Return);
        QVERIFY(!tela.combo->isOpen());
        QCOMPARE(tela.combo->selectedLabel(), QString("alvo"));
        QCOMPARE(tela.combo->text(), QString("alvo"));
        QCOMPARE(changed.size(), 1);

        // A tap on a row of the open list.
        tela.combo->openButton()->click();
        QVERIFY(tela.combo->isOpen());
        QCOMPARE(tela.combo->highlightedIndex(), 1); // the selection is highlighted
        platform::RecordList *list = tela.list();
        QVERIFY(list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        QVERIFY(!tela.combo->isOpen());
        QCOMPARE(tela.combo->selectedLabel(), QString("Alfa"));
        QCOMPARE(changed.size(), 2);

        // Escape closes without choosing; a press elsewhere closes too.
        tela.combo->openButton()->click();
        tela.key(Qt::Key_Down);
        tela.key(Qt::Key_Escape);
        QVERIFY(!tela.combo->isOpen());
        QCOMPARE(tela.combo->selectedLabel(), QString("Alfa"));
        tela.combo->openButton()->click();
        QVERIFY(tela.combo->isOpen());
        QTest::mouseClick(tela.window.windowHandle(), Qt::LeftButton, {}, QPoint(280, 380));
        QVERIFY(!tela.combo->isOpen());
        QCOMPARE(changed.size(), 2);
    }

    void arrowKeysOnAClosedComboChangeTheSelection()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.combo->setUseCursor(false);
        tela.combo->setDataProviderArray(entries({"Alfa", "Beta", "Gama"}));
        QCOMPARE(tela.combo->selectedIndex(), 0);
        QSignalSpy changed(tela.combo, &ComboBox::change);
        tela.key(Qt::Key_Down);
        tela.key(Qt::Key_Down);
        tela.key(Qt::Key_Down);
        QCOMPARE(tela.combo->selectedIndex(), 2);
        QCOMPARE(changed.size(), 2);
    }

    void typeAheadWithoutACursor()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.combo->setUseCursor(false);
        tela.combo->setDataProviderArray(entries({"Alfa", "Beta", "Bravo"}));
        tela.combo->setIndex(1);
        QSignalSpy changed(tela.combo, &ComboBox::change);
        tela.type("b");
        QCOMPARE(tela.combo->selectedLabel(), QString("Bravo"));
        QCOMPARE(changed.size(), 1);
        tela.type("B");
        QCOMPARE(tela.combo->selectedLabel(), QString("Beta")); // from the start of the list again
        QCOMPARE(changed.size(), 2);
        tela.type(" ");
        tela.type("z");
        QCOMPARE(tela.combo->selectedLabel(), QString("Beta"));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(tela.combo->text(), QString("Beta")); // the field itself takes no typing

        // With the list open the key highlights a row and selects nothing yet.
        tela.combo->openDropDown();
        tela.type("a");
        QCOMPARE(tela.combo->highlightedIndex(), 0);
        QCOMPARE(tela.combo->selectedLabel(), QString("Beta"));
    }

    void aTapOnTheFieldOpensAComboWithoutCursor()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.combo->setUseCursor(false);
        tela.combo->setDataProviderArray(entries({"Alfa", "Beta"}));
        QCOMPARE(tela.combo->textInput()->lookState(), QString("editableFromButton"));
        QVERIFY(!tela.combo->textInput()->editable());
        // A tap as the screen delivers it: to whatever lies at that point.
        const QPoint onField = tela.display()->mapTo(&tela.window, QPoint(20, 10));
        QTest::mouseClick(tela.window.windowHandle(), Qt::LeftButton, {}, onField);
        QVERIFY(tela.combo->isOpen());
        QTest::mouseClick(tela.window.windowHandle(), Qt::LeftButton, {}, onField);
        QVERIFY(!tela.combo->isOpen());
    }

    void selectingByData_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("the empty text is data 0") << Value("") << 0 << "Nenhum";
        QTest::newRow("a number's text") << Value("1") << 1 << "Um";
        QTest::newRow("a number") << Value(2) << 2 << "Dois";
        QTest::newRow("none") << Value(9) << -1 << "";
    }

    void selectingByData()
    {
        QFETCH(Value, value);
        QFETCH(int, index);
        QFETCH(QString, text);
        ComboBox combo;
        combo.setDataProviderArray(entries({"Nenhum", "Um", "Dois"}));
        combo.setErrorString("erro");
        QSignalSpy changed(&combo, &ComboBox::change);
        QCOMPARE(combo.setIndexData(value), index);
        QCOMPARE(combo.selectedIndex(), index);
        QCOMPARE(combo.text(), text);
        QCOMPARE(combo.errorString(), QString());
        QCOMPARE(changed.size(), 0);
        combo.setIndexData(value, "data", true);
        QCOMPARE(changed.size(), 1);
    }

    void clearingSelectsTheEmptyEntry()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.combo->setDataProviderArray(Value::list(
            {Value::record({{"label", "Todos"}, {"data", 0}}), Value::record({{"label", "Um"}, {"data", 1}})}));
        tela.type("U");
        tela.key(Qt::Key_Down);
        tela.key(Qt::Key_Return);
        QCOMPARE(tela.combo->selectedLabel(), QString("Um"));
        tela.type("m");
        tela.combo->limpaCampos();
        QCOMPARE(tela.combo->text(), QString());
        QCOMPARE(labels(tela.combo->dataProviderArray()), QStringList({"Todos", "Um"}));
        tela.combo->pblLimpaCampos();
        QCOMPARE(tela.combo->selectedLabel(), QString("Todos"));
    }

    void aValueTheFilterHidesAnswersMinusOne()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.combo->setDataProviderArray(entries({"Alfa", "alvo", "Beta"}));
        tela.type("al");
        QCOMPARE(tela.combo->setIndexData(2), -1);
        QCOMPARE(tela.combo->text(), QString());
        QCOMPARE(tela.combo->setIndex(-1), -1);
        QCOMPARE(tela.combo->setIndex(3), -1);
    }

    void newEntriesSelectTheFirstOnlyWithoutCursorTextOrPrompt_data()
    {
        QTest::addColumn<bool>("useCursor");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selected");
        QTest::newRow("no cursor") << false << ""
                                   << "" << 0;
        QTest::newRow("no cursor, a prompt") << false << "Escolha"
                                             << "" << -1;
        QTest::newRow("no cursor, a text") << false << ""
                                           << "digitado" << -1;
        QTest::newRow("cursor") << true << ""
                                << "" << -1;
    }

    void newEntriesSelectTheFirstOnlyWithoutCursorTextOrPrompt()
    {
        QFETCH(bool, useCursor);
        QFETCH(QString, prompt);
        QFETCH(QString, text);
        QFETCH(int, selected);
        ComboBox combo;
        combo.setUseCursor(useCursor);
        combo.setPrompt(prompt);
        combo.setText(text);
        QSignalSpy changed(&combo, &ComboBox::change);
        combo.setDataProviderArray(entries({"Alfa", "Beta"}));
        QCOMPARE(combo.selectedIndex(), selected);
        QCOMPARE(changed.size(), 0);
        QVERIFY(combo.dataProviderArrayCollection().isList());
    }

    void leavingWithUnmatchedText_data()
    {
        QTest::addColumn<bool>("autoClear");
        QTest::addColumn<QString>("after");
        QTest::newRow("cleared") << true << "";
        QTest::newRow("kept") << false << "Alf";
    }

    void leavingWithUnmatchedText()
    {
        QFETCH(bool, autoClear);
        QFETCH(QString, after);
        Tela tela;
        tela.combo->setAutoClearText(autoClear);
        QVERIFY(tela.show());
        tela.combo->setDataProviderArray(entries({"Alfa", "Beta"}));
        tela.type("Alf");
        QVERIFY(tela.combo->isOpen());
        QCOMPARE(tela.combo->getStyle("borderColor").toUInt(), 0x51ABD5u);
        tela.other->setFocus();
        QCOMPARE(tela.combo->getStyle("borderColor").toUInt(), 0xAAAAAAu);
        QVERIFY(!tela.combo->isOpen());
        QCOMPARE(tela.combo->text(), after);
        if (autoClear)
            QCOMPARE(labels(tela.combo->dataProviderArray()), QStringList({"Alfa", "Beta"}));
    }

    // A combo taken down while its field holds the focus (its view popped) hears nothing of the focus leaving.
    void destroyedWhileFocused()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.combo->setDataProviderArray(entries({"Alfa", "Beta"}));
        tela.type("Al");
        QVERIFY(tela.combo->isOpen());
        delete tela.combo;
        QVERIFY(!tela.window.focusWidget() || tela.window.focusWidget() == tela.other
                || tela.window.focusWidget() == &tela.window);
    }

    void aComboThatIsNotEditable()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.combo->setDataProviderArray(entries({"Alfa", "Beta"}));
        tela.combo->setIndex(0);
        tela.combo->setEditable(false);
        QCOMPARE(tela.combo->lookState(), QString("noteditable"));
        QCOMPARE(tela.combo->skin()->currentState(), QString("noteditable"));
        QVERIFY(!tela.combo->openButton()->isEnabled());
        QVERIFY(!tela.combo->textInput()->editable());
        tela.type("B");
        tela.key(Qt::Key_Down);
        QCOMPARE(tela.combo->selectedLabel(), QString("Alfa"));
        QCOMPARE(tela.combo->text(), QString("Alfa"));
        tela.combo->openDropDown();
        QVERIFY(!tela.combo->isOpen());
        tela.combo->setEnabled(false); // still "noteditable", not "disabled"
        QCOMPARE(tela.combo->skin()->currentState(), QString("noteditable"));

        // The keys go nowhere, but Tab still moves the focus on.
        tela.combo->setEnabled(true);
        tela.combo->setFocus();
        QVERIFY(tela.display()->hasFocus());
        tela.key(Qt::Key_Tab);
        QVERIFY(tela.other->hasFocus());
    }

    void theLoadingStateIsReportedAndShownAsTheBase()
    {
        ComboBox combo;
        combo.setCurrentState("carregando");
        QCOMPARE(combo.lookState(), QString("carregando"));
        QCOMPARE(combo.skin()->currentState(), QString("normal"));
        combo.setEnabled(false);
        QCOMPARE(combo.skin()->currentState(), QString("disabled"));
    }

    void theSelectedEntrysColourFillsTheField()
    {
        ComboBox combo;
        combo.setUseColorSelectedItem(true);
        combo.setDataProviderArray(Value::list({Value::record({{"label", "Vermelho"}, {"color", "#FF0000"}}),
                                                Value::record({{"label", "Verde"}, {"color", 0x00FF00}}),
                                                Value::record({{"label", "Sem cor"}})}));
        combo.setIndex(0);
        QCOMPARE(combo.textInput()->getStyle("fillColor").value<QColor>(), QColor(0xFF0000));
        QCOMPARE(combo.textInput()->getStyle("fillColorNotEditable").value<QColor>(), QColor(0xFF0000));
        combo.setIndex(1);
        QCOMPARE(combo.textInput()->getStyle("fillColorDisabled").value<QColor>(), QColor(0x00FF00));
        combo.setIndex(2);
        QVERIFY(!combo.textInput()->hasStyle("fillColor"));
    }

    void theFilterMembers()
    {
        ComboBox noCursor;
        noCursor.setUseCursor(false);
        noCursor.mostrarFiltro();
        QVERIFY(!noCursor.filterMode());
        ComboBox combo;
        combo.mostrarFiltro();
        QVERIFY(combo.filterMode());
        combo.setText("x");
        combo.pblAtribuirItemFiltro(Value::record({{"valor", "O;1;2"}}));
        QCOMPARE(combo.oItemFiltro().toText(), QString("O;1;2"));
        QCOMPARE(combo.text(), QString());
        combo.setValorComboBD(true);
        QVERIFY(combo.valorComboBD());
        QVERIFY(combo.pblAdicionarCampoDependente("cidade"));
        QVERIFY(!combo.pblAdicionarCampoDependente("cidade"));
    }

    // In a search, what the user types replaces a structured value restored into the field; clearing drops it too.
    void aTypedTextReplacesARestoredStructuredValue()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.combo->mostrarFiltro();
        const Value item = Value::record({{"operacao", "contem"}, {"itens", Value::list({"a"})}});
        tela.combo->pblAtribuirItemFiltro(Value::record({{"valor", item}}));
        tela.type("R");
        QVERIFY(tela.combo->oItemFiltro().isNull());
        tela.type("io");
        QCOMPARE(tela.combo->text(), QString("Rio"));

        tela.combo->pblAtribuirItemFiltro(Value::record({{"valor", item}}));
        tela.combo->limpaCampos();
        QVERIFY(tela.combo->oItemFiltro().isNull());
    }

    void aTextSetBeforeTheLookArrivesIsShownByIt()
    {
        ComboBox combo;
        combo.setText("pendente");
        combo.setStyle("skinClass", "ButtonPadraoSkin");
        QVERIFY(combo.text().isNull()); // no field to show it
        combo.setStyle("skinClass", "ComboBoxSkin");
        QCOMPARE(combo.text(), QString("pendente"));
    }

    void theOpenListShowsAtMostRowCountRows()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.combo->setRowCount(3);
        tela.combo->setDataProviderArray(entries({"a1", "a2", "a3", "a4", "a5"}));
        auto *look = qobject_cast<skins::ComboBoxSkin *>(tela.combo->skin());
        for (int opening = 0; opening < 2; ++opening) {
            tela.combo->openDropDown();
            QVERIFY(look->dropDown());
            QCOMPARE(look->requestedMaxRowCount(), 3);
            QCOMPARE(look->dropDown()->height(), 3 * look->itemRenderer()->rowHeight() + 2);
            QCOMPARE(look->dropDown()->geometry().top(), tela.combo->geometry().bottom() + 1);
            QPointer<QWidget> dropDown = look->dropDown();
            tela.combo->closeDropDown(false);
            QVERIFY(!look->dropDown());
            QTRY_VERIFY(!dropDown); // built anew at each opening
        }
        tela.type("a1");
        QCOMPARE(look->dropDown()->height(), look->itemRenderer()->rowHeight() + 2);
    }

    void theOpenListFollowsTheComboAndGoesWithIt()
    {
        Tela tela;
        auto *group = new QWidget(&tela.window);
        group->setGeometry(0, 50, 300, 60);
        tela.combo->setParent(group);
        tela.combo->setGeometry(10, 10, 200, 30);
        QVERIFY(tela.show());
        tela.combo->setDataProviderArray(entries({"Alfa", "Beta"}));
        tela.combo->openDropDown();
        auto *look = qobject_cast<skins::ComboBoxSkin *>(tela.combo->skin());
        QCOMPARE(look->dropDown()->geometry().topLeft(), QPoint(10, 90));
        group->move(0, 120); // a form scrolling under the combo
        QCOMPARE(look->dropDown()->geometry().topLeft(), QPoint(10, 160));
        group->hide();
        QVERIFY(!tela.combo->isOpen());
        QVERIFY(!look->dropDown());
    }

    void anotherLabelFieldKeepsTheSelection()
    {
        ComboBox combo;
        combo.setDataProviderArray(Value::list({Value::record({{"label", "Alfa"}, {"nome", "Ana"}}),
                                                Value::record({{"label", "Beta"}, {"nome", "Bia"}})}));
        combo.setIndex(1);
        combo.setLabelField("nome");
        QCOMPARE(combo.selectedIndex(), 1);
        QCOMPARE(combo.text(), QString("Bia"));
        QCOMPARE(combo.selectedLabel(), QString("Bia"));
    }

    void theRowsOfANarrowingShowAtOnce()
    {
        Tela tela;
        QVERIFY(tela.show());
        QStringList many;
        for (int i = 0; i < 14; ++i)
            many << QString("Entrada %1").arg(i);
        tela.combo->setDataProviderArray(entries(many));
        tela.combo->setRowCount(3);
        tela.type("Entrada 1");
        QCOMPARE(tela.rows(), QStringList({"Entrada 1", "Entrada 10", "Entrada 11", "Entrada 12", "Entrada 13"}));
        // Painted at once, without waiting for the list's own delayed layout.
        platform::RecordList *list = tela.list();
        const QImage image = list->viewport()->grab().toImage();
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                dark += qGray(image.pixel(x, y)) < 128;
        QVERIFY(dark > 20);
    }
};

QTEST_MAIN(TestComboBox)
#include "tst_combobox.moc"
