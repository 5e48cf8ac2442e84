/*
 * Shows one event: who it belongs to, its date and its text. The constructor builds the labels
 * empty and lays them out; creationComplete() then fills them from the data object, with no
 * request to the server.
 */
#include "korvana/eventos/EventosDetalhes.h"

#include "comum/DataHora.h"
#include "comum/Imagens.h"
#include "korvana/tarefas/TelaTarefas.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korvana::eventos {

using platform::Value;

EventosDetalhes::EventosDetalhes(QWidget *parent)
    : View(parent)
    , lblOperador(tarefas::tela::rotulo(QString(), this, 14, true))
    , lblData(tarefas::tela::rotulo(QString(), this))
    , lblEvento(tarefas::tela::rotulo(QString(), this))
{
    tarefas::tela::fundoBranco(this);
    setTitle(QStringLiteral("Evento"));
    lblOperador->setObjectName(QStringLiteral("lblOperador"));
    lblData->setObjectName(QStringLiteral("lblData"));
    lblEvento->setObjectName(QStringLiteral("lblEvento"));
    lblEvento->setWordWrap(true);
    lblEvento->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *imagem = new QLabel(this);
    imagem->setObjectName(QStringLiteral("imgEvento"));
    imagem->setPixmap(comum::Imagens::imgCalendar24.pixmap());

    auto *cabecalho = new QGridLayout;
    cabecalho->setHorizontalSpacing(10);
    // The picture spans both rows of the first column, so the name and the date stack beside it;
    // the second column takes the spare width.
    cabecalho->addWidget(imagem, 0, 0, 2, 1, Qt::AlignTop);
    cabecalho->addWidget(lblOperador, 0, 1);
    cabecalho->addWidget(lblData, 1, 1);
    cabecalho->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addLayout(cabecalho);
    layout->addWidget(lblEvento);
    // Takes the height left over, which keeps the header and the text at the top.
    layout->addStretch(1);
}

void EventosDetalhes::creationComplete()
{
    // A null or absent name or text leaves its label empty.
    const Value evento = data();
    lblOperador->setText(evento[u"apelido"].isNullish() ? QString() : evento[u"apelido"].toText());
    lblData->setText(comum::DataHora::formatarData(evento[u"data"], 4));
    lblEvento->setText(evento[u"evento"].isNullish() ? QString() : evento[u"evento"].toText());
}

} // namespace korvana::eventos
