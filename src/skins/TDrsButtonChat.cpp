#include "skins/TDrsButtonChat.h"

#include "platform/device/Screen.h"
#include "platform/shell/Fonts.h"
#include "skins/LookParts.h"
#include "skins/SkinGroup.h"

#include <QLabel>
#include <QLayout>

namespace skins {

TDrsButtonChat::TDrsButtonChat(QWidget *parent)
    : Skin(parent)
    , m_tablet(platform::Screen::isTablet())
{
    declareStates(look::buttonStates());
}

QSize TDrsButtonChat::blockSize() const
{
    return m_tablet ? QSize(147, 65) : QSize(100, 45);
}

void TDrsButtonChat::createContent()
{
    auto *block = new SkinGroup(offlineColor());
    block->setObjectName(QStringLiteral("btnChatOffline"));
    block->setFixedSize(blockSize());
    block->layout()->setContentsMargins(2, 0, 2, 0);
    QWidget *icon = look::drawing(QStringLiteral("icn_user_on_off"), iconSide());
    icon->setObjectName(QStringLiteral("icn_user"));
    QLabel *label = createHostLabel(platform::Fonts::font(labelSize(), true), Qt::white);
    label->setObjectName(QStringLiteral("btnLabel"));
    block->addWidget(look::row({icon, label}, m_tablet ? 6 : 4));
    addContent(block);
    bindHost("colorchat", block,
             [block](const QVariant &color) { block->setFill(look::toColor(color, offlineColor())); });
}

} // namespace skins
