#include "korvana/notificacoes/ListaNotificacoes.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korvana::notificacoes {

ListaNotificacoes::ListaNotificacoes(QWidget *parent)
    : View(parent)
    , lblConteudo(new QLabel(this))
{
    setTitle(QStringLiteral("Notificações"));
    lblConteudo->setObjectName(QStringLiteral("lblConteudo"));
    lblConteudo->setTextFormat(Qt::PlainText);
    lblConteudo->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblConteudo, 0, Qt::AlignTop);
}

void ListaNotificacoes::creationComplete()
{
    lblConteudo->setText(className() + u'\n' + data().debugText());
}

} // namespace korvana::notificacoes
