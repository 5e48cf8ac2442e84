#include "platform/shell/HtmlDocument.h"

#include "platform/wire/RichText.h"

#include <QByteArray>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>

#include <utility>
#include <vector>

namespace platform {

namespace {

// A data: picture larger than this is not shown.
constexpr qsizetype MaxImageBytes = 8 * 1024 * 1024;

bool isDataAddress(const QString &address)
{
    return address.trimmed().startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

} // namespace

HtmlDocument::HtmlDocument(QObject *parent)
    : QTextDocument(parent)
{
    // Relative addresses resolve against nothing, and nothing is looked up in folders.
    setBaseUrl(QUrl());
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
    const QByteArray bytes = header.endsWith(QLatin1String(";base64")) ? QByteArray::fromBase64(payload) : payload;
    if (bytes.isEmpty() || bytes.size() > MaxImageBytes)
        return {};
    return QImage::fromData(bytes);
}

void HtmlDocument::setPage(const QString &html)
{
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
    return image.isNull() ? QVariant() : QVariant(image);
}

} // namespace platform
