#pragma once

#include "platform/shell/View.h"
#include "platform/wire/Value.h"

#include <QList>
#include <QString>

class QGridLayout;
class QTimer;

namespace platform {
class BusyOverlay;
}
namespace skins {
class SkinnableButton;
}

namespace korvana {

class BlinkTimer;
struct AtalhoAlertas;
struct Modulo;
struct TileMenu;

// The main menu, the home screen of a signed-in co-worker: the tiles of the modules (Modulos), each opening the
// module's first screen. Pushed with no data object. Its layout follows the view's shape and the device kind: portrait
// tiles (all nine) in vExterno, landscape tiles (no communicator) in vExternol, each tile holding a phone and a tablet
// button of which the state shows one.
//
// Every 300 ms the menu gives the module tiles their looks: the communicator tile its alert look while unread chat
// messages wait, every other module tile an alert look that blinks while the module's blink timer of the
// application object runs. While that timer runs, the tasks, knowledge-base, internal-request and help-desk tiles
// open the user's unread alerts of the module instead of its menu.
//
// A tap leaves the instance busy (bi shown, the tapped orientation's tile group disabled): the next activation of
// the menu is a new instance. An alert request that fails ends the busy state again, so that the menu stays usable.
// The settings button in the action bar opens Configuracoes.
class MenuView : public platform::View
{
    Q_OBJECT

public:
    explicit MenuView(QWidget *parent = nullptr);

    // The layout states, each in a device group ("phone", "tablet") and an orientation group ("portrait",
    // "landscape").
    static inline const QString portraitPhone = QStringLiteral("portraitPhone");
    static inline const QString portraitTablet = QStringLiteral("portraitTablet");
    static inline const QString landscapePhone = QStringLiteral("landscapePhone");
    static inline const QString landscapeTablet = QStringLiteral("landscapeTablet");

    // The refresh period, in milliseconds.
    static constexpr int IntervaloAlerta = 300;

    // The view is taller than it is wide; set at every sizing.
    bool isPortrait() const { return m_isPortrait; }
    // The device kind, as the application object decided it at start.
    bool isTablet() const { return m_isTablet; }

    // The look refresh: a repeating timer owned by the view, started once the view has been created.
    QTimer *alertaTimer;
    platform::BusyOverlay *bi;
    // The portrait and the landscape tile group.
    QWidget *vExterno;
    QWidget *vExternol;
    // The settings button, the view's navigation content.
    skins::SkinnableButton *btnConfiguracoes;

    // One refresh tick: every module tile of the current layout takes the look that is due now.
    void timerComplete();

protected:
    void creationComplete() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // One tile in one orientation: the module's tile and its phone and tablet buttons.
    struct Celula
    {
        const Modulo *modulo;
        const TileMenu *tile;
        bool retrato;
        skins::SkinnableButton *phone;
        skins::SkinnableButton *tablet;
    };

    QWidget *criaGrupo(const QString &nome, bool retrato);
    skins::SkinnableButton *criaBotao(const TileMenu &tile, const char *nome, bool tablet, QWidget *grupo);
    void resizeHandler();

    // The tap of a tile, in the tile group of its orientation.
    void locToque(const Celula &celula);
    // The unread alerts of the tile's module, or its menu when the reply says there are none.
    void locPedeAlertas(const TileMenu &tile, const AtalhoAlertas &atalho, bool retrato);
    void locAbre(const QString &className, const platform::Value &data = platform::Value());
    // The module's blink timer; null for a module without one.
    const BlinkTimer *timerDe(const Modulo &modulo) const;
    static void aplicaLook(skins::SkinnableButton *botao, const QString &look);

    QWidget *m_conteudo;
    QList<Celula> m_celulas;
    bool m_isPortrait = true;
    bool m_isTablet = false;
};

} // namespace korvana
