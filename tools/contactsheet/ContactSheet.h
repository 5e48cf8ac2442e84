#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace contactsheet {

// Many small pictures on one image, in titled sections, each picture with its caption. Each cell shows one or more
// views of a thing side by side, each view on a ground of its own (a white icon wants a dark ground).
class ContactSheet
{
public:
    struct View
    {
        QImage image;
        QColor ground;
    };

    void addSection(const QString &title);
    // Adds a cell to the last section; the caption may hold several lines.
    void addCell(const QString &caption, const QList<View> &views);

    QImage render(int width = 1800) const;

private:
    struct Cell
    {
        QString caption;
        QList<View> views;
    };
    struct Section
    {
        QString title;
        QList<Cell> cells;
    };
    QList<Section> m_sections;
};

} // namespace contactsheet
