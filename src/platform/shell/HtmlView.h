#pragma once

#include <QTextBrowser>
#include <QUrl>

namespace platform {

class HtmlDocument;

// A read-only view of an HTML page from the server, on the toolkit's text browser and an HtmlDocument: no script
// runs and nothing is fetched but data: images. A tap on a link of the page's own anchors scrolls to it; a tap on an
// http or https link emits linkActivated, for the caller to open it through the app's browser; any other link does
// nothing. The view itself never navigates: it shows the page it was given until it is given another.
class HtmlView : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HtmlView(QWidget *parent = nullptr);

    // Shows a page from its top.
    void setPage(const QString &html);
    HtmlDocument *page() const { return m_page; }

signals:
    // An http or https address, cleaned.
    void linkActivated(const QUrl &url);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    void follow(const QUrl &url);

    HtmlDocument *m_page;
};

} // namespace platform
