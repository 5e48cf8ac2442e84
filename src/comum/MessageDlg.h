#pragma once

#include "platform/wire/Value.h"

#include <functional>

class QWidget;

namespace comum {

// The message box: how the app tells the user of a warning, an error or a success and asks a yes/no question.
// A box is a panel laid over the active view, whose first content element is dimmed meanwhile; show() returns at
// once and the view stays live. A tap on one of the box's buttons closes it, gives the focus to `foco` and then
// calls the listener with {detail: the button's bit, selected: the check box's state, when there is one}. The box
// takes the keyboard focus on its default button: Enter answers the button holding the focus, Escape the box's
// cancel (cancel, else no, else OK). A box keeps within its view; a text too long for it scrolls. Boxes stack, each
// over the last, and live on their view: leaving the view takes them along without calling anyone.
class MessageDlg
{
public:
    MessageDlg() = delete;

    // Kinds.
    static constexpr unsigned ATENCAO = 1000;
    static constexpr unsigned INFORMACAO = 1001;
    static constexpr unsigned CONFIRMACAO = 1002;
    static constexpr unsigned ERRO = 1003;
    static constexpr unsigned SUCESSO = 1004;
    // Button bits, and the answers.
    static constexpr unsigned YES = 1;
    static constexpr unsigned NO = 2;
    static constexpr unsigned OK = 4;
    static constexpr unsigned CANCEL = 8;

    using Listener = std::function<void(const platform::Value &resultado)>;

    // mensagem: a text is shown as it is, any other value as a readable dump.
    // tipo: the kind (a text of digits counts as that number; absent or null is ATENCAO). Only a confirmation
    //   honours `botoes` (YES and NO when it names none); every other kind shows OK alone, and so does a kind the
    //   box does not know, which shows no image.
    // foco: receives the focus when the box closes. botaodefault: the button Enter answers first (else yes, else
    //   OK). parent is accepted and has no effect.
    // labelbotoes: a list of {id: button bit, label: caption}; the first entry of a button's bit gives its caption,
    //   an empty caption keeps the usual one.
    // myObj: {checkBox: ask for a check box, selected: its first state, label: its caption}.
    static void show(const platform::Value &mensagem, const platform::Value &tipo = platform::Value(ATENCAO),
                     QWidget *foco = nullptr, Listener listener = {}, unsigned botoes = 0, unsigned botaodefault = 0,
                     QWidget *parent = nullptr, const platform::Value &labelbotoes = platform::Value(),
                     const platform::Value &myObj = platform::Value());

    static void atencao(const platform::Value &mensagem, Listener listener = {});
    static void informacao(const platform::Value &mensagem, Listener listener = {});
    static void erro(const platform::Value &mensagem, Listener listener = {});
    static void sucesso(const platform::Value &mensagem, Listener listener = {});
    // A yes/no question whose listener runs on YES only; NO just closes the box.
    static void confirmacao(const platform::Value &mensagem, Listener listener = {},
                            const platform::Value &myObj = platform::Value());
};

} // namespace comum
