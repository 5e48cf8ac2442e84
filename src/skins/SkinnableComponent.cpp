#include "skins/SkinnableComponent.h"

#include "skins/Skin.h"
#include "skins/SkinRegistry.h"

#include <QWidget>

namespace skins {

namespace {
const QString SkinClassStyle = QStringLiteral("skinClass");
}

SkinnableComponent::SkinnableComponent(QWidget *self)
    : m_self(self)
{ }

// The look is a child widget of the host and goes with it.
SkinnableComponent::~SkinnableComponent() = default;

Skin *SkinnableComponent::skin() const
{
    return m_skin;
}

bool SkinnableComponent::setSkinClass(const QString &className)
{
    if (className == m_skinClass && m_skin)
        return false;
    Skin *skin = SkinRegistry::instance().create(className);
    if (!skin) {
        qWarning("No look class is named \"%s\"", qPrintable(className));
        return false;
    }
    delete m_skin.data();
    m_skin = skin;
    m_skinClass = className;
    skin->attach(m_self);
    skinAttached(skin);
    invalidateSkinState();
    m_self->updateGeometry();
    return true;
}

QVariant SkinnableComponent::getStyle(const QString &name) const
{
    if (name == SkinClassStyle)
        return m_skinClass.isEmpty() ? QVariant() : QVariant(m_skinClass);
    return m_styles.value(name);
}

void SkinnableComponent::setStyle(const QString &name, const QVariant &value)
{
    if (name == SkinClassStyle) {
        setSkinClass(value.toString());
        return;
    }
    if (value.isValid())
        m_styles.insert(name, value);
    else
        m_styles.remove(name);
    styleChanged(name);
    if (m_skin)
        m_skin->hostStyleChanged(name);
}

void SkinnableComponent::invalidateSkinState()
{
    if (!m_skin)
        return;
    const QString state = skinState();
    if (!state.isEmpty())
        m_skin->setCurrentState(state);
}

} // namespace skins
