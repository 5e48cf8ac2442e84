#pragma once

#include "platform/View.h"

class QLabel;

namespace korvana::notificacoes {

// The notifications list, for now a stand-in under its class name that shows that name and its data object, so
// that what pushes it can be seen working. The real list registers under the same name and replaces it.
class ListaNotificacoes : public platform::View
{
    Q_OBJECT

public:
    explicit ListaNotificacoes(QWidget *parent = nullptr);

protected:
    void creationComplete() override;

private:
    QLabel *lblConteudo;
};

} // namespace korvana::notificacoes
