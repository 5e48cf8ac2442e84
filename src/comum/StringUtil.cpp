#include "comum/StringUtil.h"

#include <QUrl>

namespace comum {

namespace {

// Each precomposed character of the first list becomes the plain letter at the same place in the second.
constexpr QStringView kAcentuadas = u"áàâãäéèêëíìîïóòôõöúùûüçÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇ";
constexpr QStringView kSemAcento = u"aaaaaeeeeiiiiooooouuuucAAAAAEEEEIIIIOOOOOUUUUC";
static_assert(kAcentuadas.size() == kSemAcento.size());

// The text cut at every occurrence of `separador`; an empty separator cuts between every two characters.
QStringList pedacos(const QString &texto, const QString &separador)
{
    if (!separador.isEmpty())
        return texto.split(separador, Qt::KeepEmptyParts, Qt::CaseSensitive);
    QStringList caracteres;
    caracteres.reserve(texto.size());
    for (QChar c : texto)
        caracteres.append(QString(c));
    return caracteres;
}

QString preencher(const QString &texto, int tamanho, const QString &preenche, bool naFrente)
{
    if (preenche.isEmpty())
        return texto;
    QString resultado = texto;
    while (resultado.size() < tamanho)
        resultado = naFrente ? preenche + resultado : resultado + preenche;
    return resultado;
}

} // namespace

QString StringUtil::replaceAll(const QString &procura, const QString &substitui, const QString &texto)
{
    if (procura.isEmpty())
        return pedacos(texto, procura).join(substitui);
    return QString(texto).replace(procura, substitui, Qt::CaseSensitive);
}

QString StringUtil::replaceAllLimit(const QString &procura, const QString &substitui, const QString &texto, int limite)
{
    if (limite <= 0)
        return QString();
    QStringList partes = pedacos(texto, procura);
    if (partes.size() > limite)
        partes.resize(limite);
    return partes.join(substitui);
}

QString StringUtil::replace(const QString &texto, const QString &procura, const QString &substitui)
{
    if (procura.isEmpty())
        return texto;
    return replaceAll(procura, substitui, texto);
}

QString StringUtil::remove(const QString &texto, const QString &procura)
{
    return replace(texto, procura, QString());
}

QString StringUtil::padLeft(const platform::Value &valor, int tamanho, const QString &preenche)
{
    return preencher(valor.toText(), tamanho, preenche, true);
}

QString StringUtil::charLeft(const QString &texto, int tamanho, const QString &preenche)
{
    return preencher(texto, tamanho, preenche, true);
}

QString StringUtil::padRight(const platform::Value &valor, int tamanho, const QString &preenche)
{
    return preencher(valor.toText(), tamanho, preenche, false);
}

QString StringUtil::ltrim(const QString &texto)
{
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto.at(inicio).unicode() <= 32)
        ++inicio;
    return texto.mid(inicio);
}

QString StringUtil::rtrim(const QString &texto)
{
    qsizetype fim = texto.size();
    while (fim > 0 && texto.at(fim - 1).unicode() <= 32)
        --fim;
    return texto.left(fim);
}

QString StringUtil::trim(const QString &texto)
{
    return ltrim(rtrim(texto));
}

QString StringUtil::getNumeros(const QString &texto)
{
    QString numeros;
    for (QChar c : texto) {
        if (c >= u'0' && c <= u'9')
            numeros.append(c);
    }
    return numeros;
}

QString StringUtil::getExtensao(const QString &arquivo, bool minusculo)
{
    const qsizetype ponto = arquivo.lastIndexOf(u'.');
    if (ponto < 0)
        return QString();
    const QString extensao = arquivo.mid(ponto + 1);
    return minusculo ? extensao.toLower() : extensao;
}

QString StringUtil::retirarAcentos(const QString &texto)
{
    QString resultado = texto;
    for (qsizetype i = 0; i < resultado.size(); ++i) {
        const QChar c = resultado.at(i);
        if (c.unicode() < 0xC0)
            continue;
        const qsizetype lugar = kAcentuadas.indexOf(c);
        if (lugar >= 0)
            resultado[i] = kSemAcento.at(lugar);
    }
    return resultado;
}

QString StringUtil::getEncodeURI(const QString &texto)
{
    QString nome;
    for (QChar c : retirarAcentos(texto)) {
        if (c == u' ')
            c = u'_';
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-'
            || c == u'.')
            nome.append(c);
    }
    // One pass of each, longest first: a run of up to ten underscores ends as one.
    nome.replace(QStringLiteral("____"), QStringLiteral("_"));
    nome.replace(QStringLiteral("___"), QStringLiteral("_"));
    nome.replace(QStringLiteral("__"), QStringLiteral("_"));
    return nome;
}

QString StringUtil::encode(const QString &texto)
{
    // Letters, digits and - _ . ~ are never encoded; ! * ( ) are kept as URI components keep them. The apostrophe,
    // which the component encoding would keep too, is written %27.
    return QString::fromLatin1(QUrl::toPercentEncoding(texto, QByteArrayLiteral("!*()")));
}

QString StringUtil::textoDoValor(const platform::Value &valor)
{
    if (valor.isRecord() || valor.isList())
        return QString::fromUtf8(valor.toJson());
    return valor.toText();
}

QString StringUtil::getTextFormat(std::initializer_list<platform::Value> valores)
{
    if (valores.size() > 0 && valores.begin()->isText()
        && valores.begin()->textValue().contains(QStringLiteral("{0}"))) {
        QString texto = valores.begin()->textValue();
        int n = 0;
        for (auto it = valores.begin() + 1; it != valores.end(); ++it, ++n) {
            const QString marca = u'{' + QString::number(n) + u'}';
            const qsizetype lugar = texto.indexOf(marca);
            if (lugar >= 0)
                texto.replace(lugar, marca.size(), textoDoValor(*it));
        }
        return texto;
    }
    QString juntos;
    for (const platform::Value &valor : valores)
        juntos += textoDoValor(valor);
    return juntos;
}

QString StringUtil::getColorPickerHexa(const QString &hexa)
{
    return charLeft(hexa, 6, QStringLiteral("0")).toUpper();
}

bool StringUtil::stringsAreEqual(const QString &a, const QString &b, bool caseSensitive)
{
    return caseSensitive ? a == b : a.toUpper() == b.toUpper();
}

bool StringUtil::beginsWith(const QString &texto, const QString &prefixo)
{
    return prefixo.size() <= texto.size() && QStringView(texto).left(prefixo.size()) == prefixo;
}

bool StringUtil::endsWith(const QString &texto, const QString &sufixo)
{
    return sufixo.size() <= texto.size() && QStringView(texto).right(sufixo.size()) == sufixo;
}

} // namespace comum
