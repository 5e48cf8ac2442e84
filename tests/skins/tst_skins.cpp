/*
 * Checks how a look, a Skin made by name through SkinRegistry, is worn, swapped and driven by its
 * host. Typically a test builds a BareHost, puts a look on it with setSkinClass or setStyle,
 * pushes in a state with report or a text with setLabel, and reads the result back from the look.
 * PartsSkin is a small look whose pieces show when content is built and whether it is reused.
 * Hosts and looks are local to a test; the registry is shared, so PartsSkin must be added before
 * any test wears it.
 */
#include "skins/Skin.h"
#include "skins/SkinRegistry.h"
#include "skins/SkinnableButton.h"
#include "skins/SkinnableComponent.h"

#include <QLabel>
#include <QPointer>
#include <QtTest/QtTest>

using skins::Skin;
using skins::SkinRegistry;

namespace {

// A host that reports a state only when a test gives it one.
class BareHost : public QWidget, public skins::SkinnableComponent
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)

public:
    using QWidget::setStyle;
    using SkinnableComponent::setStyle;

    // QWidget comes first in the base list, so the widget part is already constructed when
    // SkinnableComponent receives the pointer.
    BareHost()
        : SkinnableComponent(this)
    {
        resize(120, 40);
    }
    QString label() const { return m_label; }
    void setLabel(const QString &label)
    {
        // The text is stored before the signal goes out, so a listener that reads the property in
        // response gets the new text.
        m_label = label;
        emit labelChanged();
    }
    void report(const QString &state)
    {
        // The state must be stored first: invalidating makes the look follow skinState(), which
        // returns this field.
        m_state = state;
        invalidateSkinState();
    }

signals:
    void labelChanged();

protected:
    QString skinState() const override { return m_state; }

private:
    QString m_label;
    QString m_state;
};

// A look with named parts: a caption in every state, one piece shared by "b" and "c", one for "c" alone.
class PartsSkin : public Skin
{
    Q_OBJECT

public:
    // The order matters: "a" comes first, so it is the state the look stands in until the host
    // reports another.
    PartsSkin() { declareStates({"a", "b", "c"}); }

protected:
    void createContent() override
    {
        // A host label takes its text from the host's label property and follows later changes.
        QLabel *caption = createHostLabel(font(), Qt::black);
        caption->setObjectName("btnLabel");
        addContent(caption);
        // The function runs on the first entry into "b" or "c", and its one widget then serves
        // both states.
        addStateContent({"b", "c"}, [] {
            auto *shared = new QWidget;
            shared->setObjectName("extra");
            return shared;
        });
        addStateContent({"c"}, [] {
            auto *only = new QWidget;
            only->setObjectName("onlyC");
            return only;
        });
    }
};

// Searches the whole tree below the look, hidden labels included.
QList<QLabel *> labelsOf(const Skin *skin)
{
    return skin->findChildren<QLabel *>();
}

} // namespace

class TestSkins : public QObject
{
    Q_OBJECT

private slots:
    // Hosts find looks by name, so the class needs an entry here; QtTest runs this once before the
    // tests.
    void initTestCase() { SkinRegistry::instance().add<PartsSkin>("PartsSkin"); }

    void theAppsLooksAreRegistered()
    {
        for (const char *name : {"ButtonPadraoSkin", "TDrsButton", "TDrsButtonVermelho"}) {
            // create() hands over a new look with no host, so the scoped pointer has to delete it.
            QScopedPointer<Skin> skin(SkinRegistry::instance().create(name));
            QVERIFY2(skin, name);
            QCOMPARE(skin->skinClass(), QString(name));
        }
        QVERIFY(!SkinRegistry::instance().create("NoSuchLook"));
    }

