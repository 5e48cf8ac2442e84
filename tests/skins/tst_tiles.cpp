/*
 * Checks the main menu's tile looks and their alert counterparts on real buttons: icons, captions,
 * reuse of built content and layout at several sizes. The table in members() drives most tests:
 * addMembers turns it into data rows, tile() makes a shown button wearing the row's look, and the
 * test then sends mouse events, styles or sizes. Results are read back through shownIcons,
 * shownCaptions and groupsOf, which look through the skin's child widgets. A ModuleTileGroup holds
 * one icon and one caption, so counting groups and comparing their pointers shows whether content
 * was built again. The fonts are loaded before any test, as the layout checks measure text.
 */
#include "controls/Button.h"
#include "icons/Icon.h"
#include "platform/shell/Fonts.h"
#include "skins/ModuleTileGroup.h"
#include "skins/Skin.h"
#include "skins/SkinRegistry.h"
#include "skins/SkinnableButton.h"

#include <QLabel>
#include <QPointer>
#include <QtTest/QtTest>

#include <functional>
#include <memory>

using skins::ModuleTileGroup;
using skins::Skin;
using skins::SkinnableButton;

namespace {

// The looks must declare exactly this order, and "disabled" being first makes it the state of a
// look without a host.
const QStringList TileStates = {"disabled", "down", "over", "up"};

struct Member
{
    const char *look;
    const char *icon;
    // This pointer also decides the family of a row in addMembers, so a tile look must have a
    // value here.
    const char *pressed; // null for an alert look
    const char *caption;
};

// The main menu's looks as the menu names them, with the icons each must show.
const QList<Member> &members()
{
    // Built once on first use. The first seven tiles must stay in the same order as the alerts
    // list in the menu refresh test, which pairs them by index.
    static const QList<Member> list = {
        {"TDrsButtonComunicador", "icn_comunicador", "icn_comunicadorclick", "Comunicador"},
        {"TDrsButtonRecados", "icn_recados", "icn_recadosclick", "Recados"},
        {"TDrsButtonForum", "icn_forum", "icn_forumclick", "Fórum"},
        {"TDrsButtonTarefas", "icn_tarefas", "icn_tarefasclick", "Tarefas"},
        {"TDrsButtonConhecimento", "icn_conhecimento", "icn_conhecimentoclick", "Conhecimento"},
        {"TDrsButtonSolicitacoes", "icn_solicitacoes", "icn_solicitacoesclick", "Solicitações"},
        {"TDrsButtonHelpDesk", "icn_helpdesk", "icn_helpdeskclick", "Help Desk"},
        {"TDrsButtonClientes", "icn_clientes", "icn_clientesclick", "Clientes"},
        {"TDrsButtonUsuarios", "icn_usuarios", "icn_usuariosclick", "Usuários"},
        {"TDrsComunicadorAlerta", "icn_comunicadoralerta", nullptr, "Comunicador"},
        {"TDrsRecadosAlerta", "icn_recadoalerta", nullptr, "Recados"},
        {"TDrsForumAlerta", "icn_forumalerta", nullptr, "Fórum"},
        {"TDrsTarefasAlerta", "icn_tarefasalerta", nullptr, "Tarefas"},
        {"TDrsConhecimentoAlerta", "icn_conhecimentoalerta", nullptr, "Conhecimento"},
        {"TDrsSolicitacaoAlerta", "icn_solicitacoesalerta", nullptr, "Solicitações"},
        {"TDrsHelpDeskAlerta", "icn_helpdeskalerta", nullptr, "Help Desk"},
    };
    return list;
}

// The values are separate bits, so Both is 3 and matches either family in a bitwise test.
enum Family { Tiles = 1, Alerts = 2, Both = Tiles | Alerts };

void addMembers(Family family)
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("caption");
    for (const Member &member : members()) {
        // An alert row yields bit 2, so Tiles gives 1 & 2 = 0 and skips it, while Both gives 3 & 2
        // = 2 and keeps it. The null pressed name of an alert becomes a null QString.
        if (family & (member.pressed ? Tiles : Alerts))
            QTest::newRow(member.look) << member.look << member.icon << QString::fromLatin1(member.pressed)
                                       << QString::fromUtf8(member.caption);
    }
}

