#pragma once

#include "platform/shell/ItemRenderer.h"

#include <QColor>
#include <QString>

namespace korvana::tarefas {

// A row of the task list: code, subject, project, sender and recipient, customer and the three dates, with a
// stroke down its left edge whose colour tells the state of the task's schedule, and the "new" mark while an
// unread alert is attached to the task.
class TarefasDetalhes : public platform::ItemRenderer
{
    Q_OBJECT

public:
    explicit TarefasDetalhes(QObject *parent = nullptr);

    // Stroke colours.
    static constexpr QRgb Atrasada = 0xFFAEAE;
    static constexpr QRgb Adiantada = 0x90EE90;
    static constexpr QRgb Hoje = 0xFEF9AE;
    static constexpr QRgb Executada = 0x777777;
    static constexpr QRgb Repetida = 0x6BB8F3;
    static constexpr QRgb Cancelada = 0x077777;

    // What a row shows of one task.
    struct Linha
    {
        QString lblCodigo;
        QString lblAssunto;
        QString lblProjeto;
        QString lblDe;
        QString lblPara;
        QString dtCriada;
        QString dtLida;
        QString dtAgendada;
        QString lblCliente;
        QColor strokeColor; // invalid: no stroke
        bool naoLida = false;
    };
    static Linha linha(const platform::Value &tarefa);

    // The stroke colour of a task now, by its schedule (in the device's zone, against the server's clock) and its
    // state; an invalid colour when no rule gives one.
    static QColor corDoTraco(const platform::Value &tarefa);
    // A date of a row, by date format (by default day, month and two-digit year) in the profile's zone; " - " for
    // none.
    static QString data(const platform::Value &segundos, int formato = 2);

    static constexpr int Altura = 112;

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
};

} // namespace korvana::tarefas
