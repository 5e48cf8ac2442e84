#pragma once

#include "platform/shell/ItemRenderer.h"

#include <QString>

namespace korvana::notificacoes {

// A row of the notifications list: the icon of the entry's kind and a one-line title, both chosen by the entry's
// resource code (`recurso`). An entry of a code without a row shows neither. The row shows no date.
class ListNotificationsItemRenderer : public platform::ItemRenderer
{
    Q_OBJECT

public:
    explicit ListNotificationsItemRenderer(QObject *parent = nullptr);

    // The catalogue icon of an entry's row, "" for a code without a row.
    static QString icone(const platform::Value &item);
    // The title of an entry's row, "" for a code without a row.
    static QString titulo(const platform::Value &item);

    static constexpr int Altura = 56;
    static constexpr int Margem = 12;
    static constexpr int LadoIcone = 34;

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
};

} // namespace korvana::notificacoes
