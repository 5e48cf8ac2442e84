#pragma once

#include <QtGlobal>

class QWidget;

namespace platform {

class View;

// Modal pop-ups over a view. A pop-up is laid over the view's content, centred, on a layer that covers the whole
// view and takes every tap meant for what lies beneath, and keys sent below it bring the focus back to the
// pop-up; the view's content is dimmed meanwhile. What is laid over the view later (a message box, another
// pop-up) stands above the pop-up and answers. Pop-ups stack; the content stays dimmed until the last one closes.
//
// The pop-up belongs to whoever opened it: closing it hides it and gives it back to the parent it had, and so does
// the view when the navigator retires it with a pop-up still open (a pop-up whose parent is gone goes with the
// view).
class ModalPopup
{
public:
    ModalPopup() = delete;

    // The opacity of a view's content while a modal pop-up is open on it.
    static constexpr qreal Opacidade = 0.2;

    // Shows the pop-up over the view; nothing happens without a view or for a pop-up already open.
    static void abrir(QWidget *popup, View *view);
    // Closes the pop-up; nothing happens for one that is not open.
    static void fechar(QWidget *popup);
    static bool aberto(const QWidget *popup);
    // Whether a modal pop-up is open on the view.
    static bool temAberto(const View *view);
};

} // namespace platform
