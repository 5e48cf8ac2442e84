#pragma once

#include "skins/Skin.h"

#include <QColor>
#include <QPointer>

#include <array>

class QLabel;

namespace skins {

class PaintedPart;

// A look for a plain radio button. Its group of drawing layers, from the bottom: ellipse 1 the outline (gradient
// stops 1 to 2), ellipse 2 the face (stops 3 to 4), ellipse 3 the sheen over the face's upper half (the solid fill),
// ellipse 4 the inner ring (stops 5 to 6), the reference of the selection marks. In the selected states the dot
// ("dot", filled with dotFill, the host's "symbolColor" style, black when unset) and over it a second mark, a small
// highlight, show centred in ellipse 4; the second mark is made the first time a selected state needs it. Beside the
// group, the host's label ("labelDisplay").
//
// Hovered: stop 3 0xBBBDBD, stop 4 0x9FA0A1, stops 5 and 6 and the solid fill alpha 0.22. Pressed: stop 1 0xFFFFFF
// alpha 0, stop 2 0xFFFFFF alpha 0.57, stop 3 0xAAAAAA, stop 4 0x929496, stop 5 0x939393, stop 6 0xB1B1B1, the solid
// fill 0x939393. Disabled: the whole look at alpha 0.5. The host's "chromeColor" style tints the layers but not the
// label or the dot.
class TDrsRadioButton : public Skin
{
    Q_OBJECT

public:
    explicit TDrsRadioButton(QWidget *parent = nullptr);

    static constexpr int Side = 16;
    static constexpr int Gap = 5;

    // The colours of the state shown now, before any tint: gradient stop n (1 to 6), the solid fill, the dot.
    QColor gradientStop(int n) const;
    QColor solidFill() const { return m_solid; }
    QColor dotFill() const;
    // Whether the dot and the second mark show now, and whether the second mark was made.
    bool dotShown() const;
    bool secondMarkBuilt() const { return m_secondMark; }

    void hostStyleChanged(const QString &name) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void createContent() override;
    void layoutContent() override;

private:
    void applyStateColours();
    void paintLayers(QPainter &painter, const QRectF &area) const;
    void paintMarks(QPainter &painter, const QRectF &area) const;

    std::array<QColor, 6> m_stops;
    QColor m_solid;
    bool m_secondMark = false;
    QPointer<PaintedPart> m_layers;
    QPointer<PaintedPart> m_dot;
    QPointer<QLabel> m_label;
};

} // namespace skins
