/*
 * Keeps the entries, the typing filter and the selection of a drop-down field, and pushes them
 * into the parts of a replaceable skin. Two kinds of index run through it: m_selected is a place
 * in m_entries and m_labels, while m_highlight, m_rememberedIndex and the public indexes are rows
 * of m_view, the ascending list of entry places that the filter lets through. Edits change the
 * filter, keys and taps move the highlight or the selection, and select() writes the chosen label
 * into the field and raises the signals. Skin parts can be null, so the state is held here and
 * written again by skinAttached().
 */
#include "controls/ComboBox.h"

#include "controls/FocusBorder.h"
#include "controls/TextInput.h"
#include "platform/shell/RecordList.h"
#include "skins/ComboBoxSkin.h"
#include "skins/SkinnableButton.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <numeric>

using platform::Value;

namespace controls {

namespace {

// An entry's colour as the server writes it: a number 0xRRGGBB, or a text "#RRGGBB", "0xRRGGBB" or of digits.
QColor colourOf(const Value &value)
{
    // The mask drops whatever stands above the 24 colour bits, so 0xFF112233 and 0x112233 give the
    // same opaque colour.
    if (value.isNumber())
        return QColor::fromRgb(QRgb(value.toInt() & 0xFFFFFF));
    const QString text = value.toText().trimmed();
    if (text.isEmpty())
        return {};
    if (text.startsWith(QLatin1Char('#')))
        return QColor(text);
    bool ok = false;
    // Without the 0x prefix the digits are read as decimal: "255" is 0x0000FF, a pure blue, while
    // "0xFF0000" is red. Text that does not parse gives an invalid colour, which
    // commitProperties() turns into an empty style value.
    const uint rgb
        = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toUInt(&ok, 16) : text.toUInt(&ok);
    return ok ? QColor::fromRgb(QRgb(rgb & 0xFFFFFF)) : QColor();
}

} // namespace

// The combo's text field: an app text field that hands the combo its keys and its focus changes.
class ComboTextInput : public TextInput
{
public:
    explicit ComboTextInput(ComboBox *combo)
        : m_combo(combo)
    { }

    // The combo is going: a focus change while its children are taken down must not reach it.
    void soltaCombo() { m_combo = nullptr; }

protected:
    bool keyPressed(QKeyEvent *event) override { return m_combo && m_combo->keyPressed(event); }
    // The combo gives the field its border colour, through its look.
    void focusGained() override
    {
        if (m_combo)
            m_combo->focusIn();
    }
    void focusLost() override
    {
        if (m_combo)
            m_combo->focusOut();
    }

private:
    // Not owned. Null once soltaCombo() has run, so every handler tests it first.
    ComboBox *m_combo;
};

ComboBox::ComboBox(QWidget *parent)
    : QWidget(parent)
    , SkinnableComponent(this)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyle(QStringLiteral("borderColor"), focusBorder::Rest);
    setStyle(QStringLiteral("focusSkin"), QString());
    setStyle(QStringLiteral("horizontalScrollPolicy"), QStringLiteral("off"));
    setSkinClass(QStringLiteral("ComboBoxSkin"));
}

ComboBox::~ComboBox()
{
    if (m_open)
        qApp->removeEventFilter(this);
    // The child widgets are deleted by the QWidget destructor, when the members of this class are
    // already gone; a field losing its focus at that point would otherwise call focusOut() on
    // them. The cast gives null for a field that is already deleted or is not a ComboTextInput.
    if (auto *campo = dynamic_cast<ComboTextInput *>(m_textPart.data()))
        campo->soltaCombo();
}

QWidget *ComboBox::createSkinPart(const QString &name)
{
    if (name == QLatin1String("textInput"))
        return new ComboTextInput(this);
    return nullptr;
}

// Null without a skin or with a skin of another type; the callers test for it.
skins::ComboBoxSkin *ComboBox::comboLook() const
{
    return qobject_cast<skins::ComboBoxSkin *>(skin());
}

