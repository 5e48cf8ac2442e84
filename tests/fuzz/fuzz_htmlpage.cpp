// Loading arbitrary text as a server page, laid out and drawn: whatever the page holds, the document keeps no link
// that may not be followed and no picture but data: ones, and its loader answers nothing but data: pictures.
#include "platform/shell/HtmlDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTextBlock>
#include <QTextFragment>

#include <cstdint>
#include <cstdlib>

using platform::HtmlDocument;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The document, with its loader open to the target.
class Page : public HtmlDocument
{
public:
    QVariant load(int type, const QUrl &name) { return loadResource(type, name); }
};

QGuiApplication &application()
{
    static int argc = 1;
    static char name[] = "fuzz_htmlpage";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made once and never torn down: the font caches it fills while pages are drawn stay its own to the end, rather
    // than being left behind by a teardown at exit.
    static QGuiApplication &app = *new QGuiApplication(argc, argv);
    return app;
}

} // namespace

// Leaks inside the system libraries the toolkit loads (as tests/lsan.supp lists them for the tests).
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1\nleak:libglib-2.0\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    application();
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    Page page;
    page.setTextWidth(320);
    page.setPage(html);
    // Laid out and drawn as the view would, pictures and all.
    const QSizeF laidOut = page.documentLayout()->documentSize();
    QImage canvas(320, 480, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        page.drawContents(&painter, QRectF(QPointF(0, 0), laidOut.boundedTo(QSizeF(320, 4800))));
    }
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                require(HtmlDocument::linkAction(format.anchorHref()) != HtmlDocument::LinkAction::Ignore);
            if (format.isImageFormat()) {
                const QString name = format.toImageFormat().name().trimmed();
                require(name.startsWith(QLatin1String("data:"), Qt::CaseInsensitive));
            }
        }
    }
    // What the page names as a resource is refused, but a data: picture.
    const QUrl address(html.left(512));
    const QVariant answer = page.load(QTextDocument::ImageResource, address);
    require(!answer.isValid() || address.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0);
    require(!page.load(QTextDocument::StyleSheetResource, address).isValid());
    return 0;
}
