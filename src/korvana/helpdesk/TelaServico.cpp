#include "korvana/helpdesk/TelaServico.h"

#include "platform/shell/ViewNavigator.h"

#include <QPalette>
#include <QProgressBar>
#include <QVBoxLayout>

namespace korvana::helpdesk {

TelaServico::TelaServico(QWidget *parent)
    : View(parent)
    , bi(new QProgressBar(this))
    , vExterno(new QWidget(this))
    , conteudo(new QVBoxLayout(vExterno))
{
    bi->setObjectName(QStringLiteral("bi"));
    bi->setRange(0, 0);
    bi->setTextVisible(false);
    bi->setFixedHeight(3);
    bi->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: #D6EAF8; } "
                                     "QProgressBar::chunk { background: #2980B9; }"));
    bi->hide();

    vExterno->setObjectName(QStringLiteral("vExterno"));
    conteudo->setContentsMargins(0, 0, 0, 0);
    conteudo->setSpacing(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bi);
    layout->addWidget(vExterno, 1);

    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::white);
    setPalette(fundo);
    setAutoFillBackground(true);
}

bool TelaServico::ocupada() const
{
    return !bi->isHidden();
}

void TelaServico::mostraOcupada()
{
    bi->show();
    vExterno->setEnabled(false);
}

void TelaServico::terminaOcupada()
{
    bi->hide();
    vExterno->setEnabled(true);
}

void TelaServico::abre(const QString &view, const platform::Value &data)
{
    if (platform::ViewNavigator *nav = navigator(); nav && !isRetired())
        static_cast<void>(nav->pushView(view, data));
}

} // namespace korvana::helpdesk
