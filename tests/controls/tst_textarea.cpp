#include "controls/TextArea.h"
#include "platform/shell/Fonts.h"
#include "support/Typing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QtTest>

using controls::TextArea;

namespace {

// The area and a neighbour to take the focus from it, shown and active.
struct Tela
{
    QWidget window;
    TextArea *area = new TextArea(&window);
    QLineEdit *other = new QLineEdit(&window);
    Tela()
    {
        area->setGeometry(0, 0, 240, 100);
        other->setGeometry(0, 110, 240, 30);
    }
    bool show()
    {
        window.show();
        window.activateWindow();
        other->setFocus();
        return QTest::qWaitForWindowActive(&window);
    }
};

// The overlay's pieces from left to right: "icon" and "prompt".
QStringList rowOrder(const TextArea &area)
{
    QList<QWidget *> pieces;
    if (area.iconImage())
        pieces << area.iconImage();
    if (area.promptLabel())
        pieces << area.promptLabel();
    std::sort(pieces.begin(), pieces.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    QStringList names;
    for (QWidget *piece : pieces)
        names << (piece == area.iconImage() ? "icon" : "prompt");
    return names;
}

} // namespace

class TestTextArea : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::Fonts::load()); }

    void thePromptShowsOverAnEmptyAreaWithoutTheFocus()
    {
        Tela tela;
        tela.area->setTextPrompt("Digite sua mensagem");
        QVERIFY(tela.show());
        QLabel *prompt = tela.area->promptLabel();
        QVERIFY(prompt && prompt->isVisible());
        QCOMPARE(prompt->text(), QString("Digite sua mensagem"));
        tela.area->setFocus();
        QVERIFY(!prompt->isVisible());
        testutil::typeText(tela.area, "Olá");
        tela.other->setFocus();
        QVERIFY(!prompt->isVisible()); // the area holds text
        tela.area->setText("");
        QVERIFY(prompt->isVisible());
    }

    void theIconSides_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<bool>("promptLater");
        QTest::newRow("left") << true << false << QStringList{"icon", "prompt"} << QMargins(21, 5, 5, 5) << false;
        QTest::newRow("right") << false << true << QStringList{"prompt", "icon"} << QMargins(5, 5, 21, 5) << false;
        QTest::newRow("both") << true << true << QStringList{"prompt", "icon"} << QMargins(21, 5, 21, 5) << false;
        QTest::newRow("neither") << false << false << QStringList{"prompt"} << QMargins(5, 5, 5, 5) << false;
        // The icon made first, the prompt label after it.
        QTest::newRow("left, prompt later")
            << true << false << QStringList{"icon", "prompt"} << QMargins(21, 5, 5, 5) << true;
        QTest::newRow("right, prompt later")
            << false << true << QStringList{"prompt", "icon"} << QMargins(5, 5, 21, 5) << true;
        QTest::newRow("both, prompt later")
            << true << true << QStringList{"prompt", "icon"} << QMargins(21, 5, 21, 5) << true;
    }

    void theIconSides()
    {
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(QStringList, order);
        QFETCH(QMargins, margins);
        QFETCH(bool, promptLater);
        Tela tela;
        tela.area->setIconLeft(left);
        tela.area->setIconRight(right);
        if (!promptLater)
            tela.area->setTextPrompt("Nota");
        QVERIFY(tela.show());
        if (promptLater)
            tela.area->setTextPrompt("Nota");
        tela.area->promptLabel()->parentWidget()->layout()->activate();
        QCOMPARE(rowOrder(*tela.area), order);
        QCOMPARE(tela.area->innerMargins(), margins);
        if (left || right) {
            QCOMPARE(tela.area->iconImage()->size(), QSize(16, 16));
            QVERIFY(!tela.area->iconImage()->pixmap().isNull()); // the default icon
        }
    }

    void anIconSideSetLateWaitsForTheNextRedraw()
    {
        Tela tela;
        QVERIFY(tela.show());
        tela.area->setIconLeft(true);
        QVERIFY(!tela.area->iconImage());
        QPixmap red(16, 16);
        red.fill(Qt::red);
        tela.area->setIcon(QIcon(red));
        QVERIFY(tela.area->iconImage());
        QCOMPARE(tela.area->iconImage()->pixmap().toImage().pixelColor(8, 8), QColor(Qt::red));
        QVERIFY(!tela.area->promptLabel()); // no prompt was asked for
    }

    void readOnlyWearsItsStyleName()
    {
        TextArea area;
        QCOMPARE(area.styleName(), QString());
        area.setEditable(false);
        QVERIFY(area.isReadOnly());
        QCOMPARE(area.styleName(), QString("TextAreaNotEditable"));
        area.setEditable(true);
        QCOMPARE(area.styleName(), QString());
    }

    void userEditsAloneAreChanges()
    {
        TextArea area;
        QSignalSpy changed(&area, &TextArea::change);
        QSignalSpy committed(&area, &TextArea::valueCommit);
        area.setText("<b>negrito</b>");
        QCOMPARE(area.text(), QString("<b>negrito</b>")); // shown as typed, never as mark-up
        QCOMPARE(changed.size(), 0);
        QCOMPARE(committed.size(), 1);
        testutil::typeText(&area, "x");
        QCOMPARE(changed.size(), 1);
    }
};

QTEST_MAIN(TestTextArea)
#include "tst_textarea.moc"
