#include "korvana/helpdesk/TelaServico.h"

#include "platform/shell/Fonts.h"
#include "platform/shell/ItemRenderer.h"
#include "platform/shell/ListPull.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableScrollBar.h"

#include <QLabel>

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

QLabel *TelaServico::novoAviso(const QString &texto)
{
    auto *aviso = new QLabel(texto, vExterno);
    aviso->setObjectName(QStringLiteral("noScraps"));
    aviso->setAlignment(Qt::AlignCenter);
    aviso->setWordWrap(true);
    aviso->setFont(platform::Fonts::font(15));
    aviso->setStyleSheet(QStringLiteral("color: #7F8C8D;"));
    aviso->hide();
    return aviso;
}

platform::RecordList *TelaServico::novaLista(const QString &nome, platform::ItemRenderer *renderer)
{
    auto *lista = new platform::RecordList(vExterno);
    lista->setObjectName(nome);
    lista->setItemRenderer(renderer);
    lista->setVerticalScrollBar(new skins::SkinnableScrollBar(Qt::Vertical));
    return lista;
}

void TelaServico::atualizaAoPuxar(platform::ListPull *puxar, std::function<void()> atualiza)
{
    connect(puxar, &platform::ListPull::released, this, [this, atualiza](int posicao) {
        if (posicao >= 0 || ocupada())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, atualiza] {
                if (!isRetired() && !ocupada())
                    atualiza();
            },
            Qt::QueuedConnection);
    });
}

void TelaServico::abre(const QString &view, const platform::Value &data)
{
    if (platform::ViewNavigator *nav = navigator(); nav && !isRetired())
        static_cast<void>(nav->pushView(view, data));
}

} // namespace korvana::helpdesk
