#pragma once

#include "korvana/conhecimento/LinhaAlternada.h"
#include "korvana/helpdesk/TelaServico.h"

namespace korvana::conhecimento {

// A questions-and-answers item (its data object: the entry that opened it): the numbered questions, each with its
// answer, in the server's order. It asks once; an item opened from an unread alert marks the alert read first.
class GestaoCPerguntasRespostas : public helpdesk::TelaServico
{
    Q_OBJECT

public:
    explicit GestaoCPerguntasRespostas(QWidget *parent = nullptr);

protected:
    void creationComplete() override;

private:
    platform::RecordList *list;
};

// A question row: its number, the question and the answer below it, wrapped to the row's width.
class GC_PRDetalhes : public LinhaAlternada
{
    Q_OBJECT

public:
    explicit GC_PRDetalhes(QObject *parent = nullptr);

    bool uniformHeight() const override { return false; }

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
    int recordHeight(const platform::Value &record, int width) const override;
};

} // namespace korvana::conhecimento
