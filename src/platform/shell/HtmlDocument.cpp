#include "platform/shell/HtmlDocument.h"

#include "platform/wire/RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTextObjectInterface>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

// A data: picture larger than this, in bytes or once decoded in pixels, is not shown.
constexpr qsizetype MaxImageBytes = 8 * 1024 * 1024;
constexpr qint64 MaxImagePixels = qint64(4096) * 4096;

bool isDataAddress(const QString &address)
{
    return address.trimmed().startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

// Laying out a table inside a table costs the toolkit about twice the inner one, so a page of tables nested deeper
// than this would hold the app for seconds to hours; such a page is not shown.
constexpr int MaxTableNesting = 10;

// How deep the page nests its tables, from its tags as written (comments left out; a table left open counts until
// the end).
int tableNesting(const QString &html)
{
    static const QLatin1String table("table");
    int depth = 0;
    int deepest = 0;
    for (qsizetype i = html.indexOf(u'<'); i >= 0; i = html.indexOf(u'<', i + 1)) {
        if (QStringView(html).sliced(i).startsWith(QLatin1String("<!--"))) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            if (end < 0)
                break;
            i = end;
            continue;
        }
        qsizetype at = i + 1;
        const bool closing = at < html.size() && html.at(at) == u'/';
        if (closing)
            ++at;
        if (html.size() - at < table.size()
            || QStringView(html).sliced(at, table.size()).compare(table, Qt::CaseInsensitive) != 0)
            continue;
        at += table.size();
        if (at < html.size() && (html.at(at).isLetterOrNumber() || html.at(at) == u'-' || html.at(at) == u':'))
            continue;
        depth = closing ? std::max(0, depth - 1) : depth + 1;
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

} // namespace

// Lays out and draws the page's pictures in place of the toolkit's own handler, which reads a picture from the
// device's files itself when the document has none for its name. Here a picture is the document's data: image for
// that name or nothing.
class HtmlDocumentPictures : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument *doc, int posInDocument, const QTextFormat &format) override
    {
        Q_UNUSED(posInDocument)
        const QTextImageFormat image = format.toImageFormat();
        const bool hasWidth = image.hasProperty(QTextFormat::ImageWidth);
        const bool hasHeight = image.hasProperty(QTextFormat::ImageHeight);
        if (hasWidth && hasHeight)
            return QSizeF(image.width(), image.height());
        const QSizeF own = picture(doc, image).size();
        if (own.isEmpty())
            return QSizeF(hasWidth ? image.width() : 0, hasHeight ? image.height() : 0);
        if (hasWidth)
            return QSizeF(image.width(), image.width() * own.height() / own.width());
        if (hasHeight)
            return QSizeF(image.height() * own.width() / own.height(), image.height());
        return own;
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int posInDocument,
                    const QTextFormat &format) override
    {
        Q_UNUSED(posInDocument)
        const QImage image = picture(doc, format.toImageFormat());
        if (!image.isNull())
            painter->drawImage(rect, image);
    }

private:
    static QImage picture(QTextDocument *doc, const QTextImageFormat &format)
    {
        const QString name = format.name();
        if (!isDataAddress(name))
            return {};
        return doc->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    }
};

HtmlDocument::HtmlDocument(QObject *parent)
    : QTextDocument(parent)
    , m_pictures(new HtmlDocumentPictures(this))
{
    // Relative addresses resolve against nothing, and nothing is looked up in folders.
    setBaseUrl(QUrl());
    // A provider of the document's own comes before the application's: what loadResource() refuses stays refused.
    setResourceProvider([](const QUrl &) { return QVariant(); });
    documentLayout()->registerHandler(QTextFormat::ImageObject, m_pictures);
}

HtmlDocument::LinkAction HtmlDocument::linkAction(const QString &href)
{
    const QString trimmed = href.trimmed();
    if (trimmed.startsWith(u'#') && trimmed.size() > 1)
        return LinkAction::Scroll;
    return openAddress(trimmed).isEmpty() ? LinkAction::Ignore : LinkAction::Open;
}

QString HtmlDocument::openAddress(const QString &href)
{
    // The rich-text checks (references, blanks and control characters, the scheme), then the web schemes only.
    const QString address = RichText::linkAddress(href);
    if (address.startsWith(QLatin1String("http:"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("https:"), Qt::CaseInsensitive))
        return address;
    return {};
}

QImage HtmlDocument::dataImage(const QUrl &address)
{
    const QString text = address.toString(QUrl::FullyEncoded);
    if (!isDataAddress(text))
        return {};
    const qsizetype comma = text.indexOf(u',');
    if (comma < 0)
        return {};
    const QString header = text.mid(5, comma - 5).trimmed().toLower();
    if (!header.startsWith(QLatin1String("image/")))
        return {};
    const QByteArray payload = QByteArray::fromPercentEncoding(text.mid(comma + 1).toLatin1());
    QByteArray bytes = header.endsWith(QLatin1String(";base64")) ? QByteArray::fromBase64(payload) : payload;
    if (bytes.isEmpty() || bytes.size() > MaxImageBytes)
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size a picture says it has is read before any of it is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > MaxImagePixels)
        return {};
    return reader.read();
}

void HtmlDocument::setPage(const QString &html)
{
    // The pictures of the page before go with it; a layout set on the document since also draws only data: pictures.
    clear();
    documentLayout()->registerHandler(QTextFormat::ImageObject, m_pictures);
    if (tableNesting(html) > MaxTableNesting)
        return;
    setHtml(html);

    // Links that may not be followed, and images that are not data: pictures, found first and changed after, from
    // the end, so that each change leaves the positions of the earlier ones as they are.
    std::vector<std::pair<int, int>> unlinked;
    std::vector<std::pair<int, int>> unpictured;
    for (QTextBlock block = begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat() && !isDataAddress(format.toImageFormat().name()))
                unpictured.emplace_back(fragment.position(), fragment.length());
            else if (format.isAnchor() && !format.anchorHref().isEmpty()
                     && linkAction(format.anchorHref()) == LinkAction::Ignore)
                unlinked.emplace_back(fragment.position(), fragment.length());
        }
    }
    QTextCursor cursor(this);
    cursor.beginEditBlock();
    for (auto it = unlinked.rbegin(); it != unlinked.rend(); ++it) {
        cursor.setPosition(it->first);
        cursor.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        QTextCharFormat format = cursor.charFormat();
        format.clearProperty(QTextFormat::AnchorHref);
        format.setAnchor(!format.anchorNames().isEmpty());
        // Nor does it look like a link any more: the colour and underline the import gives links go.
        format.clearProperty(QTextFormat::ForegroundBrush);
        format.clearProperty(QTextFormat::TextUnderlineStyle);
        format.clearProperty(QTextFormat::FontUnderline);
        cursor.setCharFormat(format);
    }
    for (auto it = unpictured.rbegin(); it != unpictured.rend(); ++it) {
        cursor.setPosition(it->first);
        cursor.setPosition(it->first + it->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
    // Nothing to undo back to the page as it came.
    clearUndoRedoStacks();
}

QVariant HtmlDocument::loadResource(int type, const QUrl &name)
{
    if (type != QTextDocument::ImageResource)
        return {};
    const QImage image = dataImage(name);
    if (image.isNull())
        return {};
    // Decoded once: the document answers from its resources after this.
    addResource(type, name, image);
    return image;
}

} // namespace platform

#include "HtmlDocument.moc"
