#pragma once

#include "platform/shell/View.h"

class QLabel;
class QProgressBar;

namespace controls {
class Button;
}
namespace platform {
class RecordList;
}

namespace korvana::notificacoes {

// The signed-in user's waiting notifications, titled "Notificações". Pushed with no data object, it asks the
// server for the entries itself, shows one row per entry (ListNotificationsItemRenderer), and opens the item an
// entry points to when its row is tapped: it marks the entry read, then pushes the item's screen over the list with
// the record that screen takes. The close button shows the main menu.
class ListaNotificacoes : public platform::View
{
    Q_OBJECT

public:
    explicit ListaNotificacoes(QWidget *parent = nullptr);

    // Shows a getNotifications reply as the rows: a list, a lone entry, or `vazio` for none.
    void mostraEntradas(const platform::Value &data);

protected:
    void creationComplete() override;

private:
    void lstNotificacoes_itemClick(const platform::Value &item);
    void btnFechar_clickHandler();

    platform::RecordList *lstNotificacoes;
    QLabel *lblVazio;
    controls::Button *btnFechar;
    QProgressBar *bi;
};

} // namespace korvana::notificacoes
