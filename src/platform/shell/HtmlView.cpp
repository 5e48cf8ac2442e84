#include "platform/shell/HtmlView.h"

#include "platform/shell/HtmlDocument.h"

#include <QScrollBar>
#include <QTextCursor>

namespace platform {

HtmlView::HtmlView(QWidget *parent)
    : QTextBrowser(parent)
    , m_page(new HtmlDocument(this))
{
    setDocument(m_page);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setSearchPaths({});
    setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::follow);
}

void HtmlView::setPage(const QString &html)
{
    m_page->setPage(html);
    // The cursor at the top, or the view would scroll to where the page's loading left it.
    setTextCursor(QTextCursor(m_page));
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void HtmlView::follow(const QUrl &url)
{
    const QString href = url.toString(QUrl::FullyEncoded);
    switch (HtmlDocument::linkAction(href)) {
    case HtmlDocument::LinkAction::Scroll:
        scrollToAnchor(QUrl::fromPercentEncoding(href.trimmed().mid(1).toUtf8()));
        break;
    case HtmlDocument::LinkAction::Open:
        emit linkActivated(QUrl(HtmlDocument::openAddress(href)));
        break;
    case HtmlDocument::LinkAction::Ignore:
        break;
    }
}

QVariant HtmlView::loadResource(int type, const QUrl &name)
{
    // The document answers first; nothing reaches the browser's own loading of files.
    if (type != QTextDocument::ImageResource)
        return {};
    const QImage image = HtmlDocument::dataImage(name);
    return image.isNull() ? QVariant() : QVariant(image);
}

void HtmlView::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    // The view shows what setPage() gave it: no address, history step or home loads anything.
    Q_UNUSED(name)
    Q_UNUSED(type)
}

} // namespace platform
