#pragma once

#include "controls/CamposDependentes.h"
#include "controls/ControleFiltro.h"
#include "controls/EstadoComponente.h"
#include "platform/wire/Value.h"
#include "skins/SkinnableComponent.h"

#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace controls {

// The app's one-line text field. It is a host of looks (TextInputSkin unless the style "skinClass" names another)
// whose look holds the editing part, as the toolkit's skinnable field does; the field keeps its text, prompt,
// allowed characters, length limit, password display and editable flag and hands them to each look it wears.
//
// Look state, first rule that holds: "carregando" while the component state is "carregando"; "editableFromButton"
// while that flag is set and the field is enabled and not editable; "noteditable" while not editable (also when
// disabled); "selectedRed" while that flag is set; else "normal", "disabled", "normalWithPrompt" or
// "disabledWithPrompt" (the prompt shows while the text is empty). A look that lacks the state worked out is shown
// the state the next rules give, so "carregando" shows the field as it would look without it.
//
// The field's border is 0x51ABD5 while it holds the focus and 0xAAAAAA otherwise. change() reports the user's edits
// (and those a subclass dispatches itself) after the field's own handling of them; valueCommit() every change of the
// text, by the user or in code. The allowed characters ("0-9,.": ranges, "^" to exclude, "\\" to escape) and the
// length limit apply to what the user types or pastes, not to text set in code.
//
// As a search control it is a typed field: oItemFiltro, mostrarFiltro(), pblLimpaSelecao() and
// pblAtribuirItemFiltro(); it keeps the list of dependent fields.
class TextInput : public QWidget,
                  public skins::SkinnableComponent,
                  public ControleFiltro,
                  public CamposDependentes,
                  public EstadoComponente
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)
    Q_PROPERTY(QString errorString READ errorString WRITE setErrorString NOTIFY errorStringChanged)
    Q_PROPERTY(QString restrict READ restrict WRITE setRestrict)
    Q_PROPERTY(int maxChars READ maxChars WRITE setMaxChars)
    Q_PROPERTY(bool displayAsPassword READ displayAsPassword WRITE setDisplayAsPassword)
    Q_PROPERTY(bool selectedRed READ selectedRed WRITE setSelectedRed)
    Q_PROPERTY(bool editableFromButton READ editableFromButton WRITE setEditableFromButton)
    Q_PROPERTY(QString promptPesquisa READ promptPesquisa WRITE setPromptPesquisa)
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState)

public:
    explicit TextInput(QWidget *parent = nullptr);
    ~TextInput() override;

    using QWidget::setStyle;
    using SkinnableComponent::setStyle;

    QString text() const;
    void setText(const QString &text);
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString &prompt);
    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    // The control's error marker, which validators set and clear.
    QString errorString() const { return m_errorString; }
    void setErrorString(const QString &text);
    QString restrict() const { return m_restrict; }
    void setRestrict(const QString &restrict) { m_restrict = restrict; }
    // 0: no limit.
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int maxChars) { m_maxChars = qMax(0, maxChars); }
    bool displayAsPassword() const { return m_password; }
    void setDisplayAsPassword(bool password);
    Qt::Alignment textAlign() const { return m_align; }
    void setTextAlign(Qt::Alignment align);

    bool selectedRed() const { return m_selectedRed; }
    void setSelectedRed(bool selectedRed);
    bool editableFromButton() const { return m_editableFromButton; }
    void setEditableFromButton(bool editableFromButton);
    // The search prompt, shown in the look part promptDisplayPesquisa.
    QString promptPesquisa() const { return m_promptPesquisa; }
    void setPromptPesquisa(const QString &text);

    // Selects the text between the two positions; the caret goes to `active`.
    void setSelection(int anchor, int active);
    int cursorPosition() const;
    void setCursorPosition(int position);
    // Gives the field the focus on the next pass of the event loop.
    void setFocusLater();

    // Filter mode: from now on a change that leaves text in the field forgets the advanced-filter value. Only an
    // editable, enabled field takes it.
    void mostrarFiltro() override;
    bool filterMode() const { return m_filterMode; }
    platform::Value oItemFiltro() const override { return m_oItemFiltro; }
    void pblAtribuirItemFiltro(const platform::Value &entry) override;
    virtual void limpaCampos();
    void pblLimpaCampos() { limpaCampos(); }
    void pblLimpaSelecao() override;
    // Where a subclass opens its advanced-filter window; nothing here.
    virtual void locFiltroClick() { }

    // The inside button's settings, kept as styles of the same names for the look.
    void setMostrarBotao(bool value);
    void setEnabledBotao(bool value);
    void setEnabledBotaoIfComponentEditable(bool value);
    void setEnabledBotaoIfComponentEnabled(bool value);

    // The look's editing part; null while the look has none.
    QLineEdit *textDisplay() const { return m_display; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void change();
    void valueCommit();
    void textChanged(const QString &text);
    void promptChanged(const QString &prompt);
    void editableChanged(bool editable);
    void errorStringChanged(const QString &text);
    // Enter was pressed in the field.
    void enter();
    // The look's inside button was tapped.
    void clickBotao();

protected:
    // The field's own handling of a change, before listeners hear of it: here, the filter-mode rule.
    virtual void changeHandling();
    // Runs the field's handling of a change and tells the listeners.
    void dispatchChange();
    // A key pressed in the field; true when the subclass dealt with it and the editing part must not.
    virtual bool keyPressed(QKeyEvent *event);
    virtual void focusGained();
    virtual void focusLost();

    QString skinState() const override;
    QStringList estadosDoVisual() const override;
    void estadoComponenteMudou() override { invalidateSkinState(); }
    void skinAttached(skins::Skin *skin) override;
    void styleChanged(const QString &name) override;

    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void userEdited(const QString &edited);
    void displayTextChanged(const QString &text);
    void applyBorderStyle();
    void showPromptPesquisa(bool evenEmpty);
    QString baseState() const;

    QPointer<QLineEdit> m_display;
    QString m_text;
    QString m_prompt;
    QString m_errorString;
    QString m_restrict;
    int m_maxChars = 0;
    bool m_password = false;
    Qt::Alignment m_align = Qt::AlignLeft;
    bool m_editable = true;
    bool m_selectedRed = false;
    bool m_editableFromButton = false;
    bool m_filterMode = false;
    QString m_promptPesquisa;
    bool m_promptPesquisaSet = false;
    platform::Value m_oItemFiltro = platform::Value::null();
};

} // namespace controls
