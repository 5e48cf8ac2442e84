#pragma once

#include "icons/Icon.h"
#include "skins/SkinGroup.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QLabel;
class QWidget;

namespace skins {

// Pieces the button looks are built from, so that the looks of one family differ only in their drawings and
// colours. Captions are made by the look itself (Skin::createHostLabel), so that they follow the host's label.
namespace look {

inline const QString Up = QStringLiteral("up");
inline const QString Over = QStringLiteral("over");
inline const QString Down = QStringLiteral("down");
inline const QString Disabled = QStringLiteral("disabled");

// The four states of a button look in the order most of them declare them; such a look stands in "disabled" until
// its host reports a state.
QStringList buttonStates();

// The caption of a button: Roboto 14, bold.
QFont captionFont();
// Dark text on the light plates.
inline const QColor Ink(0x34, 0x49, 0x5E);

// A colour given as a style or a host property: a colour, a colour name ("#74B743") or a number 0xRRGGBB; the
// fallback for anything else.
QColor toColor(const QVariant &value, const QColor &fallback);

// A catalogue drawing at a fixed size.
icons::Icon *drawing(const QString &name, int side);
// Widgets side by side (or one above the other), centred, on no ground of their own.
QWidget *row(const QList<QWidget *> &children, int spacing = 6);
QWidget *column(const QList<QWidget *> &children, int spacing = 6);

// The light plate of a labelled button: a thin border around an icon (a catalogue drawing) and the caption.
SkinGroup *iconPlate(const QString &icon, QLabel *caption);
SkinGroup *iconPlate(QWidget *icon, QLabel *caption);
// The plate that marks the choice in force: the same icon with the caption (in white) on blue.
SkinGroup *markedPlate(const QString &icon, QLabel *caption);
// A catalogue button face stretched over the button, holding an icon and the caption (in white).
SkinGroup *facePlate(const QString &face, const QString &icon, QLabel *caption);
// A plate of the given colours (no border for an invalid one) holding an icon and the caption.
SkinGroup *plate(const QColor &fill, const QColor &border, QWidget *icon, QLabel *caption);
// The group of an action-bar button: one picture of the looks' own centred in a row (Horizontal) or a column
// (Vertical) as high as the bar, in the tablet's or the phone's size.
QWidget *barButtonGroup(const QString &picture, Qt::Orientation orientation);
// One picture of the looks' own (":/skins/pictures/<name>.svg") filling a frame, kept to its ratio.
QWidget *pictureFrame(const QString &name);

} // namespace look
} // namespace skins
