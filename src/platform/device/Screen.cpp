#include "platform/device/Screen.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <cmath>

namespace platform {

std::optional<Screen::Metrics> Screen::s_override;

Screen::Metrics Screen::metrics()
{
    if (s_override)
        return *s_override;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const qreal ratio = screen->devicePixelRatio();
    const QSize logical = screen->size();
    return {QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)), screen->physicalDotsPerInch()};
}

Screen::Orientation Screen::orientation()
{
    const QSize size = resolution();
    return size.height() > size.width() ? Orientation::Portrait : Orientation::Landscape;
}

double Screen::diagonalInches(const Metrics &metrics)
{
    if (!(metrics.dpi > 0))
        return 0;
    const double width = metrics.resolution.width() / metrics.dpi;
    const double height = metrics.resolution.height() / metrics.dpi;
    return std::sqrt(width * width + height * height);
}

bool Screen::isTablet(const Metrics &metrics)
{
    if (!(metrics.dpi > 0))
        return false;
    // Compared in pixels, so that a diagonal of exactly 7 inches is not lost to rounding.
    const double w = metrics.resolution.width();
    const double h = metrics.resolution.height();
    const double limit = 7.0 * metrics.dpi;
    return std::sqrt(w * w + h * h) >= limit;
}

Screen::Metrics Screen::desktopDevice()
{
    const Metrics phone{QSize(360, 640), 160};
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{2,5})\\s*x\\s*(\\d{2,5})\\s*@\\s*(\\d{2,4})\\s*$"));
    const QRegularExpressionMatch match = form.match(qEnvironmentVariable("KORVANA_SCREEN"));
    if (!match.hasMatch())
        return phone;
    const Metrics given{QSize(match.captured(1).toInt(), match.captured(2).toInt()), match.captured(3).toDouble()};
    return given.dpi > 0 && !given.resolution.isEmpty() ? given : phone;
}

QSize Screen::windowSize(const Metrics &metrics)
{
    if (!(metrics.dpi > 0))
        return metrics.resolution;
    const double scale = 160.0 / metrics.dpi;
    return QSize(qRound(metrics.resolution.width() * scale), qRound(metrics.resolution.height() * scale));
}

void Screen::setMetrics(const Metrics &metrics)
{
    s_override = metrics;
}

void Screen::resetMetrics()
{
    s_override.reset();
}

} // namespace platform
