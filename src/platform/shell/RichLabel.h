#pragma once

#include <QTextDocument>
#include <QUrl>
#include <QWidget>

namespace platform {

// A text document for server rich text. It loads nothing: no image, style sheet or other resource of any scheme
// (file:, qrc:, data:, remote), whatever it is given. setRichText() fills it from the sanitiser's result, built
// directly rather than through Qt's HTML import, with a text field's look: font sizes in pixels, a link in the
// colour around it (underlined only by its own u), paragraphs and lists without margins. Row renderers paint it;
// RichLabel shows it.
class RichTextDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit RichTextDocument(QObject *parent = nullptr);

    // The server text, sanitised. Relative font sizes count from the document's default font.
    void setRichText(const QString &serverText);
    // The address of the link at a point of the laid-out document; empty where there is none.
    QUrl linkAt(const QPointF &point) const;

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

// A label for server rich text: it sanitises what it is given, wraps it to its width and loads no resources. It
// opens no link itself: a tap on one (press and release on the same link) emits linkActivated, for the caller to
// open it through the app's browser.
class RichLabel : public QWidget
{
    Q_OBJECT

public:
    explicit RichLabel(QWidget *parent = nullptr);
    explicit RichLabel(const QString &serverText, QWidget *parent = nullptr);

    void setText(const QString &serverText);
    // The sanitised mark-up shown.
    QString text() const { return m_text; }
    const RichTextDocument &document() const { return m_document; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    // An http, https or mailto address.
    void linkActivated(const QUrl &url);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The document laid out to a width of the contents (-1: unwrapped); its size.
    QSizeF layOut(qreal width) const;
    QUrl linkAt(const QPoint &position) const;

    mutable RichTextDocument m_document;
    QString m_text;
    QUrl m_pressed;
};

} // namespace platform
