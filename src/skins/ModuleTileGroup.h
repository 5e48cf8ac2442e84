#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace icons {
class Icon;
}

namespace skins {

// A content group of a main-menu tile: a plate holding, in two inner groups of its own, a module icon above and the
// tile's caption below. Its values follow the tile: the plate fills it, the caption's font grows with the tile (and
// shrinks, or takes a second line, to show a long caption whole), and the icon takes the room the caption leaves. A
// fixed icon keeps its size and its group whatever the tile measures; only its place follows.
class ModuleTileGroup : public QWidget
{
    Q_OBJECT

public:
    enum class Plate { Raised, Pressed };
    enum class IconSize { FollowsTile, Fixed };

    // The side of a fixed icon: small enough for the smallest phone tile, caption included.
    static constexpr int FixedIconSide = 68;

    explicit ModuleTileGroup(const QString &iconName, Plate plate = Plate::Raised,
                             IconSize iconSize = IconSize::FollowsTile, QWidget *parent = nullptr);

    icons::Icon *icon() const { return m_icon; }
    QLabel *label() const { return m_label; }

    QString caption() const;
    void setCaption(const QString &caption);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Re-applies every value that follows the tile's size or its caption.
    void relayout();

    Plate m_plate;
    IconSize m_iconSize;
    QWidget *m_iconGroup;
    QWidget *m_labelGroup;
    icons::Icon *m_icon;
    QLabel *m_label;
};

} // namespace skins
