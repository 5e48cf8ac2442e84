#pragma once

#include "skins/Skin.h"

#include <QColor>

namespace skins {

// The chat status button of every view's action bar: the block btnChatOffline in the chat status colour, holding
// the user figure icn_user and the caption btnLabel (the host's label, "CHAT ONLINE" or "CHAT OFFLINE"). The
// colour is the host's property "colorchat" (a QColor, a colour name or 0xRRGGBB; red, offline, while unset) and
// the block follows its changes. Alike in every state. Sizes are the tablet's or the phone's, decided when the look
// is made.
class TDrsButtonChat : public Skin
{
    Q_OBJECT
    Q_PROPERTY(bool isTablet READ isTablet)

public:
    explicit TDrsButtonChat(QWidget *parent = nullptr);

    static QColor offlineColor() { return QColor(0xC1, 0x39, 0x2B); }
    static QColor onlineColor() { return QColor(0x74, 0xB7, 0x43); }

    bool isTablet() const { return m_tablet; }
    // btnChatOffline: 147 x 65 on a tablet, 100 x 45 on a phone.
    QSize blockSize() const;
    // icn_user: 22 on a tablet, 13 on a phone.
    int iconSide() const { return m_tablet ? 22 : 13; }
    // btnLabel: 16 on a tablet, 9 on a phone.
    int labelSize() const { return m_tablet ? 16 : 9; }

protected:
    void createContent() override;

private:
    bool m_tablet;
};

} // namespace skins
