#include "skins/SkinnableCheckBox.h"

#include "skins/Skin.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace skins {

SkinnableCheckBox::SkinnableCheckBox(QWidget *parent)
    : SkinnableButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        invalidateSkinState();
        emit selectedChanged(on);
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!clickTakenOver())
            emit change();
    });
}

QString SkinnableCheckBox::lookState() const
{
    return isChecked() ? buttonState() + QStringLiteral("AndSelected") : buttonState();
}

void SkinnableCheckBox::setClickHandler(const QObject *owner, std::function<void()> handler)
{
    m_handlerOwner = owner;
    m_clickHandler = std::move(handler);
}

void SkinnableCheckBox::nextCheckState()
{
    if (clickTakenOver()) {
        m_clickHandler();
        return;
    }
    SkinnableButton::nextCheckState();
}

void SkinnableCheckBox::endTakenPress(bool onTheBox)
{
    setDown(false);
    invalidateSkinState();
    if (onTheBox)
        m_clickHandler();
}

void SkinnableCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (clickTakenOver() && event->button() == Qt::LeftButton && isDown()) {
        event->accept();
        endTakenPress(hitButton(event->position().toPoint()));
        return;
    }
    SkinnableButton::mouseReleaseEvent(event);
}

void SkinnableCheckBox::keyReleaseEvent(QKeyEvent *event)
{
    if (clickTakenOver() && event->key() == Qt::Key_Space && !event->isAutoRepeat() && isDown()) {
        event->accept();
        endTakenPress(true);
        return;
    }
    SkinnableButton::keyReleaseEvent(event);
}

void SkinnableCheckBox::plainOption(QStyleOptionButton *option) const
{
    option->initFrom(this);
    option->text = label();
    option->state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (isDown())
        option->state |= QStyle::State_Sunken;
}

void SkinnableCheckBox::paintEvent(QPaintEvent *)
{
    if (skin())
        return;
    QStylePainter painter(this);
    QStyleOptionButton option;
    plainOption(&option);
    painter.drawControl(plainElement(), option);
}

QSize SkinnableCheckBox::sizeHint() const
{
    if (skin())
        return skin()->sizeHint();
    QStyleOptionButton option;
    plainOption(&option);
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, label());
    return style()->sizeFromContents(plainContents(), &option, text, this);
}

QSize SkinnableCheckBox::minimumSizeHint() const
{
    return skin() ? skin()->minimumSizeHint() : sizeHint();
}

} // namespace skins