    void statesInDeclaredOrderAndFirstState_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QStringList>("states");
        // The first name in a row is also the expected starting state, so reordering a list
        // changes both checks.
        QTest::newRow("ButtonPadraoSkin") << "ButtonPadraoSkin" << QStringList({"disabled", "down", "over", "up"});
        QTest::newRow("TDrsButton") << "TDrsButton" << QStringList({"up", "over", "down", "disabled"});
        QTest::newRow("TDrsButtonVermelho") << "TDrsButtonVermelho" << QStringList({"disabled", "down", "over", "up"});
    }

    void statesInDeclaredOrderAndFirstState()
    {
        QFETCH(QString, look);
        QFETCH(QStringList, states);
        BareHost host; // reports no state of its own
        QVERIFY(host.setSkinClass(look));
        QCOMPARE(host.skin()->stateNames(), states);
        QCOMPARE(host.skin()->currentState(), states.first());
    }

    void settingTheWornLookAgainKeepsItsInstance()
    {
        BareHost host;
        QVERIFY(host.setSkinClass("TDrsButton"));
        // A QPointer turns null when the look is destroyed, so a rebuilt look cannot pass for the
        // old one by landing at the same address.
        QPointer<Skin> worn = host.skin();
        // "down" is not this look's first state, so a restart in "up" would show up below.
        host.report("down");
        QVERIFY(!host.setSkinClass("TDrsButton"));
        // The two-argument setStyle is SkinnableComponent's; without BareHost's using lines the
        // name would be ambiguous with QWidget::setStyle.
        host.setStyle("skinClass", "TDrsButton");
        QCOMPARE(host.skin(), worn.data());
        QCOMPARE(worn->currentState(), QString("down"));
        QCOMPARE(host.getStyle("skinClass").toString(), QString("TDrsButton"));
    }

    // Another look goes on in its first state; the one worn before stays built but hidden, and is worn again when
    // the host goes back to it. A third look drops it.
    void anotherLookGoesOnAndTheOldOneWaitsHidden()
    {
        BareHost host;
        host.setLabel("Não");
        // isVisible() is true only when the ancestors are shown too, so the host must be on screen
        // for the checks below.
        host.show();
        host.setStyle("skinClass", "TDrsButton");
        QPointer<Skin> old = host.skin();
        // Set on the look itself, so the host still has no state to hand to the next look.
        old->setCurrentState("down");

        host.setStyle("skinClass", "TDrsButtonVermelho");
        QVERIFY(old && !old->isVisible());
        QCOMPARE(host.skinClass(), QString("TDrsButtonVermelho"));
        QCOMPARE(host.skin()->currentState(), QString("disabled"));
        QCOMPARE(host.skin()->parentWidget(), &host);
        QVERIFY(host.skin()->isVisible());

        // Once the host reports its state, the look follows it.
        host.report("up");
        QCOMPARE(host.skin()->currentState(), QString("up"));

        QPointer<Skin> red = host.skin();
        QVERIFY(host.setSkinClass("TDrsButton"));
        QCOMPARE(host.skin(), old.data());
        QVERIFY(old->isVisible() && !red->isVisible());
        QCOMPARE(old->geometry(), host.rect());

        QVERIFY(host.setSkinClass("ButtonPadraoSkin"));
        // No event loop runs in between, so the dropped look must be deleted at once, not by
        // deleteLater().
        QVERIFY(!red);
        // The two left are the new ButtonPadraoSkin and the waiting TDrsButton.
        QCOMPARE(host.findChildren<Skin *>().size(), 2);
    }

    void anUnknownLookLeavesTheWornOne()
    {
        BareHost host;
        host.setSkinClass("TDrsButton");
        Skin *worn = host.skin();
        // Must come before the call and match the text exactly; the test also fails if the warning
        // is not printed.
        QTest::ignoreMessage(QtWarningMsg, "No look class is named \"Nope\"");
        QVERIFY(!host.setSkinClass("Nope"));
        QCOMPARE(host.skin(), worn);
        QCOMPARE(host.skinClass(), QString("TDrsButton"));
    }

    void anUndeclaredStateIsIgnored()
    {
        BareHost host;
        host.setSkinClass("TDrsButtonVermelho");
        host.report("over");
        // A refused state gives false here; through the host, as with "carregando" below, it just
        // leaves "over" in place.
        QVERIFY(!host.skin()->setCurrentState("upAndSelectedRed"));
        host.report("carregando");
        QCOMPARE(host.skin()->currentState(), QString("over"));
    }

    void theRedLookLaysASecondLayerOverTheFirstWhileDisabled()
    {
        BareHost host;
        host.setLabel("Cancela");
        host.setSkinClass("TDrsButtonVermelho");
        host.show();
        Skin *skin = host.skin();
        QCOMPARE(skin->geometry(), host.rect());

        const QList<QWidget *> layers = skin->stateContent("disabled");
        QCOMPARE(layers.size(), 1);
        QPointer<QWidget> layer = layers.first();
        QVERIFY(layer->isVisible());
        // Child widgets are stacked in child order, so the last one is painted on top.
        QCOMPARE(skin->children().last(), layer.data()); // drawn above the main group
        // One caption belongs to the main group and one to the disabled layer.
        QCOMPARE(labelsOf(skin).size(), 2);
        for (QLabel *label : labelsOf(skin))
            QCOMPARE(label->text(), QString("Cancela"));

        host.report("up");
        QVERIFY(layer && !layer->isVisible()); // out of the look, not destroyed
        host.setLabel("Não"); // hidden labels follow too
        host.report("disabled");
        QCOMPARE(skin->stateContent("disabled"), QList<QWidget *>({layer.data()}));
        QVERIFY(layer->isVisible());
        for (QLabel *label : labelsOf(skin))
            QCOMPARE(label->text(), QString("Não"));
    }

    void stateContentIsBuiltOnFirstEntryAndKept()
    {
        BareHost host;
        host.setSkinClass("PartsSkin");
        Skin *skin = host.skin();
        QCOMPARE(skin->currentState(), QString("a"));
        // Asking for the content of a state not yet entered returns an empty list and builds
        // nothing.
        QVERIFY(skin->stateContent("b").isEmpty());
        QVERIFY(!skin->part("extra"));

        host.report("b");
        QWidget *extra = skin->part("extra");
        QVERIFY(extra);
        QVERIFY(!skin->part("onlyC"));

        host.report("c"); // the piece shared by "b" and "c" is one instance
        QCOMPARE(skin->part("extra"), extra);
        QVERIFY(skin->part("onlyC"));
        host.report("a");
        host.report("b");
        QCOMPARE(skin->stateContent("b"), QList<QWidget *>({extra}));
        // After a, b, c, a, b there is still one "extra" below the look, so re-entry and sharing
        // add no copies.
        QCOMPARE(skin->findChildren<QWidget *>("extra").size(), 1);
    }

    void namedPartsAreFoundByName()
    {
        BareHost host;
        host.setLabel("Conectar");
        host.setSkinClass("PartsSkin");
        auto *label = host.skin()->part<QLabel>("btnLabel");
        QVERIFY(label);
        QCOMPARE(label->text(), QString("Conectar"));
        host.setLabel("Desconectar");
        QCOMPARE(label->text(), QString("Desconectar"));
        QVERIFY(!host.skin()->part("nothing"));
        QVERIFY(!host.skin()->part(""));
    }

    void theLookCoversItsHost()
    {
        BareHost host;
        host.setSkinClass("TDrsButton");
        host.show();
        // A visible widget handles its resize at once, so the look's geometry can be read on the
        // next line.
        host.resize(308, 40);
        QCOMPARE(host.skin()->geometry(), QRect(0, 0, 308, 40));
        // Clicks must pass through the look to the host, since it covers the host's whole area.
        QVERIFY(host.skin()->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void aSkinnableButtonReportsTheToolkitStates()
    {
        skins::SkinnableButton button;
        button.setLabel("OK");
        button.resize(100, 40);
        button.setSkinClass("TDrsButton");
        button.show();
        QCOMPARE(button.skin()->currentState(), QString("up"));
        // With no position given, QtTest presses at the centre of the widget.
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(button.skin()->currentState(), QString("down"));
        QTest::mouseRelease(&button, Qt::LeftButton);
        // The real cursor may happen to rest over the window, so the expected state after release
        // depends on underMouse().
        QCOMPARE(button.skin()->currentState(), button.underMouse() ? QString("over") : QString("up"));
        button.setEnabled(false);
        QCOMPARE(button.skin()->currentState(), QString("disabled"));
        QCOMPARE(button.skin()->findChild<QLabel *>()->text(), QString("OK"));
    }
};

QTEST_MAIN(TestSkins)
#include "tst_skins.moc"
