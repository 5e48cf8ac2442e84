#include "skins/TDrsButtonConectar.h"

#include "skins/LookParts.h"
#include "skins/SkinGroup.h"

#include <QLabel>

namespace skins {

using namespace look;

TDrsButtonConectar::TDrsButtonConectar(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void TDrsButtonConectar::createContent()
{
    QLabel *label = createHostLabel(captionFont(), Ink);
    label->setObjectName(QStringLiteral("btnLabel"));
    addContent(iconPlate(QStringLiteral("icn_conectar"), label));
}

} // namespace skins
