#pragma once

#include <QColor>
#include <QWidget>

namespace skins {

// A plain rectangle of a look: a solid fill over the whole widget, or a one-unit stroke along its edges. Taps pass
// through it.
class SkinRect : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Fill, Stroke };

    explicit SkinRect(Kind kind, const QColor &color, QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QColor m_color;
};

} // namespace skins
