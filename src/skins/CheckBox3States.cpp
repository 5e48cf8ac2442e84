#include "skins/CheckBox3States.h"

#include "platform/shell/Opacity.h"
#include "skins/LookParts.h"
#include "skins/PaintedPart.h"
#include "skins/SkinnableCheckBox.h"
#include "skins/StyleValues.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace skins {

namespace {

const QString OverSelected = QStringLiteral("overAndSelected");
const QString DownSelected = QStringLiteral("downAndSelected");
const QString DisabledSelected = QStringLiteral("disabledAndSelected");

// The base colours of the eight stops (bottom to top of the stack) and of the solid fill.
const std::array<QColor, 8> BaseStops{look::withAlpha(Qt::black, 0.45),   look::withAlpha(Qt::black, 0.65),
                                      QColor(0xFF, 0xFF, 0xFF),           QColor(0xD8, 0xD8, 0xD8),
                                      look::withAlpha(Qt::white, 0.22),   look::withAlpha(Qt::white, 0.0198),
                                      look::withAlpha(Qt::black, 0.5625), look::withAlpha(Qt::black, 0.75)};
const QColor BaseSolid = look::withAlpha(Qt::white, 0.33);
const QColor YesMark(0x2C, 0x3E, 0x50);
const QColor NoMark(0xC0, 0x39, 0x2B);

// One axis of a constrained part: its offset and length within `available`.
std::pair<int, int> placeAxis(std::optional<int> centre, std::optional<int> start, std::optional<int> end, int natural,
                              int available)
{
    const int length = start && end ? qMax(0, available - *start - *end) : natural;
    int offset = 0;
    if (centre)
        offset = int(std::lround((available - length) / 2.0 + *centre));
    else if (start)
        offset = *start;
    else if (end)
        offset = available - length - *end;
    return {offset, length};
}

QRect place(const CheckBox3States::Constraints &c, const QSize &natural, const QSize &available)
{
    const auto [x, w] = placeAxis(c.horizontalCenter, c.left, c.right, natural.width(), available.width());
    const auto [y, h] = placeAxis(c.verticalCenter, c.top, c.bottom, natural.height(), available.height());
    return {x, y, w, h};
}

} // namespace

CheckBox3States::CheckBox3States(QWidget *parent)
    : Skin(parent)
    , m_stops(BaseStops)
    , m_solid(BaseSolid)
{
    declareStates(look::toggleStates());
}

void CheckBox3States::createContent()
{
    m_area = new PaintedPart([this](QPainter &painter, const QRectF &rect) { paintArea(painter, rect); });
    m_area->setObjectName(QStringLiteral("checkDisplay"));
    m_check = new PaintedPart([this](QPainter &painter, const QRectF &rect) { paintMark(painter, rect); }, m_area);
    m_check->setObjectName(QStringLiteral("check"));
    addContent(m_area);

    m_label = look::sideLabel();
    bindHostText(m_label);
    addContent(m_label);

    // The look owns what a click does, for its whole life.
    if (auto *box = qobject_cast<SkinnableCheckBox *>(host()))
        box->setClickHandler(this, [this] { cycle(); });
    updateLabelPlacement();
    hostStyleChanged(QStringLiteral("chromeColor"));
}

void CheckBox3States::setSelectedValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    if (m_check)
        m_check->update();
}

void CheckBox3States::cycle()
{
    auto *box = qobject_cast<SkinnableCheckBox *>(host());
    if (!box)
        return;
    switch (m_value) {
    case 0:
        m_value = 1;
        box->setSelected(true);
        break;
    case 1:
        m_value = 2;
        box->setSelected(true);
        break;
    case 2:
        m_value = 0;
        box->setSelected(false);
        break;
    default:
        break;
    }
    if (m_check)
        m_check->update();
    emit box->change();
}

bool CheckBox3States::pressed() const
{
    const QString state = currentState();
    return state == look::Down || state == DownSelected;
}

void CheckBox3States::applyStateColours()
{
    m_stops = BaseStops;
    m_solid = BaseSolid;
    const QString state = currentState();
    if (state == look::Over || state == OverSelected) {
        m_stops[2] = QColor(0xBB, 0xBD, 0xBD);
        m_stops[3] = QColor(0x9F, 0xA0, 0xA1);
        m_stops[4] = look::withAlpha(m_stops[4], 0.33);
        m_stops[5] = look::withAlpha(m_stops[5], 0.0396);
    } else if (pressed()) {
        m_stops[0] = look::withAlpha(Qt::white, 0);
        m_stops[1] = look::withAlpha(Qt::white, 0.57);
        m_stops[2] = QColor(0xAA, 0xAA, 0xAA);
        m_stops[3] = QColor(0x92, 0x94, 0x96);
        m_solid = look::withAlpha(m_solid, 0);
        m_stops[6] = look::withAlpha(m_stops[6], 0.6375);
        m_stops[7] = look::withAlpha(m_stops[7], 0.85);
    }
    if (pressed())
        m_built |= 0b11110000;
    else
        m_built |= 0b00001000;
    const bool disabled = state == look::Disabled || state == DisabledSelected;
    platform::setOpacity(this, disabled ? 0.5 : 1.0);
}

QColor CheckBox3States::gradientStop(int n) const
{
    return n >= 1 && n <= 8 ? m_stops[size_t(n - 1)] : QColor();
}

QColor CheckBox3States::checkMarkFill() const
{
    return m_value == 2 ? NoMark : YesMark;
}

QList<int> CheckBox3States::rectangles() const
{
    if (pressed())
        return {1, 2, 3, 5, 6, 7, 8};
    return {1, 2, 3, 4};
}

QList<int> CheckBox3States::rectanglesBuilt() const
{
    QList<int> built;
    for (int n = 1; n <= 8; ++n) {
        if (m_built & (1u << (n - 1)))
            built.append(n);
    }
    return built;
}

