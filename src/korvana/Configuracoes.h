#pragma once

#include "platform/shell/View.h"

class QLabel;

namespace korvana {

// The settings view, opened from the main menu's settings button with no data object. Its one action is logout:
// a tap on lblLogout ends the sign-in on this device and shows an empty sign-in view as the only view.
class Configuracoes : public platform::View
{
    Q_OBJECT

public:
    explicit Configuracoes(QWidget *parent = nullptr);

    // Logout: forgets the stored login (e-mail, company code, language, the saved password) so that the next start
    // does not sign in by itself, points the client back at the default gateway under the maker's company code,
    // ends the signed-in state, stops the module blinks, drops the chat roster and disconnects the chat, then
    // empties the view stack and pushes Login. It waits for nothing and cannot fail as a whole.
    void lblLogout_clickHandler();

    QLabel *imgLogout;
    QLabel *lblLogout;
    // The second label: the app's name and version.
    QLabel *lblVersao;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace korvana
