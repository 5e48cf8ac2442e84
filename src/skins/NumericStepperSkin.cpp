#include "skins/NumericStepperSkin.h"

#include "platform/shell/Fonts.h"
#include "platform/shell/Opacity.h"
#include "skins/LookParts.h"
#include "skins/PaintedPart.h"
#include "skins/SkinnableButton.h"

#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace skins {

namespace {

const QString Normal = QStringLiteral("normal");
const QColor Border(0x9A, 0x9A, 0x9A);

// The smallest width a field shows a digit in.
constexpr int MinimumFieldWidth = 12;

} // namespace

NumericStepperSkin::NumericStepperSkin(Field field, QWidget *parent)
    : Skin(parent)
    , m_field(field)
{
    declareStates({Normal, look::Disabled});
    setMinimumHeight(MinimumHeight);
}

void NumericStepperSkin::createContent()
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    const auto button = [](const char *name) {
        auto *part = new SkinnableButton;
        part->setObjectName(QString::fromLatin1(name));
        // A tap steps the value; the focus stays where the user was typing.
        part->setFocusPolicy(Qt::NoFocus);
        part->setSkinClass(
            QStringLiteral("NumericStepper%1Button")
                .arg(QLatin1StringView(qstrcmp(name, "incrementButton") == 0 ? "Increment" : "Decrement")));
        return part;
    };
    m_increment = button("incrementButton");
    addContent(m_increment);
    m_decrement = button("decrementButton");
    addContent(m_decrement);
    m_display = new QLineEdit;
    m_display->setObjectName(QStringLiteral("textDisplay"));
    m_display->setFont(platform::Fonts::font(13));
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (m_field == Field::UnderRow) {
        m_display->setFrame(false);
        QPalette palette = m_display->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, Qt::transparent);
        m_display->setPalette(palette);
    }
    addContent(m_display);
}

void NumericStepperSkin::layoutContent()
{
    platform::setOpacity(this, currentState() == look::Disabled ? 0.5 : 1.0);
    if (!m_increment)
        return;
    const int buttons = qMin(ButtonWidth, width());
    const int left = width() - buttons;
    const int upper = height() / 2;
    m_increment->setGeometry(left, 0, buttons, upper);
    m_decrement->setGeometry(left, upper, buttons, height() - upper);
    m_display->setGeometry(0, 0, left, height());
    m_display->setVisible(left >= MinimumFieldWidth);
}

QSize NumericStepperSkin::sizeHint() const
{
    return {ButtonWidth + 44, qMax(MinimumHeight, 24)};
}

QSize NumericStepperSkin::minimumSizeHint() const
{
    return {ButtonWidth, MinimumHeight};
}

NumericStepperButtonSkin::NumericStepperButtonSkin(Direction direction, QWidget *parent)
    : Skin(parent)
    , m_direction(direction)
{
    declareStates({look::Up, look::Over, look::Down, look::Disabled});
}

void NumericStepperButtonSkin::createContent()
{
    auto *background = new QWidget;
    background->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_fill = new PaintedPart(
        [this](QPainter &painter, const QRectF &rect) {
            QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
            gradient.setColorAt(0, m_stop1);
            gradient.setColorAt(1, m_stop2);
            painter.fillRect(rect, gradient);
            painter.setPen(QPen(Border, 1));
            painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
        },
        background);
    m_fill->setObjectName(QStringLiteral("fill"));
    addContent(background);
    m_arrow = new PaintedPart([this](QPainter &painter, const QRectF &rect) {
        const QPointF centre = rect.center();
        const qreal half = qMin<qreal>(4, qMin(rect.width(), rect.height()) / 3);
        const qreal rise = m_direction == Direction::Up ? -half / 1.6 : half / 1.6;
        QPainterPath path;
        path.moveTo(centre.x() - half, centre.y() - rise);
        path.lineTo(centre.x() + half, centre.y() - rise);
        path.lineTo(centre.x(), centre.y() + rise);
        path.closeSubpath();
        painter.fillPath(path, ArrowFill);
    });
    m_arrow->setObjectName(QStringLiteral("arrow"));
    addContent(m_arrow);
}

void NumericStepperButtonSkin::layoutContent()
{
    const QString state = currentState();
    if (state == look::Over) {
        m_stop1 = QColor(0xC2, 0xC2, 0xC2);
        m_stop2 = QColor(0xAD, 0xAE, 0xAF);
    } else if (state == look::Down) {
        m_stop1 = QColor(0xAE, 0xB0, 0xB1);
        m_stop2 = QColor(0xA1, 0xA3, 0xA5);
    } else {
        m_stop1 = BaseStop1;
        m_stop2 = BaseStop2;
    }
    Skin::layoutContent();
    if (m_fill) {
        m_fill->setGeometry(m_fill->parentWidget()->rect());
        m_fill->update();
    }
}

} // namespace skins
