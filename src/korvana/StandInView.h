#pragma once

#include "platform/shell/View.h"

#include <QStringList>

class QLabel;

namespace platform {
class ViewRegistry;
}

namespace korvana {

// A screen that is not built yet, registered under its class name: it shows that name and the data object it was
// pushed with, so that what pushes it can be seen working. The real view registers under the same name later and
// replaces it.
class StandInView : public platform::View
{
    Q_OBJECT

public:
    explicit StandInView(QWidget *parent = nullptr);

    // Registers a stand-in under each name.
    static void registerAll(platform::ViewRegistry &registry, const QStringList &classNames);

protected:
    void creationComplete() override;

private:
    QLabel *lblConteudo;
};

} // namespace korvana
