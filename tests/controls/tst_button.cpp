#include "controls/Button.h"
#include "platform/device/Device.h"
#include "skins/Skin.h"
#include "skins/SkinRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest/QtTest>

using controls::Button;

namespace {

qint64 g_nowMs = 0;

// A look with an icon part and a state for the red selection, as a look that answers the suffixes would have.
class IconSkin : public skins::Skin
{
    Q_OBJECT

public:
    IconSkin() { declareStates({"up", "over", "down", "disabled", "upAndSelectedRed"}); }

protected:
    void createContent() override
    {
        auto *icon = new QLabel;
        icon->setObjectName("iconDisplay");
        icon->resize(16, 16);
        addContent(icon);
    }
};

QPixmap filled(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

QColor iconColour(const Button &button)
{
    const auto *part = button.skin()->part<QLabel>("iconDisplay");
    return part->pixmap().toImage().pixelColor(8, 8);
}

void tapAt(Button &button, qint64 ms)
{
    g_nowMs = ms;
    QTest::mouseClick(&button, Qt::LeftButton);
}

} // namespace

class TestButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        skins::SkinRegistry::instance().add<IconSkin>("IconSkin");
        platform::Device::setClock([] { return g_nowMs; });
    }
    void cleanupTestCase() { platform::Device::setClock({}); }

    void aTapTooSoonAfterTheLastIsSwallowed_data()
    {
        QTest::addColumn<qint64>("firstMs");
        QTest::addColumn<qint64>("secondMs");
        QTest::addColumn<int>("clicks");
        QTest::newRow("10.0 s then 11.9 s") << qint64(10000) << qint64(11900) << 1;
        QTest::newRow("10.9 s then 12.0 s") << qint64(10900) << qint64(12000) << 2;
        QTest::newRow("10.0 s then 12.0 s") << qint64(10000) << qint64(12000) << 2;
        QTest::newRow("the first tap at 0.5 s passes") << qint64(500) << qint64(1500) << 1;
        QTest::newRow("the clock set back") << qint64(20000) << qint64(15000) << 2;
    }

    void aTapTooSoonAfterTheLastIsSwallowed()
    {
        QFETCH(qint64, firstMs);
        QFETCH(qint64, secondMs);
        QFETCH(int, clicks);
        Button button("OK");
        button.resize(100, 40);
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        tapAt(button, firstMs);
        QCOMPARE(clicked.size(), 1);
        tapAt(button, secondMs);
        QCOMPARE(clicked.size(), clicks);
        QVERIFY(!button.isDown());
    }

    void tapsInCodeAndFromTheKeyboardPassTheSameGuard()
    {
        Button button("OK");
        button.resize(100, 40);
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        g_nowMs = 20000;
        button.click();
        g_nowMs = 21000;
        button.click();
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(clicked.size(), 1);
        g_nowMs = 22000;
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(clicked.size(), 2);

        button.setMinIntervalClick(0);
        button.click();
        QCOMPARE(clicked.size(), 3);
    }

    void aToggleFlipsSelectedOnAcceptedTapsOnly()
    {
        Button button("Filtro");
        button.resize(100, 40);
        button.setToggle(true);
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QSignalSpy changed(&button, &Button::selectedChanged);
        bool selectedWhenClicked = false;
        connect(&button, &QAbstractButton::clicked, this, [&] { selectedWhenClicked = button.selected(); });

        tapAt(button, 10000);
        QVERIFY(button.selected());
        QVERIFY(selectedWhenClicked); // flipped before the listeners hear of the tap
        tapAt(button, 11900); // swallowed: nothing changes
        QVERIFY(button.selected());
        QCOMPARE(clicked.size(), 1);
        tapAt(button, 12000);
        QVERIFY(!button.selected());
        QCOMPARE(changed.size(), 2);
    }

    void lookStateSuffixes_data()
    {
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("selectedRed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("state");
        QTest::newRow("plain") << false << false << false << true << "up";
        QTest::newRow("red but not selected") << false << false << true << true << "up";
        QTest::newRow("selected alone") << false << true << false << true << "up";
        QTest::newRow("selected toggle") << true << true << false << true << "upAndSelectedToggle";
        QTest::newRow("selected red") << false << true << true << true << "upAndSelectedRed";
        QTest::newRow("red wins over toggle") << true << true << true << true << "upAndSelectedRed";
        QTest::newRow("disabled and red") << false << true << true << false << "disabledAndSelectedRed";
        QTest::newRow("toggle not selected") << true << false << false << false << "disabled";
    }

    void lookStateSuffixes()
    {
        QFETCH(bool, toggle);
        QFETCH(bool, selected);
        QFETCH(bool, selectedRed);
        QFETCH(bool, enabled);
        QFETCH(QString, state);
        Button button;
        button.setToggle(toggle);
        button.setSelected(selected);
        button.setSelectedRed(selectedRed);
        button.setEnabled(enabled);
        QCOMPARE(button.lookState(), state);
        // The default look knows no suffixed state and shows the plain one.
        QCOMPARE(button.skin()->currentState(), enabled ? QString("up") : QString("disabled"));
    }

    void aLookThatKnowsASuffixedStateGetsIt()
    {
        Button button;
        button.setStyle("skinClass", "IconSkin");
        button.setSelected(true);
        button.setSelectedRed(true);
        QCOMPARE(button.skin()->currentState(), QString("upAndSelectedRed"));
        button.setSelectedRed(false);
        QCOMPARE(button.skin()->currentState(), QString("up"));
    }

    void theDefaultLookAndTheSkinClassStyle()
    {
        Button button("Sim");
        QCOMPARE(button.skinClass(), QString("ButtonPadraoSkin"));
        QCOMPARE(button.skin()->currentState(), QString("up")); // the button reports its state at once
        button.setStyle("skinClass", "TDrsButton");
        QCOMPARE(button.skinClass(), QString("TDrsButton"));
        QCOMPARE(button.skin()->findChild<QLabel *>()->text(), QString("Sim"));
        button.setLabel("Yes");
        QCOMPARE(button.skin()->findChild<QLabel *>()->text(), QString("Yes"));
        // A caption is shown as written, never as mark-up.
        QCOMPARE(button.skin()->findChild<QLabel *>()->textFormat(), Qt::PlainText);
        button.setEnabled(false);
        QCOMPARE(button.skin()->currentState(), QString("disabled"));
        QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
        button.setEnabled(true);
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    }

    void theIconPartShowsTheIconStyles()
    {
        Button button;
        button.setStyle("skinClass", "IconSkin");
        auto *part = button.skin()->part<QLabel>("iconDisplay");
        QVERIFY(part->pixmap().isNull()); // no style: the look's own picture stays

        button.setStyle("icon", filled(Qt::red));
        QCOMPARE(iconColour(button), QColor(Qt::red));
        button.setEnabled(false); // no disabled icon: the icon stays
        QCOMPARE(iconColour(button), QColor(Qt::red));
        button.setStyle("disabledIcon", filled(Qt::blue));
        QCOMPARE(iconColour(button), QColor(Qt::blue));
        button.setEnabled(true);
        QCOMPARE(iconColour(button), QColor(Qt::red));

        // A look without an icon part shows nothing of it, and nothing fails.
        button.setStyle("skinClass", "TDrsButton");
        QVERIFY(!button.skin()->part("iconDisplay"));
    }

    void widthSharesSplitTheRow_data()
    {
        QTest::addColumn<QList<double>>("shares");
        QTest::newRow("OK alone") << QList<double>{2};
        QTest::newRow("Sim and Não") << QList<double>{1, 1};
        QTest::newRow("OK and Sim") << QList<double>{2, 1};
    }

    void widthSharesSplitTheRow()
    {
        QFETCH(QList<double>, shares);
        QWidget row;
        auto *layout = new QHBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(1);
        QList<Button *> buttons;
        for (double share : shares) {
            auto *button = new Button(share > 1 ? "a much longer caption" : "x");
            button->setPercentWidth(share);
            button->setHeight(40);
            layout->addWidget(button);
            buttons.append(button);
        }
        row.resize(308, 40);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        const int room = 308 - int(shares.size() - 1);
        double total = 0;
        for (double share : shares)
            total += share;
        for (int i = 0; i < buttons.size(); ++i) {
            QVERIFY(qAbs(buttons[i]->width() - room * shares[i] / total) <= 1);
            QCOMPARE(buttons[i]->height(), 40);
        }
    }
};

QTEST_MAIN(TestButton)
#include "tst_button.moc"
