#pragma once

#include "skins/SkinnableButton.h"

#include <limits>

namespace controls {

// The app's push button. It wears ButtonPadraoSkin until the style "skinClass" names another look; it swallows a
// tap that comes less than minIntervalClick whole seconds of the device clock after the last accepted one (the
// first tap always passes, and so does one after the clock was set back); as a toggle every accepted tap flips
// selected; and while selected it reports its look state with "AndSelectedRed" (selectedRed) or "AndSelectedToggle"
// (toggle) appended. A look that does not know the suffixed name is shown in the plain state instead. The look's
// "iconDisplay" part, where a look has one, shows the style "icon", or while disabled "disabledIcon" (else "icon").
//
// Taps reach listeners through the clicked() signal. Use Button::click() in code: it goes through the same guard.
class Button : public skins::SkinnableButton
{
    Q_OBJECT
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool toggle READ toggle WRITE setToggle)
    Q_PROPERTY(bool selectedRed READ selectedRed WRITE setSelectedRed)
    Q_PROPERTY(int minIntervalClick READ minIntervalClick WRITE setMinIntervalClick)
    Q_PROPERTY(double percentWidth READ percentWidth WRITE setPercentWidth)

public:
    explicit Button(QWidget *parent = nullptr);
    explicit Button(const QString &label, QWidget *parent = nullptr);

    int minIntervalClick() const { return m_minIntervalClick; }
    void setMinIntervalClick(int seconds) { m_minIntervalClick = seconds; }

    bool toggle() const { return m_toggle; }
    void setToggle(bool toggle);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    bool selectedRed() const { return m_selectedRed; }
    void setSelectedRed(bool selectedRed);

    // Share of the row's width, among the siblings of a box layout that also set one. NaN: not set.
    double percentWidth() const { return m_percentWidth; }
    void setPercentWidth(double percent);
    // Fixed height in layout units.
    void setHeight(int height);

    // The look state as the button works it out, suffix included ("upAndSelectedRed").
    QString lookState() const;

    // A tap made in code, through the tap guard.
    void click();

    void invalidateSkinState() override;

signals:
    void selectedChanged(bool selected);

protected:
    QString skinState() const override;
    void skinAttached(skins::Skin *skin) override;
    void styleChanged(const QString &name) override;

    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The tap guard: answers whether the tap passes, and if so records it and flips a toggle.
    bool acceptTap();
    void updateIcon();

    int m_minIntervalClick = 2;
    bool m_toggle = false;
    bool m_selected = false;
    bool m_selectedRed = false;
    bool m_tapped = false;
    qint64 m_lastTapSeconds = 0;
    double m_percentWidth = std::numeric_limits<double>::quiet_NaN();
};

} // namespace controls
