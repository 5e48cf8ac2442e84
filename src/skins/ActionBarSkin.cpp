#include "skins/ActionBarSkin.h"

#include "icons/Icon.h"
#include "platform/device/Screen.h"
#include "platform/shell/ActionBar.h"
#include "skins/LookParts.h"
#include "skins/TitleDisplayComponent.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace skins {

ActionBarSkin::ActionBarSkin(QWidget *parent)
    : Skin(parent)
    , m_tablet(platform::Screen::isTablet())
{
    declareStates({QStringLiteral("title"), QStringLiteral("titleWithAction"), QStringLiteral("titleWithNavigation"),
                   QStringLiteral("titleWithActionAndNavigation"), QStringLiteral("titleContent"),
                   QStringLiteral("titleContentWithAction"), QStringLiteral("titleContentWithNavigation"),
                   QStringLiteral("titleContentWithActionAndNavigation")});
    // The slots hold the bar's buttons: taps must reach them.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

ActionBarSkin::~ActionBarSkin()
{
    delete m_shadow;
}

bool ActionBarSkin::navigationShown() const
{
    return currentState().contains(QLatin1String("Navigation"));
}

bool ActionBarSkin::titleContentShown() const
{
    return currentState().contains(QLatin1String("titleContent"));
}

bool ActionBarSkin::actionShown() const
{
    return currentState().contains(QLatin1String("Action"));
}

platform::ActionBar *ActionBarSkin::bar() const
{
    return qobject_cast<platform::ActionBar *>(host());
}

void ActionBarSkin::createContent()
{
    m_background = new icons::Icon(borderClass());
    m_background->setAspectRatioMode(Qt::IgnoreAspectRatio);
    addContent(m_background);
    m_navigationGroup
        = platform::ActionBar::makeSlotGroup(QStringLiteral("navigationGroup"), Qt::AlignLeft | Qt::AlignTop);
    addContent(m_navigationGroup);
    m_titleGroup = platform::ActionBar::makeSlotGroup(QStringLiteral("titleGroup"), Qt::AlignCenter);
    addContent(m_titleGroup);
    m_actionGroup = platform::ActionBar::makeSlotGroup(QStringLiteral("actionGroup"), Qt::AlignRight | Qt::AlignBottom);
    addContent(m_actionGroup);
    m_titleDisplay = new TitleDisplayComponent;
    m_titleDisplay->setObjectName(QStringLiteral("titleDisplay"));
    addContent(m_titleDisplay);

    bindHost("title", m_titleDisplay, [this](const QVariant &title) {
        m_titleDisplay->setText(title.toString());
        layoutContent();
    });
    bindHost("currentState", this, [this](const QVariant &state) { setCurrentState(state.toString()); });
    if (platform::ActionBar *host = bar()) {
        connect(host, &platform::ActionBar::styleChanged, this, &ActionBarSkin::applyStyles);
        connect(host, &platform::ActionBar::contentChanged, this, [this] {
            layoutContent();
            updateGeometry();
        });
    }
    applyStyles(QString());
}

int ActionBarSkin::styleInt(const char *name) const
{
    platform::ActionBar *host = bar();
    return host ? host->getStyle(QLatin1String(name)).toInt() : 0;
}

QString ActionBarSkin::titleAlign() const
{
    platform::ActionBar *host = bar();
    const QString align = host ? host->getStyle(QStringLiteral("titleAlign")).toString() : QString();
    return align.isEmpty() ? QStringLiteral("center") : align;
}

QMargins ActionBarSkin::padding() const
{
    return {styleInt("paddingLeft"), styleInt("paddingTop"), styleInt("paddingRight"), styleInt("paddingBottom")};
}

void ActionBarSkin::applyStyles(const QString &name)
{
    if (!m_titleDisplay)
        return;
    if (name.isEmpty() || name == QLatin1String("titleAlign")) {
        // A centred title is centred by placement: the text itself stays at the component's left.
        const QString align = titleAlign();
        m_titleDisplay->setTextAlign(align == QLatin1String("center") ? QStringLiteral("left") : align);
    }
    platform::ActionBar *host = bar();
    const auto style = [host](const char *style) {
        return host ? host->getStyle(QLatin1String(style)) : QVariant();
    };
    const QVariant alpha = style("textShadowAlpha");
    m_titleDisplay->setColors(look::toColor(style("color"), Qt::white),
                              look::toColor(style("textShadowColor"), Qt::black),
                              alpha.isValid() ? alpha.toDouble() : 0.3);
    layoutContent();
    updateGeometry();
}

QSize ActionBarSkin::sizeHint() const
{
    if (!m_titleDisplay)
        return {0, layoutContentGroupHeight()};
    const QMargins pad = padding();
    const platform::ActionBar *host = bar();
    const QMargins insets = host ? host->titleLayoutInsets() : QMargins();
    QSize title;
    if (titleContentShown())
        title = m_titleGroup->sizeHint();
    else
        title = QSize(insets.left() + insets.right() + m_titleDisplay->sizeHint().width(),
                      m_titleDisplay->sizeHint().height());
    const QSize navigation = m_navigationGroup->sizeHint().expandedTo(QSize(0, 0));
    const QSize action = m_actionGroup->sizeHint().expandedTo(QSize(0, 0));
    const int width = pad.left() + navigation.width() + title.width() + action.width() + pad.right();
    const int height = pad.top()
        + std::max({layoutContentGroupHeight(), navigation.height(), action.height(), title.height()}) + pad.bottom();
    return {width, height};
}

QSize ActionBarSkin::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

ActionBarSkin::Placement ActionBarSkin::place(const PlacementInput &in)
{
    const int w = in.bar.width();
    const int pl = in.padding.left();
    const int pr = in.padding.right();
    const int ch = std::max(0, in.bar.height() - in.padding.top() - in.padding.bottom());
    int nw = 0;
    int aw = 0;
    int ax = w;
    int tx = pl;
    Placement out;
    if (in.navigation) {
        nw = in.navigationWidth;
        tx = pl + nw;
        // A widget cannot draw outside its parent: taller content takes the slot down with it.
        out.navigation = QRect(pl, 0, nw, std::max(in.contentGroupHeight, in.navigationHeight));
    }
    if (in.action) {
        aw = in.actionWidth;
        ax = w - aw - pr;
        out.action = QRect(ax, 0, aw, in.bar.height()); // the two slots may overlap
    }
    int tw = w - nw - aw - pl - pr;
    if (tw <= 0)
        return out;
    if (in.titleContent) {
        out.titleGroupShown = true;
        out.title = QRect(tx, in.padding.top(), tw, ch);
        return out;
    }
    const int il = in.insetLeft;
    const int ir = in.insetRight;
    if (tw - il - ir <= 0) {
        tx = 0;
        tw = 0;
    } else if (in.centred) {
        // Centred on the whole bar, not between the slots; moved aside only where a slot would cover it.
        tw = in.titleWidth;
        tx = int(std::floor((w - tw) / 2.0 + 0.5));
        const int leftOverlap = nw + il - tx;
        int rightOverlap = tx + tw + ir - ax;
        if (leftOverlap > 0 && rightOverlap > 0) {
            tx = nw + il;
            tw = w - nw - aw - il - ir;
        } else if (leftOverlap > 0 || rightOverlap > 0) {
            if (leftOverlap > 0) {
                tx += leftOverlap;
            } else {
                tx -= rightOverlap;
                tx = std::max(tx, nw + il);
            }
            rightOverlap = tx + tw + ir - ax;
            if (rightOverlap > 0)
                tw -= rightOverlap;
        }
    } else {
        tx += il;
        tw -= il + ir;
    }
    out.titleShown = true;
    out.title = QRect(tx, in.padding.top(), std::max(0, tw), ch);
    return out;
}

void ActionBarSkin::layoutContent()
{
    if (!m_titleDisplay)
        return;
    const platform::ActionBar *host = bar();
    const QMargins insets = host ? host->titleLayoutInsets() : QMargins();
    PlacementInput in;
    in.bar = size();
    in.padding = padding();
    in.contentGroupHeight = layoutContentGroupHeight();
    in.navigation = navigationShown();
    in.titleContent = titleContentShown();
    in.action = actionShown();
    in.navigationWidth = m_navigationGroup->sizeHint().width();
    in.navigationHeight = m_navigationGroup->sizeHint().height();
    in.actionWidth = m_actionGroup->sizeHint().width();
    in.insetLeft = insets.left();
    in.insetRight = insets.right();
    in.centred = titleAlign() == QLatin1String("center");
    in.titleWidth = m_titleDisplay->sizeHint().width();
    const Placement out = place(in);

    m_background->setGeometry(0, 0, width(), height() + layoutShadowHeight());
    placeShadow();
    m_navigationGroup->setVisible(in.navigation);
    if (in.navigation)
        m_navigationGroup->setGeometry(out.navigation);
    m_actionGroup->setVisible(in.action);
    if (in.action)
        m_actionGroup->setGeometry(out.action);
    m_titleGroup->setVisible(out.titleGroupShown);
    m_titleDisplay->setVisible(out.titleShown);
    if (out.titleGroupShown)
        m_titleGroup->setGeometry(out.title);
    if (out.titleShown)
        m_titleDisplay->setGeometry(out.title);
}

bool ActionBarSkin::event(QEvent *event)
{
    // A slot's content changed its size: measure and place again.
    if (event->type() == QEvent::LayoutRequest) {
        layoutContent();
        updateGeometry();
    }
    return Skin::event(event);
}

bool ActionBarSkin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == host()) {
        switch (event->type()) {
        case QEvent::ParentChange:
            delete m_shadow;
            [[fallthrough]];
        case QEvent::Move:
        // Sent on every show or hide of the bar itself, even before the window has first appeared.
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            placeShadow();
            break;
        default:
            break;
        }
    }
    return Skin::eventFilter(watched, event);
}

void ActionBarSkin::placeShadow()
{
    QWidget *bar = host();
    QWidget *beside = bar ? bar->parentWidget() : nullptr;
    if (!beside)
        return;
    if (!m_shadow) {
        m_shadow = new QWidget(beside);
        m_shadow->setObjectName(QStringLiteral("actionBarShadow"));
        m_shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *drawing = new icons::Icon(borderClass(), m_shadow);
        drawing->setAspectRatioMode(Qt::IgnoreAspectRatio);
    }
    m_shadow->setGeometry(bar->x(), bar->y() + bar->height(), bar->width(), layoutShadowHeight());
    // The same drawing at the same size as the background, moved up so that only its part below the bar shows.
    if (auto *drawing = m_shadow->findChild<icons::Icon *>())
        drawing->setGeometry(0, -bar->height(), bar->width(), bar->height() + layoutShadowHeight());
    m_shadow->setVisible(!bar->isHidden());
    m_shadow->raise();
}

} // namespace skins
