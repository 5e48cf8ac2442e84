#include "controls/Restricao.h"

#include <algorithm>

namespace controls {

Restricao::Restricao(const QString &texto)
{
    m_livre = texto.isEmpty();
    bool recusa = false;
    m_inicioRecusa = texto.startsWith(QLatin1Char('^'));
    for (qsizetype i = 0; i < texto.size(); ++i) {
        QChar c = texto.at(i);
        if (c == QLatin1Char('^')) {
            recusa = !recusa;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < texto.size())
            c = texto.at(++i);
        QChar ate = c;
        if (i + 2 < texto.size() && texto.at(i + 1) == QLatin1Char('-')) {
            qsizetype fim = i + 2;
            if (texto.at(fim) == QLatin1Char('\\') && fim + 1 < texto.size())
                ++fim;
            ate = texto.at(fim);
            i = fim;
        }
        m_faixas.append({qMin(c.unicode(), ate.unicode()), qMax(c.unicode(), ate.unicode()), recusa});
    }
}

bool Restricao::permite(QChar c) const
{
    if (m_livre)
        return true;
    bool permitido = m_inicioRecusa;
    for (const Faixa &faixa : m_faixas) {
        if (c.unicode() >= faixa.de && c.unicode() <= faixa.ate)
            permitido = !faixa.recusa;
    }
    return permitido;
}

QString Restricao::filtrar(const QString &antes, const QString &depois, int maximo, int *cursor) const
{
    const qsizetype menor = qMin(antes.size(), depois.size());
    qsizetype prefixo = 0;
    while (prefixo < menor && antes.at(prefixo) == depois.at(prefixo))
        ++prefixo;
    qsizetype sufixo = 0;
    while (sufixo < menor - prefixo && antes.at(antes.size() - 1 - sufixo) == depois.at(depois.size() - 1 - sufixo))
        ++sufixo;

    QString entrou;
    for (const QChar c : QStringView(depois).mid(prefixo, depois.size() - prefixo - sufixo)) {
        if (permite(c))
            entrou.append(c);
    }
    if (maximo > 0) {
        const qsizetype resto = prefixo + sufixo;
        entrou.truncate(std::max<qsizetype>(0, maximo - resto));
    }
    if (cursor)
        *cursor = int(prefixo + entrou.size());
    return depois.left(prefixo) + entrou + depois.right(sufixo);
}

} // namespace controls
