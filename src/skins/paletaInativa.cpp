#include "skins/paletaInativa.h"

#include "skins/LookParts.h"

namespace skins {

using namespace look;

paletaInativa::paletaInativa(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void paletaInativa::createContent()
{
    // Pressed and resting content are twins that differ in their ground only.
    const auto header = [this](const QColor &fill) {
        return plate(fill, QColor(0x29, 0x80, 0xB9), drawing(QStringLiteral("seta_drop_cima"), 14),
                     createHostLabel(captionFont(), QColor(0x1F, 0x61, 0x8D)));
    };
    addStateContent({Down}, [header] { return header(QColor(0xAE, 0xD6, 0xF1)); });
    addStateContent({Up}, [header] { return header(QColor(0xD6, 0xEA, 0xF8)); });
}

} // namespace skins
