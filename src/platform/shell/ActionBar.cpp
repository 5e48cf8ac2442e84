#include "platform/shell/ActionBar.h"

#include "platform/device/Screen.h"
#include "platform/shell/Fonts.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>

namespace platform {

namespace {
constexpr int TabletHeight = 65;
constexpr int PhoneHeight = 60;
constexpr int TabletTitlePx = 18;
constexpr int PhoneTitlePx = 14;
const QColor Background(0x2C, 0x3E, 0x50);

ActionBar::ChromeLooks &installedLooks()
{
    static ActionBar::ChromeLooks looks;
    return looks;
}

// The look's part of that name when it has a usable one, else a plain group of the bar's own.
QWidget *slotGroup(ActionBar *bar, QWidget *look, const QString &name, Qt::Alignment alignment)
{
    QWidget *part = look ? look->findChild<QWidget *>(name) : nullptr;
    return part && part->layout() ? part : ActionBar::makeSlotGroup(name, alignment, bar);
}
} // namespace

QWidget *ActionBar::makeSlotGroup(const QString &name, Qt::Alignment alignment, QWidget *parent)
{
    auto *group = new QWidget(parent);
    group->setObjectName(name);
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(alignment);
    return group;
}

void ActionBar::setChromeLooks(ChromeLooks looks)
{
    installedLooks() = std::move(looks);
}

const ActionBar::ChromeLooks &ActionBar::chromeLooks()
{
    return installedLooks();
}

ActionBar::ActionBar(QWidget *parent)
    : QWidget(parent)
    , m_barHeight(Screen::isTablet() ? TabletHeight : PhoneHeight)
{
    setObjectName(QStringLiteral("actionBar"));
    setFont(Fonts::font(Screen::isTablet() ? TabletTitlePx : PhoneTitlePx, true));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (const auto &dress = chromeLooks().dressBar)
        m_look = dress(this);
    m_navigation.group = slotGroup(this, m_look, QStringLiteral("navigationGroup"), Qt::AlignLeft | Qt::AlignTop);
    m_titleContent.group = slotGroup(this, m_look, QStringLiteral("titleGroup"), Qt::AlignCenter);
    m_action.group = slotGroup(this, m_look, QStringLiteral("actionGroup"), Qt::AlignRight | Qt::AlignBottom);
    m_state = currentState();
}

void ActionBar::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    relayout();
    emit titleChanged(title);
}

void ActionBar::setNavigationContent(QWidget *content)
{
    place(m_navigation, content);
}

void ActionBar::setTitleContent(QWidget *content)
{
    place(m_titleContent, content);
}

void ActionBar::setActionContent(QWidget *content)
{
    place(m_action, content);
}

QString ActionBar::currentState() const
{
    QString state = m_titleContent.content ? QStringLiteral("titleContent") : QStringLiteral("title");
    if (m_action.content && m_navigation.content)
        state += QStringLiteral("WithActionAndNavigation");
    else if (m_action.content)
        state += QStringLiteral("WithAction");
    else if (m_navigation.content)
        state += QStringLiteral("WithNavigation");
    return state;
}

void ActionBar::setStyle(const QString &name, const QVariant &value)
{
    if (value.isValid())
        m_styles.insert(name, value);
    else
        m_styles.remove(name);
    emit styleChanged(name);
}

void ActionBar::setTitleLayoutInsets(int left, int right)
{
    const QMargins insets(left, 0, right, 0);
    if (insets == m_titleInsets)
        return;
    m_titleInsets = insets;
    relayout();
    emit styleChanged(QString());
}

void ActionBar::place(Slot &slot, QWidget *content)
{
    if (slot.content == content)
        return;
    if (QWidget *old = slot.content) {
        slot.group->layout()->removeWidget(old);
        old->hide();
        old->setParent(slot.home ? slot.home.data() : this);
    }
    slot.home = content ? content->parentWidget() : nullptr;
    slot.content = content;
    if (content) {
        slot.group->layout()->addWidget(content);
        content->show();
    }
    relayout();
    updateGeometry();
    emit contentChanged();
    const QString state = currentState();
    if (state != m_state) {
        m_state = state;
        emit currentStateChanged(state);
    }
}

QString ActionBar::shownTitle() const
{
    return fontMetrics().elidedText(m_title, Qt::ElideRight, m_titleRect.width());
}

QSize ActionBar::sizeHint() const
{
    if (m_look)
        return m_look->sizeHint();
    const int navWidth = m_navigation.content ? m_navigation.group->sizeHint().width() : 0;
    const int actionWidth = m_action.content ? m_action.group->sizeHint().width() : 0;
    return {navWidth + fontMetrics().horizontalAdvance(m_title) + actionWidth, m_barHeight};
}

QSize ActionBar::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void ActionBar::relayout()
{
    // The look places the pieces itself, on its own resizes and on the bar's signals.
    if (m_look)
        return;
    // Plain: the slots at the two ends, the title (or its content) centred in the room between them.
    const int w = width();
    const int h = m_barHeight;
    const int navWidth = m_navigation.content ? m_navigation.group->sizeHint().width() : 0;
    const int actionWidth = m_action.content ? m_action.group->sizeHint().width() : 0;
    m_navigation.group->setGeometry(0, 0, navWidth, h);
    m_action.group->setGeometry(w - actionWidth, 0, actionWidth, h);
    const QRect room(navWidth, 0, qMax(0, w - navWidth - actionWidth), h);
    m_titleContent.group->setGeometry(room);
    m_titleContent.group->setVisible(!m_titleContent.content.isNull());
    m_titleRect = m_titleContent.content ? QRect() : room;
    update();
}

void ActionBar::paintEvent(QPaintEvent *)
{
    if (m_look)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Background);
    if (m_titleRect.width() <= 0)
        return;
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.drawText(m_titleRect, Qt::AlignCenter, shownTitle());
}

void ActionBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

bool ActionBar::event(QEvent *event)
{
    // A slot's content (or the look) changed its size: place the pieces again and report the new size.
    if (event->type() == QEvent::LayoutRequest) {
        relayout();
        updateGeometry();
    }
    return QWidget::event(event);
}

} // namespace platform
