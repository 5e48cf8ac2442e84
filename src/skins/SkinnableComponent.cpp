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
    Skin *skin = nullptr;
    if (m_spare && m_spare->skinClass() == className) {
        // Back to the look worn before: it is built already.
        skin = m_spare;
    } else {
        skin = SkinRegistry::instance().create(className);
        if (!skin) {
            qWarning("No look class is named \"%s\"", qPrintable(className));
            return false;
        }
        delete m_spare.data();
    }
    // The look worn until now is kept, hidden, for a host that alternates between two looks.
    Skin *const antes = m_skin;
    m_spare = m_skin;
    m_skin = skin;
    m_skinClass = className;
    const bool trocada = skin->host() != nullptr;
    if (trocada) {
        skin->setGeometry(m_self->rect());
        skin->show();
        skin->raise();
    } else {
        skin->attach(m_self);
    }
    if (antes)
        antes->hide();
    skinAttached(skin);
    invalidateSkinState();
    // A look swapped for one of the same hints leaves the layout as it stands: only the host is painted again.
    if (!trocada || !antes || antes->sizeHint() != skin->sizeHint()
        || antes->minimumSizeHint() != skin->minimumSizeHint())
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
    for (Skin *skin : {m_skin.data(), m_spare.data()}) {
        if (skin)
            skin->hostStyleChanged(name);
    }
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
