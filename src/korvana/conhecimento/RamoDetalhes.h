#pragma once

#include "platform/shell/ItemRenderer.h"

namespace korvana::conhecimento {

// A branch row: the icon of its kind, small, before its name.
class RamoDetalhes : public platform::ItemRenderer
{
    Q_OBJECT

public:
    explicit RamoDetalhes(QObject *parent = nullptr);

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
};

} // namespace korvana::conhecimento
