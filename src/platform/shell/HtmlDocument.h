#pragma once

#include <QImage>
#include <QString>
#include <QTextDocument>
#include <QUrl>

namespace platform {

class HtmlDocumentPictures;

// A document for an HTML page that comes from the server (a knowledge item written as a page). The page is read by
// the toolkit's HTML import, which runs nothing: scripts are not executed and their text is not shown. What the
// page would fetch is refused: loadResource() gives images of data: addresses only, and no style sheet, remote or
// local file (file:, qrc:, relative, http ...). After the import, setPage() leaves only links that linkAction() lets
// be followed (an anchor of the page itself, an http or https address): every other link keeps its text and loses
// its address and its link look; and an image whose address is not a data: image goes from the page. Pictures are
// laid out and drawn by the document's own handler, which reads no file: a picture is a data: image or nothing. A
// page whose tables nest deeper than ten is not shown (the document stays empty): laying it out would hold the app.
class HtmlDocument : public QTextDocument
{
public:
    explicit HtmlDocument(QObject *parent = nullptr);

    // What a tap on a link does.
    enum class LinkAction {
        Ignore, // anything but the two below: nothing happens
        Scroll, // "#name": the view scrolls to that anchor of the page
        Open, // an http or https address: handed to the app's browser, never opened in the view
    };
    static LinkAction linkAction(const QString &href);
    // The cleaned address linkAction() opens ("" for any other).
    static QString openAddress(const QString &href);
    // The picture of a data: address whose media type is an image; a null image for anything else.
    static QImage dataImage(const QUrl &address);

    // The page, replacing what the document held; the document's default text colour stays.
    void setPage(const QString &html);

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    HtmlDocumentPictures *m_pictures;
};

} // namespace platform
