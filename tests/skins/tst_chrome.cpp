#include "platform/device/Screen.h"
#include "platform/shell/ActionBar.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/ActionBarSkin.h"
#include "skins/ScrollBarSkin.h"
#include "skins/SkinGroup.h"
#include "skins/SkinnableButton.h"
#include "skins/SkinnableScrollBar.h"
#include "skins/TDrsButtonChat.h"
#include "skins/TitleDisplayComponent.h"

#include <QLabel>
#include <QtTest/QtTest>

#include <memory>

using platform::ActionBar;
using platform::Screen;
using skins::ActionBarSkin;

Q_DECLARE_METATYPE(ActionBarSkin::PlacementInput)
Q_DECLARE_METATYPE(Screen::Metrics)

namespace {

// A diagonal of exactly 7 inches (420 x 560 at 100 dpi) is a tablet; a pixel less is a phone.
const Screen::Metrics SevenInches{QSize(420, 560), 100};
const Screen::Metrics UnderSeven{QSize(420, 559), 100};

// Sets the screen for the looks made while it lives.
struct ScreenKind
{
    explicit ScreenKind(const Screen::Metrics &metrics) { Screen::setMetrics(metrics); }
    ~ScreenKind() { Screen::resetMetrics(); }
};

ActionBarSkin *lookOf(const ActionBar &bar)
{
    return qobject_cast<ActionBarSkin *>(bar.look());
}

std::unique_ptr<skins::SkinnableButton> hostButton(const QString &look, const QString &label = QString())
{
    auto button = std::make_unique<skins::SkinnableButton>();
    button->setLabel(label);
    button->setSkinClass(look);
    return button;
}

QColor pixelOf(QWidget *widget, const QPoint &at)
{
    return widget->grab().toImage().pixelColor(at);
}

// A phone bar of 360 x 60 without paddings and a centred title 80 wide, changed by the calls.
struct Bar
{
    ActionBarSkin::PlacementInput input{QSize(360, 60), QMargins(), 60};
    Bar() { input.titleWidth = 80; }
    Bar &size(int w, int h)
    {
        input.bar = QSize(w, h);
        return *this;
    }
    Bar &pad(int l, int t, int r, int b)
    {
        input.padding = QMargins(l, t, r, b);
        return *this;
    }
    Bar &nav(int width, int height = 0)
    {
        input.navigation = true;
        input.navigationWidth = width;
        input.navigationHeight = height;
        return *this;
    }
    Bar &act(int width)
    {
        input.action = true;
        input.actionWidth = width;
        return *this;
    }
    Bar &content()
    {
        input.titleContent = true;
        return *this;
    }
    Bar &insets(int left, int right)
    {
        input.insetLeft = left;
        input.insetRight = right;
        return *this;
    }
    Bar &left()
    {
        input.centred = false;
        return *this;
    }
    Bar &title(int width)
    {
        input.titleWidth = width;
        return *this;
    }
    ActionBarSkin::PlacementInput in() const { return input; }
};

class PlainView : public platform::View
{
public:
    PlainView() { setTitle("Recados"); }
};

class BarlessView : public platform::View
{
public:
    BarlessView() { setActionBarVisible(false); }
};

} // namespace

