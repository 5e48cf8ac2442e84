#pragma once

#include "platform/shell/View.h"

#include <functional>

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace platform {
class ItemRenderer;
class ListPull;
class RecordList;
} // namespace platform

namespace korvana::helpdesk {

// The base of the service-desk screens: a running line along the top (`bi`) that shows while the screen waits, and
// the content group (`vExterno`) that is disabled meanwhile. The back button is not in the group: a screen left
// busy by a failed request can always be left.
class TelaServico : public platform::View
{
    Q_OBJECT

public:
    explicit TelaServico(QWidget *parent = nullptr);

    bool ocupada() const;

protected:
    // Shows the busy state: the line shown, the content disabled.
    void mostraOcupada();
    // Ends it.
    void terminaOcupada();
    // The screen's empty notice: a grey line of text in the middle, hidden until there is nothing to list.
    QLabel *novoAviso(const QString &texto);
    // A list of the screen, drawn by its one row renderer, with the app's scroll bar.
    platform::RecordList *novaLista(const QString &nome, platform::ItemRenderer *renderer);
    // A list pulled down beyond its top and let go while the screen is not busy runs `atualiza`, once the release
    // has reached the rows (a tap of the release is handled first).
    void atualizaAoPuxar(platform::ListPull *puxar, std::function<void()> atualiza);
    // Pushes another screen over this one (nothing once the screen is off the navigator).
    void abre(const QString &view, const platform::Value &data = platform::Value());

    QProgressBar *bi;
    QWidget *vExterno;
    // The layout of vExterno, for the screen's own content.
    QVBoxLayout *conteudo;
};

} // namespace korvana::helpdesk
