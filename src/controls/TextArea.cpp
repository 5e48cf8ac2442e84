#include "controls/TextArea.h"

#include "comum/Imagens.h"
#include "platform/shell/Fonts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace controls {

namespace {

const QColor Border(0xAA, 0xAA, 0xAA);
const QColor ReadOnlyGround(0xF0, 0xF0, 0xF0);
const QColor TextColor(0x33, 0x33, 0x33);
constexpr int IconSide = 16;

} // namespace

TextArea::TextArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFont(platform::Fonts::font(14));
    document()->setDocumentMargin(0);
    setEditable(true);
    applyMargins();
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        emit valueCommit();
        if (!m_settingText)
            emit change();
        if (!hasFocus())
            showPrompt();
    });
}

void TextArea::setText(const QString &text)
{
    if (text == toPlainText())
        return;
    m_settingText = true;
    setPlainText(text);
    m_settingText = false;
}

void TextArea::setEditable(bool editable)
{
    setReadOnly(!editable);
    m_styleName = editable ? QString() : QStringLiteral("TextAreaNotEditable");
    QPalette ground = palette();
    ground.setColor(QPalette::Base, editable ? QColor(Qt::white) : ReadOnlyGround);
    ground.setColor(QPalette::Text, TextColor);
    setPalette(ground);
}

void TextArea::setErrorString(const QString &text)
{
    if (text == m_errorString)
        return;
    m_errorString = text;
    emit errorStringChanged(text);
}

void TextArea::setTextPrompt(const QString &text)
{
    m_textPrompt = text;
    redrawOverlay();
}

void TextArea::setIcon(const QIcon &icon)
{
    m_icon = icon;
    redrawOverlay();
}

void TextArea::redrawOverlay()
{
    if (!m_iconLeft && !m_iconRight && m_textPrompt.isEmpty())
        return;
    if (!m_row) {
        m_row = new QWidget(this);
        m_row->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_rowLayout = new QHBoxLayout(m_row);
        m_rowLayout->setSpacing(0);
        m_rowLayout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        m_rowLayout->setContentsMargins(m_margins + QMargins(1, 1, 1, 1));
        m_row->setGeometry(rect());
        m_row->show();
    }
    if (!m_textPrompt.isEmpty()) {
        if (!m_promptLabel) {
            m_promptLabel = new QLabel(m_row);
            m_promptLabel->setTextFormat(Qt::PlainText);
            m_promptLabel->setFont(font());
            m_promptLabel->setStyleSheet(QStringLiteral("color: gray"));
            // After an icon at the left edge only; an icon at the right edge stays last.
            const bool afterIcon = m_iconImage && m_iconLeft && !m_iconRight;
            m_rowLayout->insertWidget(afterIcon ? 1 : 0, m_promptLabel, 0, Qt::AlignTop | Qt::AlignLeft);
        }
        m_promptLabel->setText(m_textPrompt);
        m_promptLabel->setVisible(toPlainText().isEmpty());
    }
    if (m_iconLeft || m_iconRight) {
        if (!m_iconImage) {
            m_iconImage = new QLabel(m_row);
            m_iconImage->setFixedSize(IconSide, IconSide);
            if (m_iconLeft) {
                m_rowLayout->insertWidget(0, m_iconImage, 0, Qt::AlignTop | Qt::AlignLeft);
                m_margins.setLeft(m_margins.left() + IconSide);
            }
            if (m_iconRight) {
                // The icon goes after the prompt, at the far end of the row.
                m_rowLayout->removeWidget(m_iconImage);
                if (!m_iconLeft)
                    m_rowLayout->addStretch(1);
                else
                    m_rowLayout->insertStretch(-1, 1);
                m_rowLayout->addWidget(m_iconImage, 0, Qt::AlignTop | Qt::AlignRight);
                m_margins.setRight(m_margins.right() + IconSide);
            }
            applyMargins();
        }
        m_iconImage->setPixmap(m_icon.isNull() ? comum::Imagens::iconDefault.pixmap(QSize(IconSide, IconSide))
                                               : m_icon.pixmap(IconSide, IconSide));
    }
}

void TextArea::applyMargins()
{
    // One unit of border around the margins.
    setViewportMargins(m_margins + QMargins(1, 1, 1, 1));
}

void TextArea::showPrompt()
{
    if (m_promptLabel)
        m_promptLabel->setVisible(toPlainText().isEmpty());
}

bool TextArea::event(QEvent *event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint) {
        // The area's own ground (its margins) and border; the viewport paints the text inside them.
        QPainter painter(this);
        const QRect all = rect();
        painter.fillRect(all.adjusted(1, 1, -1, -1), palette().color(QPalette::Base));
        painter.setPen(Border);
        painter.drawRect(all.adjusted(0, 0, -1, -1));
    }
    return handled;
}

void TextArea::showEvent(QShowEvent *event)
{
    QPlainTextEdit::showEvent(event);
    if (!m_created) {
        m_created = true;
        redrawOverlay();
    }
}

void TextArea::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    if (m_row)
        m_row->setGeometry(rect());
}

void TextArea::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    if (m_promptLabel)
        m_promptLabel->hide();
}

void TextArea::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    showPrompt();
}

} // namespace controls
