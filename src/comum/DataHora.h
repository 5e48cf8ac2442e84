#pragma once

#include "platform/wire/Value.h"

#include <QDateTime>
#include <QString>

namespace comum {

// Server time, the display of server timestamps and texts of elapsed time. No state of its own: each call reads the
// device clock (platform::Device) and the installed profile's `sincronia` (milliseconds to add to the device clock
// to get the server's) and `timezone` (seconds east of UTC of the zone server times are shown in), both 0 without a
// profile.
//
// A timestamp is whole seconds since 1970-01-01 UTC (64-bit; 0 means no date), a millisecond time whole
// milliseconds since then. A date-time value is a QDateTime, whose own fields are what the date formats write.
//
// Date patterns: runs of YYYY (year), YY (its last two digits), MM (month 01-12), MMMM (month name), DD (day),
// EEE (short weekday name), JJ (hour 00-23), NN (minute), SS (second) and QQQ (millisecond) stand for fields,
// numbers padded with zeros to the length of their run; every other character is copied as it is. The numbered
// format kinds 1 to 24 pick a pattern, some of them from the catalogue in the current language.
class DataHora
{
public:
    DataHora() = delete;

    // Server time now: the device clock plus `sincronia`. With `meiaNoite` the result is 00:00:00 of the day, in
    // the device's zone, on which that instant falls.
    static qint64 getDataServidor(bool meiaNoite = false);
    // The largest clock value (an offset in milliseconds, or a time in seconds) that the server may send: some 30000
    // years, far beyond any real one, and small enough that the sums of the clock stay inside 64 bits.
    static constexpr double RelogioMaximo = 1e15;
    // Whether a clock value from the server can be added up: no number at all (which the clock reads as 0), or a
    // number (or a text of one) within RelogioMaximo either way.
    static bool valorDeRelogio(const platform::Value &valor);
    static qint64 getDataServidorMilisegundo();
    static QDateTime getRealDateServer(bool meiaNoite = false);

    // The device clock, without the offset.
    static qint64 getDataCliente(bool meiaNoite = false);
    static qint64 getDataClienteMilisegundo();
    // The device clock in the device's zone as the fourteen digits YYYYMMDDJJNNSS.
    static QString getFullData();

    // The value's own fields in the catalogue's date pattern (text 63), and as JJ:NN:SS.
    static QString getData(const QDateTime &data);
    static QString getHora(const QDateTime &data);

    // A server timestamp (a number, or a text holding one; the fraction is dropped) shown by format kind in the
    // profile's zone, whatever the device's own zone and its daylight-saving state. "" for 0 or no number.
    static QString formatarData(const platform::Value &segundos, int tipo = 1);
    // The value's own fields in the pattern of the kind.
    static QString formatarDate(const QDateTime &data, int tipo = 1);
    // An elapsed time in days, hours and minutes ("2 dias 23 hs ", "1 h ", "5 min "); below a minute
    // "1 minuto" in the current language, or "< 1 min" in the short form.
    static QString formatarTempoDecorrido(qint64 segundos = 0, bool curto = false);

    // A date in year, month, day order ("2024/06/05") to the timestamp of its midnight in the device's zone;
    // 0 when the text has no separator or names no valid day.
    static qint64 formatarDataStringToDataNumber(const QString &texto, const QString &separador = QStringLiteral("/"));
    // A typed date and time in the language's order ("05/06/2024 10:30") to "2024-06-05 10:30"; "" without a time.
    static QString formatarDataToDateTime(const QString &texto);
    // Whether the text is ten characters long; the content is not examined.
    static bool validaData(const QString &texto);
    // Conversions that this client never makes: both always answer null.
    static platform::Value formatarDateTime(const QString &texto, int tipo = 1);
    static platform::Value formatarDateTimeBD(const QString &texto, int tipo = 1);

    // The pattern that a format kind stands for, in the current language; kinds that do not exist answer kind 1's.
    static QString padrao(int tipo);
    // The value's own fields written in a date pattern.
    static QString formatarPadrao(const QDateTime &data, const QString &padrao);

private:
    static qint64 sincronia();
    static qint64 meiaNoiteLocal(qint64 milisegundos);
};

} // namespace comum
