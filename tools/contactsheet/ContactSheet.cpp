#include "ContactSheet.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace contactsheet {

namespace {

constexpr int kMargin = 24;
constexpr int kCellGap = 16;
constexpr int kViewGap = 6;
constexpr int kPad = 8;
const QColor kPaper(0xF2, 0xF2, 0xF2);

QFont captionFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

QFont titleFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    font.setBold(true);
    return font;
}

struct Placed
{
    QPoint origin;
    QSize size;
};

} // namespace

void ContactSheet::addSection(const QString &title)
{
    m_sections.append({title, {}});
}

void ContactSheet::addCell(const QString &caption, const QList<View> &views)
{
    if (m_sections.isEmpty())
        addSection(QString());
    m_sections.last().cells.append({caption, views});
}

QImage ContactSheet::render(int width) const
{
    const QFontMetrics captionMetrics(captionFont());
    const QFontMetrics titleMetrics(titleFont());

    auto cellSize = [&](const Cell &cell) {
        int w = 0;
        int h = 0;
        for (const View &view : cell.views) {
            w += view.image.width() + 2 * kPad + kViewGap;
            h = std::max(h, view.image.height() + 2 * kPad);
        }
        const QRect text = captionMetrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, cell.caption);
        return QSize(std::max(w - kViewGap, text.width()), h + 4 + text.height());
    };

    // Lay out first, so the image can be made exactly as tall as its content.
    QList<QList<Placed>> placed;
    QList<int> titleY;
    int y = kMargin;
    for (const Section &section : m_sections) {
        titleY.append(y);
        y += titleMetrics.height() + 8;
        QList<Placed> cells;
        int x = kMargin;
        int rowHeight = 0;
        for (const Cell &cell : section.cells) {
            const QSize size = cellSize(cell);
            if (x > kMargin && x + size.width() > width - kMargin) {
                x = kMargin;
                y += rowHeight + kCellGap;
                rowHeight = 0;
            }
            cells.append({QPoint(x, y), size});
            x += size.width() + kCellGap;
            rowHeight = std::max(rowHeight, size.height());
        }
        y += rowHeight + 2 * kCellGap;
        placed.append(cells);
    }

    QImage sheet(width, y + kMargin, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(kPaper);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype s = 0; s < m_sections.size(); ++s) {
        const Section &section = m_sections.at(s);
        painter.setFont(titleFont());
        painter.setPen(Qt::black);
        painter.drawText(QPoint(kMargin, titleY.at(s) + titleMetrics.ascent()), section.title);
        painter.setFont(captionFont());
        for (qsizetype c = 0; c < section.cells.size(); ++c) {
            const Cell &cell = section.cells.at(c);
            QPoint at = placed.at(s).at(c).origin;
            int viewsHeight = 0;
            for (const View &view : cell.views) {
                const QSize ground = view.image.size() + QSize(2 * kPad, 2 * kPad);
                painter.fillRect(QRect(at, ground), view.ground);
                painter.drawImage(at + QPoint(kPad, kPad), view.image);
                at.rx() += ground.width() + kViewGap;
                viewsHeight = std::max(viewsHeight, ground.height());
            }
            const QPoint origin = placed.at(s).at(c).origin;
            painter.setPen(QColor(0x33, 0x33, 0x33));
            painter.drawText(QRect(origin.x(), origin.y() + viewsHeight + 4, 10000, 10000), Qt::AlignLeft,
                             cell.caption);
        }
    }
    return sheet;
}

} // namespace contactsheet
