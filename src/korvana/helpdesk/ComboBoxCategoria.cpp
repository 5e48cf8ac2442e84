#include "korvana/helpdesk/ComboBoxCategoria.h"

#include "controls/ComboBox.h"
#include "controls/FiltroCheckList.h"

#include "comum/ExpressaoFiltro.h"

namespace korvana::helpdesk {

using platform::Value;

// The per-unit lists are held apart from the profile's flat inf_hd.categorias, which the ticket screens read.
ComboBoxCategoria::ComboBoxCategoria(QWidget *parent)
    : ComboBoxHD({.codigo = QStringLiteral("codcategoria"),
                  .nome = QStringLiteral("descricaocompleta"),
                  .pasta = QStringLiteral("hd_categoria"),
                  .metodoUnidade = QStringLiteral("getCategoriasAcesso"),
                  .metodoUnidades = QStringLiteral("getCategoriasAcessoUnidades"),
                  .membro = QStringLiteral("categorias"),
                  .cache = QStringLiteral("categoriasunidade"),
                  .ordem = QStringLiteral("descricaoSort"),
                  .desativado = QStringLiteral("desativada"),
                  .expande = true,
                  .ocupado = true},
                 QStringLiteral("Categoria"), parent)
{
    setObjectName(QStringLiteral("ComboBoxCategoria"));
    combo()->setObjectName(QStringLiteral("cbxCategoria"));
    checkList()->setObjectName(QStringLiteral("clCategoria"));
}

void ComboBoxCategoria::prepara(Value &entrada) const
{
    entrada.set(QStringLiteral("descricaocompleta"),
                entrada[u"descricao"].toText() + QStringLiteral(" (") + entrada[u"departamento"].toText()
                    + QStringLiteral(")"));
}

bool ComboBoxCategoria::passa(const Value &entrada) const
{
    comum::unidade::PickerHD *dep = departamentoLigado();
    if (!dep)
        return false;
    if (dep->usarFiltroCheckList) {
        const QString todos = dep->pblGetResultadoTodos();
        if (todos.split(u';').size() <= 1 || desativada(entrada))
            return false;
        return comum::CheckList::getFiltroResultado(entrada, QStringLiteral("coddepartamento"), todos);
    }
    const qint64 d = dep->codigo();
    if (d == -1 || entrada[u"coddepartamento"].toInt() != d)
        return false;
    return ehPreset(entrada) || !desativada(entrada);
}

QString ComboBoxCategoria::checkListResultado() const
{
    return checkList()->sResultado();
}

} // namespace korvana::helpdesk
