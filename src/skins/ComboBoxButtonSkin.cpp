#include "skins/ComboBoxButtonSkin.h"

#include "skins/LookParts.h"
#include "skins/SkinRect.h"
#include "skins/StyleValues.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace skins {

namespace {

const QColor ArrowTop(0x55, 0x55, 0x55);
const QColor ArrowBottom(0x22, 0x22, 0x22);
const QColor ArrowDisabled(0x66, 0x66, 0x66);
const QColor DefaultBorder(0xAA, 0xAA, 0xAA);

QColor fillOfState(const QString &state)
{
    if (state == look::Over)
        return {0xE5, 0xF1, 0xFB};
    if (state == look::Down)
        return {0xCC, 0xE4, 0xF7};
    if (state == look::Disabled)
        return {0xCC, 0xCC, 0xCC};
    return {0xE1, 0xE1, 0xE1};
}

// The arrow: a small triangle pointing down, centred, filled from its top stop to its bottom stop.
class Arrow : public QWidget
{
public:
    explicit Arrow(const ComboBoxButtonSkin *look)
        : m_look(look)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        QPainterPath path;
        path.moveTo(centre.x() - 4, centre.y() - 2);
        path.lineTo(centre.x() + 4, centre.y() - 2);
        path.lineTo(centre.x(), centre.y() + 3);
        path.closeSubpath();
        QLinearGradient gradient(centre.x(), centre.y() - 2, centre.x(), centre.y() + 3);
        gradient.setColorAt(0, m_look->arrowFill1());
        gradient.setColorAt(1, m_look->arrowFill2());
        painter.fillPath(path, gradient);
    }

private:
    const ComboBoxButtonSkin *m_look;
};

} // namespace

ComboBoxButtonSkin::ComboBoxButtonSkin(QWidget *parent)
    : Skin(parent)
    , m_arrowFill1(ArrowTop)
    , m_arrowFill2(ArrowBottom)
{
    declareStates({look::Up, look::Over, look::Down, look::Disabled});
}

QColor ComboBoxButtonSkin::fillColor() const
{
    return m_fill ? m_fill->color() : fillOfState(currentState());
}

void ComboBoxButtonSkin::createContent()
{
    m_fill = new SkinRect(SkinRect::Kind::Fill, fillOfState(currentState()));
    m_fill->setObjectName(QStringLiteral("fill"));
    addContent(m_fill);
    m_border = new SkinRect(SkinRect::Kind::Stroke, DefaultBorder);
    m_border->setObjectName(QStringLiteral("border"));
    addContent(m_border);
    m_arrow = new Arrow(this);
    m_arrow->setObjectName(QStringLiteral("arrow"));
    addContent(m_arrow);
}

void ComboBoxButtonSkin::hostStyleChanged(const QString &name)
{
    if (name == QLatin1String("borderColor"))
        layoutContent();
}

void ComboBoxButtonSkin::layoutContent()
{
    if (!m_fill)
        return;
    const bool disabled = currentState() == look::Disabled;
    m_fill->setColor(fillOfState(currentState()));
    m_border->setColor(look::colorStyle(look::hostStyle(host(), QStringLiteral("borderColor")), DefaultBorder));
    m_arrowFill1 = disabled ? ArrowDisabled : ArrowTop;
    m_arrowFill2 = disabled ? ArrowDisabled : ArrowBottom;
    for (QWidget *part : {static_cast<QWidget *>(m_fill), static_cast<QWidget *>(m_border), m_arrow})
        part->setGeometry(rect());
    m_arrow->update();
}

} // namespace skins
