#include "skins/SkinFace.h"

#include "icons/Icon.h"

#include <QPainter>

namespace skins {

SkinFace::SkinFace(const QString &face, QWidget *parent)
    : SkinGroup(QColor(), parent)
    , m_face(face)
{ }

void SkinFace::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    icons::Icon::paint(&painter, m_face, QRectF(rect()), Qt::IgnoreAspectRatio);
}

} // namespace skins