void ComboBox::skinAttached(skins::Skin *skin)
{
    m_open = false;
    // The parts belong to the skin just attached, so pointers, connections and texts are all set
    // up afresh for it.
    m_button = skin->part<skins::SkinnableButton>(QStringLiteral("openButton"));
    if (m_button) {
        m_button->setSkinClass(QStringLiteral("ComboBoxButtonSkin"));
        connect(m_button, &QAbstractButton::clicked, this, [this] {
            if (m_open)
                closeDropDown(true);
            else
                openDropDown();
        });
    }
    m_textPart = skin->part<TextInput>(QStringLiteral("textInput"));
    setFocusProxy(m_textPart);
    if (m_textPart) {
        m_textPart->setSkinClass(QStringLiteral("TextInputSkin"));
        // The text goes in before the signals are connected, so a new field starting with the kept
        // text is reported neither as an edit nor as valueCommit().
        m_textPart->setText(m_pendingText);
        m_textBefore = m_pendingText;
        m_textPart->setPrompt(m_prompt);
        connect(m_textPart, &TextInput::change, this, &ComboBox::userTyped);
        connect(m_textPart, &TextInput::textChanged, this, &ComboBox::valueCommit);
        // Lets eventFilter() see presses on the field even while the list is closed and no
        // application-wide filter is installed.
        m_textPart->installEventFilter(this);
    }
    commitProperties();
}

// Brings button, field and fill colour in line with the flags, the enabled state and the
// selection. It runs again after a change to any of these, and can run before a skin has supplied
// the parts.
void ComboBox::commitProperties()
{
    const bool active = m_editable && isEnabled();
    if (m_button)
        m_button->setEnabled(active);
    if (!m_textPart)
        return;
    // The field is either typed into or acts as the button, never both; when the combo is
    // read-only or disabled it is neither.
    const bool asButton = active && !m_useCursor;
    m_textPart->setEditable(active && m_useCursor);
    m_textPart->setEditableFromButton(asButton);
    if (asButton)
        m_textPart->setCursor(Qt::PointingHandCursor);
    else
        m_textPart->unsetCursor();
    if (QLineEdit *display = m_textPart->textDisplay()) {
        // As the opening button the field takes taps as a whole.
        display->setAttribute(Qt::WA_TransparentForMouseEvents, asButton);
        display->setCursor(asButton ? Qt::PointingHandCursor : Qt::IBeamCursor);
    }
    if (m_useColor) {
        const QColor colour = colourOf(selectedItem().get("color"));
        // An entry without a usable colour passes an empty QVariant, so the fill of the previously
        // selected entry does not linger.
        const QVariant fill = colour.isValid() ? QVariant(colour) : QVariant();
        for (const char *style : {"fillColor", "fillColorDisabled", "fillColorNotEditable"})
            m_textPart->setStyle(QString::fromLatin1(style), fill);
    }
}

void ComboBox::setUseCursor(bool useCursor)
{
    m_useCursor = useCursor;
    commitProperties();
    invalidateSkinState();
}

void ComboBox::setEditable(bool editable)
{
    m_editable = editable;
    // m_editable is already false here, so the skin state asked for while closing is the read-only
    // one. The highlighted row is not taken.
    if (!editable)
        closeDropDown(false);
    commitProperties();
    invalidateSkinState();
}

void ComboBox::setUseColorSelectedItem(bool value)
{
    m_useColor = value;
    commitProperties();
}

void ComboBox::setLabelField(const QString &field)
{
    m_labelField = field;
    readLabels();
    // The same entries under new labels: the typed filter is applied to them afresh, the selection shows its label.
    const QString filter = m_filter;
    // Clearing the old filter first keeps applyFilter() from treating this as narrowing, which
    // would search only the rows that matched under the old labels.
    m_filter.clear();
    applyFilter(filter);
    // Tested after the filter has run, since the new label may have hidden the selected entry and
    // dropped the selection.
    if (m_selected >= 0)
        showText(m_labels.at(m_selected));
}

// Keeps m_labels parallel to m_entries, one label per entry at the same place; without a list it
// is empty. The filter and the index checks rely on that match.
void ComboBox::readLabels()
{
    m_labels.clear();
    if (!m_entries.isList())
        return;
    m_labels.reserve(m_entries.size());
    for (const Value &entry : m_entries.items())
        m_labels.append(skins::LabelItemRenderer::labelOf(entry, m_labelField));
}

void ComboBox::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    if (m_textPart)
        m_textPart->setPrompt(prompt);
}

