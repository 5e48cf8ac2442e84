#include "korvana/recados/Partes.h"

#include "controls/Button.h"
#include "platform/shell/Fonts.h"

#include <QLabel>
#include <QProgressBar>

namespace korvana::recados {

controls::Button *botao(const QString &nome, const QString &legenda, const QString &look, QWidget *pai)
{
    auto *b = new controls::Button(legenda, pai);
    b->setObjectName(nome);
    b->setStyle(QStringLiteral("skinClass"), look);
    b->setHeight(40);
    return b;
}

QLabel *rotulo(const QString &nome, int tamanho, bool negrito, QWidget *pai)
{
    auto *l = new QLabel(pai);
    l->setObjectName(nome);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(platform::Fonts::font(tamanho, negrito));
    return l;
}

QProgressBar *barraOcupado(QWidget *pai)
{
    auto *bi = new QProgressBar(pai);
    bi->setObjectName(QStringLiteral("bi"));
    bi->setRange(0, 0);
    bi->setTextVisible(false);
    bi->setFixedHeight(3);
    bi->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: #D6EAF8; } "
                                     "QProgressBar::chunk { background: #2980B9; }"));
    bi->hide();
    return bi;
}

void fundoBranco(QWidget *view)
{
    QPalette fundo = view->palette();
    fundo.setColor(QPalette::Window, Qt::white);
    view->setPalette(fundo);
    view->setAutoFillBackground(true);
}

} // namespace korvana::recados
