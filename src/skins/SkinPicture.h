#pragma once

#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace skins {

// A picture that belongs to the looks rather than to the icon catalogue (the back arrow, the settings wheel, the
// pictures of the search and telephone buttons): ":/skins/pictures/<name>.svg", drawn kept to its ratio and
// centred in the widget. Taps pass through to the host.
class SkinPicture : public QWidget
{
    Q_OBJECT

public:
    explicit SkinPicture(const QString &name, QWidget *parent = nullptr);

    bool isValid() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *m_renderer;
};

} // namespace skins