void ComboBox::setErrorString(const QString &text)
{
    if (text == m_errorString)
        return;
    m_errorString = text;
    emit errorStringChanged(text);
}

QString ComboBox::text() const
{
    return m_textPart ? m_textPart->text() : QString();
}

void ComboBox::setText(const QString &text)
{
    m_pendingText = text;
    // Recorded before the field is written, so that userTyped() finds no difference and does not
    // filter by a text set from code.
    m_textBefore = text;
    if (m_textPart)
        m_textPart->setText(text);
}

void ComboBox::showText(const QString &text)
{
    setText(text);
}

void ComboBox::setDataProviderArray(const Value &entries)
{
    // Remembered before the reset, because only a text that came from a selection is emptied; text
    // typed or set without one stays.
    const bool hadSelection = m_selected >= 0;
    m_entries = entries.isList() ? entries : Value::null();
    readLabels();
    m_view.resize(m_labels.size());
    // Without a filter each row is its own entry: three entries give the view 0, 1, 2.
    std::iota(m_view.begin(), m_view.end(), 0);
    m_filter.clear();
    m_selected = -1;
    m_highlight = -1;
    m_rememberedIndex = -1;
    if (hadSelection)
        showText(QString());
    if (!m_useCursor && text().isEmpty() && m_prompt.isEmpty() && !m_labels.isEmpty())
        setIndex(0, false);
    commitProperties();
    if (m_open)
        refreshList();
}

Value ComboBox::dataProviderArray() const
{
    // Null means there are no entries at all; a filter that matches nothing gives an empty list
    // instead.
    if (!m_entries.isList() || m_labels.isEmpty())
        return Value::null();
    return viewList();
}

Value ComboBox::dataProviderArrayCollection() const
{
    return m_entries;
}

Value ComboBox::viewList() const
{
    std::vector<Value> items;
    items.reserve(size_t(m_view.size()));
    for (int entry : m_view)
        items.push_back(m_entries.at(entry));
    return Value::list(std::move(items));
}

// Turns an entry place into its row by binary search, which needs m_view in ascending order;
// applyFilter() keeps it so by appending in order. With the view 1, 4, 7, entry 4 is row 1, while
// entry 5 stops at 7, does not match and gives -1.
int ComboBox::viewPosition(int entry) const
{
    const auto it = std::lower_bound(m_view.cbegin(), m_view.cend(), entry);
    return it != m_view.cend() && *it == entry ? int(it - m_view.cbegin()) : -1;
}

int ComboBox::selectedIndex() const
{
    return m_selected < 0 ? -1 : viewPosition(m_selected);
}

Value ComboBox::selectedItem() const
{
    return m_selected < 0 ? Value::null() : m_entries.at(m_selected);
}

QString ComboBox::selectedLabel() const
{
    return m_selected < 0 ? QString() : m_labels.at(m_selected);
}

// Takes an entry place, not a row, with -1 for none; callers holding a row convert it through
// m_view first. Any call, a clearing one included, also removes the error text.
void ComboBox::select(int entry, bool dispatchChange)
{
    m_selected = entry;
    const QString label = entry < 0 ? QString() : m_labels.at(entry);
    // Compared before the text is replaced. When old and new label are equal, as with two entries
    // of the same name, the field has no text change to report, so valueCommit() is emitted by
    // hand below.
    const bool sameText = text() == label;
    showText(label);
    setErrorString(QString());
    commitProperties();
    if (sameText)
        emit valueCommit();
    if (dispatchChange)
        emit change();
}

void ComboBox::clearSelection(bool dispatchChange)
{
    select(-1, dispatchChange);
}

int ComboBox::setIndexData(const Value &value, const QString &field, bool dispatchChange)
{
    // Goes through the view, so an entry hidden by the filter is not found, and among duplicates
    // the first one wins.
    for (int position = 0; position < m_view.size(); ++position) {
        const int entry = m_view.at(position);
        if (m_entries.at(entry).get(field).looseEquals(value)) {
            select(entry, dispatchChange);
            return position;
        }
    }
    clearSelection(dispatchChange);
    return -1;
}

