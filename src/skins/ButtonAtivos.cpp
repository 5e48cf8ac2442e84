#include "skins/ButtonAtivos.h"

#include "skins/LookParts.h"
#include "skins/SkinGroup.h"

namespace skins {

using namespace look;

ButtonAtivos::ButtonAtivos(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonAtivos::createContent()
{
    addContent(iconPlate(QStringLiteral("icn_nao_arquivados"), createHostLabel(captionFont(), Ink)));
    addStateContent({Disabled}, [this] {
        return markedPlate(QStringLiteral("icn_nao_arquivados"), createHostLabel(captionFont(), Qt::white));
    });
}

} // namespace skins
