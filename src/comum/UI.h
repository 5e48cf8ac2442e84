#pragma once

#include <QString>

class QWidget;

namespace comum {

// Display helpers.
class UI
{
public:
    UI() = delete;

    // The first widget below `container` named `nome` (its object name, case counting), depth first: a child's own
    // descendants are searched before its later siblings, children in child order; a look's parts are children of
    // the look like any other. The container's own name is not compared. Null when none matches or there is no
    // container.
    static QWidget *getChildByNameRecursivo(const QWidget *container, const QString &nome);
};

} // namespace comum
