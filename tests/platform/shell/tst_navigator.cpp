#include "platform/shell/ActionBar.h"
#include "platform/shell/BusyOverlay.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/Opacity.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/Callback.h"
#include "support/ValueTestUtils.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest/QtTest>

using platform::Value;
using platform::View;
using platform::ViewNavigator;

namespace {

QStringList g_log;
int g_instances = 0;

// A view that counts its instances, logs its hooks and leaves a mark in its data object.
class LoggingView : public View
{
public:
    explicit LoggingView(const QString &name)
        : m_name(name)
        , m_instance(++g_instances)
    {
        setTitle(name);
    }
    int instance() const { return m_instance; }
    int touched = 0;

protected:
    void creationComplete() override
    {
        g_log << m_name + ".creationComplete";
        data().set("visits", data()["visits"].toInt() + 1);
    }
    void activate() override { g_log << m_name + ".activate"; }

private:
    QString m_name;
    int m_instance;
};

class ViewA : public LoggingView
{
public:
    ViewA()
        : LoggingView("A")
    { }
};

class ViewB : public LoggingView
{
public:
    ViewB()
        : LoggingView("B")
    { }
};

// Pushes B at once, as a view that forwards to another does.
class RedirectView : public LoggingView
{
public:
    RedirectView()
        : LoggingView("Redirect")
    { }

protected:
    void creationComplete() override
    {
        LoggingView::creationComplete();
        QVERIFY(navigator()->pushView("B"));
    }
};

// A view with chrome of its own.
class OwnChromeView : public View
{
public:
    OwnChromeView()
    {
        setTitle("Own");
        navigation = new QPushButton("settings");
        setNavigationContent(navigation);
    }
    QPointer<QPushButton> navigation;
};

// A view whose content needs a height of 900.
class TallView : public View
{
public:
    TallView()
    {
        auto *layout = new QVBoxLayout(this);
        field = new QPushButton("fim");
        auto *content = new QWidget;
        content->setMinimumHeight(860);
        layout->addWidget(content);
        layout->addWidget(field);
    }
    QPushButton *field;
};

// A panel that would be taller than the window, and can be made as short as 60.
class Alto : public QWidget
{
public:
    QSize sizeHint() const override { return {300, 900}; }
    QSize minimumSizeHint() const override { return {100, 60}; }
};

void registerViews(ViewNavigator &navigator)
{
    navigator.registry().registerView<TallView>("Tall");
    navigator.registry().registerView<ViewA>("A");
    navigator.registry().registerView<ViewB>("B");
    navigator.registry().registerView<RedirectView>("Redirect");
    navigator.registry().registerView<OwnChromeView>("Own");
}

template<typename T>
T *active(const ViewNavigator &navigator)
{
    return dynamic_cast<T *>(navigator.activeView());
}

} // namespace