class TestChrome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(platform::Fonts::load()); }

    void sizesFollowTheScreenKind_data()
    {
        QTest::addColumn<Screen::Metrics>("screen");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<int>("barHeight");
        QTest::addColumn<int>("titleSize");
        QTest::addColumn<QSize>("chat");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("label");
        QTest::newRow("tablet, exactly 7 inches") << SevenInches << true << 65 << 18 << QSize(147, 65) << 22 << 16;
        QTest::newRow("phone, just under 7 inches") << UnderSeven << false << 60 << 14 << QSize(100, 45) << 13 << 9;
    }

    void sizesFollowTheScreenKind()
    {
        QFETCH(Screen::Metrics, screen);
        QFETCH(bool, tablet);
        QFETCH(int, barHeight);
        QFETCH(int, titleSize);
        QFETCH(QSize, chat);
        QFETCH(int, icon);
        QFETCH(int, label);
        ScreenKind kind(screen);

        ActionBar bar;
        bar.setTitle("Recados");
        ActionBarSkin *look = lookOf(bar);
        QVERIFY(look); // every bar wears the chrome's look
        QCOMPARE(look->isTablet(), tablet);
        QCOMPARE(look->layoutContentGroupHeight(), barHeight);
        QCOMPARE(bar.sizeHint().height(), barHeight);
        QCOMPARE(look->titleDisplay()->titleDisplay()->font().pixelSize(), titleSize);
        QCOMPARE(look->titleDisplay()->titleDisplayShadow()->font().pixelSize(), titleSize);

        auto button = hostButton("TDrsButtonChat", "CHAT OFFLINE");
        skins::Skin *skin = button->skin();
        QCOMPARE(skin->property("isTablet").toBool(), tablet);
        QCOMPARE(skin->part("btnChatOffline")->size(), chat);
        QCOMPARE(button->sizeHint(), chat);
        QCOMPARE(skin->part("icn_user")->size(), QSize(icon, icon));
        QCOMPARE(skin->part<QLabel>("btnLabel")->font().pixelSize(), label);
    }

    // The placement of the bar's pieces; a null rectangle is a slot that is not shown.
    void placement_data()
    {
        QTest::addColumn<ActionBarSkin::PlacementInput>("input");
        QTest::addColumn<QRect>("navigation");
        QTest::addColumn<QRect>("action");
        QTest::addColumn<QRect>("title");
        QTest::addColumn<QString>("shown"); // "title", "titleGroup" or ""

        const QRect none;
        QTest::newRow("title alone, centred on the bar")
            << Bar().in() << none << none << QRect(140, 0, 80, 60) << "title";
        QTest::newRow("odd room: the half rounds up")
            << Bar().size(361, 60).in() << none << none << QRect(141, 0, 80, 60) << "title";
        QTest::newRow("slots that leave the centre free do not move the title")
            << Bar().nav(48).act(100).in() << QRect(0, 0, 48, 60) << QRect(260, 0, 100, 60) << QRect(140, 0, 80, 60)
            << "title";
        QTest::newRow("a wide back button pushes the title right, to the slot plus the left inset")
            << Bar().nav(150).insets(5, 0).title(100).in() << QRect(0, 0, 150, 60) << none << QRect(155, 0, 100, 60)
            << "title";
        QTest::newRow("pushed right, it is cut at the right edge less the right inset")
            << Bar().nav(200).insets(5, 10).title(200).in() << QRect(0, 0, 200, 60) << none << QRect(205, 0, 145, 60)
            << "title";
        QTest::newRow("the action slot pushes the title left")
            << Bar().act(100).title(200).in() << none << QRect(260, 0, 100, 60) << QRect(60, 0, 200, 60) << "title";
        QTest::newRow("pushed left, it stops at the navigation slot plus the left inset and is cut")
            << Bar().nav(50).act(100).insets(4, 0).title(240).in() << QRect(0, 0, 50, 60) << QRect(260, 0, 100, 60)
            << QRect(54, 0, 206, 60) << "title";
        QTest::newRow("overlapping both slots, it spans the room between them less the insets")
            << Bar().nav(100).act(100).insets(4, 6).title(300).in() << QRect(0, 0, 100, 60) << QRect(260, 0, 100, 60)
            << QRect(104, 0, 150, 60) << "title";
        QTest::newRow("titleAlign left: the room between the slots less the insets")
            << Bar().nav(50).act(100).insets(4, 6).left().in() << QRect(0, 0, 50, 60) << QRect(260, 0, 100, 60)
            << QRect(54, 0, 200, 60) << "title";
        QTest::newRow("paddings move the slots in and the title down")
            << Bar().pad(10, 4, 10, 6).nav(40).act(80).left().in() << QRect(10, 0, 40, 60) << QRect(270, 0, 80, 60)
            << QRect(50, 4, 220, 50) << "title";
        QTest::newRow("the insets use up the room: shown, 0 wide, at the bar's left edge")
            << Bar().nav(150).act(150).insets(40, 30).in() << QRect(0, 0, 150, 60) << QRect(210, 0, 150, 60)
            << QRect(0, 0, 0, 60) << "title";
        QTest::newRow("no room at all: neither title piece")
            << Bar().nav(180).act(180).in() << QRect(0, 0, 180, 60) << QRect(180, 0, 180, 60) << none << "";
        QTest::newRow("title content fills the room between the slots")
            << Bar().pad(0, 5, 0, 5).nav(50).act(100).content().in() << QRect(0, 0, 50, 60) << QRect(260, 0, 100, 60)
            << QRect(50, 5, 210, 50) << "titleGroup";
        QTest::newRow("navigation slot: the content height at least; action slot: the whole bar")
            << Bar().size(360, 80).nav(48, 30).act(100).in() << QRect(0, 0, 48, 60) << QRect(260, 0, 100, 80)
            << QRect(140, 0, 80, 80) << "title";
        QTest::newRow("navigation content taller than the content height takes the slot down")
            << Bar().size(360, 80).nav(48, 80).in() << QRect(0, 0, 48, 80) << none << QRect(140, 0, 80, 80) << "title";
    }

    void placement()
    {
        QFETCH(ActionBarSkin::PlacementInput, input);
        QFETCH(QRect, navigation);
        QFETCH(QRect, action);
        QFETCH(QRect, title);
        QFETCH(QString, shown);
        const ActionBarSkin::Placement out = ActionBarSkin::place(input);
        QCOMPARE(out.navigation, navigation);
        QCOMPARE(out.action, action);
        QCOMPARE(out.titleShown, shown == "title");
        QCOMPARE(out.titleGroupShown, shown == "titleGroup");
        if (!shown.isEmpty())
            QCOMPARE(out.title, title);
    }

    // The bar's content drives the look's state, and the state which pieces show.
    void theSlotsShowTheirContentOnTheBar()
    {
        ScreenKind phone(UnderSeven);
        ActionBar bar;
        bar.resize(360, 60);
        bar.setTitle("Recados");
        bar.show();
        ActionBarSkin *look = lookOf(bar);
        QCOMPARE(look->currentState(), QString("title"));
        QCOMPARE(bar.navigationGroup(), look->part("navigationGroup"));
        QCOMPARE(bar.actionGroup(), look->part("actionGroup"));
        QCOMPARE(bar.titleGroup(), look->part("titleGroup"));
        QVERIFY(!bar.navigationGroup()->isVisible());
        QVERIFY(!bar.actionGroup()->isVisible());
        QVERIFY(!bar.titleGroup()->isVisible());
        QVERIFY(look->titleDisplay()->isVisible());

        auto back = hostButton("ButtonVoltar");
        auto chat = hostButton("TDrsButtonChat", "CHAT OFFLINE");
        bar.setNavigationContent(back.get());
        bar.setActionContent(chat.get());
        QCOMPARE(look->currentState(), QString("titleWithActionAndNavigation"));
        QCOMPARE(bar.height(), 60);
        QCOMPARE(bar.navigationGroup()->geometry(), QRect(0, 0, 48, 60));
        QCOMPARE(back->geometry(), QRect(0, 0, 48, 60));
        // On a phone the 45-high chat button stands at the bottom of the 60-high action slot.
        QCOMPARE(bar.actionGroup()->geometry(), QRect(260, 0, 100, 60));
        QCOMPARE(chat->geometry(), QRect(0, 15, 100, 45));
        // The title stays centred on the whole bar.
        const QRect title = look->titleDisplay()->geometry();
        QVERIFY2(qAbs(title.center().x() - 180) <= 1, qPrintable(QString::number(title.center().x())));

        // Content taller than the bar's content height makes the bar taller; its top stays at the top.
        QWidget tall;
        tall.setFixedSize(40, 80);
        bar.setNavigationContent(&tall);
        QCOMPARE(bar.sizeHint().height(), 80);
        bar.resize(360, bar.sizeHint().height()); // a navigator's layout would do this
        QCOMPARE(bar.navigationGroup()->height(), 80);
        QCOMPARE(tall.pos(), QPoint(0, 0));
        QCOMPARE(chat->mapTo(&bar, QPoint(0, 0)).y(), 35);

        bar.setNavigationContent(nullptr);
        bar.setActionContent(nullptr);
        QCOMPARE(look->currentState(), QString("title"));
        QVERIFY(!bar.navigationGroup()->isVisible());
    }

    void aLongTitleIsCutAndItsShadowShowsTheSameText()
    {
        ScreenKind phone(UnderSeven);
        ActionBar bar;
        auto back = hostButton("ButtonVoltar");
        auto chat = hostButton("TDrsButtonChat", "CHAT OFFLINE");
        bar.setNavigationContent(back.get());
        bar.setActionContent(chat.get());
        const QString full = QStringLiteral("Solicitações internas do departamento de tecnologia");
        bar.setTitle(full);
        bar.resize(360, 60);
        bar.show();
        skins::TitleDisplayComponent *title = lookOf(bar)->titleDisplay();
        QCOMPARE(title->text(), full);
        QVERIFY(title->isTruncated());
        const QString shown = title->titleDisplay()->text();
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(full.startsWith(shown.chopped(1)));
        QCOMPARE(title->titleDisplayShadow()->text(), shown);
        QCOMPARE(title->titleDisplayShadow()->geometry(), title->titleDisplay()->geometry().translated(0, 1));
        QVERIFY(title->geometry().left() >= 48 && title->geometry().right() < 260);

        bar.resize(1200, 60); // a wider bar shows the whole title again
        QVERIFY(!title->isTruncated());
        QCOMPARE(title->titleDisplay()->text(), full);
        QCOMPARE(title->titleDisplayShadow()->text(), full);
    }

    void theTitleAlignStyle()
    {
        ScreenKind phone(UnderSeven);
        ActionBar bar;
        QWidget navigation;
        navigation.setFixedSize(50, 60);
        bar.setNavigationContent(&navigation);
        bar.setTitle("Recados");
        bar.setTitleLayoutInsets(4, 6);
        bar.resize(360, 60);
        bar.show();
        skins::TitleDisplayComponent *title = lookOf(bar)->titleDisplay();
        // Centred by placement: the text keeps to the component's left.
        QCOMPARE(title->titleDisplay()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(title->width(), title->sizeHint().width());

        bar.setStyle("titleAlign", "right");
        QCOMPARE(title->titleDisplay()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(title->geometry(), QRect(54, 0, 300, 60));
        bar.setStyle("paddingLeft", 10);
        QCOMPARE(bar.navigationGroup()->x(), 10);
        QCOMPARE(title->geometry(), QRect(64, 0, 290, 60));

        bar.setStyle("titleAlign", "center");
        QCOMPARE(title->titleDisplay()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }

    void theChatBlockFollowsColorchat()
    {
        ScreenKind phone(UnderSeven);
        auto button = hostButton("TDrsButtonChat", "CHAT OFFLINE");
        button->resize(button->sizeHint());
        button->show();
        auto *block = button->skin()->part<skins::SkinGroup>("btnChatOffline");
        const QPoint corner(3, 3);
        // Red, offline, until the host says otherwise.
        QCOMPARE(block->fill(), skins::TDrsButtonChat::offlineColor());
        QCOMPARE(pixelOf(block, corner), skins::TDrsButtonChat::offlineColor());

        button->setProperty("colorchat", skins::TDrsButtonChat::onlineColor());
        QCOMPARE(pixelOf(block, corner), skins::TDrsButtonChat::onlineColor());
        button->setProperty("colorchat", 0xC1392B);
        QCOMPARE(pixelOf(block, corner), QColor(0xC1, 0x39, 0x2B));
        button->setProperty("colorchat", "#74B743");
        QCOMPARE(block->fill(), QColor(0x74, 0xB7, 0x43));
        button->setProperty("colorchat", QVariant());
        QCOMPARE(block->fill(), skins::TDrsButtonChat::offlineColor());

        button->setLabel("CHAT ONLINE");
        QCOMPARE(button->skin()->part<QLabel>("btnLabel")->text(), QString("CHAT ONLINE"));
    }

    void theApplicationsChromeWearsTheLooks()
    {
        platform::NavigatorApplication app;
        app.navigator()->registry().registerView<PlainView>("Plain");
        auto chat = hostButton("TDrsButtonChat", "CHAT OFFLINE");
        app.setDefaultActionContent(chat.get());
        app.show();
        QVERIFY(app.navigator()->pushView("Plain"));
        QVERIFY(app.navigator()->pushView("Plain"));
        QVERIFY(QTest::qWaitForWindowExposed(&app));

        ActionBar *bar = app.actionBar();
        ActionBarSkin *look = lookOf(*bar);
        QVERIFY(look);
        QCOMPARE(look->titleDisplay()->text(), QString("Recados"));
        QCOMPARE(look->currentState(), QString("titleWithActionAndNavigation"));
        auto *back = qobject_cast<skins::SkinnableButton *>(app.btnVoltar());
        QVERIFY(back);
        QCOMPARE(back->skinClass(), QString("ButtonVoltar"));
        QCOMPARE(back->parentWidget(), bar->navigationGroup());
        QCOMPARE(chat->parentWidget(), bar->actionGroup());

        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(app.navigator()->length(), 1);
        app.setDefaultActionContent(nullptr);
    }

    void theBarsShadowLiesOverTheTopOfTheView()
    {
        platform::Screen::setMetrics({QSize(360, 640), 160});
        platform::NavigatorApplication app;
        app.navigator()->registry().registerView<PlainView>("Plain");
        app.resize(360, 640);
        app.show();
        QVERIFY(app.navigator()->pushView("Plain"));
        QVERIFY(QTest::qWaitForWindowExposed(&app));

        ActionBar *bar = app.actionBar();
        auto *shadow = app.navigator()->findChild<QWidget *>("actionBarShadow");
        QVERIFY(shadow);
        QVERIFY(shadow->isVisible());
        QVERIFY(shadow->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(shadow->geometry(), QRect(0, bar->geometry().bottom() + 1, 360, 1));

        // The shadow row is the bar's dark edge over the view's light background.
        const QImage shown = app.navigator()->grab().toImage();
        const int y = shadow->y();
        QVERIFY(shown.pixelColor(100, y).lightness() < shown.pixelColor(100, y + 1).lightness() / 2);

        // A view without the bar has no shadow either.
        app.navigator()->activeView()->setActionBarVisible(false);
        QVERIFY(!bar->isVisible());
        QVERIFY(!shadow->isVisible());
        platform::Screen::resetMetrics();
    }

    // A view with the bar, then one without it, both before the window first shows.
    void theShadowFollowsTheBarBeforeTheWindowFirstShows()
    {
        platform::NavigatorApplication app;
        app.navigator()->registry().registerView<PlainView>("Plain");
        app.navigator()->registry().registerView<BarlessView>("Barless");
        app.setFirstView("Plain");
        app.start();
        QVERIFY(app.navigator()->pushView("Barless"));
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app));
        const auto *shadow = app.navigator()->findChild<QWidget *>("actionBarShadow");
        QVERIFY(shadow);
        QVERIFY(!shadow->isVisible());
    }

    void theScrollBarIsOneLine()
    {
        skins::SkinnableScrollBar bar(Qt::Vertical);
        bar.setRange(0, 0);
        bar.resize(bar.sizeHint().width(), 200);
        bar.show();
        skins::Skin *skin = bar.skin();
        QCOMPARE(skin->skinClass(), QString("ScrollBarSkin"));
        QCOMPARE(skin->stateNames(), QStringList({"inactive", "disabled", "normal"}));
        QCOMPARE(bar.width(), skins::ScrollBarSkin::LineWeight + 2 * skins::ScrollBarSkin::EdgeGap);
        QWidget *line = qobject_cast<skins::ScrollBarSkin *>(skin)->line();
        QCOMPARE(skin->currentState(), QString("inactive")); // nothing to scroll
        QCOMPARE(line->geometry(), QRect(1, 0, 3, 200));

        bar.setRange(0, 300);
        bar.setPageStep(100);
        QCOMPARE(skin->currentState(), QString("normal"));
        QCOMPARE(line->geometry(), QRect(1, 0, 3, 50)); // a quarter of the list is in view
        bar.setValue(150);
        QCOMPARE(line->geometry(), QRect(1, 75, 3, 50));
        bar.setValue(300);
        QCOMPARE(line->geometry(), QRect(1, 150, 3, 50));
        bar.setEnabled(false);
        QCOMPARE(skin->currentState(), QString("disabled"));
        QVERIFY(line->isVisible()); // the line shows in every state
    }
};

QTEST_MAIN(TestChrome)
#include "tst_chrome.moc"
