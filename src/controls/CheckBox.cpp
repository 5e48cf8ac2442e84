#include "controls/CheckBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace controls {

CheckBox::CheckBox(QWidget *parent)
    : SkinnableCheckBox(parent)
{
    updateStyleName();
}

void CheckBox::updateStyleName()
{
    const QString name = isEnabled() ? QString() : QStringLiteral("CheckBoxDisabled");
    if (name != styleName())
        setStyle(QStringLiteral("styleName"), name);
}

void CheckBox::mousePressEvent(QMouseEvent *event)
{
    if (!m_editable) {
        event->accept();
        return;
    }
    SkinnableCheckBox::mousePressEvent(event);
}

void CheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_editable) {
        event->accept();
        return;
    }
    SkinnableCheckBox::mouseReleaseEvent(event);
}

void CheckBox::keyPressEvent(QKeyEvent *event)
{
    if (!m_editable && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select)) {
        event->accept();
        return;
    }
    SkinnableCheckBox::keyPressEvent(event);
}

void CheckBox::keyReleaseEvent(QKeyEvent *event)
{
    if (!m_editable && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select)) {
        event->accept();
        return;
    }
    SkinnableCheckBox::keyReleaseEvent(event);
}

void CheckBox::changeEvent(QEvent *event)
{
    SkinnableCheckBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateStyleName();
}

void CheckBox::resizeEvent(QResizeEvent *event)
{
    SkinnableCheckBox::resizeEvent(event);
    updateStyleName();
}

} // namespace controls
