#include "comum/integracao/IntegracaoDetalhes.h"

#include "comum/formularios/Definicoes.h"
#include "comum/language.h"
#include "platform/shell/Fonts.h"

#include <QPainter>
#include <QStringDecoder>

#include <cmath>
#include <optional>

namespace comum::integracao {

using platform::Value;

namespace {

constexpr int Altura = 40;
constexpr int Margem = 8;
constexpr int LadoIcone = 24;

// `vinculodireto` as a number: true and "1" are 1, false and "" are 0; absent, null or not a number is none.
std::optional<double> direto(const Value &vinculo)
{
    const Value v = vinculo[u"vinculodireto"];
    if (v.isNullish())
        return std::nullopt;
    if (v.isBool())
        return v.boolValue() ? 1.0 : 0.0;
    if (v.isText() && v.textValue().trimmed().isEmpty())
        return 0.0;
    const double numero = v.toNumber();
    if (std::isnan(numero))
        return std::nullopt;
    return numero;
}

bool flag(const Value &vinculo, QStringView membro)
{
    return formularios::definicao::flag(vinculo[membro]);
}

QString texto(const Value &vinculo, QStringView membro)
{
    const Value v = vinculo[membro];
    return v.isNullish() ? QString() : v.toText();
}

// The kind's short name, a colon, a blank and the item's code (HD: 1520).
QString comCodigo(int chave, const Value &vinculo)
{
    return language::lg(chave) + QStringLiteral(": ") + texto(vinculo, u"codigosource");
}

int hexa(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

} // namespace

IntegracaoDetalhes::IntegracaoDetalhes(QObject *parent)
    : platform::ItemRenderer(parent)
{
    setRowHeight(Altura);
}

bool IntegracaoDetalhes::mostraNome(const Value &vinculo)
{
    return vinculo[u"nome"].isText() && !vinculo[u"nome"].textValue().isEmpty() && direto(vinculo) == 1.0;
}

QString IntegracaoDetalhes::nomeArquivo(const QString &descricao)
{
    QByteArray bytes;
    bytes.reserve(descricao.size());
    for (qsizetype i = 0; i < descricao.size(); ++i) {
        const QChar c = descricao.at(i);
        if (c != u'%') {
            bytes += QString(c).toUtf8();
            continue;
        }
        const int alto = i + 2 < descricao.size() ? hexa(descricao.at(i + 1)) : -1;
        const int baixo = alto >= 0 ? hexa(descricao.at(i + 2)) : -1;
        if (baixo < 0)
            return descricao;
        bytes += char(alto * 16 + baixo);
        i += 2;
    }
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString nome = decoder.decode(bytes);
    return decoder.hasError() ? descricao : nome;
}

QString IntegracaoDetalhes::legenda(const Value &vinculo)
{
    const QString source = texto(vinculo, u"source");
    const bool nome = mostraNome(vinculo);
    const QString proprio = texto(vinculo, u"nome");
    const auto ou = [&](const QString &alternativa) { return nome ? proprio : alternativa; };

    if (source == QLatin1String("h"))
        return ou(comCodigo(5863, vinculo));
    if (source == QLatin1String("s"))
        return ou(comCodigo(5864, vinculo));
    if (source == QLatin1String("t"))
        return ou(comCodigo(5865, vinculo));
    if (source == QLatin1String("2"))
        return ou(comCodigo(5866, vinculo));
    if (source == QLatin1String("i") || source == QLatin1String("m"))
        return ou(language::lg(170));
    if (source == QLatin1String("p"))
        return ou(language::lg(171));
    if (source == QLatin1String("l"))
        return ou(language::lg(172));
    if (source == QLatin1String("c"))
        return ou(language::lg(173));
    if (source == QLatin1String("r"))
        return ou(language::lg(6056));
    if (source == QLatin1String("f"))
        return ou(language::lg(8324));
    if (source == QLatin1String("k"))
        return ou(language::lg(116));
    if (source == QLatin1String("u"))
        return ou(language::lg(117));
    if (source == QLatin1String("a"))
        return ou(language::lg(8464));
    if (source == QLatin1String("y"))
        return ou(texto(vinculo, u"descricao"));
    if (source == QLatin1String("x"))
        return nomeArquivo(texto(vinculo, u"descricao"));
    if (source == QLatin1String("3")) {
        const std::optional<double> d = direto(vinculo);
        if (d == 0.0)
            return proprio;
        if (d == 1.0)
            return vinculo[u"descricao"].isText() ? vinculo[u"descricao"].textValue().left(8) : QString();
        return {};
    }
    if (source == QLatin1String("z") || source == QLatin1String("4"))
        return texto(vinculo, u"descricao");
    if (source == QLatin1String("5"))
        return proprio;
    return {};
}

Imagem IntegracaoDetalhes::icone(const Value &vinculo)
{
    const QString source = texto(vinculo, u"source");
    if (source == QLatin1String("h"))
        return flag(vinculo, u"concluido") ? Imagens::imgHelpDesk24concluido : Imagens::imgHelpDesk24;
    if (source == QLatin1String("s"))
        return flag(vinculo, u"concluida") ? Imagens::imgSolicitacao24concluida : Imagens::imgSolicitacao24;
    if (source == QLatin1String("t")) {
        if (flag(vinculo, u"concluida"))
            return Imagens::imgTarefa24concluida;
        return flag(vinculo, u"cancelada") ? Imagens::imgTarefa24delete : Imagens::imgTarefa24;
    }
    static const QHash<QString, Imagem> porSource{
        {"2", Imagens::imgTelephone24},          {"i", Imagens::imgGCInformacao24},
        {"m", Imagens::imgGCInformacaoHtml24},   {"p", Imagens::imgGCPerguntasRespostas24},
        {"l", Imagens::imgGCListaPendencias24},  {"c", Imagens::imgGCCentralArquivos24},
        {"r", Imagens::imgRecados24},            {"f", Imagens::imgForum24},
        {"k", Imagens::imgClientes24},           {"u", Imagens::imgUsuarios24},
        {"a", Imagens::imgMessages24},           {"y", Imagens::imgAnexosLink24},
        {"x", Imagens::imgAnexos24},             {"3", Imagens::imgCalendar24},
        {"z", Imagens::imgAtalhoAnexo24},        {"4", Imagens::imgFormulario24},
    };
    return porSource.value(source);
}

void IntegracaoDetalhes::paintRecord(QPainter *painter, const QRect &rect, const Value &record,
                                     const QStyleOptionViewItem &option) const
{
    Q_UNUSED(option)
    const QRect lugarIcone(rect.left() + Margem, rect.top() + (rect.height() - LadoIcone) / 2, LadoIcone, LadoIcone);
    const Imagem imagem = icone(record);
    if (!imagem.isNull())
        painter->drawPixmap(lugarIcone, imagem.pixmap(lugarIcone.size()));
    painter->setFont(platform::Fonts::font(14));
    painter->setPen(QColor(0x33, 0x33, 0x33));
    const int esquerda = lugarIcone.right() + Margem;
    drawLine(painter, QRect(esquerda, rect.top(), rect.right() - esquerda - Margem, rect.height()), legenda(record));
}

} // namespace comum::integracao
