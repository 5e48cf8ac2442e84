#include "comum/Imagens.h"

#include "comum/StringUtil.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <array>

namespace comum {

namespace {

#define KORVANA_ENTRADA(nome) Imagens::nome,
constexpr std::array Entradas{KORVANA_IMAGENS(KORVANA_ENTRADA)};
#undef KORVANA_ENTRADA

} // namespace

QSize Imagem::tamanho() const
{
    if (isNull())
        return {};
    return QSvgRenderer(caminho()).defaultSize();
}

QPixmap Imagem::pixmap(const QSize &tamanhoPedido) const
{
    if (isNull())
        return {};
    const QSize tamanhoFinal = tamanhoPedido.isValid() ? tamanhoPedido : tamanho();
    if (tamanhoFinal.isEmpty())
        return {};
    // Rows of a list draw the same marks over and over: draw each size of each picture once.
    const QString chave
        = QStringLiteral("comum.Imagem:%1@%2x%3").arg(nome()).arg(tamanhoFinal.width()).arg(tamanhoFinal.height());
    QPixmap resultado;
    if (QPixmapCache::find(chave, &resultado))
        return resultado;
    resultado = QPixmap(tamanhoFinal);
    resultado.fill(Qt::transparent);
    QSvgRenderer desenho(caminho());
    QPainter pintor(&resultado);
    pintor.setRenderHint(QPainter::Antialiasing);
    desenho.render(&pintor, QRectF(QPointF(0, 0), QSizeF(tamanhoFinal)));
    pintor.end();
    QPixmapCache::insert(chave, resultado);
    return resultado;
}

std::span<const Imagem> Imagens::entradas()
{
    return Entradas;
}

Imagem Imagens::img(const QString &nome)
{
    for (const Imagem &entrada : Entradas) {
        if (entrada.nome() == nome)
            return entrada;
    }
    return {};
}

QString Imagens::getUrlThumb(const QString &arquivo)
{
    if (arquivo.isEmpty())
        return QStringLiteral("");
    const QString extensao = StringUtil::getExtensao(arquivo);
    if (extensao.isEmpty() || !extensoesThumb.contains(extensao))
        return QStringLiteral("");
    return arquivo.left(arquivo.lastIndexOf(u'.')) + QStringLiteral("_thumb.") + extensao;
}

ImagensDispatcher *Imagens::staticEventDispatcher()
{
    static ImagensDispatcher dispatcher;
    return &dispatcher;
}

} // namespace comum
