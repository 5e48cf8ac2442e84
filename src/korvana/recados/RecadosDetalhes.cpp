#include "korvana/recados/RecadosDetalhes.h"

#include "comum/DataHora.h"
#include "comum/Imagens.h"
#include "comum/language.h"
#include "icons/Icon.h"
#include "korvana/CacheFotosColaboradores.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordListModel.h"
#include "platform/shell/RichLabel.h"
#include "platform/wire/RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <algorithm>
#include <cmath>

namespace korvana::recados {

using platform::Value;

namespace {

constexpr int Margem = 12;
constexpr int LadoFoto = 44;
constexpr int TopoFoto = 10;
constexpr int Espaco = 10;
constexpr int LadoMarca = 24;
constexpr int LadoNovo = 16;
constexpr int AlturaLinha = 18;
constexpr int AlturaResponder = 26;
// A mark's touch area reaches this much beyond its drawing.
constexpr int AlcanceToque = 8;
constexpr int TamanhoTexto = 14;

const QColor Tinta(0x34, 0x49, 0x5E);
const QColor Cinza(0x7F, 0x8C, 0x8D);
const QColor Azul(0x29, 0x80, 0xB9);

// The note's text before the sanitiser: a line break stored as "&lt;br&gt;" is a line break as well.
QString textoBruto(const Value &recado)
{
    QString texto = recado[QStringLiteral("recado")].toText();
    texto.replace(QStringLiteral("&lt;br&gt;"), QStringLiteral("\r"));
    return texto;
}

QString chave(const QString &texto, int largura)
{
    return QString::number(largura) + QChar(0x1F) + texto;
}

QRect coluna(const QRect &rect)
{
    const int esquerda = rect.left() + Margem + LadoFoto + Espaco;
    return QRect(esquerda, rect.top(), std::max(1, rect.right() - Margem - esquerda + 1), rect.height());
}

QFont fonte(int tamanho, bool negrito = false)
{
    return platform::Fonts::font(tamanho, negrito);
}

} // namespace

struct RecadosDetalhes::Disposicao
{
    QRect foto;
    QRect novo; // empty without the badge
    QRect apelido;
    QRect data;
    QRect favorito;
    QRect privado;
    QRect fromResposta; // empty without the line
    QRect texto;
    QRect anexo; // empty without the line
    QRect responder;
    int altura = 0; // the row's, separator included
};

RecadosDetalhes::RecadosDetalhes(QObject *parent)
    : ItemRenderer(parent)
    , m_documentos(48)
    , m_alturas(4000)
    , m_medida(std::make_unique<platform::RichTextDocument>())
{
    m_medida->setDefaultFont(fonte(TamanhoTexto));
}

RecadosDetalhes::~RecadosDetalhes() = default;

QString RecadosDetalhes::apelido(const Value &recado)
{
    return recado[QStringLiteral("apelido")].toText();
}

QString RecadosDetalhes::data(const Value &recado)
{
    return comum::DataHora::formatarData(recado[QStringLiteral("data")], 15);
}

QString RecadosDetalhes::hora(const Value &recado)
{
    return comum::DataHora::formatarData(recado[QStringLiteral("data")], 8);
}

QString RecadosDetalhes::iconeFavorito(const Value &recado)
{
    return recado[QStringLiteral("favorito")].looseEquals(Value("1")) ? QStringLiteral("favoritosOn")
                                                                      : QStringLiteral("favoritosOff");
}

QString RecadosDetalhes::iconePrivado(const Value &recado)
{
    return recado[QStringLiteral("privado")].looseEquals(Value("1")) ? QStringLiteral("privadoOn")
                                                                     : QStringLiteral("privadoOff");
}

bool RecadosDetalhes::novo(const Value &recado)
{
    return recado[QStringLiteral("naolido")].looseEquals(Value(true));
}

QString RecadosDetalhes::textoFromResposta(const Value &recado)
{
    // A note that answers none says "0"; one without the field answers none either.
    const Value codigo = recado[QStringLiteral("fromresposta")];
    if (codigo.isNullish() || codigo.looseEquals(Value("0")))
        return {};
    return comum::language::lg(49) + codigo.toText();
}

QString RecadosDetalhes::textoRico(const Value &recado)
{
    return platform::RichText::sanitise(textoBruto(recado));
}

QString RecadosDetalhes::anexo(const Value &recado)
{
    return recado[QStringLiteral("integracao")].size() > 0 ? QStringLiteral("Este item do tópico possui um anexo")
                                                           : QString();
}

QString RecadosDetalhes::foto(const Value &recado)
{
    const QString arquivo = CacheFotosColaboradores::arquivo(recado[QStringLiteral("fotoprincipal")].toText());
    return !arquivo.isEmpty() && QFileInfo(arquivo).isFile() ? arquivo : QString();
}

const platform::RichTextDocument &RecadosDetalhes::documento(const QString &texto, int largura) const
{
    const QString k = chave(texto, largura);
    if (const platform::RichTextDocument *feito = m_documentos.object(k))
        return *feito;
    auto *novoDocumento = new platform::RichTextDocument;
    novoDocumento->setDefaultFont(fonte(TamanhoTexto));
    novoDocumento->setRichText(texto);
    novoDocumento->setTextWidth(largura);
    m_documentos.insert(k, novoDocumento);
    return *novoDocumento;
}

int RecadosDetalhes::altura(const Value &recado, int largura) const
{
    return dispoe(recado, QRect(0, 0, largura, 0)).altura;
}

RecadosDetalhes::Disposicao RecadosDetalhes::dispoe(const Value &recado, const QRect &rect) const
{
    Disposicao d;
    const QRect col = coluna(rect);
    const int topo = rect.top();
    d.foto = QRect(rect.left() + Margem, topo + TopoFoto, LadoFoto, LadoFoto);
    d.privado = QRect(col.right() - LadoMarca + 1, topo + 8, LadoMarca, LadoMarca);
    d.favorito = d.privado.translated(-(LadoMarca + 8), 0);
    int esquerda = col.left();
    if (novo(recado)) {
        d.novo = QRect(esquerda, topo + 10, LadoNovo, LadoNovo);
        esquerda += LadoNovo + 6;
    }
    d.apelido = QRect(esquerda, topo + 8, std::max(1, d.favorito.left() - 8 - esquerda), 20);
    d.data = QRect(col.left(), topo + 30, std::max(1, d.favorito.left() - 8 - col.left()), 16);

    int y = topo + 52;
    if (!textoFromResposta(recado).isEmpty()) {
        d.fromResposta = QRect(col.left(), y, col.width(), AlturaLinha);
        y += AlturaLinha + 2;
    }
    const QString texto = textoBruto(recado);
    int alturaTexto = 0;
    if (!texto.isEmpty()) {
        const QString k = chave(texto, col.width());
        if (const int *medida = m_alturas.object(k)) {
            alturaTexto = *medida;
        } else {
            m_medida->setRichText(texto);
            m_medida->setTextWidth(col.width());
            alturaTexto = int(std::ceil(m_medida->size().height()));
            m_alturas.insert(k, new int(alturaTexto));
        }
    }
    d.texto = QRect(col.left(), y, col.width(), alturaTexto);
    y += alturaTexto + 4;
    if (!anexo(recado).isEmpty()) {
        d.anexo = QRect(col.left(), y, col.width(), AlturaLinha);
        y += AlturaLinha + 2;
    }
    d.responder = QRect(col.right() - 110 + 1, y, 110, AlturaResponder);
    y += AlturaResponder + 4;
    d.altura = std::max(y, d.foto.bottom() + 1 + TopoFoto) - topo + 1;
    return d;
}

int RecadosDetalhes::recordHeight(const Value &record, int width) const
{
    return altura(record, width);
}

void RecadosDetalhes::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                  const QStyleOptionViewItem &option) const
{
    Q_UNUSED(option)
    const Disposicao d = dispoe(record, rect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    const QString arquivo = foto(record);
    if (!arquivo.isEmpty()) {
        const QString k = QStringLiteral("recados:") + arquivo;
        QPixmap imagem;
        if (!QPixmapCache::find(k, &imagem)) {
            imagem = QPixmap(arquivo).scaled(2 * LadoFoto, 2 * LadoFoto, Qt::KeepAspectRatioByExpanding,
                                             Qt::SmoothTransformation);
            if (!imagem.isNull())
                QPixmapCache::insert(k, imagem);
        }
        if (!imagem.isNull()) {
            painter->save();
            QPainterPath recorte;
            recorte.addRoundedRect(d.foto, 8, 8);
            painter->setClipPath(recorte);
            painter->drawPixmap(d.foto, imagem);
            painter->restore();
        }
    }

    if (!d.novo.isEmpty())
        painter->drawPixmap(d.novo, KorvanaMobile::imgNovoo.pixmap(d.novo.size()));
    icons::Icon::paint(painter, iconeFavorito(record), d.favorito);
    icons::Icon::paint(painter, iconePrivado(record), d.privado);

    painter->setPen(Tinta);
    painter->setFont(fonte(15, true));
    drawLine(painter, d.apelido, apelido(record));
    painter->setPen(Cinza);
    painter->setFont(fonte(12));
    const QString dia = data(record);
    const QString horas = hora(record);
    drawLine(painter, d.data, dia.isEmpty() ? horas : horas.isEmpty() ? dia : dia + QStringLiteral("  ") + horas);

    if (!d.fromResposta.isEmpty()) {
        painter->setPen(Azul);
        QFont sublinhada = fonte(13);
        sublinhada.setUnderline(true);
        painter->setFont(sublinhada);
        drawLine(painter, d.fromResposta, textoFromResposta(record));
    }

    if (d.texto.height() > 0) {
        const platform::RichTextDocument &doc = documento(textoBruto(record), d.texto.width());
        painter->save();
        painter->translate(d.texto.topLeft());
        QAbstractTextDocumentLayout::PaintContext contexto;
        contexto.palette.setColor(QPalette::Text, Tinta);
        contexto.clip = QRectF(0, 0, d.texto.width(), d.texto.height());
        painter->setClipRect(contexto.clip);
        doc.documentLayout()->draw(painter, contexto);
        painter->restore();
    }

    if (!d.anexo.isEmpty()) {
        const QRect clipe(d.anexo.left(), d.anexo.top() + 1, 16, 16);
        painter->drawPixmap(clipe, comum::Imagens::imgClip16.pixmap(clipe.size()));
        painter->setPen(Cinza);
        QFont italica = fonte(12);
        italica.setItalic(true);
        painter->setFont(italica);
        drawLine(painter, d.anexo.adjusted(22, 0, 0, 0), anexo(record));
    }

    painter->setPen(Azul);
    painter->setFont(fonte(13, true));
    drawLine(painter, d.responder, QStringLiteral("Responder"), Qt::AlignRight | Qt::AlignVCenter);
}

QRect RecadosDetalhes::area(Elemento elemento, const Value &recado, const QRect &rect) const
{
    const Disposicao d = dispoe(recado, rect);
    switch (elemento) {
    case Elemento::Favorito:
        return d.favorito;
    case Elemento::Privado:
        return d.privado;
    case Elemento::FromResposta:
        return d.fromResposta;
    case Elemento::Responder:
        return d.responder;
    case Elemento::Link:
        return d.texto;
    case Elemento::Nenhum:
        break;
    }
    return {};
}

RecadosDetalhes::Elemento RecadosDetalhes::elementoEm(const Value &recado, const QRect &rect, const QPoint &ponto,
                                                      QUrl *link) const
{
    const Disposicao d = dispoe(recado, rect);
    const QMargins alcance(AlcanceToque, AlcanceToque, AlcanceToque / 2, AlcanceToque);
    if (d.privado.marginsAdded(alcance).contains(ponto))
        return Elemento::Privado;
    if (d.favorito.marginsAdded(alcance).contains(ponto))
        return Elemento::Favorito;
    if (!d.fromResposta.isEmpty() && d.fromResposta.contains(ponto))
        return Elemento::FromResposta;
    if (d.responder.contains(ponto))
        return Elemento::Responder;
    if (d.texto.contains(ponto)) {
        const QUrl url = documento(textoBruto(recado), d.texto.width()).linkAt(QPointF(ponto - d.texto.topLeft()));
        if (!url.isEmpty()) {
            if (link)
                *link = url;
            return Elemento::Link;
        }
    }
    return Elemento::Nenhum;
}

bool RecadosDetalhes::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    Q_UNUSED(model)
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const Value recado = platform::RecordListModel::record(index);
    if (recado.isAbsent())
        return false;
    QUrl link;
    const Elemento elemento = elementoEm(recado, option.rect.adjusted(0, 0, 0, -1), mouse->position().toPoint(), &link);

    if (event->type() == QEvent::MouseButtonPress) {
        m_linhaApertada = index.row();
        m_apertado = elemento;
        m_linkApertado = link;
        return false;
    }
    // A tap is a press and a release on the same element of the same row.
    const bool toque = index.row() == m_linhaApertada && elemento == m_apertado
        && (elemento != Elemento::Link || link == m_linkApertado);
    m_linhaApertada = -1;
    m_apertado = Elemento::Nenhum;
    m_linkApertado.clear();
    if (!toque)
        return false;
    const int linha = index.row();
    switch (elemento) {
    case Elemento::Favorito:
        emit favoritosRecado(linha);
        break;
    case Elemento::Privado:
        emit privadosRecado(linha);
        break;
    case Elemento::FromResposta:
        emit fromRespostaTocada(linha);
        break;
    case Elemento::Responder:
        emit responder(linha);
        break;
    case Elemento::Link:
        emit linkActivated(link);
        break;
    case Elemento::Nenhum:
        break;
    }
    return false;
}

} // namespace korvana::recados
