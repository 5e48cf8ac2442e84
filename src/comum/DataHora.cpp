#include "comum/DataHora.h"

#include "comum/Utils.h"
#include "comum/language.h"
#include "platform/device/Device.h"

#include <QStringList>
#include <QtNumeric>

#include <cmath>

namespace comum {

namespace {

// Catalogue keys of the date patterns and of the names the patterns may ask for.
constexpr int PadraoDataHora = 188; // DD/MM/YY JJ:NN
constexpr int PadraoData = 189; // DD/MM/YY
constexpr int PadraoDataHoraAnoCompleto = 190; // DD/MM/YYYY JJ:NN
constexpr int PadraoHoraMinuto = 228; // JJ:NN
constexpr int PadraoDia = 231;
constexpr int PadraoMes = 232;
constexpr int PadraoAno = 233;
constexpr int PadraoDataAnoCompleto = 63; // DD/MM/YYYY
constexpr int PadraoDiaDoMes = 9520; // dd 'de' MMMM
constexpr int NomeJaneiro = 33; // the twelve month names follow in order
constexpr int NomeSegunda = 148; // the seven short weekday names, Monday first
constexpr int TextoDias = 191;
constexpr int TextoDia = 192;
constexpr int TextoUmMinuto = 193;

QString numero(int valor, qsizetype largura)
{
    return QStringLiteral("%1").arg(valor, int(largura), 10, QLatin1Char('0'));
}

QString campo(const QDateTime &data, QChar letra, qsizetype largura)
{
    const QDate dia = data.date();
    const QTime hora = data.time();
    switch (letra.unicode()) {
    case 'Y':
        return largura == 2 ? numero(dia.year() % 100, 2) : numero(dia.year(), largura);
    case 'M':
        if (largura >= 3) {
            const QString nome = language::lg(NomeJaneiro + dia.month() - 1);
            return largura == 3 ? nome.left(3) : nome;
        }
        return numero(dia.month(), largura);
    case 'D':
        return numero(dia.day(), largura);
    case 'E':
        return language::lg(NomeSegunda + dia.dayOfWeek() - 1);
    case 'J':
        return numero(hora.hour(), largura);
    case 'N':
        return numero(hora.minute(), largura);
    case 'S':
        return numero(hora.second(), largura);
    case 'Q':
        return numero(hora.msec(), largura);
    }
    return {};
}

bool ehLetraDeCampo(QChar c)
{
    return QStringView(u"YMDEJNSQ").contains(c);
}

} // namespace

bool DataHora::valorDeRelogio(const platform::Value &valor)
{
    // What is no number at all counts as 0 wherever the clock reads it.
    const double numero = valor.toNumber();
    return std::isnan(numero) || std::fabs(numero) <= RelogioMaximo;
}

qint64 DataHora::sincronia()
{
    return Utils::userLogged()["sincronia"].toInt();
}

qint64 DataHora::meiaNoiteLocal(qint64 milisegundos)
{
    return QDateTime::fromMSecsSinceEpoch(milisegundos).date().startOfDay().toMSecsSinceEpoch();
}

qint64 DataHora::getDataServidor(bool meiaNoite)
{
    const qint64 agora = getDataServidorMilisegundo();
    return (meiaNoite ? meiaNoiteLocal(agora) : agora) / 1000;
}

qint64 DataHora::getDataServidorMilisegundo()
{
    return platform::Device::clockMs() + sincronia();
}

QDateTime DataHora::getRealDateServer(bool meiaNoite)
{
    const qint64 agora = getDataServidorMilisegundo();
    return QDateTime::fromMSecsSinceEpoch(meiaNoite ? meiaNoiteLocal(agora) : agora);
}

qint64 DataHora::getDataCliente(bool meiaNoite)
{
    const qint64 agora = getDataClienteMilisegundo();
    return (meiaNoite ? meiaNoiteLocal(agora) : agora) / 1000;
}

qint64 DataHora::getDataClienteMilisegundo()
{
    return platform::Device::clockMs();
}

QString DataHora::getFullData()
{
    return formatarPadrao(QDateTime::fromMSecsSinceEpoch(getDataClienteMilisegundo()),
                          QStringLiteral("YYYYMMDDJJNNSS"));
}

QString DataHora::getData(const QDateTime &data)
{
    return formatarPadrao(data, language::lg(PadraoDataAnoCompleto));
}

QString DataHora::getHora(const QDateTime &data)
{
    return formatarPadrao(data, QStringLiteral("JJ:NN:SS"));
}

QString DataHora::formatarData(const platform::Value &segundos, int tipo)
{
    const qint64 instante = segundos.toInt();
    if (instante == 0)
        return QStringLiteral("");
    // The profile's zone is a fixed offset: shift the instant by it and read the fields as UTC, so that neither
    // the device's zone nor its daylight-saving state moves the text.
    qint64 local = 0;
    if (qAddOverflow(instante, Utils::userLogged()["timezone"].toInt(), &local))
        return QStringLiteral("");
    return formatarDate(QDateTime::fromSecsSinceEpoch(local, Qt::UTC), tipo);
}

QString DataHora::formatarDate(const QDateTime &data, int tipo)
{
    return formatarPadrao(data, padrao(tipo));
}

QString DataHora::padrao(int tipo)
{
    const auto lg = [](int chave) {
        return language::lg(chave);
    };
    switch (tipo) {
    case 2:
    case 4:
        return lg(PadraoData);
    case 5:
        return lg(PadraoDataHoraAnoCompleto);
    case 6:
        return QStringLiteral("JJ");
    case 7:
        return QStringLiteral("NN");
    case 8:
        return lg(PadraoHoraMinuto);
    case 9:
        return lg(PadraoDia);
    case 10:
        return lg(PadraoMes);
    case 11:
        return lg(PadraoAno);
    case 12:
        return QStringLiteral("YYYY-MM-DD");
    case 13:
        return QStringLiteral("JJ:NN:SS");
    case 14:
        return lg(PadraoDataAnoCompleto) + QStringLiteral(" JJ:NN:SS");
    case 15:
        return lg(PadraoDataAnoCompleto);
    case 16:
        return QStringLiteral("SS");
    case 17:
        return QStringLiteral("YYYY/MM/DD JJ:NN:SS");
    case 18:
        return QStringLiteral("YYYY-MM-DD JJ:NN");
    case 19:
        return QStringLiteral("EEE");
    case 20:
        return lg(PadraoDiaDoMes);
    case 21:
        return QStringLiteral("YYYY/MM/DD JJ:NN:SS.QQQ");
    case 22:
        return QStringLiteral("YYYY/MM");
    case 23:
        return QStringLiteral("YYYY/MM/DD JJ:NN");
    case 24:
        return lg(PadraoData) + QStringLiteral(" JJ:NN:SS");
    default: // 1, 3 and kinds that do not exist
        return lg(PadraoDataHora);
    }
}

QString DataHora::formatarPadrao(const QDateTime &data, const QString &padrao)
{
    if (!data.isValid())
        return QStringLiteral("");
    QString texto;
    for (qsizetype i = 0; i < padrao.size();) {
        const QChar c = padrao.at(i);
        qsizetype fim = i + 1;
        if (ehLetraDeCampo(c)) {
            while (fim < padrao.size() && padrao.at(fim) == c)
                ++fim;
            texto += campo(data, c, fim - i);
        } else {
            texto += c;
        }
        i = fim;
    }
    return texto;
}

QString DataHora::formatarTempoDecorrido(qint64 segundos, bool curto)
{
    qint64 resto = segundos;
    qint64 dias = 0;
    qint64 horas = 0;
    qint64 minutos = 0;
    // Greater-than for days and hours but 60-or-more for minutes: one hour reads "60 min ", one day "24 hs ".
    if (resto > 86400) {
        dias = resto / 86400;
        resto %= 86400;
    }
    if (resto > 3600) {
        horas = resto / 3600;
        resto %= 3600;
    }
    if (resto >= 60)
        minutos = resto / 60;

    QString texto = QStringLiteral("");
    if (dias != 0)
        texto += QString::number(dias) + language::lg(dias > 1 ? TextoDias : TextoDia);
    if (segundos < 259200 && horas != 0)
        texto += QString::number(horas) + (horas > 1 ? QStringLiteral(" hs ") : QStringLiteral(" h "));
    if (segundos < 86400 && minutos != 0)
        texto += QString::number(minutos) + QStringLiteral(" min ");
    if (segundos < 60)
        texto += curto ? QStringLiteral("< 1 min") : language::lg(TextoUmMinuto);
    return texto;
}

qint64 DataHora::formatarDataStringToDataNumber(const QString &texto, const QString &separador)
{
    if (separador.isEmpty())
        return 0;
    const QStringList partes = texto.split(separador);
    if (partes.size() < 2)
        return 0;
    const auto parte = [&partes](qsizetype i) {
        return i < partes.size() ? partes.at(i).trimmed().toInt() : 0;
    };
    const QDate dia(parte(0), parte(1), parte(2));
    if (!dia.isValid())
        return 0;
    return dia.startOfDay().toSecsSinceEpoch();
}

QString DataHora::formatarDataToDateTime(const QString &texto)
{
    const QStringList partes = texto.split(QLatin1Char(' '));
    if (partes.size() < 2)
        return QStringLiteral("");
    const QStringList data = partes.at(0).split(QLatin1Char('/'));
    const auto parte = [&data](qsizetype i) {
        return data.value(i);
    };
    const bool mesPrimeiro = language::lg(PadraoDataAnoCompleto).startsWith(QLatin1String("MM"));
    const QString dia = mesPrimeiro ? parte(1) : parte(0);
    const QString mes = mesPrimeiro ? parte(0) : parte(1);
    return parte(2) + QLatin1Char('-') + mes + QLatin1Char('-') + dia + QLatin1Char(' ') + partes.at(1);
}

bool DataHora::validaData(const QString &texto)
{
    return texto.size() == 10;
}

platform::Value DataHora::formatarDateTime(const QString &texto, int tipo)
{
    Q_UNUSED(texto)
    Q_UNUSED(tipo)
    return platform::Value::null();
}

platform::Value DataHora::formatarDateTimeBD(const QString &texto, int tipo)
{
    Q_UNUSED(texto)
    Q_UNUSED(tipo)
    return platform::Value::null();
}

} // namespace comum