QColor CheckBox3States::tint(const QColor &color) const
{
    return look::tinted(color, look::hostStyle(host(), QStringLiteral("chromeColor")));
}

void CheckBox3States::paintArea(QPainter &painter, const QRectF &area) const
{
    const auto stop = [this](int n) {
        return tint(m_stops[size_t(n - 1)]);
    };
    const QRectF outline = area.adjusted(0.5, 0.5, -0.5, -0.5);
    const QRectF face = area.adjusted(1, 1, -1, -1);
    for (int n : rectangles()) {
        switch (n) {
        case 1:
            painter.setPen(QPen(QBrush(look::vertical(outline, stop(1), stop(2))), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(outline);
            break;
        case 2:
            painter.fillRect(face, look::vertical(face, stop(3), stop(4)));
            break;
        case 3:
            painter.fillRect(QRectF(face.left(), face.top(), face.width(), face.height() / 2), tint(m_solid));
            break;
        case 4: {
            const QRectF ring = area.adjusted(1.5, 1.5, -1.5, -1.5);
            painter.setPen(QPen(QBrush(look::vertical(ring, stop(5), stop(6))), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(ring);
            break;
        }
        case 5:
            painter.setPen(QPen(QBrush(look::vertical(outline, stop(7), stop(8))), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(outline);
            break;
        case 6:
            painter.fillRect(QRectF(face.left(), face.top(), face.width(), 1), look::withAlpha(stop(7), 0.35));
            break;
        case 7:
            painter.fillRect(QRectF(face.left(), face.top() + 1, face.width(), 1), look::withAlpha(stop(8), 0.15));
            break;
        case 8:
            painter.fillRect(QRectF(face.left(), face.top() + 1, 1, face.height() - 1), look::withAlpha(stop(7), 0.2));
            break;
        }
    }
}

void CheckBox3States::paintMark(QPainter &painter, const QRectF &area) const
{
    if (m_value != 1 && m_value != 2)
        return;
    const QRectF box = area.adjusted(3.5, 3.5, -3.5, -3.5);
    QPen pen(tint(checkMarkFill()), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    if (m_value == 1) {
        path.moveTo(box.left(), box.center().y());
        path.lineTo(box.left() + box.width() * 0.4, box.bottom());
        path.lineTo(box.right(), box.top());
    } else {
        path.moveTo(box.topLeft());
        path.lineTo(box.bottomRight());
        path.moveTo(box.topRight());
        path.lineTo(box.bottomLeft());
    }
    painter.drawPath(path);
}

void CheckBox3States::hostStyleChanged(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String("labelPlacement") || name == QLatin1String("gap"))
        updateLabelPlacement();
    if (name.isEmpty() || name == QLatin1String("chromeColor")) {
        if (m_label) {
            QPalette palette = m_label->palette();
            palette.setColor(QPalette::WindowText, tint(look::Ink));
            m_label->setPalette(palette);
        }
        if (m_area)
            m_area->update();
    }
}

void CheckBox3States::updateLabelPlacement()
{
    if (!m_area || !m_label)
        return;
    const QVariant gapStyle = look::hostStyle(host(), QStringLiteral("gap"));
    bool isNumber = false;
    const double gap = gapStyle.toDouble(&isNumber);
    m_gap = gapStyle.isValid() && isNumber ? int(std::trunc(gap)) : DefaultGap;
    QString placement = look::hostStyle(host(), QStringLiteral("labelPlacement")).toString().toLower();
    if (placement != QLatin1String("bottom") && placement != QLatin1String("left") && placement != QLatin1String("top"))
        placement = QStringLiteral("right");
    m_placement = placement;

    const int w = CheckSide + m_gap;
    const int h = CheckSide + m_gap;
    Constraints &label = m_labelPlace;
    Constraints &check = m_checkPlace;
    if (placement == QLatin1String("bottom")) {
        label = {0, std::nullopt, h, 0, 0, 0};
        check.horizontalCenter = 0;
        check.verticalCenter.reset();
        check.top = 0;
        check.bottom.reset();
    } else if (placement == QLatin1String("left")) {
        label = {std::nullopt, 2, 3, 3, 0, w};
        check.horizontalCenter.reset();
        check.verticalCenter = 0;
        check.left.reset();
        check.right = 0;
    } else if (placement == QLatin1String("top")) {
        label = {0, std::nullopt, 0, h, 0, 0};
        check.horizontalCenter = 0;
        check.verticalCenter.reset();
        check.top.reset();
        check.bottom = 0;
    } else {
        label = {std::nullopt, 2, 3, 3, w, 0};
        check.horizontalCenter.reset();
        check.verticalCenter = 0;
        check.left = 0;
        check.right.reset();
    }
    layoutContent();
    if (host())
        host()->updateGeometry();
}

void CheckBox3States::layoutContent()
{
    applyStateColours();
    if (!m_area || !m_label)
        return;
    m_area->setGeometry(place(m_checkPlace, QSize(CheckSide, CheckSide), size()));
    m_check->setGeometry(m_area->rect());
    m_label->setGeometry(place(m_labelPlace, m_label->sizeHint(), size()));
    m_area->update();
}

QSize CheckBox3States::sizeHint() const
{
    const QSize text = m_label ? m_label->sizeHint() : QSize();
    if (m_placement == QLatin1String("top") || m_placement == QLatin1String("bottom"))
        return {qMax(CheckSide, text.width()), CheckSide + m_gap + text.height()};
    return {CheckSide + m_gap + text.width(), qMax(CheckSide, text.height() + 6)};
}

QSize CheckBox3States::minimumSizeHint() const
{
    return {CheckSide, CheckSide};
}

} // namespace skins
