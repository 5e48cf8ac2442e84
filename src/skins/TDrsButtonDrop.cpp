#include "skins/TDrsButtonDrop.h"

#include "icons/Icon.h"
#include "skins/LookParts.h"

namespace skins {

TDrsButtonDrop::TDrsButtonDrop(QWidget *parent)
    : Skin(parent)
{
    declareStates(look::buttonStates());
}

void TDrsButtonDrop::createContent()
{
    m_arrow = new icons::Icon(QStringLiteral("seta_drop_baixo"));
    m_arrow->setObjectName(QStringLiteral("seta_drop_baixo"));
    addContent(m_arrow);
}

void TDrsButtonDrop::layoutContent()
{
    if (!m_arrow)
        return;
    // The arrow at 16 units (less in a smaller button), centred.
    const int side = qMin(16, qMin(width(), height()));
    m_arrow->setGeometry((width() - side) / 2, (height() - side) / 2, side, side);
}

} // namespace skins
