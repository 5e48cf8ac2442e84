#include "korvana/helpdesk/MenuTickets.h"

#include "korvana/helpdesk/IconItemRenderer.h"
#include "korvana/helpdesk/TipoTicket.h"
#include "platform/shell/RecordList.h"

#include <QVBoxLayout>

namespace korvana::helpdesk {

using platform::Value;

MenuTickets::MenuTickets(const TipoTicket &tipo, const QString &titulo, const QString &pendentes, QWidget *parent)
    : TelaServico(parent)
    , m_tipo(tipo)
    , list(novaLista(QStringLiteral("list"), new IconItemRenderer))
{
    setTitle(titulo);
    // The menu offers these two positions only.
    list->setList(Value::list({Value::record({{QStringLiteral("label"), pendentes}}),
                               Value::record({{QStringLiteral("label"), QStringLiteral("Filtros Pré-Gravados")}})}));
    conteudo->addWidget(list, 1);
    connect(list, &platform::RecordList::itemClicked, this,
            [this](const Value &, int row) { list_changeHandler(row); });
}

void MenuTickets::list_changeHandler(int posicao)
{
    if (posicao != 0 && posicao != 1)
        return;
    mostraOcupada();
    abre(posicao == 0 ? m_tipo.telaLista : m_tipo.telaFiltros);
}

} // namespace korvana::helpdesk
