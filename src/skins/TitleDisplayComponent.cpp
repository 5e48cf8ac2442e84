#include "skins/TitleDisplayComponent.h"

#include "platform/device/Screen.h"
#include "platform/shell/Fonts.h"

#include <QLabel>

#include <cmath>

namespace skins {

namespace {
QLabel *textField(QWidget *parent, const QString &name, const QFont &font)
{
    auto *field = new QLabel(parent);
    field->setObjectName(name);
    field->setTextFormat(Qt::PlainText);
    field->setWordWrap(false);
    field->setTextInteractionFlags(Qt::NoTextInteraction);
    field->setFont(font);
    field->setForegroundRole(QPalette::WindowText);
    return field;
}

void setTextColor(QLabel *field, const QColor &color)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::WindowText, color);
    field->setPalette(palette);
}
} // namespace

TitleDisplayComponent::TitleDisplayComponent(QWidget *parent)
    : QWidget(parent)
    , m_tablet(platform::Screen::isTablet())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Both fields in the title's size, so that the shadow lies exactly under the title; the shadow comes first and
    // is drawn below.
    const QFont font = platform::Fonts::font(fontSize(), true);
    m_shadow = textField(this, QStringLiteral("titleDisplayShadow"), font);
    m_titleField = textField(this, QStringLiteral("titleDisplay"), font);
    setTextAlign(QStringLiteral("left"));
    setColors(Qt::white, Qt::black, 0.3);
}

int TitleDisplayComponent::fontSize() const
{
    return m_tablet ? 18 : 14;
}

void TitleDisplayComponent::setText(const QString &text)
{
    if (text == m_title)
        return;
    m_title = text;
    m_titleField->setText(text);
    m_shadow->setText(text);
    updateGeometry();
    placeFields();
}

bool TitleDisplayComponent::isTruncated() const
{
    return m_titleField->text() != m_title;
}

void TitleDisplayComponent::setTextAlign(const QString &align)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (align == QLatin1String("right"))
        horizontal = Qt::AlignRight;
    else if (align == QLatin1String("center"))
        horizontal = Qt::AlignHCenter;
    m_titleField->setAlignment(horizontal | Qt::AlignVCenter);
    m_shadow->setAlignment(horizontal | Qt::AlignVCenter);
}

void TitleDisplayComponent::setColors(const QColor &text, const QColor &shadow, double shadowAlpha)
{
    setTextColor(m_titleField, text);
    QColor faded = shadow;
    faded.setAlphaF(float(qBound(0.0, shadowAlpha, 1.0) * shadow.alphaF()));
    setTextColor(m_shadow, faded);
}

QSize TitleDisplayComponent::sizeHint() const
{
    // Measured on the full title, whatever the fields show now; rounded up, so that the full title fits its measure.
    const QFontMetricsF metrics(m_titleField->font());
    return {int(std::ceil(metrics.horizontalAdvance(m_title))), int(std::ceil(metrics.height()))};
}

QSize TitleDisplayComponent::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void TitleDisplayComponent::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeFields();
}

void TitleDisplayComponent::placeFields()
{
    const int w = width();
    const int th = sizeHint().height();
    const int y = (height() - th) / 2;
    const QString shown = QFontMetricsF(m_titleField->font()).elidedText(m_title, Qt::ElideRight, w);
    m_titleField->setText(shown);
    m_shadow->setText(shown);
    m_titleField->setGeometry(0, y, w, th);
    m_shadow->setGeometry(0, y + 1, w, th);
}

} // namespace skins
