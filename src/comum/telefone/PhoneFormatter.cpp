#include "comum/telefone/PhoneFormatter.h"

#include "comum/Utils.h"

namespace comum::telefone {

namespace {

constexpr qsizetype LugaresPadrao = 15;

QString semPrimeiro(QString texto, QChar c)
{
    const qsizetype at = texto.indexOf(c);
    if (at >= 0)
        texto.remove(at, 1);
    return texto;
}

// The text read as a whole number and written again in decimal, digit for digit: the sign "+" and leading zeros
// go. Empty when it is not a whole number.
QString numeroInteiro(const QString &texto)
{
    QString resto = texto.trimmed();
    QString sinal;
    if (resto.startsWith(QLatin1Char('+')) || resto.startsWith(QLatin1Char('-'))) {
        if (resto.at(0) == QLatin1Char('-'))
            sinal = QStringLiteral("-");
        resto.remove(0, 1);
    }
    if (resto.isEmpty())
        return {};
    for (QChar c : resto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    }
    qsizetype zeros = 0;
    while (zeros < resto.size() - 1 && resto.at(zeros) == QLatin1Char('0'))
        ++zeros;
    resto.remove(0, zeros);
    return resto == QLatin1String("0") ? resto : sinal + resto;
}

} // namespace

QString PhoneFormatter::mascara(qsizetype caracteres, bool ingles)
{
    switch (caracteres) {
    case 7:
        return QStringLiteral("###-####");
    case 8:
        return QStringLiteral("####-####");
    case 9:
        return QStringLiteral("#####-####");
    case 10:
        return ingles ? QStringLiteral("(###) ###-####") : QStringLiteral("(##) ####-####");
    case 11:
        return ingles ? QStringLiteral("(###) ####-####") : QStringLiteral("(##) #####-####");
    case 12:
        return ingles ? QStringLiteral("##(###) ###-####") : QStringLiteral("##(##) ####-####");
    case 13:
        return ingles ? QStringLiteral("##(###) ####-####") : QStringLiteral("##(##) #####-####");
    default:
        return QString(LugaresPadrao, QLatin1Char('#'));
    }
}

QString PhoneFormatter::formatar(const platform::Value &numero)
{
    const QString texto = numero.toText();
    if (numero.isNullish() || texto.isEmpty())
        return QString();
    const bool ingles = Utils::idioma() == QLatin1String("en_US");
    areaCode = -1;
    areaCodeFormat = ingles ? QStringLiteral("(###)") : QStringLiteral("(##)");
    validPatternChars = QStringLiteral("()#- ");
    formatString = mascara(texto.size(), ingles);
    // A whole number longer than the fifteen places keeps every digit.
    if (formatString.size() == LugaresPadrao && texto.size() != LugaresPadrao) {
        const QString lido = numeroInteiro(getTelefone(texto));
        if (lido.size() > LugaresPadrao)
            formatString = QString(lido.size(), QLatin1Char('#'));
    }
    return format(texto);
}

QString PhoneFormatter::format(const platform::Value &value)
{
    error.clear();
    QString valor = value.toText();
    if (value.isNullish() || valor.isEmpty()) {
        error = defaultInvalidValueError;
        return QString();
    }
    QString mascara = formatString;
    qsizetype lugares = 0;
    for (QChar c : mascara) {
        if (c == QLatin1Char('#'))
            ++lugares;
        else if (!validPatternChars.contains(c)) {
            error = defaultInvalidFormatError;
            return QString();
        }
    }
    if (valor.size() != lugares) {
        const QString lido = numeroInteiro(getTelefone(valor));
        if (lido.isEmpty())
            return valor;
        valor = lido;
    }
    if (lugares == 8 && areaCode != -1 && areaCodeFormat.count(QLatin1Char('#')) == 3) {
        const QString area = QString::number(areaCode);
        if (area.size() == 3) {
            mascara = areaCodeFormat + mascara;
            valor = area + valor;
        }
    }
    QString texto;
    qsizetype proximo = 0;
    for (QChar c : mascara) {
        if (c != QLatin1Char('#'))
            texto += c;
        else if (proximo < valor.size())
            texto += valor.at(proximo++);
    }
    return texto;
}

QString PhoneFormatter::getTelefone(const platform::Value &value)
{
    if (value.isNullish())
        return QString();
    QString texto = value.toText();
    for (QChar c : {QLatin1Char('('), QLatin1Char(')'), QLatin1Char(' '), QLatin1Char('-')})
        texto = semPrimeiro(texto, c);
    return texto;
}

} // namespace comum::telefone
