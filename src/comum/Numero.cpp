#include "comum/Numero.h"

#include "comum/Sessao.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace comum {

namespace {

// More decimals than a double holds; only guards the padding against absurd precisions.
constexpr int PrecisaoMaxima = 40;

QString trocaPrimeiraVirgula(QString texto)
{
    const qsizetype virgula = texto.indexOf(QLatin1Char(','));
    if (virgula >= 0)
        texto[virgula] = QLatin1Char('.');
    return texto;
}

} // namespace

bool Numero::ingles()
{
    const Sessao *sessao = Sessao::atual();
    return sessao && sessao->idioma == QLatin1String("en_US");
}

QString Numero::separadorMilhar()
{
    return ingles() ? QStringLiteral(",") : QStringLiteral(".");
}

QString Numero::separadorDecimal()
{
    return ingles() ? QStringLiteral(".") : QStringLiteral(",");
}

double Numero::le(const QString &texto)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString limpo = texto.trimmed();
    if (!decimal.match(limpo).hasMatch())
        return qQNaN();
    return limpo.toDouble();
}

Numero::Decimal Numero::arredonda(double numero, int precisao)
{
    precisao = std::clamp(precisao, 0, PrecisaoMaxima);
    Decimal resultado;
    resultado.negativo = numero < 0;
    // The shortest text that reads back as the number: rounding its digits rounds the number as it was written.
    const QString digitos = QString::number(std::fabs(numero), 'f', QLocale::FloatingPointShortest);
    const qsizetype ponto = digitos.indexOf(QLatin1Char('.'));
    QString inteiro = ponto < 0 ? digitos : digitos.left(ponto);
    QString fracao = ponto < 0 ? QString() : digitos.mid(ponto + 1);

    bool sobe = false;
    if (fracao.size() > precisao) {
        const QStringView resto = QStringView(fracao).mid(precisao);
        const bool acimaDaMetade = resto.at(0) > QLatin1Char('5')
            || (resto.at(0) == QLatin1Char('5') && resto.mid(1).count(QLatin1Char('0')) != resto.size() - 1);
        const bool metade = resto.at(0) == QLatin1Char('5') && !acimaDaMetade;
        // A half goes up: away from zero for a positive number, towards it for a negative one.
        sobe = acimaDaMetade || (metade && !resultado.negativo);
        fracao.truncate(precisao);
    }
    fracao = fracao.leftJustified(precisao, QLatin1Char('0'));

    if (sobe) {
        QString todos = inteiro + fracao;
        qsizetype i = todos.size() - 1;
        for (; i >= 0 && todos.at(i) == QLatin1Char('9'); --i)
            todos[i] = QLatin1Char('0');
        if (i < 0)
            todos.prepend(QLatin1Char('1'));
        else
            todos[i] = QChar(todos.at(i).unicode() + 1);
        inteiro = todos.left(todos.size() - precisao);
        fracao = todos.right(precisao);
    }
    resultado.inteiro = inteiro;
    resultado.fracao = fracao;
    if ((inteiro + fracao).count(QLatin1Char('0')) == inteiro.size() + fracao.size())
        resultado.negativo = false;
    return resultado;
}

QString Numero::escreve(double numero, int precisao, bool agrupar, const QString &simbolo)
{
    if (!std::isfinite(numero))
        return QStringLiteral("");
    const Decimal decimal = arredonda(numero, precisao);
    QString inteiro = decimal.inteiro;
    if (agrupar) {
        const QString separador = separadorMilhar();
        for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
            inteiro.insert(i, separador);
    }
    QString texto = (decimal.negativo ? QStringLiteral("-") : QStringLiteral("")) + simbolo + inteiro;
    if (!decimal.fracao.isEmpty())
        texto += separadorDecimal() + decimal.fracao;
    return texto;
}

QString Numero::getPercentualFormatado(const QString &texto, int precisao)
{
    QString limpo = trocaPrimeiraVirgula(texto);
    const qsizetype porCento = limpo.indexOf(QLatin1Char('%'));
    if (porCento >= 0)
        limpo.remove(porCento, 1);
    return escreve(le(limpo), precisao, false) + QStringLiteral("%");
}

QString Numero::getValorFormatado(const QString &texto, int precisao, const QString &simbolo, bool vazioSeZero,
                                  bool agrupar)
{
    double numero = le(trocaPrimeiraVirgula(texto.isEmpty() ? QStringLiteral("0.00") : texto));
    if (std::isnan(numero))
        return QStringLiteral("");
    if (numero == 0)
        numero = 0; // -0 too
    const QString escrito = escreve(numero, precisao, agrupar, simbolo);
    const bool zero = escrito == QLatin1String("0,00") || escrito == QLatin1String("0.00")
        || (precisao == 0 && escrito == QLatin1String("0"));
    return vazioSeZero && zero ? QStringLiteral("") : escrito;
}

QString Numero::getStringFromNumber(double numero, int precisao)
{
    return escreve(numero, precisao, false);
}

double Numero::getNumberFromString(const QString &texto, int precisao)
{
    const QString lido = texto.isEmpty() ? QStringLiteral("0.00") : texto;
    return round(le(trocaPrimeiraVirgula(RetiraPontos(lido))), precisao);
}

QString Numero::RetiraPontos(const QString &texto)
{
    return QString(texto).remove(separadorMilhar());
}

QString Numero::getStringNSF(const QString &texto)
{
    return getValorFormatado(getStringFromNumber(getNumberFromString(texto)));
}

double Numero::round(double numero, int precisao)
{
    if (!std::isfinite(numero))
        return numero;
    const Decimal decimal = arredonda(numero, precisao);
    const QString texto = (decimal.negativo ? QStringLiteral("-") : QStringLiteral("")) + decimal.inteiro
        + QStringLiteral(".") + decimal.fracao;
    return texto.toDouble();
}

} // namespace comum
