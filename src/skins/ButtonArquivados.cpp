#include "skins/ButtonArquivados.h"

#include "skins/LookParts.h"
#include "skins/SkinGroup.h"

namespace skins {

using namespace look;

ButtonArquivados::ButtonArquivados(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonArquivados::createContent()
{
    addStateContent({Down, Over, Up}, [this] {
        return iconPlate(QStringLiteral("icn_arquivados"), createHostLabel(captionFont(), Ink));
    });
    addStateContent({Disabled}, [this] {
        return markedPlate(QStringLiteral("icn_arquivados"), createHostLabel(captionFont(), Qt::white));
    });
}

} // namespace skins
