#pragma once

#include "controls/CamposDependentes.h"
#include "controls/ControleFiltro.h"
#include "controls/EstadoComponente.h"
#include "controls/TextInput.h"
#include "platform/wire/Value.h"
#include "skins/SkinPartProvider.h"
#include "skins/SkinnableButton.h"
#include "skins/SkinnableComponent.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QKeyEvent;

namespace skins {
class ComboBoxSkin;
}

namespace controls {

// The app's combo box: a text field, an open button and a list of entries that drops down over the screen, built
// as a host of looks (ComboBoxSkin) out of the app's own text field rather than on the toolkit's combo, whose typing,
// completion and commit rules are not this combo's. Entries are any values; a record shows its labelField member.
//
// Two ways of typing. In cursor mode (useCursor, the default) the field is editable: each edit narrows the list to
// the entries whose label begins with the text (letter case ignored) and opens it; an edit that leaves no entry
// clears the selection and closes the list. In no-cursor mode the field is the opening button: a tap opens or closes
// the list, and a printable key selects the next entry whose label begins with it (type-ahead, wrapping round).
//
// The selection is an entry of the current view (the entries the typing filter lets through); selectedIndex() is
// its place in that view, -1 for none. change() reports a selection by the user (a row tapped, type-ahead or arrow
// keys with the list closed, the highlighted row taken on Enter or on closing) and the selections setIndex() and
// setIndexData() make when asked to; valueCommit() every change of the selection or of the text.
//
// As a search control it is a typed field (oItemFiltro, mostrarFiltro(), pblAtribuirItemFiltro()): in filter mode
// a text the user types replaces a structured value restored into it; clearing its selection and repainting do
// nothing. It keeps the list of dependent fields.
class ComboBox : public QWidget,
                 public skins::SkinnableComponent,
                 public skins::SkinPartProvider,
                 public ControleFiltro,
                 public CamposDependentes,
                 public EstadoComponente
{
    Q_OBJECT
    Q_PROPERTY(bool useCursor READ useCursor WRITE setUseCursor)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(bool autoClearText READ autoClearText WRITE setAutoClearText)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(bool nativeKeyDownHandler READ nativeKeyDownHandler WRITE setNativeKeyDownHandler)
    Q_PROPERTY(bool useColorSelectedItem READ useColorSelectedItem WRITE setUseColorSelectedItem)
    Q_PROPERTY(bool valorComboBD READ valorComboBD WRITE setValorComboBD)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY valueCommit)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY valueCommit)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY valueCommit)
    Q_PROPERTY(QString errorString READ errorString WRITE setErrorString NOTIFY errorStringChanged)
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState)

public:
    explicit ComboBox(QWidget *parent = nullptr);
    ~ComboBox() override;

    using QWidget::setStyle;
    using SkinnableComponent::setStyle;

    bool useCursor() const { return m_useCursor; }
    void setUseCursor(bool useCursor);
    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    bool autoClearText() const { return m_autoClearText; }
    void setAutoClearText(bool value) { m_autoClearText = value; }
    int rowCount() const { return m_rowCount; }
    void setRowCount(int rows) { m_rowCount = qMax(1, rows); }
    bool nativeKeyDownHandler() const { return m_nativeKeys; }
    void setNativeKeyDownHandler(bool value) { m_nativeKeys = value; }
    bool useColorSelectedItem() const { return m_useColor; }
    void setUseColorSelectedItem(bool value);
    // Set by the forms when the entries come from the profile or the server; only kept here.
    bool valorComboBD() const { return m_valorComboBD; }
    void setValorComboBD(bool value) { m_valorComboBD = value; }
    QString labelField() const { return m_labelField; }
    void setLabelField(const QString &field);
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString &prompt);
    QString errorString() const { return m_errorString; }
    void setErrorString(const QString &text);

    // The text field's text; a null text while the look has no field. Set, the text waits for a field that is not
    // there yet, and a new look's field starts with it.
    QString text() const;
    void setText(const QString &text);

    // The entries: a list, shown anew without a filter. In no-cursor mode, with neither text nor prompt, the first
    // entry is selected, without change(). Read back: the entries of the current view, or null without entries.
    void setDataProviderArray(const platform::Value &entries);
    platform::Value dataProviderArray() const;
    // The list given, or null.
    platform::Value dataProviderArrayCollection() const;
    int entryCount() const { return int(m_labels.size()); }

    int selectedIndex() const;
    platform::Value selectedItem() const;
    QString selectedLabel() const;
    // Selects the first entry of the current view whose member `field` equals the value loosely ("" equals 0) and
    // answers its index; with none, clears the selection and the text and answers -1.
    int setIndexData(const platform::Value &value, const QString &field = QStringLiteral("data"),
                     bool dispatchChange = false);
    // Selects the entry at that place of the current view; any other index clears the selection and the text.
    int setIndex(int index, bool dispatchChange = false);

    bool isOpen() const { return m_open; }
    void openDropDown();
    // Closing with `commit` takes the highlighted row as the selection.
    void closeDropDown(bool commit);
    // The row highlighted in the open list, -1 for none.
    int highlightedIndex() const { return m_open ? m_highlight : -1; }

    void setFocusLater();
    // Filter mode, only in cursor mode and while enabled.
    void mostrarFiltro() override;
    bool filterMode() const { return m_filterMode; }
    platform::Value oItemFiltro() const override { return m_oItemFiltro; }
    void pblAtribuirItemFiltro(const platform::Value &entry) override;
    // Empties the text and the structured filter value and shows every entry again; the selection stays.
    void limpaCampos();
    // As limpaCampos(), then the entry whose data is "" (or 0) is selected, if any.
    void pblLimpaCampos();

    TextInput *textInput() const { return m_textPart; }
    skins::SkinnableButton *openButton() const { return m_button; }

    QWidget *createSkinPart(const QString &name) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void change();
    void valueCommit();
    void errorStringChanged(const QString &text);
    void opened();
    void closed();

protected:
    QString skinState() const override;
    QStringList estadosDoVisual() const override;
    void estadoComponenteMudou() override { invalidateSkinState(); }
    void skinAttached(skins::Skin *skin) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ComboTextInput;

    void commitProperties();
    void readLabels();
    void userTyped();
    bool keyPressed(QKeyEvent *event);
    bool typeAhead(const QString &character);
    void focusIn();
    void focusOut();
    void applyFilter(const QString &text);
    void select(int entry, bool dispatchChange);
    void clearSelection(bool dispatchChange);
    void showText(const QString &text);
    void highlight(int row);
    void moveSelection(int step);
    void refreshList();
    platform::Value viewList() const;
    int viewPosition(int entry) const;
    skins::ComboBoxSkin *comboLook() const;

    QPointer<TextInput> m_textPart;
    QPointer<skins::SkinnableButton> m_button;
    platform::Value m_entries = platform::Value::null();
    QStringList m_labels;
    QList<int> m_view;
    QString m_filter;
    int m_selected = -1;
    int m_highlight = -1;
    int m_rememberedIndex = -1;
    bool m_open = false;
    bool m_useCursor = true;
    bool m_editable = true;
    bool m_autoClearText = true;
    int m_rowCount = 10;
    bool m_nativeKeys = true;
    bool m_useColor = false;
    bool m_valorComboBD = false;
    bool m_filterMode = false;
    QString m_labelField = QStringLiteral("label");
    QString m_prompt;
    QString m_errorString;
    QString m_pendingText;
    QString m_textBefore;
    platform::Value m_oItemFiltro = platform::Value::null();
};

} // namespace controls
