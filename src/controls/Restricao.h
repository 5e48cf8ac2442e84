#pragma once

#include <QList>
#include <QString>

namespace controls {

// The characters a text field lets the user type, written as a field names them: single characters and ranges
// ("0-9,."), "^" switching to characters that are refused from then on ("^0-9": anything but digits; "A-Z^Q": the
// capitals but Q), "\\" taking the next character as it is ("\\-"). A later item overrides an earlier one. An empty
// text allows everything.
class Restricao
{
public:
    explicit Restricao(const QString &texto = QString());

    bool permite(QChar c) const;
    bool livre() const { return m_livre; }

    // What a field takes of a user's edit from `antes` to `depois`: the characters the edit put in are kept only when
    // allowed, and only as many as fit within `maximo` characters (0: no limit); the rest of the text stays as it
    // was, even when it breaks the rule (text set in code may). `cursor` receives the position after what went in.
    QString filtrar(const QString &antes, const QString &depois, int maximo, int *cursor) const;

private:
    struct Faixa
    {
        char16_t de;
        char16_t ate;
        bool recusa;
    };
    QList<Faixa> m_faixas;
    bool m_inicioRecusa = false;
    bool m_livre = true;
};

} // namespace controls
