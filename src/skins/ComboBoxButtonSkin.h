#pragma once

#include "skins/Skin.h"

#include <QColor>

namespace skins {

class SkinRect;

// The look of the combo box's open button: a fill ("fill": 0xE1E1E1 up, 0xE5F1FB over, 0xCCE4F7 down, 0xCCCCCC
// disabled), a border ("border", in the host's "borderColor") and on top a down arrow ("arrow") filled with a
// two-stop gradient (both stops 0x666666 while disabled). At least 19 wide and 21 high.
class ComboBoxButtonSkin : public Skin
{
    Q_OBJECT

public:
    explicit ComboBoxButtonSkin(QWidget *parent = nullptr);

    static constexpr int MinimumWidth = 19;
    static constexpr int MinimumHeight = 21;

    QColor fillColor() const;
    QColor arrowFill1() const { return m_arrowFill1; }
    QColor arrowFill2() const { return m_arrowFill2; }

    void hostStyleChanged(const QString &name) override;

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return {MinimumWidth, MinimumHeight}; }

protected:
    void createContent() override;
    void layoutContent() override;

private:
    SkinRect *m_fill = nullptr;
    SkinRect *m_border = nullptr;
    QWidget *m_arrow = nullptr;
    QColor m_arrowFill1;
    QColor m_arrowFill2;
};

} // namespace skins
