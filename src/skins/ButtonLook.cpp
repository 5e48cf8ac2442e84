#include "skins/ButtonLook.h"

#include "icons/Icon.h"
#include "platform/shell/Fonts.h"
#include "skins/LookParts.h"
#include "skins/SkinGroup.h"

#include <QLabel>

namespace skins {

using namespace look;

namespace {

using Build = std::function<QWidget *(ButtonLook &)>;

SkinRegistry::Factory made(QStringList states, QList<ButtonLook::Piece> pieces)
{
    return [states = std::move(states), pieces = std::move(pieces)]() -> Skin * {
        return new ButtonLook(states, pieces);
    };
}

SkinRegistry::Factory alike(Build build)
{
    return made(buttonStates(), {{{}, std::move(build)}});
}

QLabel *darkCaption(ButtonLook &look)
{
    return look.caption(captionFont(), Ink);
}

QLabel *whiteCaption(ButtonLook &look)
{
    return look.caption(captionFont(), Qt::white);
}

} // namespace

ButtonLook::ButtonLook(const QStringList &states, QList<Piece> pieces, QWidget *parent)
    : Skin(parent)
    , m_pieces(std::move(pieces))
{
    declareStates(states);
}

void ButtonLook::createContent()
{
    for (const Piece &piece : std::as_const(m_pieces)) {
        if (piece.states.isEmpty())
            addContent(piece.build(*this));
        else
            addStateContent(piece.states, [this, build = piece.build] { return build(*this); });
    }
}

SkinRegistry::Factory ButtonLook::barButton(const char *picture, Qt::Orientation orientation)
{
    return alike(
        [name = QString::fromLatin1(picture), orientation](ButtonLook &) { return barButtonGroup(name, orientation); });
}

SkinRegistry::Factory ButtonLook::picture(const char *picture)
{
    return alike([name = QString::fromLatin1(picture)](ButtonLook &) { return pictureFrame(name); });
}

SkinRegistry::Factory ButtonLook::labelled(const char *icon, const Parts &parts)
{
    return alike([name = QString::fromLatin1(icon), parts](ButtonLook &look) {
        QLabel *caption = darkCaption(look);
        caption->setObjectName(QString::fromLatin1(parts.caption));
        icons::Icon *image = drawing(name, 20);
        image->setObjectName(QString::fromLatin1(parts.icon));
        SkinGroup *group = iconPlate(image, caption);
        group->setObjectName(QString::fromLatin1(parts.plate));
        return group;
    });
}

SkinRegistry::Factory ButtonLook::labelled(const char *icon)
{
    return labelled(icon, Parts());
}

SkinRegistry::Factory ButtonLook::pressed(const Face &resting, const Face &held)
{
    const auto plate = [](const Face &names) -> Build {
        return [face = QString::fromLatin1(names.face), icon = QString::fromLatin1(names.icon)](ButtonLook &look) {
            return facePlate(face, icon, whiteCaption(look));
        };
    };
    return made(buttonStates(), {{{Disabled, Over, Up}, plate(resting)}, {{Down}, plate(held)}});
}

SkinRegistry::Factory ButtonLook::marked(const char *icon, Mark mark)
{
    const QString name = QString::fromLatin1(icon);
    const Build first = [name](ButtonLook &look) {
        return iconPlate(name, darkCaption(look));
    };
    const Build second = [name](ButtonLook &look) {
        return markedPlate(name, whiteCaption(look));
    };
    // Laid over it, the first plate stays in every state; alone, the marked plate takes its place.
    const QStringList firstStates = mark == Mark::Alone ? QStringList{Down, Over, Up} : QStringList{};
    return made(buttonStates(), {{firstStates, first}, {{Disabled}, second}});
}

SkinRegistry::Factory ButtonLook::colourPlate(const QColor &fill, const QColor &ink)
{
    const Build rectangle = [fill](ButtonLook &) {
        auto *group = new SkinGroup(fill);
        group->setRadius(4);
        return group;
    };
    const Build label = [ink](ButtonLook &look) {
        return look.caption(captionFont(), ink);
    };
    return made(buttonStates(), {{{}, rectangle}, {{}, label}});
}

SkinRegistry::Factory ButtonLook::sectionHeader(const Header &header)
{
    // Pressed and resting content are twins that differ in their ground only.
    const auto plateOf = [arrow = QString::fromLatin1(header.arrow), header](const QColor &fill) -> Build {
        return [arrow, header, fill](ButtonLook &look) {
            return plate(fill, header.border, drawing(arrow, 14), look.caption(captionFont(), header.ink));
        };
    };
    return made(buttonStates(),
                {{{Down}, plateOf(header.pressedFill)}, {header.restingStates, plateOf(header.restingFill)}});
}

SkinRegistry::Factory ButtonLook::labelPlate(const QStringList &states, const Plate &plate,
                                             const std::optional<Plate> &disabled)
{
    const auto groupOf = [](const Plate &p) -> Build {
        return [p](ButtonLook &look) {
            auto *group = new SkinGroup(p.fill);
            group->setBorder(p.border);
            group->setRadius(p.radius);
            group->addWidget(look.caption(platform::Fonts::font(14, p.bold), p.ink));
            return group;
        };
    };
    QList<Piece> pieces{{{}, groupOf(plate)}};
    if (disabled)
        pieces.append({{Disabled}, groupOf(*disabled)});
    return made(states, std::move(pieces));
}

} // namespace skins
