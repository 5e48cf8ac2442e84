#pragma once

#include <QColor>
#include <QIcon>
#include <QVariant>

class QWidget;

namespace skins::look {

// A picture given as a style (an icon, a pixmap, an image or a resource path); a null icon for anything else.
QIcon toIcon(const QVariant &picture);

// A colour style where unset and zero both mean the look's default (a style of 0x000000 is no colour chosen).
QColor colorStyle(const QVariant &value, const QColor &fallback);

// A flag style: a flag, a number or a text read as one ("false", "0" and "" are false); the fallback when unset.
bool flagStyle(const QVariant &value, bool fallback);

// A whole-number style (a padding, a width); the fallback when unset or not a number.
int intStyle(const QVariant &value, int fallback);

// A style of a look's host: the host's own style of that name when the host is a host of looks, else unset.
QVariant hostStyle(const QWidget *host, const QString &name);
// Sets a style on a part that is itself a host of looks (the combo's button and field); other parts are left alone.
void setPartStyle(QWidget *part, const QString &name, const QVariant &value);

} // namespace skins::look
