#include "controls/StarList.h"

#include "controls/Image.h"
#include "icons/Icon.h"

#include <QHBoxLayout>
#include <QPainter>

namespace controls {

namespace {

constexpr QSize StarSize(20, 30);

// The star drawing in one colour, as a picture style.
QImage starPicture(const QColor &color)
{
    QImage image = icons::Icon::image(QStringLiteral("star_icon"), StarSize * 2);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

} // namespace

StarList::StarList(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    const QImage lit = starPicture(QColor(0xF2, 0xB2, 0x33));
    const QImage unlit = starPicture(QColor(0xC8, 0xCC, 0xD0));
    const QImage litDisabled = starPicture(QColor(0xF2, 0xB2, 0x33, 0x80));
    const QImage unlitDisabled = starPicture(QColor(0xC8, 0xCC, 0xD0, 0x80));
    for (int k = 1; k <= 5; ++k) {
        auto *image = new Image(this);
        image->setObjectName(QStringLiteral("btnStar%1").arg(k));
        image->setFixedSize(StarSize);
        image->setStyle(QStringLiteral("icon"), unlit);
        image->setStyle(QStringLiteral("selectedIcon"), lit);
        image->setStyle(QStringLiteral("disabledIcon"), unlitDisabled);
        image->setStyle(QStringLiteral("selectedDisabledIcon"), litDisabled);
        connect(image, &Image::clicked, this, [this, k] { tap(k); });
        row->addWidget(image, 0, Qt::AlignVCenter);
        m_stars[size_t(k - 1)] = image;
    }
    row->addStretch();
}

void StarList::tap(int k)
{
    if (k < 1 || k > 5)
        return;
    if (k == 1) {
        for (int other = 2; other <= 5; ++other)
            star(other)->setSelected(false);
        star(1)->setSelected(!star(1)->selected());
        m_rating = star(1)->selected() ? 1 : 0;
        return;
    }
    for (int i = 1; i <= 5; ++i)
        star(i)->setSelected(i <= k);
    m_rating = k;
}

void StarList::limpaCampos()
{
    for (Image *image : m_stars)
        image->setSelected(false);
    m_rating = 0;
}

void StarList::setValue(const platform::Value &value)
{
    limpaCampos();
    if (value.isNullish())
        return;
    const QString text = value.toText();
    static const QStringList Numbers{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                     QStringLiteral("5")};
    const qsizetype k = Numbers.indexOf(text);
    if (k >= 0)
        tap(int(k) + 1);
}

} // namespace controls
