#include "comum/ExpressaoPeriodo.h"

#include <QStringList>

namespace comum {

namespace {

bool textoDeData(const QString &texto)
{
    return texto.contains(QLatin1Char('/')) && texto.contains(QLatin1Char(' '));
}

qint64 segundos(const QString &texto)
{
    bool ok = false;
    const qint64 valor = texto.trimmed().toLongLong(&ok);
    return ok ? valor : 0;
}

} // namespace

bool ExpressaoPeriodo::emBranco(const QString &expressao)
{
    return expressao.isEmpty() || expressao == QLatin1String(";");
}

QString ExpressaoPeriodo::resultado(const QString &expressao)
{
    return emBranco(expressao) ? QString() : expressao;
}

bool ExpressaoPeriodo::temValor(const QString &expressao)
{
    const QStringList partes = expressao.split(QLatin1Char(';'));
    return !expressao.isEmpty() && (!partes.value(0).isEmpty() || !partes.value(1).isEmpty());
}

QString ExpressaoPeriodo::Leitura::modo() const
{
    switch (forma) {
    case Forma::Periodo:
    case Forma::PeriodoSegundos:
        return QStringLiteral("periodo");
    case Forma::TempoCorrido:
        return QStringLiteral("tempo");
    case Forma::Data:
    case Forma::DataSegundos:
        break;
    }
    return QStringLiteral("data");
}

ExpressaoPeriodo::Leitura ExpressaoPeriodo::ler(const QString &expressao)
{
    using Forma = Leitura::Forma;
    Leitura leitura;
    const QStringList partes = expressao.split(QLatin1Char(';'));
    if (partes.size() == 2) {
        leitura.primeiro = partes.at(0);
        leitura.segundo = partes.at(1);
        if (textoDeData(leitura.primeiro) || textoDeData(leitura.segundo)) {
            leitura.forma = Forma::Periodo;
        } else if (leitura.primeiro.size() <= MaxDigitosDias && leitura.segundo.size() <= MaxDigitosDias) {
            leitura.forma = Forma::TempoCorrido;
        } else {
            leitura.forma = Forma::PeriodoSegundos;
            leitura.segundosPrimeiro = segundos(leitura.primeiro);
            leitura.segundosSegundo = segundos(leitura.segundo);
        }
        return leitura;
    }
    if (textoDeData(expressao)) {
        leitura.forma = Forma::Data;
        leitura.primeiro = expressao;
    } else {
        leitura.forma = Forma::DataSegundos;
        leitura.segundosPrimeiro = segundos(expressao);
    }
    return leitura;
}

} // namespace comum
