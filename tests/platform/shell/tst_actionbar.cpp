#include "platform/shell/ActionBar.h"

#include <QSignalSpy>
#include <QtTest/QtTest>

using platform::ActionBar;

// The bar as the host of its look: the state name it reports, its title content slot and its styles. The looks the
// look package installed are taken away, so these are the platform layer's own, plain bars.
class TestActionBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ActionBar::setChromeLooks({}); }

    void theStateNamesTheSlotsThatHoldContent_data()
    {
        QTest::addColumn<bool>("navigation");
        QTest::addColumn<bool>("titleContent");
        QTest::addColumn<bool>("action");
        QTest::addColumn<QString>("state");
        QTest::newRow("nothing") << false << false << false << "title";
        QTest::newRow("navigation") << true << false << false << "titleWithNavigation";
        QTest::newRow("action") << false << false << true << "titleWithAction";
        QTest::newRow("both slots") << true << false << true << "titleWithActionAndNavigation";
        QTest::newRow("title content") << false << true << false << "titleContent";
        QTest::newRow("title content and navigation") << true << true << false << "titleContentWithNavigation";
        QTest::newRow("title content and action") << false << true << true << "titleContentWithAction";
        QTest::newRow("everything") << true << true << true << "titleContentWithActionAndNavigation";
    }

    void theStateNamesTheSlotsThatHoldContent()
    {
        QFETCH(bool, navigation);
        QFETCH(bool, titleContent);
        QFETCH(bool, action);
        QFETCH(QString, state);
        QWidget owner;
        ActionBar bar;
        QSignalSpy changed(&bar, &ActionBar::currentStateChanged);
        if (navigation)
            bar.setNavigationContent(new QWidget(&owner));
        if (titleContent)
            bar.setTitleContent(new QWidget(&owner));
        if (action)
            bar.setActionContent(new QWidget(&owner));
        QCOMPARE(bar.currentState(), state);
        QCOMPARE(bar.property("currentState").toString(), state);
        QCOMPARE(int(changed.size()), int(navigation) + int(titleContent) + int(action));
        if (!changed.isEmpty())
            QCOMPARE(changed.last().first().toString(), state);
    }

    void titleContentTakesTheTitlesPlaceAndGoesHome()
    {
        QWidget owner;
        auto *search = new QWidget(&owner);
        ActionBar bar;
        bar.setTitle("Recados");
        bar.resize(360, 60);
        bar.show();
        QSignalSpy content(&bar, &ActionBar::contentChanged);
        bar.setTitleContent(search);
        QCOMPARE(search->parentWidget(), bar.titleGroup());
        QVERIFY(bar.titleGroup()->isVisible());
        QCOMPARE(content.size(), 1);
        bar.setTitleContent(nullptr);
        QCOMPARE(search->parentWidget(), &owner);
        QVERIFY(search->isHidden());
        QVERIFY(!bar.titleGroup()->isVisible());
        QCOMPARE(bar.currentState(), QString("title"));
    }

    void stylesAreKeptAndSignalled()
    {
        ActionBar bar;
        QSignalSpy changed(&bar, &ActionBar::styleChanged);
        bar.setStyle("titleAlign", "left");
        QCOMPARE(bar.getStyle("titleAlign").toString(), QString("left"));
        bar.setStyle("titleAlign", QVariant());
        QVERIFY(!bar.getStyle("titleAlign").isValid());
        bar.setTitleLayoutInsets(4, 6);
        QCOMPARE(bar.titleLayoutInsets(), QMargins(4, 0, 6, 0));
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.at(0).first().toString(), QString("titleAlign"));
        QCOMPARE(changed.at(2).first().toString(), QString()); // the insets concern every style
        QVERIFY(!bar.look());
    }
};

QTEST_MAIN(TestActionBar)
#include "tst_actionbar.moc"
