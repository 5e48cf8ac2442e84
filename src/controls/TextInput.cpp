#include "controls/TextInput.h"

#include "controls/FocusBorder.h"
#include "controls/Restricao.h"
#include "skins/Skin.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace controls {

TextInput::TextInput(QWidget *parent)
    : QWidget(parent)
    , SkinnableComponent(this)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyle(QStringLiteral("borderColor"), focusBorder::Rest);
    setStyle(QStringLiteral("fillColor"), 0xFFFFFFu);
    setStyle(QStringLiteral("fillColorDisabled"), 0xF0F0F0u);
    setStyle(QStringLiteral("fillColorNotEditable"), 0xF0F0F0u);
    setStyle(QStringLiteral("focusSkin"), QString());
    setSkinClass(QStringLiteral("TextInputSkin"));
}

TextInput::~TextInput()
{
    // The look goes with the widget; its editing part must not report to a field half destroyed.
    if (m_display)
        m_display->disconnect(this);
}

QString TextInput::text() const
{
    return m_text;
}

void TextInput::setText(const QString &text)
{
    if (text == m_text && (!m_display || m_display->text() == text))
        return;
    if (m_display)
        m_display->setText(text);
    displayTextChanged(text);
}

void TextInput::displayTextChanged(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged(text);
    emit valueCommit();
    invalidateSkinState();
}

void TextInput::userEdited(const QString &edited)
{
    const QString before = m_text;
    int cursor = 0;
    const QString taken = Restricao(m_restrict).filtrar(before, edited, m_maxChars, &cursor);
    if (taken != edited) {
        m_display->setText(taken);
        m_display->setCursorPosition(cursor);
    }
    displayTextChanged(taken);
    if (taken != before)
        dispatchChange();
}

void TextInput::dispatchChange()
{
    changeHandling();
    emit change();
}

void TextInput::changeHandling()
{
    if (m_filterMode && !text().isEmpty())
        pblLimpaSelecao();
}

void TextInput::setPrompt(const QString &prompt)
{
    if (prompt == m_prompt)
        return;
    m_prompt = prompt;
    emit promptChanged(prompt);
    invalidateSkinState();
}

void TextInput::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    if (m_display)
        m_display->setReadOnly(!editable);
    emit editableChanged(editable);
    invalidateSkinState();
}

void TextInput::setErrorString(const QString &text)
{
    if (text == m_errorString)
        return;
    m_errorString = text;
    emit errorStringChanged(text);
}

