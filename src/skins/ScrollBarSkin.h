#pragma once

#include "skins/Skin.h"

namespace skins {

class SkinGroup;

// The look of a list's scroll bar: one thin rounded line, no track and no thumb. The line lies along the bar's far
// edge where the visible part of the list is (the whole length while there is nothing to scroll), and is shown
// alike in every state.
class ScrollBarSkin : public Skin
{
    Q_OBJECT

public:
    explicit ScrollBarSkin(QWidget *parent = nullptr);

    // The line: 3 units thick, 1 from the bar's far edge, never shorter than 16 units.
    QWidget *line() const;
    static constexpr int LineWeight = 3;
    static constexpr int EdgeGap = 1;
    static constexpr int ShortestLine = 16;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void createContent() override;
    void layoutContent() override;

private:
    SkinGroup *m_line = nullptr;
};

} // namespace skins
