#pragma once

#include <QSize>

#include <optional>

namespace platform {

// Screen metrics of the device: resolution in physical pixels, dots per inch and orientation. They come from the
// primary screen unless a test (or a device build) sets them.
class Screen
{
public:
    struct Metrics
    {
        QSize resolution; // physical pixels
        double dpi = 0;
    };
    enum class Orientation { Portrait, Landscape };

    static Metrics metrics();
    static QSize resolution() { return metrics().resolution; }
    static double dpi() { return metrics().dpi; }
    // Portrait while the screen is taller than wide.
    static Orientation orientation();

    // The screen's diagonal in inches: width and height in pixels are each divided by the dpi.
    static double diagonalInches(const Metrics &metrics);
    // The one tablet test of the app: a diagonal of 7 inches or more is a tablet. A screen that reports no dpi
    // cannot be measured and counts as a phone.
    static bool isTablet(const Metrics &metrics);
    static bool isTablet() { return isTablet(metrics()); }

    static void setMetrics(const Metrics &metrics);
    static void resetMetrics();

    // A desktop run has no device screen: it stands in for a device shown in its window. The device is read from
    // KORVANA_SCREEN as "WIDTHxHEIGHT@DPI" (e.g. "800x1280@160" for a tablet); unset or unreadable, it is a phone
    // of 360x640 pixels at 160 dpi.
    static Metrics desktopDevice();
    // The window that shows a device of these metrics at the app's layout density of 160 dpi.
    static QSize windowSize(const Metrics &metrics);

private:
    static std::optional<Metrics> s_override;
};

} // namespace platform
