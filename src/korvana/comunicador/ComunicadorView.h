#pragma once

#include "platform/shell/ItemRenderer.h"
#include "platform/shell/View.h"

#include <QProperty>

namespace controls {
class Button;
}
namespace platform {
class RecordList;
}

namespace korvana {
class ChatState;
}

namespace korvana::comunicador {

// A row of the co-worker list: the co-worker's name, his department and chat status on a second line, and, while
// messages of his wait unread, a badge with their number.
class ComunicadorViewInnerClass0 : public platform::ItemRenderer
{
    Q_OBJECT

public:
    explicit ComunicadorViewInnerClass0(QObject *parent = nullptr);

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
};

// The communicator: the user connects to the chat or disconnects from it, sees the co-workers online and opens a
// conversation with one of them by tapping his row. Pushed with no data object. The screen keeps no state: the
// connection is the session's transport's, shown through the connect caption and the roster that the chat state
// publishes. Each time it is made (again when the user comes back from a conversation) no conversation is the
// active one any more, so that messages go to the unread list.
class ComunicadorView : public platform::View
{
    Q_OBJECT

public:
    explicit ComunicadorView(QWidget *parent = nullptr);
    ~ComunicadorView() override;

    // The communicator's bit in the company's module set and in a user's denied modules.
    static constexpr qint64 BitComunicador = 4;

    // The application's chat state; null without an application object.
    static ChatState *chatState();

    // Disconnects the session's transport; with none, says that the chat cannot be reached.
    void pblDesconectarChat();

private:
    void btnConectarClick();
    // Whether the signed-in user may use the communicator; shows why not when he may not.
    bool podeConectar() const;
    void iniciarChat();
    void desconectar();
    void abrirConversa();
    void mostraRoster();
    static void semTransporte();

    controls::Button *btnConectar;
    platform::RecordList *comunicadorList;
    QPropertyNotifier m_legenda;
};

} // namespace korvana::comunicador
