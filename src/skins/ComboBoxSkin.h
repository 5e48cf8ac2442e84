#pragma once

#include "platform/shell/RecordList.h"
#include "skins/LabelItemRenderer.h"
#include "skins/Skin.h"
#include "skins/SkinRect.h"

#include <QPointer>

namespace skins {

// The look of the app's combo box. Always there: the open button ("openButton", a plain button the host dresses in
// ComboBoxButtonSkin) at the right and, over it, the text field ("textInput", which the host supplies as a part: the
// app's text input). Only while the state is "open": the pop-up anchor ("popUp", beneath the other parts), whose
// drop-down ("dropDown": border, background, and the list of rows "dataGroup" with its scroller "scroller") lies
// over the window below the combo (above it when there is no room below). The drop-down is built each time "open"
// is entered and destroyed when it is left; it shows at most requestedMaxRowCount rows before it scrolls.
//
// "disabled" shows the whole look at half opacity; "noteditable" makes the text field read-only; the look has no
// "carregando". At each redraw the host's "borderColor" reaches the drop-down's border, the button and the field;
// the host's padding styles reach the field at the next event loop pass after one of them changes.
class ComboBoxSkin : public Skin
{
    Q_OBJECT

public:
    explicit ComboBoxSkin(QWidget *parent = nullptr);

    static constexpr int MinimumHeight = 21;
    static constexpr int ButtonWidth = 24;

    // The drop-down and its list while open; null otherwise.
    QWidget *dropDown() const { return m_dropDown; }
    platform::RecordList *dataGroup() const { return m_list; }
    LabelItemRenderer *itemRenderer() const { return m_renderer; }

    int requestedMaxRowCount() const { return m_maxRows; }
    // A padding style of the host changed and the text field has not had it yet.
    bool paddingChanged() const { return m_paddingChanged; }
    void setRequestedMaxRowCount(int rows);

    void hostStyleChanged(const QString &name) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void createContent() override;
    void layoutContent() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPopUp();
    void placeDropDown();
    void unwatchAncestors();
    void commitPaddings();

    QPointer<QWidget> m_openButton;
    QPointer<QWidget> m_textInput;
    QPointer<QWidget> m_popUp;
    QPointer<QWidget> m_dropDown;
    QPointer<SkinRect> m_dropBorder;
    QPointer<platform::RecordList> m_list;
    QPointer<LabelItemRenderer> m_renderer;
    int m_maxRows = 10;
    bool m_paddingChanged = false;
};

} // namespace skins
