#include "platform/shell/RichLabel.h"

#include "platform/wire/RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

using Element = RichText::Element;

constexpr int ListIndentWidth = 20;

// Takes the place of Qt's image handler, which reads a picture's file name straight from the disk or the resources
// when the document gives it none: here an image takes no room and draws nothing.
class NoImages : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &) override { return {}; }
    void drawObject(QPainter *, const QRectF &, QTextDocument *, int, const QTextFormat &) override { }
};

Qt::Alignment alignment(RichText::Align align)
{
    switch (align) {
    case RichText::Align::Left:
        return Qt::AlignLeft;
    case RichText::Align::Right:
        return Qt::AlignRight;
    case RichText::Align::Center:
        return Qt::AlignHCenter;
    case RichText::Align::Justify:
        return Qt::AlignJustify;
    case RichText::Align::None:
        break;
    }
    return {};
}

// Writes the sanitised structure into a document with a cursor: each element changes the character format of what
// it holds, a paragraph or item starts a block.
class DocumentBuilder final : public RichText::Sink
{
public:
    explicit DocumentBuilder(QTextDocument &document)
        : m_cursor(&document)
        , m_defaultFont(document.defaultFont())
    {
        m_formats.emplace_back();
    }

    void start(Element element, const RichText::Attributes &attributes) override
    {
        QTextCharFormat format = m_formats.back();
        switch (element) {
        case Element::Bold:
            format.setFontWeight(QFont::Bold);
            break;
        case Element::Italic:
            format.setFontItalic(true);
            break;
        case Element::Underline:
            format.setFontUnderline(true);
            break;
        case Element::Font:
            if (!attributes.color.isEmpty())
                format.setForeground(QColor::fromString(attributes.color));
            if (attributes.size != 0) {
                const int size = attributes.sizeIsRelative ? pixelSize(format) + attributes.size : attributes.size;
                format.setProperty(QTextFormat::FontPixelSize, std::clamp(size, 1, 127));
            }
            if (!attributes.face.isEmpty()) {
                QStringList families;
                for (const QString &family : attributes.face.split(u',')) {
                    if (!family.trimmed().isEmpty())
                        families << family.trimmed();
                }
                format.setFontFamilies(families);
            }
            break;
        case Element::Link:
            format.setAnchor(true);
            format.setAnchorHref(attributes.href);
            break;
        case Element::Paragraph: {
            QTextBlockFormat block;
            if (attributes.align != RichText::Align::None)
                block.setAlignment(alignment(attributes.align));
            startBlock(block);
            break;
        }
        case Element::List:
            m_list = nullptr;
            break;
        case Element::ListItem:
            startBlock(QTextBlockFormat());
            if (m_list) {
                m_list->add(m_cursor.block());
            } else {
                QTextListFormat list;
                list.setStyle(QTextListFormat::ListDisc);
                list.setIndent(1);
                m_list = m_cursor.createList(list);
            }
            break;
        }
        m_formats.push_back(format);
    }

    void end(Element element) override
    {
        m_formats.pop_back();
        if (element == Element::Paragraph || element == Element::ListItem || element == Element::List)
            m_blockEnded = true;
        if (element == Element::List)
            m_list = nullptr;
    }

    void text(QStringView text) override { insert(text.toString()); }

    void lineBreak() override { insert(QString(QChar::LineSeparator)); }

private:
    int pixelSize(const QTextCharFormat &format) const
    {
        if (format.hasProperty(QTextFormat::FontPixelSize))
            return format.intProperty(QTextFormat::FontPixelSize);
        return QFontInfo(m_defaultFont).pixelSize();
    }

    // A new block, unless the one the cursor is in has just been started and holds nothing yet (an item's
    // paragraph, or the document's first block).
    void startBlock(const QTextBlockFormat &format)
    {
        if (m_blockEmpty && !m_blockEnded)
            m_cursor.mergeBlockFormat(format);
        else
            m_cursor.insertBlock(format, QTextCharFormat());
        m_blockEmpty = true;
        m_blockEnded = false;
    }