int ComboBox::setIndex(int index, bool dispatchChange)
{
    if (index >= 0 && index < m_view.size()) {
        select(m_view.at(index), dispatchChange);
        return index;
    }
    clearSelection(dispatchChange);
    return -1;
}

// Rebuilds m_view for a text and drops whatever no longer fits it. An empty text lets every entry
// through.
void ComboBox::applyFilter(const QString &text)
{
    QList<int> view;
    if (text.isEmpty()) {
        view.resize(m_labels.size());
        std::iota(view.begin(), view.end(), 0);
    } else {
        // A longer text only narrows what the shorter one let through.
        const bool narrowing = !m_filter.isEmpty() && text.startsWith(m_filter, Qt::CaseInsensitive);
        const auto passes = [&](int entry) {
            return m_labels.at(entry).startsWith(text, Qt::CaseInsensitive);
        };
        if (narrowing) {
            for (int entry : std::as_const(m_view)) {
                if (passes(entry))
                    view.append(entry);
            }
        } else {
            for (int entry = 0; entry < m_labels.size(); ++entry) {
                if (passes(entry))
                    view.append(entry);
            }
        }
    }
    m_view = std::move(view);
    m_filter = text;
    // The rows have shifted, so an old row number could point at another entry.
    m_highlight = -1;
    // A selection the filter hides is no selection.
    if (m_selected >= 0 && viewPosition(m_selected) < 0) {
        // Set directly rather than through select(), which would overwrite the text the user is
        // still typing.
        m_selected = -1;
        commitProperties();
    }
    if (m_open)
        refreshList();
}

void ComboBox::userTyped()
{
    if (!m_editable)
        return;
    if (m_filterMode)
        pblLimpaSelecao();
    const QString typed = text();
    // What the user types replaces a structured value restored from a saved search.
    if (m_filterMode && !typed.isEmpty())
        m_oItemFiltro = Value::null();
    // A change signal that leaves the text as it was must neither filter nor open the list.
    const bool edited = typed != m_textBefore;
    m_textBefore = typed;
    // Kept so that the field of a later skin starts with what was typed.
    m_pendingText = typed;
    if (!m_entries.isList() || !edited)
        return;
    applyFilter(typed);
    if (m_view.isEmpty() && m_selected >= 0) {
        m_selected = -1;
        commitProperties();
    }
    // The list follows the matches: it closes when none is left and opens on the first edit that
    // has some. Emptying the text does not open a closed list.
    if (m_open && m_view.isEmpty())
        closeDropDown(false);
    else if (!m_open && !m_view.isEmpty() && !typed.isEmpty())
        openDropDown();
}

void ComboBox::openDropDown()
{
    if (m_open || !m_editable || !isEnabled())
        return;
    // Set before the skin state is invalidated, since estadosDoVisual() reads it to answer "open".
    m_open = true;
    m_highlight = selectedIndex();
    invalidateSkinState();
    if (skins::ComboBoxSkin *look = comboLook()) {
        look->setRequestedMaxRowCount(m_rowCount);
        if (platform::RecordList *list = look->dataGroup()) {
            connect(list, &platform::RecordList::itemClicked, this, [this](const Value &, int row) {
                m_highlight = row;
                closeDropDown(true);
            });
        }
    }
    refreshList();
    // While the list is open, presses anywhere in the application pass through eventFilter(),
    // which is how a press outside closes it.
    qApp->installEventFilter(this);
    emit opened();
}

void ComboBox::closeDropDown(bool commit)
{
    if (!m_open)
        return;
    // Cleared before anything is emitted, so a handler of change() that closes the list again
    // returns at once.
    m_open = false;
    qApp->removeEventFilter(this);
    const int row = m_highlight;
    m_highlight = -1;
    // A highlight resting on the current selection is no new choice and raises no change(). With
    // the view 1, 4, 7 and entry 4 selected, row 1 does nothing and row 2 selects entry 7.
    if (commit && row >= 0 && row < m_view.size() && m_view.at(row) != m_selected)
        select(m_view.at(row), true);
    invalidateSkinState();
    emit closed();
}

void ComboBox::refreshList()
{
    skins::ComboBoxSkin *look = comboLook();
    platform::RecordList *list = look ? look->dataGroup() : nullptr;
    if (!list)
        return;
    look->itemRenderer()->setLabelField(m_labelField);
    list->setList(viewList());
    // Applied once the new rows are in the list; a row beyond the end of the view becomes -1.
    highlight(m_highlight);
}

