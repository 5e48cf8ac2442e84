#include "korvana/tarefas/TarefasMenu.h"

#include "comum/language.h"
#include "controls/ListSpark.h"
#include "korvana/tarefas/Modulo.h"
#include "korvana/tarefas/TelaTarefas.h"
#include "platform/shell/ViewNavigator.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace korvana::tarefas {

using platform::Value;

namespace {

constexpr int Pendentes = 0;
constexpr int Delegadas = 1;
constexpr int Filtros = 2;
constexpr int Projetos = 3;

Value entradaLista(const char *tipo, int iTipoFiltro)
{
    return Value::record({{QStringLiteral("fromHistorico"), false},
                          {QStringLiteral("tipo"), Value(tipo)},
                          {QStringLiteral("iTipoFiltro"), iTipoFiltro},
                          {QStringLiteral("filtroObj"), Value::null()}});
}

} // namespace

TarefasMenu::TarefasMenu(QWidget *parent)
    : View(parent)
    , vExterno(new QWidget(this))
    , list(new controls::ListSpark(vExterno))
    , bi(tela::indicador(this))
{
    setTitle(QStringLiteral("Tarefas"));
    tela::fundoBranco(this);
    vExterno->setObjectName(QStringLiteral("vExterno"));
    list->setObjectName(QStringLiteral("list"));
    list->setLabelField(QStringLiteral("label"));
    list->setDataProviderArray(Value::list({
        Value::record({{QStringLiteral("label"), comum::language::lg(8298)}}),
        Value::record({{QStringLiteral("label"), comum::language::lg(8306)}}),
        Value::record({{QStringLiteral("label"), QStringLiteral("Filtros Pré-Gravados")}}),
        Value::record({{QStringLiteral("label"), QStringLiteral("Projetos")}}),
    }));

    auto *interno = new QVBoxLayout(vExterno);
    interno->setContentsMargins(12, 12, 12, 12);
    interno->addWidget(list);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bi);
    layout->addWidget(vExterno, 1);

    connect(list, &platform::RecordList::itemClicked, this,
            [this](const Value &, int linha) { list_changeHandler(linha); });
}

QString TarefasMenu::telaDaEntrada(int indice)
{
    switch (indice) {
    case Pendentes:
    case Delegadas:
        return Modulo::NomeTela;
    case Filtros:
        return QStringLiteral("TarefasFiltrosGravados");
    case Projetos:
        return QStringLiteral("TarefasProjeto");
    }
    return {};
}

Value TarefasMenu::dadosDaEntrada(int indice)
{
    switch (indice) {
    case Pendentes:
        return entradaLista("pendentes", Modulo::PENDENTES);
    case Delegadas:
        return entradaLista("delegadas", Modulo::DELEGADAS);
    case Projetos:
        return Value::record({{QStringLiteral("fromHistorico"), false},
                              {QStringLiteral("tipo"), Value("pendentes")},
                              {QStringLiteral("currentState"), Value::null()}});
    }
    return {};
}

void TarefasMenu::list_changeHandler(int indice)
{
    const QString destino = telaDaEntrada(indice);
    platform::ViewNavigator *nav = navigator();
    if (destino.isEmpty() || !nav)
        return;
    vExterno->setEnabled(false);
    bi->show();
    static_cast<void>(nav->pushView(destino, dadosDaEntrada(indice)));
}

} // namespace korvana::tarefas
