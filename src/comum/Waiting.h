#pragma once

class QObject;

namespace comum {

// The app's single busy indicator: the application object's busy group, shown and hidden by its visibility alone.
// There is no count of requests: a hide always hides, whatever else still runs. Only the gateway client calls it.
class Waiting
{
public:
    Waiting() = delete;

    // The asking component and the busy-cursor flag are accepted and have no effect.
    static void show(QObject *container = nullptr, bool showCursorBusy = true);
    static void hide(QObject *container = nullptr);
};

} // namespace comum
