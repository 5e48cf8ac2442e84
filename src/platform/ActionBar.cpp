#include "platform/ActionBar.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"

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
const QColor TitleColor(0xFF, 0xFF, 0xFF);
const QColor TitleShadow(0x00, 0x00, 0x00, 0x50);

QWidget *makeGroup(QWidget *parent, const char *name, Qt::Alignment alignment)
{
    auto *group = new QWidget(parent);
    group->setObjectName(QString::fromLatin1(name));
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(alignment);
    return group;
}
} // namespace

ActionBar::ActionBar(QWidget *parent)
    : QWidget(parent)
    , m_barHeight(Screen::isTablet() ? TabletHeight : PhoneHeight)
{
    setObjectName(QStringLiteral("actionBar"));
    m_navigation.group = makeGroup(this, "navigationGroup", Qt::AlignLeft | Qt::AlignTop);
    m_action.group = makeGroup(this, "actionGroup", Qt::AlignRight | Qt::AlignBottom);
    setFont(Fonts::font(Screen::isTablet() ? TabletTitlePx : PhoneTitlePx, true));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ActionBar::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    update();
}

void ActionBar::setNavigationContent(QWidget *content)
{
    place(m_navigation, content);
}

void ActionBar::setActionContent(QWidget *content)
{
    place(m_action, content);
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
}

QString ActionBar::shownTitle() const
{
    return fontMetrics().elidedText(m_title, Qt::ElideRight, m_titleRect.width());
}

QSize ActionBar::sizeHint() const
{
    const int navWidth = m_navigation.content ? m_navigation.group->sizeHint().width() : 0;
    const int actionWidth = m_action.content ? m_action.group->sizeHint().width() : 0;
    return {navWidth + fontMetrics().horizontalAdvance(m_title) + actionWidth, m_barHeight};
}

QSize ActionBar::minimumSizeHint() const
{
    return {0, m_barHeight};
}

void ActionBar::relayout()
{
    const int w = width();
    const int h = m_barHeight;
    const int navWidth = m_navigation.content ? m_navigation.group->sizeHint().width() : 0;
    const int actionWidth = m_action.content ? m_action.group->sizeHint().width() : 0;
    m_navigation.group->setGeometry(0, 0, navWidth, h);
    m_action.group->setGeometry(w - actionWidth, 0, actionWidth, h);

    // The title is centred on the whole bar and moves aside (then shrinks) only where a slot would cover it.
    const int room = qMax(0, w - navWidth - actionWidth);
    const int titleWidth = qMin(fontMetrics().horizontalAdvance(m_title), room);
    int x = (w - titleWidth + 1) / 2;
    x = qBound(navWidth, x, qMax(navWidth, w - actionWidth - titleWidth));
    m_titleRect = QRect(x, 0, titleWidth, h);
    update();
}

void ActionBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Background);
    if (m_titleRect.width() <= 0)
        return;
    const QString text = shownTitle();
    painter.setFont(font());
    painter.setPen(TitleShadow);
    painter.drawText(m_titleRect.translated(0, 1), Qt::AlignCenter, text);
    painter.setPen(TitleColor);
    painter.drawText(m_titleRect, Qt::AlignCenter, text);
}

void ActionBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

bool ActionBar::event(QEvent *event)
{
    // A slot's content changed its size: place the slots and the title again.
    if (event->type() == QEvent::LayoutRequest)
        relayout();
    return QWidget::event(event);
}

} // namespace platform
