#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QBoxLayout;

namespace skins {

// A group of a look: a plate (fill, optional border, rounded corners) holding its children centred in a row. A group
// given a face has for its ground that catalogue drawing (a button face) stretched over the whole group instead.
class SkinGroup : public QWidget
{
    Q_OBJECT

public:
    explicit SkinGroup(const QColor &fill, QWidget *parent = nullptr);

    QColor fill() const { return m_fill; }
    void setFill(const QColor &fill);
    void setBorder(const QColor &border) { m_border = border; }
    void setRadius(qreal radius) { m_radius = radius; }
    void setFace(const QString &face) { m_face = face; }
    void addWidget(QWidget *child);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    QColor m_border;
    qreal m_radius = 0;
    QString m_face;
    QBoxLayout *m_layout;
};

} // namespace skins
