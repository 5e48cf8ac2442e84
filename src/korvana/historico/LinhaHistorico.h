#pragma once

#include "platform/shell/ItemRenderer.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace korvana::historico {

// A row of a customer's history list: a bold heading made of the first fields given that hold something, and
// below it the detail fields that hold something, each after its caption, on one line cut short with an ellipsis.
// Date fields are Unix seconds written in the catalogue's date-and-time pattern in the profile's zone.
class LinhaHistorico : public platform::ItemRenderer
{
    Q_OBJECT

public:
    struct Detalhe
    {
        QString legenda;
        QString campo;
        bool data = false;
    };

    // `titulo`: the fields of the heading, joined by a blank (a field named "#campo" is written after a "#").
    LinhaHistorico(QStringList titulo, QList<Detalhe> detalhes, QObject *parent = nullptr);

    // A customer user's row: the full name, with the company below.
    static LinhaHistorico *usuario();

    QString textoTitulo(const platform::Value &linha) const;
    QString textoDetalhes(const platform::Value &linha) const;

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;

private:
    QStringList m_titulo;
    QList<Detalhe> m_detalhes;
};

} // namespace korvana::historico
