#pragma once

#include <QHash>
#include <QIcon>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace controls {

// The toolkit's image that can act as a toggle: a tap flips `selected` when `toggle` is set, then reaches the
// listeners of clicked(). Its picture comes from four styles (a picture as the looks take it: an icon, a pixmap, an
// image or a resource path): "icon" enabled and not selected, "selectedIcon" enabled and selected, "disabledIcon"
// and "selectedDisabledIcon" while disabled. It is chosen again when `selected`, the enabled flag or one of the
// styles changes; when the style for the state is unset the picture stays as it was. Drawn kept to its ratio.
class Image : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool toggle READ toggle WRITE setToggle)

public:
    explicit Image(QWidget *parent = nullptr);

    bool toggle() const { return m_toggle; }
    void setToggle(bool toggle) { m_toggle = toggle; }
    bool selected() const { return m_selected; }
    void setSelected(bool selected);

    QVariant getStyle(const QString &name) const { return m_styles.value(name); }
    void setStyle(const QString &name, const QVariant &value);

    // The style whose picture shows now; "" before any picture was chosen.
    QString pictureStyle() const { return m_pictureStyle; }

    QSize sizeHint() const override;

signals:
    void clicked();
    void selectedChanged(bool selected);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void choosePicture();

    bool m_toggle = false;
    bool m_selected = false;
    QHash<QString, QVariant> m_styles;
    QIcon m_picture;
    QString m_pictureStyle;
};

} // namespace controls
