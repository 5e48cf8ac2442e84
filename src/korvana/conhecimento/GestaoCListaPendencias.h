#pragma once

#include "comum/Imagens.h"
#include "korvana/helpdesk/TelaServico.h"
#include "platform/shell/ItemRenderer.h"

namespace controls {
class Button;
}

namespace korvana::conhecimento {

// A checklist item (its data object: the entry that opened it): its pending entries or its completed ones, one list
// at a time; the switch button shows the other list without asking again. It opens on the pending entries. It asks
// once; an item opened from an unread alert marks the alert read first.
class GestaoCListaPendencias : public helpdesk::TelaServico
{
    Q_OBJECT

public:
    explicit GestaoCListaPendencias(QWidget *parent = nullptr);

    static inline const QString pendentes = QStringLiteral("pendentes");
    static inline const QString concluidos = QStringLiteral("concluidos");

    platform::Value aPendentes() const { return m_pendentes; }
    platform::Value aConcluidos() const { return m_concluidos; }

protected:
    void creationComplete() override;

private:
    void trocar();
    void mostraEstado();

    platform::Value m_pendentes = platform::Value::list();
    platform::Value m_concluidos = platform::Value::list();
    controls::Button *btnTrocar;
    platform::RecordList *lista;
};

// A checklist row: the picture of a pending or a done entry, the entry's text, and who recorded it when.
class GC_PendenciasDetalhes : public platform::ItemRenderer
{
    Q_OBJECT

public:
    explicit GC_PendenciasDetalhes(QObject *parent = nullptr);

    // The picture: pending while `concluida` loosely equals 0 (0, "0", ""), else done (absent included).
    static comum::Imagem img(const platform::Value &item);
    // lblApelido: the co-worker's nickname, " em " and the date and time (each "" when unknown).
    static QString lblApelido(const platform::Value &item);

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
};

} // namespace korvana::conhecimento
