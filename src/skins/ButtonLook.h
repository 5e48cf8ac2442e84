#pragma once

#include "skins/Skin.h"
#include "skins/SkinRegistry.h"

#include <QColor>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;

namespace skins {

// A look that is data alone: its states, and pieces of content each shown in every state or in some. The button
// looks whose kin differ only in their faces, icons, pictures and inks are ButtonLooks made by the factories
// below, one row each in the catalogue (SkinCatalogue.cpp). Pieces are drawn in the order given (later above); a
// piece shown in every state is built with the look, the others the first time one of their states is entered.
class ButtonLook : public Skin
{
    Q_OBJECT

public:
    struct Piece
    {
        QStringList states; // empty: every state
        std::function<QWidget *(ButtonLook &look)> build;
    };

    ButtonLook(const QStringList &states, QList<Piece> pieces, QWidget *parent = nullptr);

    // A one-line, centred caption of the host's label, in that font and ink.
    QLabel *caption(const QFont &font, const QColor &ink) { return createHostLabel(font, ink); }

    // The catalogue's makers of the simple button looks. Those that name no states declare "disabled", "down",
    // "over" and "up", in this order.

    // An action-bar button: one picture of the looks' own centred in a row (Horizontal) or a column (Vertical) as
    // high as the bar. Alike in every state.
    static SkinRegistry::Factory barButton(const char *picture, Qt::Orientation orientation);
    // One picture of the looks' own filling the button, kept to its ratio. Alike in every state.
    static SkinRegistry::Factory picture(const char *picture);

    // The object names of a labelled look's plate, icon and caption, for the looks that offer them as parts.
    struct Parts
    {
        const char *plate = nullptr;
        const char *icon = nullptr;
        const char *caption = nullptr;
    };
    // An icon (a catalogue drawing) and the caption in dark ink on the light plate. Alike in every state.
    static SkinRegistry::Factory labelled(const char *icon, const Parts &parts);
    static SkinRegistry::Factory labelled(const char *icon);

    // A button face of the catalogue stretched over the button, holding an icon and the caption in white.
    struct Face
    {
        const char *face;
        const char *icon;
    };
    // The resting face, and while held down the pressed one in its place.
    static SkinRegistry::Factory pressed(const Face &resting, const Face &held);

    // The filters that mark the choice in force: the labelled plate, and while disabled the blue marked plate with
    // the same icon, either alone or laid over the labelled one.
    enum class Mark { Alone, OverFirst };
    static SkinRegistry::Factory marked(const char *icon, Mark mark);

    // A rectangle of that colour with rounded corners, and the caption in that ink over it. Alike in every state.
    static SkinRegistry::Factory colourPlate(const QColor &fill, const QColor &ink);

    // A form section's header: a drawing of 14 beside the caption on a plate with a border; the pressed fill
    // while held down, the resting fill in the resting states, and nothing in the others.
    struct Header
    {
        const char *arrow;
        QColor border;
        QColor ink;
        QColor pressedFill;
        QColor restingFill;
        QStringList restingStates;
    };
    static SkinRegistry::Factory sectionHeader(const Header &header);

    // A plate holding the caption alone (Roboto 14, bold or regular); a border only where it is a valid colour.
    struct Plate
    {
        QColor fill{};
        QColor border{}; // none
        qreal radius = 0;
        bool bold = false;
        QColor ink{};
    };
    // The plate in every state, and while disabled a second plate, with its own caption, laid over it.
    static SkinRegistry::Factory labelPlate(const QStringList &states, const Plate &plate,
                                            const std::optional<Plate> &disabled = std::nullopt);

protected:
    void createContent() override;

private:
    QList<Piece> m_pieces;
};

} // namespace skins