// What a look shows right now: the names of its visible icons and the texts of its visible labels.
QStringList shownIcons(const Skin *skin)
{
    QStringList names;
    for (const icons::Icon *icon : skin->findChildren<icons::Icon *>()) {
        // isVisibleTo asks whether the icon would show if the skin did, so a hidden group in
        // between hides its icon while the state of the window plays no part.
        if (icon->isVisibleTo(skin))
            names.append(icon->iconName());
    }
    return names;
}

QStringList shownCaptions(const Skin *skin)
{
    QStringList texts;
    for (const QLabel *label : skin->findChildren<QLabel *>()) {
        if (label->isVisibleTo(skin))
            texts.append(label->text());
    }
    return texts;
}

// Counts built groups, hidden ones included, unlike the two functions above.
QList<ModuleTileGroup *> groupsOf(const Skin *skin)
{
    return skin->findChildren<ModuleTileGroup *>();
}

// A tile as the main menu makes one: a push button with a caption, sized and shown, wearing a look by name.
std::unique_ptr<SkinnableButton> tile(const std::function<SkinnableButton *()> &make, const QString &look,
                                      const QString &caption, const QSize &size = QSize(104, 136))
{
    // The function returns a raw new button; the unique_ptr owns it from here, and the look goes
    // with it as its child.
    std::unique_ptr<SkinnableButton> button(make());
    button->setLabel(caption);
    button->resize(size);
    // The look goes on by style, after the caption and size are set, so it must pick up values the
    // host already has.
    button->setStyle("skinClass", look);
    button->show();
    return button;
}

// The same checks run on the app's own button and on the plain skinnable one, since either may
// wear these looks.
const std::function<SkinnableButton *()> AppButton = [] {
    return new controls::Button;
};
const std::function<SkinnableButton *()> ToolkitButton = [] {
    return new SkinnableButton;
};

// Icons and labels sit inside nested widgets, so their positions compare only after mapping to the
// skin, which must be an ancestor of the widget.
QRect inSkin(const QWidget *widget, const Skin *skin)
{
    return QRect(widget->mapTo(skin, QPoint(0, 0)), widget->size());
}

} // namespace

class TestTiles : public QObject
{
    Q_OBJECT

private slots:
    // If this fails, QtTest runs none of the tests.
    void initTestCase() { QVERIFY(platform::Fonts::load()); }

    void aNewLookStandsInDisabledWithNothingBuilt_data() { addMembers(Both); }
    void aNewLookStandsInDisabledWithNothingBuilt()
    {
        QFETCH(QString, look);
        // The registry gives a raw pointer to a look without a host, so nobody else would delete
        // it.
        std::unique_ptr<Skin> skin(skins::SkinRegistry::instance().create(look));
        QVERIFY(skin);
        QCOMPARE(skin->skinClass(), look);
        QCOMPARE(skin->stateNames(), TileStates);
        QCOMPARE(skin->currentState(), QString("disabled"));
        QVERIFY(groupsOf(skin.get()).isEmpty());
        // No named parts: the host has nothing to push into the look.
        for (const char *part : {"iconDisplay", "labelDisplay", "btnLabel"})
            QVERIFY(!skin->part(part));
    }

