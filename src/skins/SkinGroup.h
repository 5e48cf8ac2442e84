#pragma once

#include <QColor>
#include <QWidget>

class QBoxLayout;

namespace skins {

// A group of a look: a plate (fill, optional border, rounded corners) holding its children centred in a row.
class SkinGroup : public QWidget
{
    Q_OBJECT

public:
    explicit SkinGroup(const QColor &fill, QWidget *parent = nullptr);

    QColor fill() const { return m_fill; }
    void setFill(const QColor &fill);
    void setBorder(const QColor &border) { m_border = border; }
    void setRadius(qreal radius) { m_radius = radius; }
    void addWidget(QWidget *child);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    QColor m_border;
    qreal m_radius = 0;
    QBoxLayout *m_layout;
};

} // namespace skins
