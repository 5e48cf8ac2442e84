/*
 * Shows a checklist as two lists kept in memory, with one button to switch between them. The
 * single reply fills m_pendentes and m_concluidos, and mostraEstado() puts the one that the
 * current state names into the list widget. Whatever changes the state or either list must
 * therefore call mostraEstado() afterwards, as the constructor, the reply and trocar() do. The row
 * renderer draws each entry from its record alone.
 */
#include "korvana/conhecimento/GestaoCListaPendencias.h"

#include "comum/AMF.h"
#include "comum/DataHora.h"
#include "controls/Button.h"
#include "korvana/conhecimento/Conhecimento.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/RecordList.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace korvana::conhecimento {

using comum::Imagens;
using platform::Value;

namespace {
// The row adds up to this height: 8 above, 22 for the entry's text, 18 for the line below it and 8
// left at the bottom.
constexpr int Altura = 56;
constexpr int Margem = 12;
constexpr int LadoImagem = 16;
} // namespace

GestaoCListaPendencias::GestaoCListaPendencias(QWidget *parent)
    : TelaServico(parent)
    , btnTrocar(new controls::Button(vExterno))
    , lista(novaLista(QStringLiteral("list"), new GC_PendenciasDetalhes))
{
    btnTrocar->setObjectName(QStringLiteral("btnTrocar"));
    btnTrocar->setStyle(QStringLiteral("skinClass"), QStringLiteral("TDrsButton"));
    btnTrocar->setHeight(40);
    lista->setSelectionMode(QAbstractItemView::NoSelection);
    auto *barra = new QHBoxLayout;
    barra->setContentsMargins(8, 8, 8, 8);
    barra->addWidget(btnTrocar);
    conteudo->addLayout(barra);
    conteudo->addWidget(lista, 1);

    states()->addState(pendentes);
    states()->addState(concluidos);
    setCurrentState(pendentes);
    connect(btnTrocar, &controls::Button::clicked, this, &GestaoCListaPendencias::trocar);
    // Gives the button its label and the widget an empty list before any reply has come.
    mostraEstado();
}

void GestaoCListaPendencias::creationComplete()
{
    const Value entrada = data();
    setTitle(entrada[u"label"].toText());
    marcaLida(this, entrada);
    mostraOcupada();
    comum::AMF::send(
        this, QStringLiteral("conhecimento"), QStringLiteral("getListaPendencias"),
        [this](const Value &resposta) {
            // Each list is the server's, unless it is the empty marker (or no list at all).
            const Value p = resposta[u"pendentes"];
            const Value c = resposta[u"concluidas"];
            // A list that fails the test leaves its member as it was, the empty list from the
            // header, so mostraEstado() has a list to show in both states.
            if (!p[u"vazio"].looseEquals(Value(true)) && p.isList())
                m_pendentes = p;
            if (!c[u"vazio"].looseEquals(Value(true)) && c.isList())
                m_concluidos = c;
            mostraEstado();
            terminaOcupada();
        },
        Value::record({{QStringLiteral("codconteudo"), entrada[u"conteudo"]}}));
}

void GestaoCListaPendencias::trocar()
{
    setCurrentState(currentState() == pendentes ? concluidos : pendentes);
    mostraEstado();
}

// Works from the current state at each call, with no memory of what was shown before. The button
// names the list it leads to, not the one on screen: while the pending entries show, it reads "Ver
// concluídas".
void GestaoCListaPendencias::mostraEstado()
{
    const bool vendoPendentes = currentState() == pendentes;
    lista->setList(vendoPendentes ? m_pendentes : m_concluidos);
    btnTrocar->setLabel(vendoPendentes ? QStringLiteral("Ver concluídas") : QStringLiteral("Ver pendentes"));
}

GC_PendenciasDetalhes::GC_PendenciasDetalhes(QObject *parent)
    : ItemRenderer(parent)
{
    setRowHeight(Altura);
}

comum::Imagem GC_PendenciasDetalhes::img(const Value &item)
{
    return item[u"concluida"].looseEquals(Value(0)) ? Imagens::imgPendencias16 : Imagens::imgCheck16;
}

QString GC_PendenciasDetalhes::lblApelido(const Value &item)
{
    return apelido(item[u"codusuario"]) + QStringLiteral(" em ") + comum::DataHora::formatarData(item[u"dataatual"], 1);
}

void GC_PendenciasDetalhes::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                        const QStyleOptionViewItem &option) const
{
    Q_UNUSED(option)
    const QRect imagem(rect.left() + Margem, rect.top() + (rect.height() - LadoImagem) / 2, LadoImagem, LadoImagem);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The pixmap is requested in device pixels and drawn into the logical square: at a ratio of 2
    // a 32x32 pixmap fills the 16x16 area and stays sharp.
    painter->drawPixmap(imagem, img(record).pixmap(imagem.size() * painter->device()->devicePixelRatioF()));
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 before the gap of 10.
    // In a row starting at 0 the picture covers 12 to 27 and the text begins at 38.
    const int esquerda = imagem.right() + 1 + 10;
    const QRect texto(esquerda, rect.top() + 8, rect.right() - Margem - esquerda, 22);
    painter->setPen(Tinta);
    painter->setFont(platform::Fonts::font(14));
    const Value pendencia = record[u"pendencia"];
    drawLine(painter, texto, pendencia.isNullish() ? QString() : pendencia.toText());
    painter->setPen(QColor(0x7F, 0x8C, 0x8D));
    painter->setFont(platform::Fonts::font(12));
    // The same rectangle moved down by its own height and cut by 4 at the bottom: it runs from 30
    // to 48 in the row.
    drawLine(painter, texto.translated(0, 22).adjusted(0, 0, 0, -4), lblApelido(record));
}

} // namespace korvana::conhecimento
