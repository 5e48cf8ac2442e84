#include "platform/shell/ViewStates.h"

#include <QSignalSpy>
#include <QWidget>
#include <QtTest/QtTest>

using platform::ViewStates;

class TestViewStates : public QObject
{
    Q_OBJECT

private slots:
    void theFirstDeclaredStateStandsUntilAnotherIsSet()
    {
        ViewStates states;
        QCOMPARE(states.currentState(), QString());
        states.addState("portraitPhone", {"portrait", "phone"});
        states.addState("landscapePhone", {"landscape", "phone"});
        states.addState("portraitTablet", {"portrait", "tablet"});
        QCOMPARE(states.names(), QStringList({"portraitPhone", "landscapePhone", "portraitTablet"}));
        QCOMPARE(states.currentState(), QString("portraitPhone"));

        QSignalSpy changed(&states, &ViewStates::currentStateChanged);
        QVERIFY(states.setCurrentState("portraitTablet"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(1).toString(), QString("portraitPhone"));
        QVERIFY(states.setCurrentState("portraitTablet")); // the same state again: no change to announce
        QCOMPARE(changed.size(), 1);
    }

    void anUndeclaredStateIsIgnored()
    {
        ViewStates states;
        states.addStates({"normal", "disabled"});
        QSignalSpy changed(&states, &ViewStates::currentStateChanged);
        QVERIFY(!states.setCurrentState("carregando"));
        QVERIFY(!states.setCurrentState(""));
        QCOMPARE(states.currentState(), QString("normal"));
        QCOMPARE(changed.size(), 0);
    }

    void groupsAndIncludedChildren()
    {
        QWidget view;
        auto *portraitOnly = new QWidget(&view);
        auto *tabletOnly = new QWidget(&view);
        auto *landscapePhone = new QWidget(&view);
        ViewStates states;
        states.addState("portraitPhone", {"portrait", "phone"});
        states.addState("landscapePhone", {"landscape", "phone"});
        states.addState("portraitTablet", {"portrait", "tablet"});
        states.includeIn(portraitOnly, {"portrait"});
        states.includeIn(tabletOnly, {"tablet"});
        states.includeIn(landscapePhone, {"landscapePhone"});
        view.show();

        QVERIFY(states.isIn("portrait") && states.isIn("phone") && !states.isIn("tablet"));
        QVERIFY(portraitOnly->isVisible() && !tabletOnly->isVisible() && !landscapePhone->isVisible());

        states.setCurrentState("landscapePhone");
        QVERIFY(!portraitOnly->isVisible() && !tabletOnly->isVisible() && landscapePhone->isVisible());

        states.setCurrentState("portraitTablet");
        QVERIFY(portraitOnly->isVisible() && tabletOnly->isVisible() && !landscapePhone->isVisible());

        delete tabletOnly; // an included child may go away before the states do
        states.setCurrentState("portraitPhone");
        QVERIFY(portraitOnly->isVisible());
    }
};

QTEST_MAIN(TestViewStates)
#include "tst_viewstates.moc"
