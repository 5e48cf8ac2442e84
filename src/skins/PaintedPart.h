#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

class QLabel;
class QPainter;

namespace skins {

// A part of a look drawn by a function of its owner (a check area, an arrow, a mark), antialiased, over its whole
// rectangle. Taps pass through it.
class PaintedPart : public QWidget
{
    Q_OBJECT

public:
    using Paint = std::function<void(QPainter &painter, const QRectF &rect)>;

    explicit PaintedPart(Paint paint, QWidget *parent = nullptr);

    // The size the part has when a layout asks; (0, 0) when it has none of its own.
    void setNaturalSize(const QSize &size) { m_natural = size; }
    QSize sizeHint() const override { return m_natural; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Paint m_paint;
    QSize m_natural;
};

namespace look {

// The eight states of a check box or radio look: "up", "over", "down", "disabled", then the same with "AndSelected".
QStringList toggleStates();
// A gradient from the top of the rectangle to its bottom.
QLinearGradient vertical(const QRectF &rect, const QColor &top, const QColor &bottom);
// The label beside a check box or a radio button ("labelDisplay"): one line of plain text in the dark ink, for the
// look to bind to its host's label.
QLabel *sideLabel();

// The colour with that alpha (0 to 1).
QColor withAlpha(const QColor &color, qreal alpha);
// The toolkit's tinting of a look by its host's chrome colour: each channel scaled by the chrome colour's against
// the toolkit's neutral 0xCCCCCC, capped at full. Unchanged when the chrome colour is unset or not a colour.
QColor tinted(const QColor &color, const QVariant &chromeColor);

} // namespace look
} // namespace skins
