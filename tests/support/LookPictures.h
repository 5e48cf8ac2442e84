#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

namespace skins {
class Skin;
}

namespace testutil {

// Every state of a look on its host (all the look declares, in order, unless given), side by side, on a transparent
// ground.
QImage drawLookStates(QWidget &host, skins::Skin *skin, const QStringList &states = {});

// Compares a drawing with its stored picture tests/skins/pictures/<name>.png, pixel for pixel: "" when they match,
// else what differs (the drawing is then saved in the temporary folder). A run with KORVANA_WRITE_LOOK_PICTURES set
// writes the stored picture anew first; look at it before committing it.
QString compareWithStoredPicture(const QImage &drawn, const QString &name);

} // namespace testutil
