#include "comum/UI.h"

#include "platform/shell/Opacity.h"

#include <QAbstractButton>
#include <QWidget>

namespace comum {

QWidget *UI::getChildByNameRecursivo(const QWidget *container, const QString &nome)
{
    if (!container)
        return nullptr;
    for (QObject *objeto : container->children()) {
        // Only displayed children: layouts, timers and other helpers hanging off a widget are not.
        auto *filho = qobject_cast<QWidget *>(objeto);
        if (!filho)
            continue;
        if (filho->objectName() == nome)
            return filho;
        if (QWidget *achado = getChildByNameRecursivo(filho, nome))
            return achado;
    }
    return nullptr;
}

double UI::getAlpha(int index)
{
    return index % 2 != 0 ? 0.2 : 0.8;
}

void UI::calcularAlphaChk(const platform::Value &registros, QAbstractButton *chk, const QString &campo, qint64 bit,
                          bool invertido)
{
    if (!chk || !registros.isList() || registros.size() == 0)
        return;
    const platform::Value um(QStringLiteral("1"));
    auto valor = [&](const platform::Value &registro) {
        const platform::Value campoValor = registro[campo];
        if (bit == 0)
            return campoValor.looseEquals(um);
        // The bit sets are the server's 32-bit integers.
        const bool comum = (static_cast<quint32>(campoValor.toInt()) & static_cast<quint32>(bit)) != 0;
        return invertido ? !comum : comum;
    };
    const bool primeiro = valor(registros.at(0));
    chk->setChecked(primeiro);
    for (qsizetype i = 1; i < registros.size(); ++i) {
        if (valor(registros.at(i)) != primeiro) {
            chk->setChecked(true);
            platform::setOpacity(chk, 0.4);
            return;
        }
    }
}

} // namespace comum
