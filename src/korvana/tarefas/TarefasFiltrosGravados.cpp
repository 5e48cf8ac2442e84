#include "korvana/tarefas/TarefasFiltrosGravados.h"

#include "comum/Utils.h"
#include "controls/ListSpark.h"
#include "korvana/tarefas/Modulo.h"
#include "korvana/tarefas/TelaTarefas.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/LabelItemRenderer.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

namespace korvana::tarefas {

using platform::Value;

namespace {

// A filter by its name; the entry without a name, which the profile puts first, says that it filters nothing.
class FiltroDetalhes : public skins::LabelItemRenderer
{
public:
    FiltroDetalhes() { setLabelField(QStringLiteral("nome")); }

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                     const QStyleOptionViewItem &option) const override
    {
        if (!record[u"nome"].toText().isEmpty()) {
            LabelItemRenderer::paintRecord(painter, rect, record, option);
            return;
        }
        painter->setFont(platform::Fonts::font(14));
        painter->setPen(tela::Legenda);
        drawLine(painter, rect.adjusted(8, 0, -8, 0), QStringLiteral("(sem filtro)"));
    }
};

} // namespace

TarefasFiltrosGravados::TarefasFiltrosGravados(QWidget *parent)
    : View(parent)
    , vExterno(new QWidget(this))
    , listFiltros(new controls::ListSpark(vExterno))
    , noScraps(tela::aviso(QStringLiteral("Nenhum filtro gravado."), vExterno))
    , line(new QFrame(vExterno))
    , bi(tela::indicador(this))
{
    setTitle(QStringLiteral("Filtros Pré-Gravados"));
    tela::fundoBranco(this);
    vExterno->setObjectName(QStringLiteral("vExterno"));
    listFiltros->setObjectName(QStringLiteral("listFiltros"));
    listFiltros->setItemRenderer(new FiltroDetalhes);
    noScraps->setObjectName(QStringLiteral("noScraps"));
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #E5E8E8;"));

    auto *interno = new QVBoxLayout(vExterno);
    interno->setContentsMargins(12, 12, 12, 12);
    interno->addWidget(noScraps);
    interno->addWidget(line);
    interno->addWidget(listFiltros, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bi);
    layout->addWidget(vExterno, 1);

    connect(listFiltros, &platform::RecordList::itemClicked, this, [this](const Value &filtro) { pblFiltrar(filtro); });
}

void TarefasFiltrosGravados::creationComplete()
{
    const Value filtros = comum::Utils::userLogged()[u"tarefa_filtros"];
    if (filtros.isList() && filtros.size() > 0) {
        listFiltros->setDataProviderArray(filtros);
    } else {
        noScraps->setFixedHeight(70);
        noScraps->show();
        line->hide();
        listFiltros->hide();
    }
    bi->hide();
    vExterno->setEnabled(true);
}

void TarefasFiltrosGravados::pblFiltrar(const Value &filtro)
{
    platform::ViewNavigator *nav = navigator();
    if (!filtro.isRecord() || !nav)
        return;
    bi->show();
    vExterno->setEnabled(false);
    static_cast<void>(nav->pushView(Modulo::NomeTela,
                                    Value::record({{QStringLiteral("tipo"), Value("filtradas")},
                                                   {QStringLiteral("codfiltro"), filtro[u"codfiltro"]}})));
}

} // namespace korvana::tarefas