// Marks a row in the list without selecting its entry; that happens when the list closes with
// commit or, without native keys, after the next key.
void ComboBox::highlight(int row)
{
    m_highlight = row >= 0 && row < m_view.size() ? row : -1;
    skins::ComboBoxSkin *look = comboLook();
    platform::RecordList *list = look ? look->dataGroup() : nullptr;
    if (!list)
        return;
    if (m_highlight < 0) {
        list->clearSelection();
        return;
    }
    const QModelIndex index = list->model()->index(m_highlight, 0);
    list->setCurrentIndex(index);
    list->scrollTo(index);
}

void ComboBox::moveSelection(int step)
{
    if (m_view.isEmpty())
        return;
    const int from = selectedIndex();
    // Without a selection, down starts at the first row and up at the last. The ends do not wrap:
    // from row 4 of 5, down stays at 4, equals `from` and emits nothing.
    const int to = qBound(0, from < 0 ? (step > 0 ? 0 : int(m_view.size()) - 1) : from + step, int(m_view.size()) - 1);
    if (to != from)
        select(m_view.at(to), true);
}

bool ComboBox::typeAhead(const QString &character)
{
    if (!m_editable || m_labels.isEmpty() || m_useCursor || character.size() != 1)
        return false;
    const char16_t code = character.at(0).unicode();
    // Printable ASCII without the space, which is 32.
    if (code < 33 || code > 126 || m_view.isEmpty())
        return false;
    const int count = int(m_view.size());
    // Starts after the current row, so pressing the same letter again steps through its matches.
    // From row 3 of 4 the start is 4, and the remainder makes the order 0, 1, 2, 3; the current
    // row comes last.
    const int start = qBound(0, (m_open ? m_highlight : selectedIndex()) + 1, count);
    for (int k = 0; k < count; ++k) {
        const int position = (start + k) % count;
        if (!m_labels.at(m_view.at(position)).startsWith(character, Qt::CaseInsensitive))
            continue;
        if (m_open)
            highlight(position);
        else
            select(m_view.at(position), true);
        return true;
    }
    return false;
}

// Answers true when the combo has used the key up, false to leave it to others.
bool ComboBox::keyPressed(QKeyEvent *event)
{
    const int key = event->key();
    // A read-only combo ignores every key, but Tab still moves the focus on rather than trapping it.
    if (!m_editable)
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    if (typeAhead(event->text()))
        return true;
    if (!m_nativeKeys) {
        // The combo's own rule: the highlighted row becomes the selection after each key, Escape goes back to
        // the selection the keys started from.
        if (m_rememberedIndex < 0)
            m_rememberedIndex = selectedIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_open)
            m_rememberedIndex = selectedIndex();
        // The restored row falls through to the select() below, which is what brings the old
        // selection back, without change().
        if (key == Qt::Key_Escape && m_rememberedIndex >= 0) {
            highlight(m_rememberedIndex);
            m_rememberedIndex = -1;
        }
        if (m_highlight >= 0)
            select(m_view.at(m_highlight), false);
        return false;
    }
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const int step = key == Qt::Key_Down ? 1 : -1;
        if (event->modifiers() & Qt::AltModifier) {
            if (step > 0)
                openDropDown();
            else
                closeDropDown(true);
        } else if (m_open) {
            // With nothing highlighted both arrows land on row 0, unlike moveSelection(), where up
            // starts at the end. On the last of 10 rows, 9 + 1 is held at 9.
            highlight(qBound(0, m_highlight < 0 && step < 0 ? 0 : m_highlight + step, int(m_view.size()) - 1));
        } else {
            moveSelection(step);
        }
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With the list closed, Enter is left unused, as is Escape below.
        if (!m_open)
            return false;
        closeDropDown(true);
        return true;
    case Qt::Key_Escape:
        if (!m_open)
            return false;
        closeDropDown(false);
        return true;
    default:
        return false;
    }
}

void ComboBox::focusIn()
{
    setStyle(QStringLiteral("borderColor"), focusBorder::Focus);
}

