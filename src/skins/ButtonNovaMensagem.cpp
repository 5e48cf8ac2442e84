#include "skins/ButtonNovaMensagem.h"

#include "icons/Icon.h"
#include "skins/LookParts.h"
#include "skins/SkinGroup.h"

#include <QLabel>

namespace skins {

using namespace look;

ButtonNovaMensagem::ButtonNovaMensagem(QWidget *parent)
    : Skin(parent)
{
    declareStates(buttonStates());
}

void ButtonNovaMensagem::createContent()
{
    QLabel *label = createHostLabel(captionFont(), Ink);
    label->setObjectName(QStringLiteral("btnLabel"));
    icons::Icon *icon = drawing(QStringLiteral("icn_nova_mensagem"), 20);
    icon->setObjectName(QStringLiteral("icn_voltar"));
    SkinGroup *group = iconPlate(icon, label);
    group->setObjectName(QStringLiteral("btnSair"));
    addContent(group);
}

} // namespace skins
