#pragma once

#include "platform/wire/Value.h"

#include <QString>

class QAbstractButton;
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

    // Alternating row opacity: 0.2 for an odd index (negative ones too), 0.8 for an even one.
    static double getAlpha(int index);

    // Shows in one check box the state of several records. A record's value is, with a bit, whether its field
    // shares a bit with it (with `invertido`, whether it shares none); without a bit (0), whether its field equals
    // "1" loosely (the number 1 and true too). The first record's value becomes the box's checked state; when a
    // later record differs the box is checked and dimmed to 0.4, the mixed state. The opacity is never set back
    // here, and an empty list, or one that is not a list, changes nothing.
    static void calcularAlphaChk(const platform::Value &registros, QAbstractButton *chk, const QString &campo,
                                 qint64 bit = 0, bool invertido = false);

    // Background of read-only choice controls; the controls' own setting under its shared name.
    static inline quint32 backgroundDisabledColor = 0xEEEEEE;
};

} // namespace comum
