#include "skins/TDrsRadioButton.h"

#include "platform/shell/Opacity.h"
#include "skins/LookParts.h"
#include "skins/PaintedPart.h"
#include "skins/StyleValues.h"

#include <QLabel>
#include <QPainter>

namespace skins {

namespace {

const QString OverSelected = QStringLiteral("overAndSelected");
const QString DownSelected = QStringLiteral("downAndSelected");
const QString DisabledSelected = QStringLiteral("disabledAndSelected");

const std::array<QColor, 6> BaseStops{look::withAlpha(Qt::black, 0.45), look::withAlpha(Qt::black, 0.65),
                                      QColor(0xFF, 0xFF, 0xFF),         QColor(0xD8, 0xD8, 0xD8),
                                      look::withAlpha(Qt::white, 0.4),  look::withAlpha(Qt::white, 0.1)};
const QColor BaseSolid = look::withAlpha(Qt::white, 0.33);

QRectF innerRing(const QRectF &area)
{
    return area.adjusted(1.5, 1.5, -1.5, -1.5);
}

} // namespace

TDrsRadioButton::TDrsRadioButton(QWidget *parent)
    : Skin(parent)
    , m_stops(BaseStops)
    , m_solid(BaseSolid)
{
    declareStates(look::toggleStates());
}

void TDrsRadioButton::createContent()
{
    m_layers = new PaintedPart([this](QPainter &painter, const QRectF &rect) { paintLayers(painter, rect); });
    addContent(m_layers);
    m_dot = new PaintedPart([this](QPainter &painter, const QRectF &rect) { paintMarks(painter, rect); });
    m_dot->setObjectName(QStringLiteral("dot"));
    addContent(m_dot);
    m_label = look::sideLabel();
    bindHostText(m_label);
    addContent(m_label);
}

bool TDrsRadioButton::dotShown() const
{
    return currentState().endsWith(QLatin1String("AndSelected"));
}

void TDrsRadioButton::applyStateColours()
{
    m_stops = BaseStops;
    m_solid = BaseSolid;
    const QString state = currentState();
    if (state == look::Over || state == OverSelected) {
        m_stops[2] = QColor(0xBB, 0xBD, 0xBD);
        m_stops[3] = QColor(0x9F, 0xA0, 0xA1);
        m_stops[4] = look::withAlpha(m_stops[4], 0.22);
        m_stops[5] = look::withAlpha(m_stops[5], 0.22);
        m_solid = look::withAlpha(m_solid, 0.22);
    } else if (state == look::Down || state == DownSelected) {
        m_stops[0] = look::withAlpha(Qt::white, 0);
        m_stops[1] = look::withAlpha(Qt::white, 0.57);
        m_stops[2] = QColor(0xAA, 0xAA, 0xAA);
        m_stops[3] = QColor(0x92, 0x94, 0x96);
        m_stops[4] = look::withAlpha(QColor(0x93, 0x93, 0x93), m_stops[4].alphaF());
        m_stops[5] = look::withAlpha(QColor(0xB1, 0xB1, 0xB1), m_stops[5].alphaF());
        m_solid = look::withAlpha(QColor(0x93, 0x93, 0x93), m_solid.alphaF());
    }
    if (dotShown())
        m_secondMark = true;
    platform::setOpacity(this, state == look::Disabled || state == DisabledSelected ? 0.5 : 1.0);
}

QColor TDrsRadioButton::gradientStop(int n) const
{
    return n >= 1 && n <= 6 ? m_stops[size_t(n - 1)] : QColor();
}

QColor TDrsRadioButton::dotFill() const
{
    return look::toColor(look::hostStyle(host(), QStringLiteral("symbolColor")), Qt::black);
}

void TDrsRadioButton::paintLayers(QPainter &painter, const QRectF &area) const
{
    const QVariant chrome = look::hostStyle(host(), QStringLiteral("chromeColor"));
    const auto stop = [&](int n) {
        return look::tinted(m_stops[size_t(n - 1)], chrome);
    };
    const QRectF outline = area.adjusted(0.5, 0.5, -0.5, -0.5);
    const QRectF face = area.adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QBrush(look::vertical(outline, stop(1), stop(2))), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look::vertical(face, stop(3), stop(4)));
    painter.drawEllipse(face);
    painter.save();
    painter.setClipRect(QRectF(face.left(), face.top(), face.width(), face.height() / 2));
    painter.setBrush(look::tinted(m_solid, chrome));
    painter.drawEllipse(face);
    painter.restore();
    const QRectF ring = innerRing(area);
    painter.setPen(QPen(QBrush(look::vertical(ring, stop(5), stop(6))), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
}

void TDrsRadioButton::paintMarks(QPainter &painter, const QRectF &area) const
{
    if (!dotShown())
        return;
    const QRectF ring = innerRing(area);
    const qreal side = ring.width() * 0.45;
    const QRectF dot(ring.center().x() - side / 2, ring.center().y() - side / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dotFill());
    painter.drawEllipse(dot);
    if (m_secondMark) {
        const qreal shine = side * 0.4;
        painter.setBrush(look::withAlpha(Qt::white, 0.55));
        painter.drawEllipse(QRectF(dot.left() + side * 0.15, dot.top() + side * 0.12, shine, shine));
    }
}

void TDrsRadioButton::hostStyleChanged(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String("chromeColor") || name == QLatin1String("symbolColor")) {
        if (m_layers)
            m_layers->update();
        if (m_dot)
            m_dot->update();
    }
}

void TDrsRadioButton::layoutContent()
{
    applyStateColours();
    if (!m_layers)
        return;
    const QRect group(0, (height() - Side) / 2, Side, Side);
    m_layers->setGeometry(group);
    m_dot->setGeometry(group);
    m_label->setGeometry(Side + Gap, 0, qMax(0, width() - Side - Gap), height());
    m_layers->update();
    m_dot->update();
}

QSize TDrsRadioButton::sizeHint() const
{
    const QSize text = m_label ? m_label->sizeHint() : QSize();
    return {Side + Gap + text.width(), qMax(Side + 4, text.height())};
}

QSize TDrsRadioButton::minimumSizeHint() const
{
    return {Side, Side};
}

} // namespace skins
