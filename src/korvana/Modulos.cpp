#include "korvana/Modulos.h"

#include "korvana/Modulo.h"
#include "korvana/comunicador/ModuloComunicador.h"
#include "korvana/conhecimento/ModuloConhecimento.h"
#include "korvana/formularios/ModuloFormularios.h"
#include "korvana/forum/ModuloForum.h"
#include "korvana/helpdesk/ModuloHelpDesk.h"
#include "korvana/historico/ModuloHistorico.h"
#include "korvana/notificacoes/ModuloNotificacoes.h"
#include "korvana/recados/ModuloRecados.h"
#include "korvana/solicitacao/ModuloSolicitacao.h"
#include "korvana/tarefas/ModuloTarefas.h"

namespace korvana {

const QList<const Modulo *> &Modulos::todos()
{
    // The one list of the modules: a new module adds its line here, in the place its tiles take on the menu.
    static const QList<const Modulo *> lista = {
        &comunicador::modulo(), &recados::modulo(),      &forum::modulo(),
        &tarefas::modulo(),     &conhecimento::modulo(), &solicitacao::modulo(),
        &helpdesk::modulo(),    &formularios::modulo(),  &notificacoes::modulo(),
        &historico::modulo(),
    };
    return lista;
}

const Modulo *Modulos::modulo(const QString &nome)
{
    for (const Modulo *m : todos()) {
        if (m->nome == nome)
            return m;
    }
    return nullptr;
}

void Modulos::registerViews(platform::ViewRegistry &registry)
{
    for (const Modulo *m : todos())
        m->registerViews(registry);
}

} // namespace korvana
