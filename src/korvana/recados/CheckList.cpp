#include "korvana/recados/CheckList.h"

#include "platform/shell/Fonts.h"
#include "platform/shell/ItemRenderer.h"
#include "platform/shell/RecordListModel.h"

#include <QPainter>
#include <QPainterPath>

namespace korvana::recados {

using platform::Value;

namespace {

constexpr int Altura = 44;
constexpr int Margem = 12;
constexpr int LadoCaixa = 20;

const QColor Tinta(0x34, 0x49, 0x5E);
const QColor Borda(0x95, 0xA5, 0xA6);
const QColor Marcada(0x29, 0x80, 0xB9);

// A row: the box, checked or not as the list says, and the caption.
class Linha : public platform::ItemRenderer
{
public:
    Linha() { setRowHeight(Altura); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *lista = qobject_cast<const CheckList *>(option.widget);
        m_marcada = lista && lista->isChecked(index.row());
        m_campo = lista ? lista->labelField() : QString();
        ItemRenderer::paint(painter, option, index);
    }

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                     const QStyleOptionViewItem &) const override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF caixa(rect.left() + Margem + 0.5, rect.top() + (rect.height() - LadoCaixa) / 2 + 0.5, LadoCaixa,
                           LadoCaixa);
        painter->setPen(QPen(m_marcada ? Marcada : Borda, 1.5));
        painter->setBrush(m_marcada ? Marcada : QColor(Qt::white));
        painter->drawRoundedRect(caixa, 3, 3);
        if (m_marcada) {
            QPainterPath visto;
            visto.moveTo(caixa.left() + 4.5, caixa.center().y());
            visto.lineTo(caixa.left() + 8.5, caixa.bottom() - 5);
            visto.lineTo(caixa.right() - 4, caixa.top() + 5);
            painter->setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(visto);
        }
        painter->setPen(Tinta);
        painter->setFont(platform::Fonts::font(15));
        const int esquerda = int(caixa.right()) + Margem;
        drawLine(painter, QRect(esquerda, rect.top(), rect.right() - Margem - esquerda, rect.height()),
                 record[m_campo].toText());
    }

private:
    mutable bool m_marcada = false;
    mutable QString m_campo;
};

} // namespace

CheckList::CheckList(QWidget *parent)
    : RecordList(parent)
{
    setItemRenderer(new Linha);
    connect(this, &RecordList::itemClicked, this, [this](const Value &, int row) {
        setChecked(row, !isChecked(row));
        emit change();
    });
}

void CheckList::setDataProvider(const Value &records)
{
    setList(records.isList() ? records : Value::list());
    m_checked.assign(std::size_t(count()), false);
}

void CheckList::setLabelField(const QString &field)
{
    m_labelField = field;
    viewport()->update();
}

Value CheckList::selectedItems() const
{
    Value marcadas = Value::list();
    for (int i = 0; i < count(); ++i) {
        if (isChecked(i))
            marcadas.append(records()->record(i));
    }
    return marcadas.isEmptyList() ? Value::null() : marcadas;
}

void CheckList::setSelectedItems(const Value &records)
{
    m_checked.assign(std::size_t(count()), false);
    for (const Value &escolhido : records.items()) {
        for (int i = 0; i < count(); ++i) {
            if (this->records()->record(i)[m_dataField].looseEquals(escolhido[m_dataField])) {
                m_checked[std::size_t(i)] = true;
                break;
            }
        }
    }
    viewport()->update();
}

void CheckList::selectAll(bool flag)
{
    m_checked.assign(std::size_t(count()), flag);
    viewport()->update();
}

bool CheckList::isChecked(int row) const
{
    return row >= 0 && std::size_t(row) < m_checked.size() && m_checked[std::size_t(row)];
}

void CheckList::setChecked(int row, bool checked)
{
    if (row < 0 || std::size_t(row) >= m_checked.size())
        return;
    m_checked[std::size_t(row)] = checked;
    records()->refreshRow(row);
}

} // namespace korvana::recados
