#pragma once

#include "platform/wire/Value.h"

#include <QColor>
#include <QString>

class QObject;

namespace platform {
class View;
}

namespace korvana::conhecimento {

// What the knowledge screens share: the kinds of item and the views that show them, the mark that an item opened
// from an unread alert has been read, and the co-worker names of the rows.

// The text colour of the knowledge screens.
inline const QColor Tinta(0x51, 0x62, 0x70);
// Said for the kinds of item this app does not show (3 and 9), the same in every language.
inline const QString NaoAbre = QStringLiteral("O Korvana mobile não abre esse tipo de conhecimento.");

// The view of an item kind, by its integer value: 1 text, 2 questions and answers, 4 checklist, 8 HTML page; ""
// for a folder and every other kind.
QString telaDoTipo(const platform::Value &tiporamo);
// The row icon of a kind, by its text exactly: "folder" for "0", "arrow" for the kinds that have an item, "" else.
QString iconeDoTipo(const platform::Value &tiporamo);

enum class Abertura { Aberta, Aviso, Nada };
// Opens an entry (a branch row or an alert, with conteudo and label set) in the view of its kind: pushes it, or
// shows the attention box for the kinds this app does not show, or does nothing.
Abertura abreEntrada(platform::View *tela, const platform::Value &entrada);

// An item opened from an unread alert (naolida "1") marks the alert read; the reply is not awaited.
void marcaLida(QObject *dono, const platform::Value &entrada);

// The nickname of the profile's co-worker with that user code; "" when none has it.
QString apelido(const platform::Value &codusuario);

} // namespace korvana::conhecimento
