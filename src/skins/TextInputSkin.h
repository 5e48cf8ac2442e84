#pragma once

#include "skins/Skin.h"

#include <QColor>
#include <QMargins>
#include <QPointer>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace skins {

class SkinRect;

// The look of the app's one-line text field. Drawn bottom to top: the border ("border"), the background
// ("background"), the search prompt ("promptDisplayPesquisa", hidden until the host shows it; it lies under the typed
// text at the same place, so that a suggestion shows its remaining letters behind what is typed), the editing part
// ("textDisplay", a QLineEdit on no ground of its own), the inside button ("botao", shown while the host's style
// "mostrarBotao" is set) and, in the two prompt states only, the prompt ("promptDisplay").
//
// The fill follows the state: "fillColor" in "normal", "normalWithPrompt" and "editableFromButton", "fillColorDisabled"
// in the disabled states (with the text at half opacity), "fillColorNotEditable" in "noteditable", 0xFF8888 in
// "selectedRed" (with the search prompt in black). A fill style that is unset or zero gives 0xFFFFFF, 0xF0F0F0 and
// 0xF0F0F0. The border shows while "borderVisible" is not false, in "borderColor".
//
// The inside button shows the style "iconBotao", or while disabled "disabledIconBotao" (else "iconBotao"); it is
// enabled while "enabledBotao" is not false, and, when "enabledBotaoIfComponentEditable" or
// "enabledBotaoIfComponentEnabled" is set, only while the host is editable or enabled. The host hears of its taps
// through the part's clicked().
//
// The padding styles ("paddingLeft", "paddingTop", "paddingRight", "paddingBottom"; 6, 4, 6, 4 when unset) are
// copied to the text parts after a padding style changes, at the next event loop pass, and only where they differ.
class TextInputSkin : public Skin
{
    Q_OBJECT

public:
    explicit TextInputSkin(QWidget *parent = nullptr);
    ~TextInputSkin() override;

    static constexpr int MinimumHeight = 21;
    static inline const QColor DefaultFill{0xFF, 0xFF, 0xFF};
    static inline const QColor DefaultFillDisabled{0xF0, 0xF0, 0xF0};
    static inline const QColor DefaultFillNotEditable{0xF0, 0xF0, 0xF0};
    static inline const QColor RedFill{0xFF, 0x88, 0x88};

    // The three fills as the last redraw read them from the host's styles.
    QColor colorFill() const { return m_colorFill; }
    QColor colorFillDisabled() const { return m_colorFillDisabled; }
    QColor colorFillNotEditable() const { return m_colorFillNotEditable; }
    // A padding style changed and the parts have not had it yet.
    bool paddingChanged() const { return m_paddingChanged; }

    void hostStyleChanged(const QString &name) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void createContent() override;
    void layoutContent() override;

private:
    QVariant style(const char *name) const;
    QColor fillOfState(const QString &state) const;
    QMargins paddings() const;
    void commitPaddings();
    void refreshButton();

    SkinRect *m_border = nullptr;
    SkinRect *m_background = nullptr;
    QLabel *m_promptPesquisa = nullptr;
    QLineEdit *m_text = nullptr;
    QAbstractButton *m_botao = nullptr;
    QPointer<QLabel> m_prompt;
    QColor m_colorFill = DefaultFill;
    QColor m_colorFillDisabled = DefaultFillDisabled;
    QColor m_colorFillNotEditable = DefaultFillNotEditable;
    bool m_paddingChanged = false;
};

} // namespace skins