    void insert(const QString &text)
    {
        // Text after a paragraph or list goes on a line of its own.
        if (m_blockEnded)
            startBlock(QTextBlockFormat());
        m_cursor.insertText(text, m_formats.back());
        m_blockEmpty = false;
    }

    QTextCursor m_cursor;
    QFont m_defaultFont;
    std::vector<QTextCharFormat> m_formats;
    QTextList *m_list = nullptr;
    bool m_blockEmpty = true;
    bool m_blockEnded = false;
};

} // namespace

RichTextDocument::RichTextDocument(QObject *parent)
    : QTextDocument(parent)
{
    setUndoRedoEnabled(false);
    setDocumentMargin(0);
    setIndentWidth(ListIndentWidth);
    // A provider of the document's own comes before the application's; it gives nothing, nor does loadResource().
    setResourceProvider([](const QUrl &) { return QVariant(); });
    documentLayout()->registerHandler(QTextFormat::ImageObject, new NoImages(this));
}

void RichTextDocument::setRichText(const QString &serverText)
{
    clear();
    DocumentBuilder builder(*this);
    RichText::sanitise(serverText, builder);
}

QUrl RichTextDocument::linkAt(const QPointF &point) const
{
    // The anchor holds the address as the sanitiser left it; reading its references again would open another.
    const QString address = documentLayout()->anchorAt(point);
    return RichText::isLinkAddress(address) ? QUrl(address) : QUrl();
}

QVariant RichTextDocument::loadResource(int, const QUrl &)
{
    return {};
}

RichLabel::RichLabel(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_document.setDefaultFont(font());
}

RichLabel::RichLabel(const QString &serverText, QWidget *parent)
    : RichLabel(parent)
{
    setText(serverText);
}

void RichLabel::setText(const QString &serverText)
{
    m_text = RichText::sanitise(serverText);
    m_document.setRichText(m_text);
    m_pressed.clear();
    updateGeometry();
    update();
}

QSizeF RichLabel::layOut(qreal width) const
{
    if (m_document.textWidth() != width)
        m_document.setTextWidth(width);
    return m_document.size();
}

QSize RichLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const QSizeF unwrapped = layOut(-1);
    return QSize(int(std::ceil(unwrapped.width())) + margins.left() + margins.right(),
                 int(std::ceil(unwrapped.height())) + margins.top() + margins.bottom());
}

QSize RichLabel::minimumSizeHint() const
{
    // As narrow as the longest word.
    const QMargins margins = contentsMargins();
    layOut(0);
    const int width = int(std::ceil(m_document.idealWidth()));
    return QSize(width + margins.left() + margins.right(), heightForWidth(width + margins.left() + margins.right()));
}

int RichLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const qreal contents = std::max(0, width - margins.left() - margins.right());
    return int(std::ceil(layOut(contents).height())) + margins.top() + margins.bottom();
}

void RichLabel::paintEvent(QPaintEvent *)
{
    const QRect area = contentsRect();
    layOut(area.width());
    QPainter painter(this);
    painter.translate(area.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    context.clip = QRectF(0, 0, area.width(), area.height());
    painter.setClipRect(context.clip);
    m_document.documentLayout()->draw(&painter, context);
}

QUrl RichLabel::linkAt(const QPoint &position) const
{
    const QRect area = contentsRect();
    layOut(area.width());
    return m_document.linkAt(QPointF(position - area.topLeft()));
}

void RichLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton ? linkAt(event->position().toPoint()) : QUrl();
    // A press beside the links is the parent's (a row's tap, a list's drag).
    event->setAccepted(!m_pressed.isEmpty());
}

void RichLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (linkAt(event->position().toPoint()).isEmpty())
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
    event->ignore();
}

void RichLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const QUrl pressed = std::exchange(m_pressed, QUrl());
    if (event->button() != Qt::LeftButton || pressed.isEmpty()) {
        event->ignore();
        return;
    }
    if (linkAt(event->position().toPoint()) == pressed)
        emit linkActivated(pressed);
}

void RichLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_document.setDefaultFont(font());
        // Relative sizes count from the font.
        m_document.setRichText(m_text);
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

} // namespace platform

#include "RichLabel.moc"
