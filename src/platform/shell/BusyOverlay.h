#pragma once

#include <QTimer>
#include <QWidget>

namespace platform {

// The app's one busy indicator group ("componenteWait"): a spinner laid over the whole window. Showing and hiding
// it is all there is; it lets taps through, so a request that never ends cannot lock the screen.
class BusyOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit BusyOverlay(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer m_spin;
    int m_step = 0;
};

} // namespace platform
