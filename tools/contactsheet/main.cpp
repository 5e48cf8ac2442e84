// Renders every icon, the module tiles, the chrome, the button looks, the input controls and the search filters to
// one PNG for a person to look at:
// korvana-contactsheet [out.png]
#include "ChromeSheet.h"
#include "ContactSheet.h"
#include "ControlSheet.h"
#include "DialogSheet.h"
#include "FilterSheet.h"
#include "IconSheet.h"
#include "FieldSheet.h"
#include "PickerSheet.h"
#include "TileSheet.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Headless unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 2 || (args.size() == 2 && args.at(1).startsWith(u'-'))) {
        QTextStream(stderr) << "usage: korvana-contactsheet [out.png]   (default: contactsheet.png)\n";
        return args.at(1) == QLatin1StringView("--help") ? 0 : 2;
    }
    const QString out = args.size() > 1 ? args.at(1) : QStringLiteral("contactsheet.png");

    contactsheet::ContactSheet sheet;
    contactsheet::addIconSections(sheet);
    contactsheet::addTileSections(sheet);
    contactsheet::addChromeSections(sheet);
    contactsheet::addControlSections(sheet);
    contactsheet::addFilterSections(sheet);
    contactsheet::addPickerSections(sheet);
    contactsheet::addFieldSections(sheet);
    contactsheet::addDialogSections(sheet);

    QTextStream err(stderr);
    if (!sheet.render().save(out)) {
        err << "cannot write " << out << "\n";
        return 1;
    }
    err << "wrote " << out << "\n";
    return 0;
}
