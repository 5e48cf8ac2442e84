#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

namespace skins {

// The action bar's title: a one-line text field with a shadow copy of it one unit lower. The component measures as
// the full title; placed narrower, it cuts the title at the end with an ellipsis, and the shadow shows the same
// characters. A wider placement shows more of the title again.
class TitleDisplayComponent : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool isTruncated READ isTruncated)

public:
    explicit TitleDisplayComponent(QWidget *parent = nullptr);

    // The full title.
    QString text() const { return m_title; }
    void setText(const QString &text);
    // Whether the title field shows a cut title now.
    bool isTruncated() const;

    // Decided once, when the component is made: the tablet's title is larger.
    bool isTablet() const { return m_tablet; }
    // The title's pixel size: 18 on a tablet, 14 on a phone.
    int fontSize() const;

    QLabel *titleDisplay() const { return m_titleField; }
    QLabel *titleDisplayShadow() const { return m_shadow; }

    // Styles given by the bar's look. textAlign is "left", "right" or "center".
    void setTextAlign(const QString &align);
    void setColors(const QColor &text, const QColor &shadow, double shadowAlpha);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeFields();

    bool m_tablet;
    QString m_title;
    QLabel *m_shadow;
    QLabel *m_titleField;
};

} // namespace skins
