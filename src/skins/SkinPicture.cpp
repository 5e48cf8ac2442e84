#include "skins/SkinPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace skins {

SkinPicture::SkinPicture(const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(QStringLiteral(":/skins/pictures/%1.svg").arg(name), this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_renderer->setAspectRatioMode(Qt::KeepAspectRatio);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

bool SkinPicture::isValid() const
{
    return m_renderer->isValid();
}

QSize SkinPicture::sizeHint() const
{
    return QSize(24, 24);
}

void SkinPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, QRectF(rect()));
}

} // namespace skins
