#include "comum/Eval.h"

#include "comum/mathparser/MathParser.h"

#include <QSet>

#include <limits>

namespace comum {

namespace {

// The pieces of a formula: the text before its first "#", then one piece after each "#".
QStringList pedacos(const QString &formula)
{
    QString texto = formula;
    const qsizetype igual = texto.indexOf(u'=');
    if (igual >= 0)
        texto.remove(igual, 1);
    return texto.split(u'#');
}

// The length of the field name that opens a piece.
qsizetype tamanhoDoNome(QStringView pedaco)
{
    qsizetype n = 0;
    while (n < pedaco.size() && pedaco[n] >= u'0' && pedaco[n] <= u'z' && pedaco[n] != u'=' && pedaco[n] != u'^')
        ++n;
    return n;
}

// Digits with at most one point, at least one of them a digit, a minus sign allowed in front.
bool decimalSimples(QStringView texto)
{
    if (texto.startsWith(u'-'))
        texto = texto.sliced(1);
    bool digito = false;
    bool ponto = false;
    for (QChar c : texto) {
        if (c == u'.') {
            if (ponto)
                return false;
            ponto = true;
        } else if (c >= u'0' && c <= u'9') {
            digito = true;
        } else {
            return false;
        }
    }
    return digito;
}

// Blanks are the spaces that formulas ignore; a tab or a line break is no blank, so a text holding one is no number.
QString semBrancosNasPontas(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio] == u' ')
        ++inicio;
    while (fim > inicio && texto[fim - 1] == u' ')
        --fim;
    return texto.sliced(inicio, fim - inicio);
}

std::optional<QString> textoDoValor(const platform::Value &valor)
{
    using Kind = platform::Value::Kind;
    QString texto;
    switch (valor.kind()) {
    case Kind::Absent:
    case Kind::Null:
        return QStringLiteral("0");
    case Kind::Int:
        return QString::number(valor.intValue());
    case Kind::Double:
        texto = platform::numberToText(valor.doubleValue());
        break;
    case Kind::Text:
        if (valor.textValue().isEmpty())
            return QStringLiteral("0");
        texto = semBrancosNasPontas(valor.textValue());
        break;
    default:
        return std::nullopt;
    }
    if (!decimalSimples(texto))
        return std::nullopt;
    return texto;
}

} // namespace

std::optional<QString> Eval::textoFormula(const QString &formula, const platform::Value &registro)
{
    // A name that stands many times in a piece, each time replaced by a long text value, would make the text to
    // compute grow as their product: it may grow only in proportion to the formula.
    const qsizetype limite = 32 * formula.size() + 1024;
    const QStringList partes = pedacos(formula);
    QString texto = partes.front();
    for (qsizetype i = 1; i < partes.size(); ++i) {
        const QString &pedaco = partes.at(i);
        const qsizetype tamanho = tamanhoDoNome(pedaco);
        if (tamanho == 0) {
            texto += pedaco;
            continue;
        }
        const QString nome = pedaco.first(tamanho);
        const std::optional<QString> valor = textoDoValor(registro.get(nome));
        if (!valor)
            return std::nullopt;
        const QStringView resto = QStringView(pedaco).sliced(tamanho);
        const qsizetype vezes = 1 + resto.count(nome);
        if (texto.size() + pedaco.size() + vezes * (valor->size() - tamanho) > limite)
            return std::nullopt;
        texto += *valor;
        texto += resto.toString().replace(nome, *valor);
    }
    return texto;
}

QStringList Eval::camposFormula(const QString &formula)
{
    const QStringList partes = pedacos(formula);
    QStringList campos;
    QSet<QString> vistos;
    for (qsizetype i = 1; i < partes.size(); ++i) {
        const QString nome = partes.at(i).first(tamanhoDoNome(partes.at(i)));
        if (!nome.isEmpty() && !vistos.contains(nome)) {
            vistos.insert(nome);
            campos.append(nome);
        }
    }
    return campos;
}

double Eval::avaliarFormula(const QString &formula, const platform::Value &registro)
{
    const std::optional<QString> texto = textoFormula(formula, registro);
    if (!texto)
        return std::numeric_limits<double>::quiet_NaN();
    const mathparser::MathParser parser;
    return parser.doEval(parser.doCompile(*texto).PolishArray);
}

} // namespace comum
