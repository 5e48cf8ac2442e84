#pragma once

#include <QString>

namespace comum {

// A period filter's value: "" (no date), one date, two dates joined by ";" (either side "" when empty), or two day
// counts "N;M" (from max(N, M) to min(N, M) days before today). A date is written as the date field holds it,
// year/month/day followed by " 00:00:00.000"; older searches may also hold Unix seconds in its place.
namespace ExpressaoPeriodo {

// No condition: "" or a period without either date (";").
bool emBranco(const QString &expressao);
// The expression, or "" when it is blank.
QString resultado(const QString &expressao);
// Whether a filter holding the expression shows itself as set: its first or second part holds something.
bool temValor(const QString &expressao);

// The longest day count that reads back as a count: a longer one reads as Unix seconds, so a filter must not
// let one be typed.
constexpr int MaxDigitosDias = 3;

// What an expression reads back as, to fill the period filter's fields again.
struct Leitura
{
    enum class Forma {
        Data,            // one date text in `primeiro` ("" for none)
        DataSegundos,    // one date in `segundosPrimeiro` (0 for none)
        Periodo,         // two date texts
        PeriodoSegundos, // two dates in seconds
        TempoCorrido,    // two day counts as typed
    };

    Forma forma = Forma::Data;
    QString primeiro;
    QString segundo;
    qint64 segundosPrimeiro = 0;
    qint64 segundosSegundo = 0;

    // The filter's mode for the form: "data", "periodo" or "tempo".
    QString modo() const;
};

// Two parts are a period of date texts when either holds a "/" and a blank, else two day counts when both have
// at most three characters, else a period in seconds; any other count of parts is one date text when the whole
// holds a "/" and a blank, else one date in seconds (a text that is not a number gives no date).
Leitura ler(const QString &expressao);

} // namespace ExpressaoPeriodo

} // namespace comum
