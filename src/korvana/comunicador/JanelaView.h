#pragma once

#include "platform/shell/View.h"

#include <QHash>
#include <QString>

class QLabel;
class QTimer;

namespace controls {
class Button;
class TextArea;
} // namespace controls
namespace platform {
class RecordList;
}

namespace korvana::comunicador {

class Comunicacao;

// The window of one conversation, pushed by the communicator with its EntradaConversa {operadores (the partner's
// roster entry, then the user's own operator), idjanela, nomeoperador, grupo, msgnova, codusuarioconversa}.
//
// It shows the conversation's messages as bubbles (Mensagem), each once, in the order they came: the model's
// history, then the partner's messages that waited in the pending list (which leave it, and his unread marks go),
// then what the model routes to the conversation while it is on screen. A message it already shows refreshes its
// bubble instead. Enter (without Ctrl or Shift) or the send button sends the text typed; the up arrow on an empty
// field brings back the last text sent. A typing signal of the partner shows his nickname for a while.
class JanelaView : public platform::View
{
    Q_OBJECT

public:
    explicit JanelaView(QWidget *parent = nullptr);
    ~JanelaView() override;

    // How long a typing signal shows, in ms; tests shorten it.
    static inline int tempoDigitando = 10000;

    // The bubbles, in order (each a Mensagem record), and those of them that the list shows already.
    platform::Value baloes() const { return m_baloes; }
    platform::Value mostrados() const { return m_mostrados; }
    // The share of a frame in which new bubbles are measured for the list, in ms.
    static constexpr int OrcamentoQuadroMs = 20;
    // The last text sent from this window, trimmed and as typed.
    QString mensagemAnterior() const { return m_mensagemAnterior; }

protected:
    void creationComplete() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Comunicacao *modelo() const;
    // Shows a record: a message gets its bubble, or refreshes the one it has; it leaves the pending list.
    void mostrarMensagem(const platform::Value &registro);
    void mostrarDigitando(const platform::Value &digitando);
    void esconderDigitando();
    void mostraPendentes();
    void limpaMarcas();
    void enviar();
    void confirmou(const platform::Value &mensagem);
    // The list is shown anew at the next turn of the event loop, once for many bubbles.
    void agendaLista();

    platform::RecordList *boxMensagens;
    controls::TextArea *txtMensagem;
    controls::Button *btnEnviar;
    QWidget *groupDigitando;
    QLabel *lblOperador;
    QTimer *timerDigitando;
    QString m_mensagemAnterior;
    platform::Value m_baloes = platform::Value::list();
    platform::Value m_mostrados = platform::Value::list();
    // The row of each bubble, by its message id.
    QHash<QString, int> m_linhas;
    bool m_listaAgendada = false;
};

} // namespace korvana::comunicador
