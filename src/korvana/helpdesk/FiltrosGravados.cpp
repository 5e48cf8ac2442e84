#include "korvana/helpdesk/FiltrosGravados.h"

#include "korvana/helpdesk/IconItemRenderer.h"
#include "korvana/helpdesk/TipoTicket.h"
#include "platform/shell/RecordList.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace korvana::helpdesk {

using platform::Value;

namespace {
constexpr int AlturaAviso = 70;
} // namespace

FiltrosGravados::FiltrosGravados(const TipoTicket &tipo, QWidget *parent)
    : TelaServico(parent)
    , m_tipo(tipo)
    , listFiltros(novaLista(QStringLiteral("listFiltros"), new IconItemRenderer(QStringLiteral("nome"))))
    , line(new QFrame(vExterno))
    , noScraps(novoAviso(QStringLiteral("Nenhum filtro gravado.")))
{
    setTitle(QStringLiteral("Filtros Pré-Gravados"));

    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("color: #D3D9DE; background: #D3D9DE;"));

    // Its text in the rows' colour.
    noScraps->setStyleSheet(QStringLiteral("color: #516270;"));

    conteudo->addWidget(noScraps);
    conteudo->addWidget(line);
    conteudo->addWidget(listFiltros, 1);
    connect(listFiltros, &platform::RecordList::itemClicked, this, [this] { pblFiltrar(); });
}

void FiltrosGravados::creationComplete()
{
    // The profile of this moment; a branch without filters, an empty list or a list marked vazio lists none.
    const Value filtros = m_tipo.ramoPerfil()[u"filtros"];
    if (filtros.isList() && filtros.size() > 0) {
        listFiltros->setList(filtros);
    } else {
        noScraps->setFixedHeight(AlturaAviso);
        noScraps->show();
        line->hide();
    }
    terminaOcupada();
}

void FiltrosGravados::pblFiltrar()
{
    const Value filtro = listFiltros->selectedItem();
    if (filtro.isAbsent())
        return;
    mostraOcupada();
    // A new record each time: the list sends it as its request, paging fields and all.
    abre(m_tipo.telaLista,
         Value::record({{QStringLiteral("tipo"), QStringLiteral("filtradas")},
                        {QStringLiteral("metodo"), QStringLiteral("getFiltro")},
                        {QStringLiteral("codfiltro"), filtro[u"codfiltro"]}}));
}

} // namespace korvana::helpdesk
