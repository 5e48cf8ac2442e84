#pragma once

#include "skins/Skin.h"

namespace skins {

// A look for a plain button that shows a drop-down arrow (the drawing seta_drop_baixo) and nothing else, alike in
// every state.
class TDrsButtonDrop : public Skin
{
    Q_OBJECT

public:
    explicit TDrsButtonDrop(QWidget *parent = nullptr);

    QSize sizeHint() const override { return {24, 24}; }

protected:
    void createContent() override;
    void layoutContent() override;

private:
    QWidget *m_arrow = nullptr;
};

} // namespace skins
