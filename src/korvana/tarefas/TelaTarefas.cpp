#include "korvana/tarefas/TelaTarefas.h"

#include "controls/Button.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "skins/SkinnableScrollBar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QProgressBar>

namespace korvana::tarefas::tela {

QProgressBar *indicador(QWidget *parent)
{
    auto *bi = new QProgressBar(parent);
    bi->setObjectName(QStringLiteral("bi"));
    bi->setRange(0, 0);
    bi->setTextVisible(false);
    bi->setFixedHeight(3);
    bi->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: #D6EAF8; } "
                                     "QProgressBar::chunk { background: #2980B9; }"));
    bi->hide();
    return bi;
}

QLabel *rotulo(const QString &texto, QWidget *parent, int tamanho, bool negrito)
{
    auto *label = new QLabel(texto, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(platform::Fonts::font(tamanho, negrito));
    QPalette cores = label->palette();
    cores.setColor(QPalette::WindowText, Tinta);
    label->setPalette(cores);
    return label;
}

platform::RecordList *lista(const char *nome, platform::ItemRenderer *renderer, QWidget *parent)
{
    auto *lista = new platform::RecordList(parent);
    lista->setObjectName(QString::fromLatin1(nome));
    lista->setItemRenderer(renderer);
    lista->setVerticalScrollBar(new skins::SkinnableScrollBar(Qt::Vertical));
    lista->setFrameShape(QFrame::NoFrame);
    return lista;
}

QLabel *legenda(const QString &texto, QWidget *parent)
{
    QLabel *label = rotulo(texto, parent, 12);
    QPalette cores = label->palette();
    cores.setColor(QPalette::WindowText, Legenda);
    label->setPalette(cores);
    return label;
}

controls::Button *botao(const QString &texto, const char *nome, const char *look, QWidget *parent)
{
    auto *b = new controls::Button(texto, parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setStyle(QStringLiteral("skinClass"), QString::fromLatin1(look));
    b->setHeight(40);
    return b;
}

QLabel *aviso(const QString &texto, QWidget *parent)
{
    QLabel *label = rotulo(texto, parent, 15);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QPalette cores = label->palette();
    cores.setColor(QPalette::WindowText, Legenda);
    label->setPalette(cores);
    label->setContentsMargins(12, 24, 12, 24);
    label->hide();
    return label;
}

void campo(QPainter *painter, const QRect &area, const QString &titulo, const QString &valor)
{
    const auto linha = [painter](const QRect &onde, const QString &texto) {
        const QString cabe = painter->fontMetrics().elidedText(texto, Qt::ElideRight, onde.width());
        painter->drawText(onde, Qt::AlignLeft | Qt::AlignVCenter, cabe);
    };
    painter->setFont(platform::Fonts::font(12));
    painter->setPen(Legenda);
    const int largura = painter->fontMetrics().horizontalAdvance(titulo);
    linha(area, titulo);
    painter->setFont(platform::Fonts::font(13));
    painter->setPen(Tinta);
    linha(area.adjusted(largura, 0, 0, 0), valor);
}

void abreTarefa(platform::View *tela, QWidget *bi, QWidget *vExterno, const platform::Value &codtarefa)
{
    platform::ViewNavigator *nav = tela->navigator();
    if (!nav)
        return;
    bi->show();
    vExterno->setEnabled(false);
    static_cast<void>(nav->pushView(QStringLiteral("TarefaView"), codtarefa));
}

void fundoBranco(QWidget *tela)
{
    QPalette fundo = tela->palette();
    fundo.setColor(QPalette::Window, Qt::white);
    tela->setPalette(fundo);
    tela->setAutoFillBackground(true);
}

} // namespace korvana::tarefas::tela
