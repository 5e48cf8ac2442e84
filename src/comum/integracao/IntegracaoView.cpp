#include "comum/integracao/IntegracaoView.h"

#include "comum/integracao/IntegracaoDetalhes.h"
#include "platform/shell/RecordList.h"

#include <QVBoxLayout>

namespace comum::integracao {

IntegracaoView::IntegracaoView(QWidget *parent)
    : platform::View(parent)
    , m_listIntegracao(new platform::RecordList)
{
    setTitle(QStringLiteral("INTEGRAÇÃO"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *vExterno = new QWidget;
    vExterno->setObjectName(QStringLiteral("vExterno"));
    auto *externo = new QVBoxLayout(vExterno);
    externo->setContentsMargins(0, 0, 0, 0);
    m_listIntegracao->setObjectName(QStringLiteral("listIntegracao"));
    m_listIntegracao->setItemRenderer(new IntegracaoDetalhes);
    m_listIntegracao->setSelectionMode(QAbstractItemView::NoSelection);
    externo->addWidget(m_listIntegracao);
    layout->addWidget(vExterno);
}

void IntegracaoView::creationComplete()
{
    m_listIntegracao->setList(data()[u"dataProvider"]);
}

} // namespace comum::integracao