    void aTileShowsItsIconAndItsPressedIconWhileHeldDown_data() { addMembers(Tiles); }
    void aTileShowsItsIconAndItsPressedIconWhileHeldDown()
    {
        QFETCH(QString, look);
        QFETCH(QString, icon);
        QFETCH(QString, pressed);
        QFETCH(QString, caption);
        for (const auto &make : {AppButton, ToolkitButton}) {
            const auto button = tile(make, look, caption);
            Skin *skin = button->skin();
            QCOMPARE(skin->currentState(), QString("up"));
            QCOMPARE(shownIcons(skin), QStringList{icon});
            QCOMPARE(shownCaptions(skin), QStringList{caption});
            QVERIFY(skin->stateContent("down").isEmpty()); // never held down yet
            // The look moved from its first state "disabled" to "up" with one group, because the
            // two states share it.
            QCOMPARE(groupsOf(skin).size(), 1);
            // value(0) gives null for an empty list, and the later check of normal then fails
            // instead of crashing.
            QPointer<QWidget> normal = skin->stateContent("up").value(0);

            QTest::mousePress(button.get(), Qt::LeftButton);
            QCOMPARE(skin->currentState(), QString("down"));
            QCOMPARE(shownIcons(skin), QStringList{pressed});
            QCOMPARE(shownCaptions(skin), QStringList{caption});
            QPointer<QWidget> down = skin->stateContent("down").value(0);
            QVERIFY(down && down->isVisible());
            QVERIFY(normal && !normal->isVisible()); // out of the look, not destroyed

            // Sliding off while holding lets go of the tile.
            QTest::mouseMove(button.get(), QPoint(-20, -20));
            QCOMPARE(shownIcons(skin), QStringList{icon});
            // Coming back over the tile with the button still held must show the pressed icon
            // again.
            QTest::mouseMove(button.get(), button->rect().center());
            QCOMPARE(shownIcons(skin), QStringList{pressed});
            QTest::mouseRelease(button.get(), Qt::LeftButton);
            QCOMPARE(shownIcons(skin), QStringList{icon});

            QTest::mousePress(button.get(), Qt::LeftButton);
            QTest::mouseRelease(button.get(), Qt::LeftButton);
            QCOMPARE(skin->stateContent("down"), QList<QWidget *>({down.data()}));
            // One normal and one pressed group; further presses must not add a third.
            QCOMPARE(groupsOf(skin).size(), 2);

            // Neither "over" nor "disabled" changes anything: the same content as "up".
            QVERIFY(skin->setCurrentState("over"));
            QCOMPARE(skin->stateContent("over"), QList<QWidget *>({normal.data()}));
            // Disabling goes through the host, so this also checks that the button reports
            // "disabled" by itself.
            button->setEnabled(false);
            QCOMPARE(skin->currentState(), QString("disabled"));
            QCOMPARE(shownIcons(skin), QStringList{icon});
            QCOMPARE(shownCaptions(skin), QStringList{caption});
            QCOMPARE(skin->stateContent("disabled"), QList<QWidget *>({normal.data()}));
        }
    }

    void anAlertLookShowsItsAlertIconInEveryState_data() { addMembers(Alerts); }
    void anAlertLookShowsItsAlertIconInEveryState()
    {
        QFETCH(QString, look);
        QFETCH(QString, icon);
        QFETCH(QString, caption);
        for (const auto &make : {AppButton, ToolkitButton}) {
            const auto button = tile(make, look, caption);
            Skin *skin = button->skin();
            // Keeps the group pointers, so a rebuilt group would fail the comparison even if it
            // looked the same.
            const QList<ModuleTileGroup *> built = groupsOf(skin);
            QCOMPARE(built.size(), 1);
            // Captures by reference, so each call reads the skin as it stands then and compares it
            // with the list taken before the first press.
            const auto sameInEveryState = [&] {
                QCOMPARE(shownIcons(skin), QStringList{icon});
                QCOMPARE(shownCaptions(skin), QStringList{caption});
                QCOMPARE(groupsOf(skin), built);
            };
            sameInEveryState();
            QTest::mousePress(button.get(), Qt::LeftButton);
            QCOMPARE(skin->currentState(), QString("down"));
            sameInEveryState();
            QTest::mouseRelease(button.get(), Qt::LeftButton);
            button->setEnabled(false);
            QCOMPARE(skin->currentState(), QString("disabled"));
            sameInEveryState();
        }
    }

    void theCaptionFollowsTheHostAlsoWhileHeldDown_data() { addMembers(Both); }
    void theCaptionFollowsTheHostAlsoWhileHeldDown()
    {
        QFETCH(QString, look);
        QFETCH(QString, caption);
        const auto button = tile(AppButton, look, caption);
        Skin *skin = button->skin();
        // Pressing first makes a tile look build its pressed group, so the new caption has to
        // reach two groups.
        QTest::mousePress(button.get(), Qt::LeftButton);
        button->setLabel("Novidades");
        QCOMPARE(shownCaptions(skin), QStringList{"Novidades"});
        QTest::mouseRelease(button.get(), Qt::LeftButton);
        QCOMPARE(shownCaptions(skin), QStringList{"Novidades"});
        // This includes the labels hidden at the moment, which must not keep the old caption for
        // their next showing.
        for (const QLabel *label : skin->findChildren<QLabel *>())
            QCOMPARE(label->text(), QString("Novidades"));
    }

