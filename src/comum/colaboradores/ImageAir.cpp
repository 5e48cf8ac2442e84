/*
 * Loads one picture at a time, from a built-in resource or over http(s), and paints it inside the
 * control. The public setters work out a path and a substitute picture and pass both to carrega().
 * From there a load ends in mostra(), which stores the pixmap and reports complete(), or in
 * falha(), which reports ioError() and turns to the substitute. A newer load replaces one under
 * way, and m_resposta names the single fetch whose result still counts.
 */
#include "comum/colaboradores/ImageAir.h"

#include "comum/colaboradores/Colaborador.h"
#include "platform/wire/Settings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QUrl>

namespace comum::colaboradores {

using platform::Value;

namespace {

// A photo is some kilobytes; anything far larger is not one and is not held in memory.
constexpr qint64 TamanhoMaximoFoto = 8 * 1024 * 1024;

// The scheme is compared in lower case, and a host is required, so a bare file name or a local
// path is refused before any request is made.
bool enderecoWeb(const QUrl &url)
{
    const QString esquema = url.scheme().toLower();
    return url.isValid() && (esquema == u"http" || esquema == u"https") && !url.host().isEmpty();
}

// The built-in picture of that resource path, drawn at its own size; null when the registry has none.
QPixmap imagemEmbutida(const QString &caminho)
{
    for (const Imagem &imagem : Imagens::entradas())
        if (imagem.caminho() == caminho)
            return imagem.pixmap();
    return {};
}

} // namespace

ImageAir::ImageAir(QWidget *parent)
    : QWidget(parent)
{ }

ImageAir::~ImageAir()
{
    // A fetch cut short by the control going away reports nothing: no ioError from a control being destroyed.
    if (QNetworkReply *resposta = m_resposta) {
        // abort() makes the reply emit finished(), which leads into recebe(). With m_resposta
        // already null, the reply is taken there as replaced and nothing is reported.
        m_resposta = nullptr;
        resposta->abort();
    }
}

void ImageAir::loadFromObject(const Value &foto)
{
    // The null Imagem means there is no substitute: a failure reports ioError() and the pixmap
    // shown so far stays.
    carrega(foto[u"caminhoFoto"].toText(), Imagem());
}

void ImageAir::setFotoColaboradorPequena(const QString &codusuario)
{
    carrega(Colaborador::getFotoPequena(codusuario)[u"caminhoFoto"].toText(), Imagens::imgIndisponivelSmall);
}

void ImageAir::setFotoColaboradorMuitoPequena(const QString &codusuario)
{
    carrega(Colaborador::getFotoMuitoPequena(codusuario)[u"caminhoFoto"].toText(),
            Imagens::imgIndisponivelVerySmall);
}

void ImageAir::setFotoGrande(const QString &foto)
{
    carrega(Colaborador::getNomeFotoGrande(foto), Imagens::imgIndisponivelLarge);
}

void ImageAir::carrega(const QString &caminho, const Imagem &indisponivel)
{
    // The pointer is cleared before the abort for the same reason as in the destructor: otherwise
    // the old fetch would count as a failure and put up its substitute.
    if (m_resposta) {
        QNetworkReply *anterior = m_resposta;
        m_resposta = nullptr;
        anterior->abort();
    }
    m_source = caminho;
    m_indisponivel = indisponivel;
    if (Colaborador::ehImagemEmbutida(caminho)) {
        const QPixmap embutida = imagemEmbutida(caminho);
        if (embutida.isNull())
            falha();
        else
            mostra(embutida);
        return;
    }
    const QUrl url(caminho, QUrl::StrictMode);
    if (!enderecoWeb(url)) {
        falha();
        return;
    }
    // The network manager is made at the first web load and then reused, so a control that shows
    // only built-in pictures has none.
    if (!m_rede)
        m_rede = new QNetworkAccessManager(this);
    QNetworkRequest pedido(url);
    pedido.setTransferTimeout(platform::settings::transferTimeoutMs());
    QNetworkReply *resposta = m_rede->get(pedido);
    m_resposta = resposta;
    // Nothing is read before the fetch ends, so bytesAvailable() is the whole amount received so
    // far. Past 8388608 bytes the fetch is aborted while still current, so recebe() sees an error
    // and falha() follows.
    connect(resposta, &QNetworkReply::readyRead, this, [resposta] {
        if (resposta->bytesAvailable() > TamanhoMaximoFoto)
            resposta->abort();
    });
    connect(resposta, &QNetworkReply::finished, this, [this, resposta] { recebe(resposta); });
}

void ImageAir::recebe(QNetworkReply *resposta)
{
    // The reply is released on each path, including a replaced one, and only later, because this
    // runs inside its own signal.
    resposta->deleteLater();
    if (resposta != m_resposta)
        return; // a fetch that a later load replaced
    m_resposta = nullptr;
    // Without an HTTP status the attribute converts to 0, which is outside 200 to 299 and counts
    // as a failure. Data that cannot be decoded leaves the pixmap null and ends the same way.
    const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QPixmap imagem;
    if (resposta->error() == QNetworkReply::NoError && status >= 200 && status <= 299)
        imagem.loadFromData(resposta->readAll());
    if (imagem.isNull())
        falha();
    else
        mostra(imagem);
}

void ImageAir::mostra(const QPixmap &imagem)
{
    m_pixmap = imagem;
    update();
    emit complete();
}

void ImageAir::falha()
{
    // With a substitute, a failed load gives two signals, ioError() and then complete() from
    // mostra(), so complete() alone does not mean that the requested picture arrived. m_source
    // then names the substitute.
    emit ioError();
    if (m_indisponivel.isNull())
        return;
    // A built-in picture, which cannot fail.
    m_source = m_indisponivel.caminho();
    mostra(m_indisponivel.pixmap());
}

QRect ImageAir::areaDaImagem() const
{
    if (m_pixmap.isNull())
        return {};
    // Sizes are in device-independent pixels: a pixmap of 200 by 100 with a pixel ratio of 2 takes
    // 100 by 50.
    QSize tamanho = m_pixmap.deviceIndependentSize().toSize();
    // Fitting takes the control's full size in both directions, so the picture's proportions are
    // not kept; bFullScreen turns this off.
    if (autoFit && !bFullScreen)
        tamanho = size();
    QRect area(QPoint(0, 0), tamanho);
    // A picture larger than the control gets a negative origin and overhangs evenly: 200 wide in a
    // control of 120 loses 40 on each side to the clipping in paintEvent().
    if (bCentraliza || center)
        area.moveCenter(rect().center());
    return area;
}

QSize ImageAir::sizeHint() const
{
    return m_pixmap.isNull() ? QSize(48, 48) : m_pixmap.deviceIndependentSize().toSize();
}

void ImageAir::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter pintor(this);
    // Nothing of the picture shows outside the control.
    pintor.setClipRect(rect());
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    pintor.drawPixmap(areaDaImagem(), m_pixmap);
}

} // namespace comum::colaboradores
