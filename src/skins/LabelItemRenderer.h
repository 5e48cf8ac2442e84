#pragma once

#include "platform/shell/ItemRenderer.h"

namespace skins {

// A list row that shows one line: the entry's label (the member named by labelField of a record, or the entry
// itself when it is plain text or a number). The rows of the combo box's list and of the app's plain list.
class LabelItemRenderer : public platform::ItemRenderer
{
    Q_OBJECT

public:
    explicit LabelItemRenderer(QObject *parent = nullptr);

    QString labelField() const { return m_labelField; }
    void setLabelField(const QString &field) { m_labelField = field; }

    static QString labelOf(const platform::Value &entry, const QString &labelField);

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;

private:
    QString m_labelField = QStringLiteral("label");
};

} // namespace skins
