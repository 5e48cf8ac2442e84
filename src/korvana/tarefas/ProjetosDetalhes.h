#pragma once

#include "platform/shell/ItemRenderer.h"

#include <QString>

namespace korvana::tarefas {

// A row of the project list: the project's name, its period, its number of tasks and a pie of its completion.
class ProjetosDetalhes : public platform::ItemRenderer
{
    Q_OBJECT

public:
    explicit ProjetosDetalhes(QObject *parent = nullptr);

    // The pie of a completion percentage (a decimal with "." or "," and an optional "%"), by its whole percent
    // once rounded to hundredths: "pcnt0", "pcnt25", "pcnt50", "pcnt75" or "pcnt100"; "" for a value that is no
    // number or lies outside 0 to 100.
    static QString icone(const platform::Value &perconclusao);
    // "start a end", each date as day, month and two-digit year in the profile's zone, or " - ".
    static QString periodo(const platform::Value &projeto);

    static constexpr int Altura = 72;
    static constexpr int LadoPizza = 40;

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
};

} // namespace korvana::tarefas
