#pragma once

#include <QString>

class QLabel;
class QProgressBar;
class QWidget;

namespace controls {
class Button;
}

namespace korvana::recados {

// The pieces the notes screens are built of.

// A button of that look, 40 high.
controls::Button *botao(const QString &nome, const QString &legenda, const QString &look, QWidget *pai);
// A plain-text label that wraps.
QLabel *rotulo(const QString &nome, int tamanho, bool negrito, QWidget *pai);
// The view's busy indicator: a running line along the top, hidden. It stays after a failed request.
QProgressBar *barraOcupado(QWidget *pai);
// A white ground for a view.
void fundoBranco(QWidget *view);

} // namespace korvana::recados
