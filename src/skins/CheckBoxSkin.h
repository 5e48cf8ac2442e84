#pragma once

#include "skins/Skin.h"

#include <QPointer>

class QLabel;

namespace skins {

// checkboxSkin: the two-picture look of the check boxes of the check lists. A row: the picture of the state, then
// the host's label ("labelDisplay"). The picture is the ticked box "checkbox" in the four selected states and the
// empty box "checkbox_limpo" in the four others, each made the first time a state needs it; nothing else changes
// with the state (no pressed look, no dimming). A new look stands in "disabledAndSelected" until its host reports.
class CheckBoxSkin : public Skin
{
    Q_OBJECT

public:
    explicit CheckBoxSkin(QWidget *parent = nullptr);

    static constexpr int PictureSide = 20;
    static constexpr int Gap = 6;

    // The name of the picture shown now ("checkbox" or "checkbox_limpo").
    QString pictureShown() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void createContent() override;
    void layoutContent() override;

private:
    QWidget *picture(const QString &name);

    QPointer<QWidget> m_ticked;
    QPointer<QWidget> m_empty;
    QLabel *m_label = nullptr;
};

} // namespace skins
