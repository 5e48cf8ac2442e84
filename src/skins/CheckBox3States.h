#pragma once

#include "skins/Skin.h"

#include <QColor>
#include <QList>
#include <QPointer>

#include <array>
#include <optional>

class QLabel;

namespace skins {

class PaintedPart;

// The look of the check-box fields of company forms: a three-valued answer on a plain check box. selectedValue is 0
// (no answer, as the look starts), 1 (yes) or 2 (no); each click moves 0 to 1 to 2 to 0, sets the host selected
// exactly while the value is 1 or 2, and raises the host's change() once. The click goes no further: the host does
// not flip itself. A value outside 0 to 2 stays on a click, which still raises change() and leaves the host alone.
// Writing selectedValue changes neither the host's selected flag nor its state, and the reverse.
//
// The check area ("checkDisplay") is a stack of eight rectangles, numbered from the bottom, painted with eight
// gradient stops and one solid fill: 1 the outline (stops 1 to 2), 2 the face (stops 3 to 4), 3 the sheen over the
// face's upper half (the solid fill), 4 the inner highlight ring (stops 5 to 6) in every state but the pressed ones,
// and in the pressed ones 5 the pressed outline (stops 7 to 8) and 6 to 8 the inset shadows along its top and left
// edges (stops 7 and 8). Rectangles 4 to 8 are made the first time a state needs them. Over them lies the mark
// ("check", filled with checkMarkFill): nothing for 0, a tick for 1, a cross for 2. Beside it the host's label
// ("labelDisplay"), placed by the "labelPlacement" and "gap" styles.
//
// Hovered: stop 3 0xBBBDBD, stop 4 0x9FA0A1, stop 5 alpha 0.33, stop 6 alpha 0.0396. Pressed: stop 1 0xFFFFFF alpha
// 0, stop 2 0xFFFFFF alpha 0.57, stop 3 0xAAAAAA, stop 4 0x929496, the solid fill alpha 0, stop 7 alpha 0.6375,
// stop 8 alpha 0.85. Disabled: the whole look at alpha 0.5. Selected states draw as their plain ones. The host's
// "chromeColor" style tints everything the look draws.
class CheckBox3States : public Skin
{
    Q_OBJECT

public:
    explicit CheckBox3States(QWidget *parent = nullptr);

    static constexpr int CheckSide = 16;
    static constexpr int DefaultGap = 5;

    int selectedValue() const { return m_value; }
    void setSelectedValue(int value);

    // Places the label and the check area from the host's "labelPlacement" ("right" unless "bottom", "left" or
    // "top", any letter case) and "gap" (a whole number, 5 when unset) styles. Nothing while either part is missing.
    void updateLabelPlacement();

    // A layout constraint of a part, in the look's coordinates; unset ones do not constrain.
    struct Constraints
    {
        std::optional<int> horizontalCenter;
        std::optional<int> verticalCenter;
        std::optional<int> top;
        std::optional<int> bottom;
        std::optional<int> left;
        std::optional<int> right;
    };
    Constraints labelConstraints() const { return m_labelPlace; }
    Constraints checkConstraints() const { return m_checkPlace; }

    // The colours of the state shown now, before any tint: gradient stop n (1 to 8), the solid fill, the mark.
    QColor gradientStop(int n) const;
    QColor solidFill() const { return m_solid; }
    QColor checkMarkFill() const;
    // The rectangles drawn now, bottom to top, and those made so far.
    QList<int> rectangles() const;
    QList<int> rectanglesBuilt() const;

    void hostStyleChanged(const QString &name) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void createContent() override;
    void layoutContent() override;

private:
    void cycle();
    void applyStateColours();
    bool pressed() const;
    void paintArea(QPainter &painter, const QRectF &area) const;
    void paintMark(QPainter &painter, const QRectF &area) const;
    QColor tint(const QColor &color) const;

    int m_value = 0;
    std::array<QColor, 8> m_stops;
    QColor m_solid;
    quint16 m_built = 0b111; // bit n-1: rectangle n made
    QString m_placement = QStringLiteral("right");
    int m_gap = DefaultGap;
    Constraints m_labelPlace;
    Constraints m_checkPlace;
    QPointer<PaintedPart> m_area;
    QPointer<PaintedPart> m_check;
    QPointer<QLabel> m_label;
};

} // namespace skins
