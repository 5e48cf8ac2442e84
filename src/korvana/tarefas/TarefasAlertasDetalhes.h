#pragma once

#include "comum/Imagens.h"
#include "platform/shell/ItemRenderer.h"

#include <QString>

namespace korvana::tarefas {

// A row of the task alerts: why the alert was raised (its icon and text), when, the task's subject, its project
// when it has one, and the two co-workers of the task; the "new" mark while the alert is unread.
class TarefasAlertasDetalhes : public platform::ItemRenderer
{
    Q_OBJECT

public:
    explicit TarefasAlertasDetalhes(QObject *parent = nullptr);

    // The icon and the text of an alert's reason (`tipo` 1 to 8, as text or as a number); no image and "" for
    // any other.
    static comum::Imagem geraImg(const platform::Value &tipo);
    static QString geraMotivo(const platform::Value &tipo);
    // When the alert was raised (day, month, two-digit year, hour and minute in the profile's zone), " - " for none.
    static QString data(const platform::Value &alerta);
    // The alert's task has a project, whose line the row then shows.
    static bool temProjeto(const platform::Value &alerta);

    bool uniformHeight() const override { return false; }

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
    int recordHeight(const platform::Value &record, int width) const override;
};

} // namespace korvana::tarefas