void ComboBox::focusOut()
{
    setStyle(QStringLiteral("borderColor"), focusBorder::Rest);
    // Comes before the test below, because taking the highlighted row may give the selection that
    // lets the text stay.
    closeDropDown(true);
    // Typed text that led to no selection is removed and the full list restored: "an" typed and
    // left without a chosen row ends as an empty field.
    if (isEnabled() && m_useCursor && m_autoClearText && m_selected < 0 && !text().isEmpty()) {
        showText(QString());
        applyFilter(QString());
    }
}

void ComboBox::setFocusLater()
{
    // Runs on the next turn of the event loop, after the current event is done; with `this` as
    // context the call is dropped if the combo is destroyed first.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void ComboBox::mostrarFiltro()
{
    // Once on, the mode stays on.
    if (m_useCursor && isEnabled())
        m_filterMode = true;
}

void ComboBox::pblAtribuirItemFiltro(const Value &entry)
{
    showText(QString());
    m_oItemFiltro = entry.get("valor");
    pblPintarFundo();
}

void ComboBox::limpaCampos()
{
    showText(QString());
    // Must follow the emptied text, as showText() alone leaves the old filter on the view.
    applyFilter(QString());
    setErrorString(QString());
    // A cleared field holds no structured value that it no longer shows.
    m_oItemFiltro = Value::null();
    pblLimpaSelecao();
}

void ComboBox::pblLimpaCampos()
{
    limpaCampos();
    // Searches the full view that limpaCampos() has just restored. Without a matching entry it
    // clears the selection, which limpaCampos() leaves in place.
    setIndexData(Value(""));
}

QStringList ComboBox::estadosDoVisual() const
{
    QStringList estados;
    if (carregando())
        estados << Carregando;
    // Exactly one of these four states is added, after the loading state if there is one;
    // read-only wins over disabled.
    if (!m_editable)
        estados << QStringLiteral("noteditable");
    else if (!isEnabled())
        estados << QStringLiteral("disabled");
    else
        estados << (m_open ? QStringLiteral("open") : QStringLiteral("normal"));
    return estados;
}

QString ComboBox::skinState() const
{
    return estadoParaVisual(skin());
}

void ComboBox::hideEvent(QHideEvent *event)
{
    // A list left over the screen by a combo that is gone from it.
    closeDropDown(false);
    QWidget::hideEvent(event);
}

void ComboBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt also sends this when a parent widget is enabled or disabled, so the parts follow the
    // whole form.
    if (event->type() == QEvent::EnabledChange) {
        if (!isEnabled())
            closeDropDown(false);
        commitProperties();
        invalidateSkinState();
    }
}

// Serves two installations: on the field for good, and on the application while the list is open.
bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::TouchBegin)
        return QWidget::eventFilter(watched, event);
    if (watched == m_textPart && !m_useCursor && m_editable && isEnabled()) {
        if (m_open)
            closeDropDown(true);
        else
            openDropDown();
        // The press must end here. The application filter runs before the field's own, so after
        // closing the list a passed-on press would reach this code again and reopen it.
        return true;
    }
    // A press is also delivered to the QWindow, which is not a widget; counting it as outside
    // would close the list under a press on one of its rows.
    if (m_open && watched->isWidgetType()) {
        const auto *target = static_cast<QWidget *>(watched);
        const skins::ComboBoxSkin *look = comboLook();
        const QWidget *dropDown = look ? look->dropDown() : nullptr;
        // The open button counts as inside, so its click handler still finds the list open and
        // closes it. The drop-down is tested separately because isAncestorOf() does not reach into
        // another window.
        const bool inside = target == this || isAncestorOf(target)
            || (dropDown && (target == dropDown || dropDown->isAncestorOf(target)));
        if (!inside)
            closeDropDown(true);
    }
    // An outside press closes the list and still goes on to the widget it was meant for.
    return QWidget::eventFilter(watched, event);
}

QSize ComboBox::sizeHint() const
{
    // The fixed size stands in until a skin is attached.
    return skin() ? skin()->sizeHint() : QSize(160, 29);
}

QSize ComboBox::minimumSizeHint() const
{
    return skin() ? skin()->minimumSizeHint() : QSize(60, 21);
}

} // namespace controls
