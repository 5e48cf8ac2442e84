#include "korvana/helpdesk/AlertasTickets.h"

#include "comum/AMF.h"
#include "comum/Utils.h"
#include "korvana/helpdesk/TipoTicket.h"
#include "platform/shell/ItemRenderer.h"
#include "platform/shell/RecordList.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korvana::helpdesk {

using platform::Value;

namespace {
constexpr int AlturaAviso = 70;
} // namespace

AlertasTickets::AlertasTickets(const TipoTicket &tipo, platform::ItemRenderer *renderer, const QString &nomeLista,
                               QWidget *parent)
    : TelaServico(parent)
    , m_tipo(tipo)
    , m_lista(novaLista(nomeLista, renderer))
    , noScraps(novoAviso(QStringLiteral("Nenhum alerta.")))
{
    setTitle(tipo.interno ? QStringLiteral("Alertas de solicitações") : QStringLiteral("Alertas de tickets"));
    conteudo->addWidget(noScraps);
    conteudo->addWidget(m_lista, 1);
    connect(m_lista, &platform::RecordList::itemClicked, this, [this](const Value &alerta) { locAbreAlerta(alerta); });
}

void AlertasTickets::locAbreAlerta(const Value &alerta)
{
    if (alerta.isAbsent())
        return;
    mostraOcupada();
    // Marked read before the check, whatever it says; the reply is not awaited.
    if (alerta[u"naolida"].looseEquals(Value(1))) {
        comum::AMF::send(
            this, QStringLiteral("alertas"), QStringLiteral("setLeuAlerta"), [](const Value &) {},
            Value::record({{QStringLiteral("codusuario"), comum::Utils::CodUsuarioLogado()},
                           {QStringLiteral("codigo"), alerta[u"codigo"]}}));
    }
    if (!m_tipo.podeAbrir(alerta)) {
        terminaOcupada();
        m_tipo.pblPodeAcessarTicket(alerta);
        return;
    }
    abre(m_tipo.telaDetalhe, alerta);
}

void AlertasTickets::mostraAviso(bool mostrar)
{
    noScraps->setFixedHeight(mostrar ? AlturaAviso : 0);
    noScraps->setVisible(mostrar);
}

} // namespace korvana::helpdesk