    void anIconSetOnTheHostShowsNothing_data() { addMembers(Both); }
    void anIconSetOnTheHostShowsNothing()
    {
        QFETCH(QString, look);
        QFETCH(QString, icon);
        QFETCH(QString, caption);
        QPixmap red(16, 16);
        red.fill(Qt::red);
        const auto button = tile(AppButton, look, caption);
        // The cast holds because AppButton makes a controls::Button.
        auto *host = static_cast<controls::Button *>(button.get());
        host->setStyle("icon", red);
        host->setStyle("disabledIcon", red);
        // Disabled last, so that both the normal and the disabled icon have had their chance to
        // appear.
        host->setEnabled(false);
        for (const QLabel *label : button->skin()->findChildren<QLabel *>())
            QVERIFY(label->pixmap().isNull());
        QCOMPARE(shownIcons(button->skin()), QStringList{icon});
    }

    // The menu sets every look on every refresh: the worn look stays as it is, and a blink swaps two looks that
    // are each built once.
    void theMenusRefreshKeepsAWornLookAndSwapsBuiltOnes_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("alert");
        for (const Member &member : members()) {
            // These rows have an empty alert and end after the refresh part of the test; the rows
            // below add the blink.
            if (member.pressed)
                QTest::newRow(member.look) << member.look << QString();
        }
        const QStringList alerts
            = {"TDrsComunicadorAlerta",  "TDrsRecadosAlerta",     "TDrsForumAlerta",   "TDrsTarefasAlerta",
               "TDrsConhecimentoAlerta", "TDrsSolicitacaoAlerta", "TDrsHelpDeskAlerta"};
        // Pairs by position: index 0 joins TDrsButtonComunicador with TDrsComunicadorAlerta, index
        // 6 the two help desk looks. The last two tiles, Clientes and Usuarios, have no alert.
        for (int i = 0; i < alerts.size(); ++i)
            QTest::newRow(qPrintable(alerts.at(i))) << QString(members().at(i).look) << alerts.at(i);
    }

    void theMenusRefreshKeepsAWornLookAndSwapsBuiltOnes()
    {
        QFETCH(QString, look);
        QFETCH(QString, alert);
        const auto button = tile(AppButton, look, "Módulo");
        // Held down across ticks: a kept look stays down with the content it built.
        QTest::mousePress(button.get(), Qt::LeftButton);
        QPointer<Skin> worn = button->skin();
        // For a tile held down this holds both the normal and the pressed group.
        const QList<ModuleTileGroup *> built = groupsOf(worn);
        for (int tick = 0; tick < 3; ++tick) {
            button->setStyle("skinClass", look);
            QCOMPARE(button->skin(), worn.data());
            QCOMPARE(groupsOf(worn), built);
            QCOMPARE(worn->currentState(), QString("down"));
        }
        QTest::mouseRelease(button.get(), Qt::LeftButton);
        if (alert.isEmpty())
            return;

        // A blink: alert, alert again, back, and alert again. Both looks are built once and then only swapped.
        QPointer<Skin> alerta;
        for (const QString &next : {alert, alert, look, alert}) {
            // Taken before the change and as a QPointer, so it reads as null if the change
            // destroys the look.
            QPointer<Skin> before = button->skin();
            button->setStyle("skinClass", next);
            // The instance must stay exactly when the name is the one already worn. Over alert,
            // alert, look, alert the expected answers are false, true, false, false.
            QCOMPARE(button->skin() == before.data(), before && before->skinClass() == next);
            QCOMPARE(button->skin()->skinClass(), next);
            // From the second alert on, the same alert look must return, also in the last step
            // after the normal look was worn.
            if (next == alert && alerta)
                QCOMPARE(button->skin(), alerta.data());
            if (next == alert)
                alerta = button->skin();
            // Counts the looks not hidden within the button: the waiting look stays its child and
            // must not show beneath the worn one.
            int shown = 0;
            for (const Skin *skin : button->findChildren<Skin *>())
                shown += skin->isVisibleTo(button.get()) ? 1 : 0;
            QCOMPARE(shown, 1);
            QCOMPARE(shownCaptions(button->skin()), QStringList{"Módulo"});
        }
        // The blink uses only two looks, so the first must survive as the waiting one.
        QVERIFY(worn); // kept, with what it built
        QCOMPARE(groupsOf(worn), built);
        QVERIFY(!worn->stateContent("down").isEmpty());
    }

    void everyLookFitsThePhoneAndTabletTiles_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        const QList<QPair<const char *, QSize>> sizes = {{"phone portrait", QSize(100, 132)},
                                                         {"phone landscape", QSize(116, 120)},
                                                         {"tablet portrait", QSize(196, 280)},
                                                         {"tablet landscape", QSize(236, 252)}};
        for (const Member &member : members()) {
            // Sixteen looks at four sizes give 64 rows, each named after its look and size.
            for (const auto &[name, size] : sizes)
                QTest::addRow("%s, %s", member.look, name) << member.look << QString::fromUtf8(member.caption) << size;
        }
        // The longest caption goes on the narrowest tile, where it is hardest to fit.
        QTest::newRow("a long caption") << "TDrsButtonConhecimento"
                                        << "Base de Conhecimento" << QSize(100, 132);
    }

    void everyLookFitsThePhoneAndTabletTiles()
    {
        QFETCH(QString, look);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        const auto button = tile(AppButton, look, caption, size);
        Skin *skin = button->skin();
        QTest::mousePress(button.get(), Qt::LeftButton); // a tile look's pressed content too
        // A tile look has two groups here, and the hidden normal one must fit as well as the
        // pressed one.
        for (const ModuleTileGroup *group : groupsOf(skin)) {
            QCOMPARE(group->geometry(), skin->rect());
            const QRect icon = inSkin(group->icon(), skin);
            const QRect label = inSkin(group->label(), skin);
            QVERIFY2(skin->rect().contains(icon) && skin->rect().contains(label), qPrintable(look));
            QVERIFY(icon.width() >= 40 && icon.width() == icon.height());
            // QRect::bottom() is the last row inside the rectangle: an icon from row 10 with
            // height 40 ends at 49, so the label may start at 50.
            QVERIFY(icon.bottom() < label.top());
            const QLabel *shown = group->label();
            // The text is measured with wrapping only if the label itself wraps, to match how it
            // is drawn.
            const int flags = Qt::AlignCenter | (shown->wordWrap() ? Qt::TextWordWrap : 0);
            // boundingRect returns the space the caption really needs, which can exceed the label,
            // so containment means that no text is cut off.
            QVERIFY(shown->rect().contains(QFontMetrics(shown->font()).boundingRect(shown->rect(), flags, caption)));
        }
    }

    void iconsGrowWithTheTileButTheCommunicatorAlertIcon_data() { addMembers(Both); }
    void iconsGrowWithTheTileButTheCommunicatorAlertIcon()
    {
        QFETCH(QString, look);
        QFETCH(QString, caption);
        const auto button = tile(AppButton, look, caption, QSize(100, 132));
        // The same group is measured before and after the resize, so the icon must grow in place
        // without the group being rebuilt.
        const ModuleTileGroup *group = groupsOf(button->skin()).first();
        const QSize phone = group->icon()->size();
        // The icon's parent is the block that is placed inside the tile, so its centre shows where
        // the content sits.
        const QRect phoneGroup = inSkin(group->icon()->parentWidget(), button->skin());
        button->resize(196, 280);
        const QSize tablet = group->icon()->size();
        const QRect tabletGroup = inSkin(group->icon()->parentWidget(), button->skin());
        // This one alert keeps a fixed icon size; only its place follows the wider tile.
        if (look == "TDrsComunicadorAlerta") {
            QCOMPARE(tablet, phone);
            QCOMPARE(tabletGroup.size(), phoneGroup.size());
            QVERIFY(tabletGroup.center().x() > phoneGroup.center().x()); // still placed in the middle
        } else {
            // The tile's width goes from 100 to 196, and the icon must grow by more than half: one
            // 40 wide on the phone has to exceed 60.
            QVERIFY(tablet.width() > phone.width() * 3 / 2);
        }
        QCOMPARE(group->label()->text(), caption);
    }
};

QTEST_MAIN(TestTiles)
#include "tst_tiles.moc"
