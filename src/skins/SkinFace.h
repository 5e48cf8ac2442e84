#pragma once

#include "skins/SkinGroup.h"

namespace skins {

// A group of a look whose ground is a catalogue drawing (a button face) stretched over the whole group.
class SkinFace : public SkinGroup
{
    Q_OBJECT

public:
    explicit SkinFace(const QString &face, QWidget *parent = nullptr);

    QString face() const { return m_face; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_face;
};

} // namespace skins
