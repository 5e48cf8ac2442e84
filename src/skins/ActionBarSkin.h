#pragma once

#include "skins/Skin.h"

#include <QMargins>
#include <QPointer>
#include <QRect>

namespace icons {
class Icon;
}

namespace platform {
class ActionBar;
}

namespace skins {

class TitleDisplayComponent;

// The look of the action bar: its background drawing, the three slots (its parts "navigationGroup", "titleGroup"
// and "actionGroup") and the title with its shadow (the part "titleDisplay"). Its state is the bar's state name; a
// name holding "Navigation", "Action" or "titleContent" shows that slot. It measures the bar and places the pieces
// in code:
//   - the navigation slot at the left, as wide as its content and layoutContentGroupHeight high (content at the
//     top; taller content makes the bar and the slot taller rather than being cut); the action slot at the right,
//     as wide as its content and the whole bar high (content at the bottom);
//   - the title content, when shown, fills the room between the slots;
//   - the title, for "titleAlign" "center", is centred on the whole bar and only moved (then cut) where a slot
//     would cover it; for another alignment it fills the room between the slots less the title insets.
class ActionBarSkin : public Skin
{
    Q_OBJECT

public:
    explicit ActionBarSkin(QWidget *parent = nullptr);
    ~ActionBarSkin() override;

    // The drawing class of the background, drawn layoutShadowHeight() taller than the bar.
    static QString borderClass() { return QStringLiteral("actionbar_background"); }
    static int layoutShadowHeight() { return 1; }
    // The least content height of the bar and the height of the navigation slot: 65 on a tablet, 60 on a phone.
    int layoutContentGroupHeight() const { return m_tablet ? 65 : 60; }
    bool isTablet() const { return m_tablet; }

    bool navigationShown() const;
    bool titleContentShown() const;
    bool actionShown() const;

    TitleDisplayComponent *titleDisplay() const { return m_titleDisplay; }

    // The placement of the bar's pieces, worked out from plain numbers.
    struct PlacementInput
    {
        QSize bar;
        QMargins padding;
        int contentGroupHeight = 0;
        bool navigation = false;
        bool titleContent = false;
        bool action = false;
        int navigationWidth = 0;
        int navigationHeight = 0;
        int actionWidth = 0;
        int insetLeft = 0; // the title's insets
        int insetRight = 0;
        bool centred = true; // "titleAlign" "center"
        int titleWidth = 0; // the title's measured width
    };
    struct Placement
    {
        QRect navigation; // null while the slot is not shown
        QRect action;
        QRect title; // the title content's or the title's place
        bool titleGroupShown = false;
        bool titleShown = false;
    };
    static Placement place(const PlacementInput &input);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void createContent() override;
    void layoutContent() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The drawing's last layoutShadowHeight() units lie below the bar, over the top of the view: a strip beside
    // the bar, in the bar's parent, shows them ("actionBarShadow", letting taps through).
    void placeShadow();

    platform::ActionBar *bar() const;
    int styleInt(const char *name) const;
    QString titleAlign() const;
    QMargins padding() const;
    void applyStyles(const QString &name);

    bool m_tablet;
    icons::Icon *m_background = nullptr;
    QPointer<QWidget> m_shadow;
    QWidget *m_navigationGroup = nullptr;
    QWidget *m_titleGroup = nullptr;
    QWidget *m_actionGroup = nullptr;
    TitleDisplayComponent *m_titleDisplay = nullptr;
};

} // namespace skins
