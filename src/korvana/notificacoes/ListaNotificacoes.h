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

protected:
    void creationComplete() override;

private:
    void lisGetNotifications(const platform::Value &data);
    void lstNotificacoes_itemClick(const platform::Value &item);
    void btnFechar_clickHandler();
    void abre(const QString &view, const platform::Value &data = platform::Value());

    platform::RecordList *lstNotificacoes;
    QLabel *lblVazio;
    controls::Button *btnFechar;
    QProgressBar *bi;
};

} // namespace korvana::notificacoes
