#include "comum/formularios/Escolhas.h"

#include "comum/formularios/Definicoes.h"

#include <QStringList>

namespace comum::formularios::escolhas {

using platform::Value;

bool fonteServidor(const Value &valorescombo)
{
    const QString texto = valorescombo.toText();
    return texto.startsWith(QLatin1String("PHP=")) || texto.startsWith(QLatin1String("SQL="))
           || texto.split(QLatin1Char('@')).size() >= 3;
}

Value daFonte(const Value &campo)
{
    Value linhas = Value::list();
    const QString fonte = campo[u"valorescombo"].toText();
    if (fonte.isEmpty() || fonteServidor(campo[u"valorescombo"]) || fonte.startsWith(QLatin1Char('='))
        || definicao::regExpCustom().match(fonte).hasMatch() || fonte.contains(QLatin1String("::")))
        return linhas;
    const QStringList rotulos = fonte.split(QLatin1Char(';'));
    const QStringList dados = campo[u"resultadoscombo"].toText().split(QLatin1Char(';'));
    for (int i = 0; i < rotulos.size(); ++i) {
        QString dado = i < dados.size() ? dados[i] : rotulos[i];
        Value linha = Value::record({{QStringLiteral("label"), rotulos[i]}});
        const int arroba = dado.lastIndexOf(QLatin1Char('@'));
        if (arroba >= 0 && dado.size() - arroba - 1 == 6) {
            bool ok = false;
            const uint cor = dado.mid(arroba + 1).toUInt(&ok, 16);
            if (ok) {
                linha.set(QStringLiteral("color"), qint64(cor));
                dado = dado.left(arroba);
            }
        }
        linha.set(QStringLiteral("data"), dado);
        linhas.append(linha);
    }
    return linhas;
}

Value cores(const Value &valorescombo)
{
    Value linhas = Value::list();
    const QString texto = valorescombo.toText();
    if (texto.isEmpty())
        return linhas;
    for (const QString &item : texto.split(QLatin1Char(';'))) {
        const QString rotulo = item.section(QLatin1Char(','), 0, 0);
        bool ok = false;
        const uint cor = item.section(QLatin1Char(','), 1, 1).trimmed().toUInt(&ok, 16);
        linhas.append(Value::record({{QStringLiteral("label"), rotulo},
                                     {QStringLiteral("data"), qint64(ok ? cor : 0)},
                                     {QStringLiteral("color"), qint64(ok ? cor : 0)}}));
    }
    return linhas;
}

} // namespace comum::formularios::escolhas
