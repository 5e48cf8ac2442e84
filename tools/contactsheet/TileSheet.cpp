#include "TileSheet.h"

#include "ContactSheet.h"
#include "controls/Button.h"
#include "platform/shell/Fonts.h"

#include <QSize>
#include <QStringList>

namespace contactsheet {

namespace {

const QColor kViewGround(0xEC, 0xEF, 0xF1);

struct Tile
{
    const char *look;
    const char *alertLook; // null: the tile has none
    QString caption;
};

const QList<Tile> &tiles()
{
    static const QList<Tile> list = {
        {"TDrsButtonComunicador", "TDrsComunicadorAlerta", QStringLiteral("Comunicador")},
        {"TDrsButtonRecados", "TDrsRecadosAlerta", QStringLiteral("Recados")},
        {"TDrsButtonForum", "TDrsForumAlerta", QStringLiteral("Fórum")},
        {"TDrsButtonTarefas", "TDrsTarefasAlerta", QStringLiteral("Tarefas")},
        {"TDrsButtonConhecimento", "TDrsConhecimentoAlerta", QStringLiteral("Conhecimento")},
        {"TDrsButtonSolicitacoes", "TDrsSolicitacaoAlerta", QStringLiteral("Solicitações")},
        {"TDrsButtonHelpDesk", "TDrsHelpDeskAlerta", QStringLiteral("Help Desk")},
        {"TDrsButtonClientes", nullptr, QStringLiteral("Clientes")},
        {"TDrsButtonUsuarios", nullptr, QStringLiteral("Usuários")},
        // A caption longer than a phone tile is wide.
        {"TDrsButtonConhecimento", "TDrsConhecimentoAlerta", QStringLiteral("Base de Conhecimento")},
    };
    return list;
}

enum class Pose { Up, Down, Disabled };

QImage shot(const char *look, const QString &caption, const QSize &size, Pose pose)
{
    controls::Button button(caption);
    button.setStyle(QStringLiteral("skinClass"), QString::fromLatin1(look));
    button.resize(size);
    button.show();
    if (pose == Pose::Down) {
        button.setDown(true);
        button.invalidateSkinState();
    } else if (pose == Pose::Disabled) {
        button.setEnabled(false);
    }
    return button.grab().toImage();
}

void addSection(ContactSheet &sheet, const QString &title, const QSize &size)
{
    sheet.addSection(QStringLiteral("%1 (%2 x %3)").arg(title).arg(size.width()).arg(size.height()));
    for (const Tile &tile : tiles()) {
        QList<ContactSheet::View> views = {
            {shot(tile.look, tile.caption, size, Pose::Up), kViewGround},
            {shot(tile.look, tile.caption, size, Pose::Down), kViewGround},
            {shot(tile.look, tile.caption, size, Pose::Disabled), kViewGround},
        };
        QString caption = QStringLiteral("%1\nup, down, disabled").arg(QString::fromLatin1(tile.look));
        if (tile.alertLook) {
            views.append({shot(tile.alertLook, tile.caption, size, Pose::Up), kViewGround});
            caption = QStringLiteral("%1 / %2\nup, down, disabled; alert")
                          .arg(QString::fromLatin1(tile.look), QString::fromLatin1(tile.alertLook));
        }
        sheet.addCell(caption, views);
    }
}

} // namespace

void addTileSections(ContactSheet &sheet)
{
    if (const platform::Status loaded = platform::Fonts::load(); !loaded)
        qWarning("%s; the tiles show a stand-in face", qPrintable(loaded.errorMessage()));
    // A portrait phone holds three tiles in a row of 320 units, a portrait tablet three in 600 or more.
    addSection(sheet, QStringLiteral("Module tiles: phone"), QSize(104, 136));
    addSection(sheet, QStringLiteral("Module tiles: tablet"), QSize(196, 280));
}

} // namespace contactsheet
