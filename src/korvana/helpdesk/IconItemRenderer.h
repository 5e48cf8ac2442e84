#pragma once

#include "platform/shell/ItemRenderer.h"

#include <QString>

namespace korvana::helpdesk {

// A row of the service-desk menus and saved-filter lists: a label, and an arrow at the right end that says the row
// leads to another screen.
class IconItemRenderer : public platform::ItemRenderer
{
    Q_OBJECT

public:
    explicit IconItemRenderer(const QString &labelField = QStringLiteral("label"), QObject *parent = nullptr);

    static constexpr quint32 CorTexto = 0x516270;

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;

private:
    QString m_labelField;
};

} // namespace korvana::helpdesk
