#include "controls/NumberInput.h"

#include "comum/Numero.h"

#include <QKeyEvent>

#include <cmath>

using comum::Numero;

namespace controls {

namespace {

// The working copy of a typed text read as a number: a missing whole part or fraction counts as 0 (".5", "5."), so
// that a separator typed first reads as 0 and not as no number at all.
double leCopia(const QString &copia)
{
    if (copia.isEmpty() || copia == QLatin1String("."))
        return 0;
    bool ok = false;
    const double numero = copia.toDouble(&ok);
    return ok ? numero : qQNaN();
}

} // namespace

NumberInput::NumberInput(QWidget *parent)
    : TextInput(parent)
{ }

void NumberInput::criar()
{
    if (m_criado)
        return;
    m_criado = true;
    if (m_valorInteiro)
        m_precisao = 0;
    setTextAlign(Qt::AlignRight);
    if (restrict().isEmpty())
        setRestrict(valorDecimal() && m_precisao > 0 ? QStringLiteral("0-9,.") : QStringLiteral("0-9"));
}

void NumberInput::showEvent(QShowEvent *event)
{
    criar();
    TextInput::showEvent(event);
}

QString NumberInput::formatar(double value) const
{
    if (!std::isfinite(value))
        return QString();
    const bool agrupar = !(m_valorInteiro && !m_usarFormatacao);
    QString texto = Numero::getValorFormatado(platform::numberToText(value), m_precisao, QString(), false, agrupar);
    if (!m_valorMonetario && m_precisao > 0) {
        const QString decimal = Numero::separadorDecimal();
        if (texto.contains(decimal)) {
            while (texto.endsWith(QLatin1Char('0')))
                texto.chop(1);
            if (texto.endsWith(decimal))
                texto.chop(decimal.size());
        }
    }
    return texto;
}

void NumberInput::mostra(const QString &texto)
{
    setText(texto);
    setCursorPosition(int(texto.size()));
}

void NumberInput::changeHandling()
{
    criar();
    const QString texto = text();
    if (texto.isEmpty() && m_vazioQuandoZero) {
        m_value = 0;
        TextInput::changeHandling();
        return;
    }
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    const QString decimal = Numero::separadorDecimal();

    QString copia = texto;
    copia.remove(QLatin1Char('-'));
    copia.remove(Numero::separadorMilhar());
    const qsizetype primeiro = copia.indexOf(decimal);
    if (primeiro >= 0) {
        copia.replace(primeiro, decimal.size(), QStringLiteral("."));
        const qsizetype segundo = copia.indexOf(decimal, primeiro + 1);
        if (segundo >= 0)
            copia.truncate(segundo);
    }
    if (m_valorMonetario && m_precisao > 0) {
        const QString digitos = QString(copia).remove(QLatin1Char('.'));
        if (digitos.size() <= m_precisao)
            copia = QStringLiteral("0.") + digitos.rightJustified(m_precisao, QLatin1Char('0'));
        else
            copia = digitos.left(digitos.size() - m_precisao) + QStringLiteral(".") + digitos.right(m_precisao);
    }

    const double lido = leCopia(copia);
    m_value = negativo && lido != 0 ? -lido : lido;

    QString novo = formatar(m_value);
    if (negativo && !novo.isEmpty() && !novo.startsWith(QLatin1Char('-')))
        novo.prepend(QLatin1Char('-'));
    const qsizetype ponto = copia.indexOf(QLatin1Char('.'));
    if (valorDecimal() && m_precisao > 0 && ponto >= 0 && std::isfinite(m_value)) {
        // A decimal being typed shows its digits as typed, so that a trailing zero can be typed.
        const QString inteiro = copia.left(ponto);
        novo = Numero::getValorFormatado(inteiro.isEmpty() ? QStringLiteral("0") : inteiro, 0, QString(), false)
            + decimal + copia.mid(ponto + 1);
        if (negativo)
            novo.prepend(QLatin1Char('-'));
    }
    mostra(novo);
    TextInput::changeHandling();
}

bool NumberInput::keyPressed(QKeyEvent *event)
{
    criar();
    const QString tecla = event->text();
    if (!valorDecimal() || m_precisao <= 0 || (tecla != QLatin1String(",") && tecla != QLatin1String(".")))
        return false;
    if (!editable() || !isEnabled())
        return false;
    const QString decimal = Numero::separadorDecimal();
    // With a separator in place, the key goes in as typed and the edit handling drops the second one.
    if (text().contains(decimal))
        return false;
    setText(Numero::RetiraPontos(text()) + decimal);
    dispatchChange();
    return true;
}

void NumberInput::focusLost()
{
    TextInput::focusLost();
    criar();
    m_value = Numero::round(m_value, m_precisao);
    mostra(m_value == 0 && m_vazioQuandoZero ? QString() : formatar(m_value));
}

void NumberInput::setValue(const platform::Value &value, bool dispatchChange)
{
    criar();
    const double numero = value.isNullish() ? 0 : value.toNumber();
    m_value = Numero::round(numero, m_precisao);
    if (m_value == 0)
        m_value = 0; // no "-0"
    mostra(m_value == 0 && m_vazioQuandoZero ? QString() : formatar(m_value));
    if (!dispatchChange)
        return;
    if (std::isfinite(m_value)) {
        this->dispatchChange();
    } else {
        // The edit handling would read the empty text as 0: the listeners hear of the change, the value stays.
        emit change();
    }
}

QString NumberInput::getStringValue() const
{
    if (!std::isfinite(m_value))
        return QString();
    return platform::numberToText(m_value == 0 ? 0.0 : m_value);
}

qint64 NumberInput::getValueInt() const
{
    return std::isfinite(m_value) ? platform::Value(m_value).toInt() : 0;
}

void NumberInput::limpaCampos()
{
    TextInput::limpaCampos();
    m_value = 0;
}

void NumberInput::mostrarFiltro()
{
    TextInput::mostrarFiltro();
    m_vazioQuandoZero = true;
}

} // namespace controls
