#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QPainter;
class QRect;
class QProgressBar;
class QWidget;

namespace controls {
class Button;
}
namespace platform {
class ItemRenderer;
class RecordList;
class Value;
class View;
} // namespace platform

namespace korvana::tarefas {

// The pieces that every screen of the task module builds the same way.
namespace tela {

// The default text colour of the task screens, and the grey of captions.
inline const QColor Tinta(0x51, 0x62, 0x70);
inline const QColor Legenda(0x7F, 0x8C, 0x8D);

// The screen's own busy indicator `bi`: a running line along the top of its content, hidden at first. The app's
// spinner shows in the middle while a request runs; this one stays while the screen waits for its reply.
QProgressBar *indicador(QWidget *parent);
// A label of plain text (server and user data are never read as mark-up) in the screen's colours.
QLabel *rotulo(const QString &texto, QWidget *parent, int tamanho = 14, bool negrito = false);
// A list of records drawn by the renderer given (which it takes), with the app's scroll bar and no frame.
platform::RecordList *lista(const char *nome, platform::ItemRenderer *renderer, QWidget *parent);
// The grey caption of a field.
QLabel *legenda(const QString &texto, QWidget *parent);
// A button of the app, 40 high, in the look named.
controls::Button *botao(const QString &texto, const char *nome, const char *look, QWidget *parent);
// The notice of an empty list, centred, hidden at first.
QLabel *aviso(const QString &texto, QWidget *parent);
// In a list row: a grey caption followed by its value, on one line cut short with an ellipsis.
void campo(QPainter *painter, const QRect &area, const QString &titulo, const QString &valor);
// Opens a task in the task view over the screen, which shows itself busy until it is covered.
void abreTarefa(platform::View *tela, QWidget *bi, QWidget *vExterno, const platform::Value &codtarefa);
// A white ground for the whole screen.
void fundoBranco(QWidget *tela);

} // namespace tela

} // namespace korvana::tarefas
