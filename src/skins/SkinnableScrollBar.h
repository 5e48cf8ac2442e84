#pragma once

#include "skins/SkinnableComponent.h"

#include <QScrollBar>

namespace skins {

// The toolkit's scroll bar as a host of looks, for the lists: it wears ScrollBarSkin, which draws the whole bar, and
// reports "disabled" while disabled, "inactive" while there is nothing to scroll and "normal" otherwise. A list
// takes it with QAbstractScrollArea::setVerticalScrollBar().
class SkinnableScrollBar : public QScrollBar, public SkinnableComponent
{
    Q_OBJECT

public:
    explicit SkinnableScrollBar(Qt::Orientation orientation = Qt::Vertical, QWidget *parent = nullptr);

    using QWidget::setStyle;
    using SkinnableComponent::setStyle;

    QString scrollBarState() const;

    QSize sizeHint() const override;

signals:
    // The page step or the single step changed (the toolkit signals value and range changes only).
    void stepsChanged();

protected:
    QString skinState() const override { return scrollBarState(); }

    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void sliderChange(SliderChange change) override;
};

} // namespace skins
