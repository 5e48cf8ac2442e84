#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace korvana {

// The splash picture shown while the app starts: the tablet picture on a screen whose diagonal is 7 inches or
// more, else the phone picture (the app's one tablet test).
class mySplashScreen
{
public:
    // The app shows the splash at least this long before the first view.
    static constexpr int tempoMinimoMs = 2000;

    // Resource paths of the two pictures.
    QString mobile = QStringLiteral(":/korvana/splash/mobile.svg");
    QString tablet = QStringLiteral(":/korvana/splash/tablet.svg");

    // The picture for this device's screen.
    QString imagem() const;
    // That picture at the given size, kept to its own proportions and centred on the splash's ground colour.
    QPixmap pixmap(const QSize &tamanho) const;
};

} // namespace korvana
