#include "korvana/mySplashScreen.h"

#include "platform/device/Screen.h"

#include <QPainter>
#include <QSvgRenderer>

namespace korvana {

namespace {
// The ground colour of both pictures, which fills what the picture leaves free.
const QColor Fundo(0x17, 0x32, 0x4D);
} // namespace

QString mySplashScreen::imagem() const
{
    return platform::Screen::isTablet() ? tablet : mobile;
}

QPixmap mySplashScreen::pixmap(const QSize &tamanho) const
{
    QPixmap resultado(tamanho);
    resultado.fill(Fundo);
    QSvgRenderer desenho(imagem());
    if (!desenho.isValid() || tamanho.isEmpty())
        return resultado;
    const QSizeF proprio = QSizeF(desenho.defaultSize()).scaled(QSizeF(tamanho), Qt::KeepAspectRatio);
    const QPointF canto((tamanho.width() - proprio.width()) / 2, (tamanho.height() - proprio.height()) / 2);
    QPainter pintor(&resultado);
    pintor.setRenderHint(QPainter::Antialiasing);
    desenho.render(&pintor, QRectF(canto, proprio));
    return resultado;
}

} // namespace korvana