class TestNavigator : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        g_log.clear();
        g_instances = 0;
    }

    void popRecreatesTheCoveredViewFromTheSameDataObject()
    {
        ViewNavigator navigator;
        registerViews(navigator);
        const Value record = testutil::json(R"({"codticket": 7})");

        QVERIFY(navigator.pushView("A", record));
        QPointer<ViewA> first = active<ViewA>(navigator);
        QVERIFY(first);
        QCOMPARE(g_log, QStringList({"A.creationComplete", "A.activate"}));
        first->data().set("escolha", "pendentes");

        QVERIFY(navigator.pushView("B"));
        QVERIFY(active<ViewB>(navigator));
        QVERIFY(first && first->isRetired());
        QTRY_VERIFY(!first); // the covered view is destroyed, not kept
        QCOMPARE(navigator.length(), 2);

        QVERIFY(navigator.popView());
        ViewA *again = active<ViewA>(navigator);
        QVERIFY(again);
        QCOMPARE(again->instance(), 3);
        QVERIFY(again->data().isSame(record));
        QVERIFY(navigator.dataAt(0).isSame(record));
        QCOMPARE(record["escolha"], Value("pendentes"));
        QCOMPARE(record["visits"], Value(2));
        QCOMPARE(record["codticket"], Value(7));
        QCOMPARE(navigator.classNames(), QStringList({"A"}));
    }

    void aViewThatReplacesItsDataObjectGetsTheNewOneBack()
    {
        ViewNavigator navigator;
        registerViews(navigator);
        QVERIFY(navigator.pushView("A", 5));
        const Value replaced = Value::record({{"kept", true}});
        navigator.activeView()->setData(replaced);
        QVERIFY(navigator.pushView("B"));
        QVERIFY(navigator.popView());
        QVERIFY(navigator.activeView()->data().isSame(replaced));
    }

    void callbacksOfADestroyedViewNeverRun()
    {
        ViewNavigator navigator;
        registerViews(navigator);
        QVERIFY(navigator.pushView("A"));
        auto *view = active<ViewA>(navigator);

        bool ran = false;
        // Each callback touches the view, so a late run would be a use after free under ASan.
        QTimer::singleShot(20, view, [&ran, view] {
            ran = true;
            ++view->touched;
        });
        QTimer::singleShot(1, view, [&ran, view] {
            ran = true;
            ++view->touched;
        });
        QTimer::singleShot(0, view, [&ran, view] {
            ran = true;
            ++view->touched;
        });
        platform::callLater(view, [&ran, view] {
            ran = true;
            ++view->touched;
        });
        QMetaObject::invokeMethod(
            view,
            [&ran, view] {
                ran = true;
                ++view->touched;
            },
            Qt::QueuedConnection);
        std::function<void(const Value &)> reply = platform::bindTo(view, [&ran, view](const Value &) {
            ran = true;
            ++view->touched;
        });

        QVERIFY(navigator.pushView("B"));
        reply(Value(1)); // the view is off the screen, not yet deleted
        QTest::qSleep(5); // the 1 ms timer is due before the event loop turns again
        QTest::qWait(60);
        reply(Value(2)); // and now deleted
        QVERIFY(!ran);

        // The new active view's callbacks run as usual.
        bool ranOnActive = false;
        platform::callLater(navigator.activeView(), [&ranOnActive] { ranOnActive = true; });
        QTRY_VERIFY(ranOnActive);
    }

    void aViewPushedFromCreationCompleteIsNotActivated()
    {
        ViewNavigator navigator;
        registerViews(navigator);
        QVERIFY(navigator.pushView("Redirect"));
        QVERIFY(active<ViewB>(navigator));
        QCOMPARE(navigator.classNames(), QStringList({"Redirect", "B"}));
        QCOMPARE(g_log, QStringList({"Redirect.creationComplete", "B.creationComplete", "B.activate"}));
    }

    void popAllAndTheFirstView()
    {
        ViewNavigator navigator;
        registerViews(navigator);
        QVERIFY(navigator.pushView("A"));
        QVERIFY(!navigator.popView()); // the first view stays
        QVERIFY(active<ViewA>(navigator));

        QVERIFY(navigator.pushView("B"));
        QSignalSpy changed(&navigator, &ViewNavigator::activeViewChanged);
        navigator.popAll();
        QCOMPARE(navigator.length(), 0);
        QVERIFY(!navigator.activeView());
        QCOMPARE(changed.size(), 1);
        QVERIFY(!navigator.actionBar()->isVisibleTo(&navigator));

        QVERIFY(navigator.pushView("B"));
        QCOMPARE(navigator.classNames(), QStringList({"B"}));
    }

    void unknownClassesAndReplacedRegistrations()
    {
        ViewNavigator navigator;
        registerViews(navigator);
        QVERIFY(navigator.pushView("A"));
        const platform::Status missing = navigator.pushView("Nowhere");
        QVERIFY(!missing);
        QVERIFY(missing.errorMessage().contains("Nowhere"));
        QVERIFY(active<ViewA>(navigator));
        QCOMPARE(navigator.length(), 1);

        // A stand-in registered first gives way to the real view registered later.
        navigator.registry().registerView<ViewB>("A");
        QVERIFY(navigator.pushView("A"));
        QVERIFY(active<ViewB>(navigator));
        QCOMPARE(navigator.activeView()->className(), QString("A"));
    }

    void chromeFollowsTheActiveView()
    {
        platform::NavigatorApplication app;
        registerViews(*app.navigator());
        auto *chat = new QPushButton("CHAT OFFLINE", &app);
        app.setDefaultActionContent(chat);
        app.show();

        QVERIFY(app.navigator()->pushView("A"));
        platform::ActionBar *bar = app.actionBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->title(), QString("A"));
        QCOMPARE(bar->navigationContent(), app.btnVoltar());
        QCOMPARE(bar->actionContent(), chat);
        QVERIFY(app.btnVoltar()->isVisible());
        const int actionWidth = bar->actionGroup()->width();
        chat->setText("CHAT OFFLINE, a longer caption"); // the slot follows its content
        QTRY_VERIFY(bar->actionGroup()->width() > actionWidth);
        QCOMPARE(bar->actionGroup()->geometry().right(), bar->width() - 1);

        QVERIFY(app.navigator()->pushView("Own"));
        auto *own = active<OwnChromeView>(*app.navigator());
        QPointer<QPushButton> navigation = own->navigation;
        QCOMPARE(bar->navigationContent(), navigation.data());
        QCOMPARE(bar->actionContent(), chat); // still inherited
        QVERIFY(!app.btnVoltar()->isVisible());
        QCOMPARE(app.btnVoltar()->parentWidget(), &app); // handed back to its owner

        own->setTitle("Renamed");
        QCOMPARE(bar->title(), QString("Renamed"));
        own->setActionBarVisible(false);
        QVERIFY(!bar->isVisible());

        QVERIFY(app.navigator()->popView());
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->navigationContent(), app.btnVoltar());
        QTRY_VERIFY(!navigation); // the view's own content went with the view
        QVERIFY(chat);
    }

    void theBackButtonPops()
    {
        platform::NavigatorApplication app;
        registerViews(*app.navigator());
        app.show();
        QVERIFY(app.navigator()->pushView("A"));
        QVERIFY(app.navigator()->pushView("B"));
        QVERIFY(QTest::qWaitForWindowExposed(&app));

        QCOMPARE(app.btnVoltar()->objectName(), QString("btnVoltar"));
        QTest::mouseClick(app.btnVoltar(), Qt::LeftButton);
        QVERIFY(active<ViewA>(*app.navigator()));
        QCOMPARE(app.navigator()->length(), 1);
        QCOMPARE(app.activeView(), app.navigator()->activeView());
    }

    void theBusyOverlayCoversTheWindowWhileShown()
    {
        platform::NavigatorApplication app;
        registerViews(*app.navigator());
        app.setFirstView("A");
        app.start();
        app.show();
        QVERIFY(active<ViewA>(*app.navigator()));

        platform::BusyOverlay *wait = app.componenteWait();
        QCOMPARE(wait->objectName(), QString("componenteWait"));
        QVERIFY(!wait->isVisible());
        wait->show();
        QVERIFY(wait->isVisible());
        QCOMPARE(wait->geometry(), app.rect());
        QVERIFY(wait->testAttribute(Qt::WA_TransparentForMouseEvents));
        wait->hide();
        QVERIFY(!wait->isVisible());
    }

    void theSoftKeyboardShrinksTheViewArea()
    {
        platform::NavigatorApplication app;
        registerViews(*app.navigator());
        app.setFirstView("A");
        app.start();
        app.resize(360, 640);
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app));
        auto viewArea = [&] {
            app.layout()->activate();
            return app.navigator()->geometry();
        };
        QCOMPARE(viewArea(), QRect(0, 0, 360, 640));

        app.setSoftKeyboard(QRectF(0, 400, 360, 240));
        QCOMPARE(app.softKeyboardHeight(), 240);
        QCOMPARE(viewArea(), QRect(0, 0, 360, 400));
        QCOMPARE(app.componenteWait()->geometry(), app.rect());

        // Turned to landscape, the keyboard keeps its height and the view area follows the new window.
        app.resize(640, 360);
        app.setSoftKeyboard(QRectF(0, 160, 640, 200));
        QCOMPARE(viewArea(), QRect(0, 0, 640, 160));

        // A keyboard reported beside the window, and a closed one, take nothing.
        app.setSoftKeyboard(QRectF(0, 360, 640, 200));
        QCOMPARE(app.softKeyboardHeight(), 0);
        app.setSoftKeyboard(QRectF(0, 160, 640, 200));
        app.setSoftKeyboard(QRectF());
        QCOMPARE(viewArea(), QRect(0, 0, 640, 360));
    }

    void theSoftKeyboardIsMeasuredInTheTopLevelWindow()
    {
        QWidget janela;
        janela.resize(360, 700);
        auto *app = new platform::NavigatorApplication(&janela);
        registerViews(*app->navigator());
        app->setGeometry(0, 60, 360, 640);
        janela.show();
        app->setSoftKeyboard(QRectF(0, 460, 360, 240));
        QCOMPARE(app->softKeyboardHeight(), 240);
    }

    void overlaysLieOverTheViewAndItsFirstElementDims()
    {
        platform::NavigatorApplication app;
        registerViews(*app.navigator());
        app.show();
        QVERIFY(app.navigator()->pushView("Own"));
        View *view = app.activeView();
        auto *content = new QLabel("lista", view);
        new QLabel("rodape", view);
        QCOMPARE(view->firstContentElement(), content);

        auto *panel = new QWidget;
        panel->setFixedSize(310, 120);
        view->addOverlay(panel);
        auto *second = new QWidget;
        second->setFixedSize(310, 120);
        view->addOverlay(second);
        QCOMPARE(view->overlays(), QList<QWidget *>({panel, second}));
        const QPoint offCentre = panel->geometry().center() - view->rect().center();
        QVERIFY2(offCentre.manhattanLength() <= 2, "the panel is centred in the view");
        QVERIFY(view->children().indexOf(second) > view->children().indexOf(panel)); // drawn above
        QCOMPARE(view->firstContentElement(), content);

        platform::setOpacity(view->firstContentElement(), 0.5);
        QCOMPARE(platform::opacity(content), 0.5);
        platform::setOpacity(content, 1);
        QCOMPARE(platform::opacity(content), 1.0);
        QVERIFY(!content->graphicsEffect());

        View other_view;
        QVERIFY(!other_view.removeOverlay(panel));
        QVERIFY(view->removeOverlay(second));
        QVERIFY(!view->removeOverlay(second));
        delete second;
        QCOMPARE(view->overlays(), QList<QWidget *>({panel}));
    }

    // A view taller than the view area scrolls, and its overlays stay on the part that shows: a centred panel in
    // its middle, kept within it, a covering layer over all of it; a view that fits neither scrolls nor moves them.
    void aTallViewScrollsUnderItsOverlays()
    {
        platform::NavigatorApplication app;
        registerViews(*app.navigator());
        app.resize(360, 300);
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app));
        QVERIFY(app.navigator()->pushView("Tall"));
        auto *view = dynamic_cast<TallView *>(app.activeView());
        QVERIFY(view);
        auto *rolagem = app.navigator()->findChild<QScrollArea *>("viewScroll");
        QVERIFY(rolagem);
        QScrollBar *barra = rolagem->verticalScrollBar();
        QTRY_VERIFY(barra->maximum() > 0);
        QVERIFY(view->height() >= 900);
        QCOMPARE(view->width(), rolagem->viewport()->width());

        auto *panel = new QWidget;
        panel->setMinimumSize(100, 100);
        panel->resize(310, 120);
        auto *tall = new Alto; // a size hint taller than the window, a least size that fits
        view->addOverlay(panel);
        view->addOverlay(tall);
        auto *layer = new QWidget;
        view->addOverlay(layer, View::OverlayFit::Covering);
        const auto shown = [&] {
            return QRect(view->mapFrom(rolagem->viewport(), QPoint(0, 0)), rolagem->viewport()->size());
        };
        const auto check = [&] {
            QCOMPARE(layer->geometry(), shown());
            QVERIFY(shown().contains(panel->geometry()));
            QVERIFY((panel->geometry().center() - shown().center()).manhattanLength() <= 2);
            QVERIFY(shown().contains(tall->geometry()));
        };
        check();
        barra->setValue(barra->maximum());
        QVERIFY(shown().top() > 0);
        check();
        // Focus on the last control brings it into view.
        barra->setValue(0);
        view->field->setFocus();
        rolagem->ensureWidgetVisible(view->field);
        QVERIFY(shown().contains(view->field->geometry()));
        check();
        app.resize(360, 240);
        app.layout()->activate();
        QTRY_COMPARE(layer->geometry(), shown());

        // The view that follows a tall one is laid in the area from its top.
        app.resize(360, 300);
        QVERIFY(app.navigator()->pushView("A"));
        QTRY_COMPARE(app.activeView()->geometry(), QRect(QPoint(0, 0), rolagem->viewport()->size()));
        QCOMPARE(app.activeView()->parentWidget(), rolagem->viewport());
        QCOMPARE(barra->maximum(), 0);
        auto *cover = new QWidget;
        app.activeView()->addOverlay(cover, View::OverlayFit::Covering);
        QCOMPARE(cover->geometry(), app.activeView()->rect());
    }
};

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