void TextInput::setDisplayAsPassword(bool password)
{
    m_password = password;
    if (m_display)
        m_display->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

void TextInput::setTextAlign(Qt::Alignment align)
{
    m_align = align;
    if (m_display)
        m_display->setAlignment(align | Qt::AlignVCenter);
}

void TextInput::setSelectedRed(bool selectedRed)
{
    if (selectedRed == m_selectedRed)
        return;
    m_selectedRed = selectedRed;
    invalidateSkinState();
}

void TextInput::setEditableFromButton(bool editableFromButton)
{
    if (editableFromButton == m_editableFromButton)
        return;
    m_editableFromButton = editableFromButton;
    invalidateSkinState();
}

void TextInput::setPromptPesquisa(const QString &text)
{
    m_promptPesquisa = text;
    m_promptPesquisaSet = true;
    showPromptPesquisa(true);
}

void TextInput::showPromptPesquisa(bool evenEmpty)
{
    auto *part = skin() ? skin()->part<QLabel>(QStringLiteral("promptDisplayPesquisa")) : nullptr;
    if (!part || !m_promptPesquisaSet)
        return;
    part->setText(m_promptPesquisa);
    part->setVisible(evenEmpty || !m_promptPesquisa.isEmpty());
}

QString TextInput::baseState() const
{
    const bool withPrompt = !m_prompt.isEmpty() && text().isEmpty();
    if (isEnabled())
        return withPrompt ? QStringLiteral("normalWithPrompt") : QStringLiteral("normal");
    return withPrompt ? QStringLiteral("disabledWithPrompt") : QStringLiteral("disabled");
}

QStringList TextInput::estadosDoVisual() const
{
    QStringList estados;
    if (carregando())
        estados << Carregando;
    if (m_editableFromButton && isEnabled() && !m_editable)
        estados << QStringLiteral("editableFromButton");
    if (!m_editable)
        estados << QStringLiteral("noteditable");
    if (m_selectedRed)
        estados << QStringLiteral("selectedRed");
    estados << baseState();
    return estados;
}

QString TextInput::skinState() const
{
    return estadoParaVisual(skin());
}

void TextInput::setSelection(int anchor, int active)
{
    if (m_display)
        m_display->setSelection(anchor, active - anchor);
}

int TextInput::cursorPosition() const
{
    return m_display ? m_display->cursorPosition() : int(m_text.size());
}

void TextInput::setCursorPosition(int position)
{
    if (m_display)
        m_display->setCursorPosition(position);
}

void TextInput::setFocusLater()
{
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void TextInput::mostrarFiltro()
{
    if (!m_editable || !isEnabled())
        return;
    m_filterMode = true;
}

void TextInput::pblAtribuirItemFiltro(const platform::Value &entry)
{
    setText(QString());
    m_oItemFiltro = entry.get("valor");
    pblPintarFundo();
}

void TextInput::limpaCampos()
{
    setText(QString());
    setErrorString(QString());
    pblLimpaSelecao();
}

void TextInput::pblLimpaSelecao()
{
    m_oItemFiltro = platform::Value::null();
    pblPintarFundo();
}

void TextInput::setMostrarBotao(bool value)
{
    setStyle(QStringLiteral("mostrarBotao"), value);
}

void TextInput::setEnabledBotao(bool value)
{
    setStyle(QStringLiteral("enabledBotao"), value);
}

void TextInput::setEnabledBotaoIfComponentEditable(bool value)
{
    setStyle(QStringLiteral("enabledBotaoIfComponentEditable"), value);
}

void TextInput::setEnabledBotaoIfComponentEnabled(bool value)
{
    setStyle(QStringLiteral("enabledBotaoIfComponentEnabled"), value);
}

void TextInput::skinAttached(skins::Skin *skin)
{
    m_display = skin->part<QLineEdit>(QStringLiteral("textDisplay"));
    setFocusProxy(m_display);
    if (m_display) {
        m_display->setText(m_text);
        m_display->setReadOnly(!m_editable);
        m_display->setEchoMode(m_password ? QLineEdit::Password : QLineEdit::Normal);
        m_display->setAlignment(m_align | Qt::AlignVCenter);
        m_display->installEventFilter(this);
        // Text set in code is taken in setText(); the user's edits here, once the allowed characters are applied.
        connect(m_display, &QLineEdit::textEdited, this, &TextInput::userEdited);
    }
    if (auto *botao = skin->part<QAbstractButton>(QStringLiteral("botao")))
        connect(botao, &QAbstractButton::clicked, this, &TextInput::clickBotao);
    showPromptPesquisa(false);
    applyBorderStyle();
}

void TextInput::styleChanged(const QString &name)
{
    if (name == QLatin1String("borderStyle"))
        applyBorderStyle();
}

void TextInput::applyBorderStyle()
{
    if (getStyle(QStringLiteral("borderStyle")).toString() == QLatin1String("none"))
        setStyle(QStringLiteral("borderVisible"), false);
}

void TextInput::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyBorderStyle();
}

void TextInput::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        invalidateSkinState();
}

bool TextInput::keyPressed(QKeyEvent *)
{
    return false;
}

void TextInput::focusGained()
{
    setStyle(QStringLiteral("borderColor"), focusBorder::Focus);
    if (m_filterMode && m_editable)
        pblPintarFundo();
}

void TextInput::focusLost()
{
    setStyle(QStringLiteral("borderColor"), focusBorder::Rest);
    if (m_filterMode && m_editable)
        pblPintarFundo();
}

bool TextInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_display) {
        switch (event->type()) {
        case QEvent::FocusIn:
            focusGained();
            break;
        case QEvent::FocusOut:
            focusLost();
            break;
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (keyPressed(key))
                return true;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                emit enter();
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QSize TextInput::sizeHint() const
{
    return skin() ? skin()->sizeHint() : QSize(160, 29);
}

QSize TextInput::minimumSizeHint() const
{
    return skin() ? skin()->minimumSizeHint() : QSize(40, 21);
}

} // namespace controls
