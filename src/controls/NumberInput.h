#pragma once

#include "controls/TextInput.h"

namespace controls {

// The numeric field of the forms: a text field that keeps a number beside its text and rewrites the text after
// every edit in the user's number format (the separators of the user's language). Three modes: decimal (the
// default), integer (valorInteiro) and monetary (valorMonetario: digits fill from the right, as a cash register).
//
// The mode flags and precisao are meant to be set before the field is first shown, when the integer precision (0),
// the right alignment and the allowed characters ("0-9,." for decimals, else "0-9", unless a caller gave its own)
// are fixed. A value that is no number (NaN) or infinite shows as the empty text and reads back as "", never as
// "NaN", so it never reaches a request.
class NumberInput : public TextInput
{
    Q_OBJECT
    Q_PROPERTY(int precisao READ precisao WRITE setPrecisao)
    Q_PROPERTY(bool valorInteiro READ valorInteiro WRITE setValorInteiro)
    Q_PROPERTY(bool valorMonetario READ valorMonetario WRITE setValorMonetario)
    Q_PROPERTY(bool vazioQuandoZero READ vazioQuandoZero WRITE setVazioQuandoZero)
    Q_PROPERTY(bool usarFormatacao READ usarFormatacao WRITE setUsarFormatacao)
    Q_PROPERTY(bool valorDecimal READ valorDecimal)
    Q_PROPERTY(QString stringValue READ getStringValue)

public:
    explicit NumberInput(QWidget *parent = nullptr);

    int precisao() const { return m_precisao; }
    void setPrecisao(int precisao) { m_precisao = qMax(0, precisao); }
    bool valorInteiro() const { return m_valorInteiro; }
    void setValorInteiro(bool value) { m_valorInteiro = value; }
    bool valorMonetario() const { return m_valorMonetario; }
    void setValorMonetario(bool value) { m_valorMonetario = value; }
    bool vazioQuandoZero() const { return m_vazioQuandoZero; }
    void setVazioQuandoZero(bool value) { m_vazioQuandoZero = value; }
    // Integer mode only: false shows the number with no separator at all.
    bool usarFormatacao() const { return m_usarFormatacao; }
    void setUsarFormatacao(bool value) { m_usarFormatacao = value; }
    bool valorDecimal() const { return !m_valorInteiro && !m_valorMonetario; }

    // Other names callers give the same settings; formatarNumero changes nothing.
    void setCasasDecimais(int precisao) { setPrecisao(precisao); }
    void setBrancoSeZerado(bool value) { setVazioQuandoZero(value); }
    void setFormatarNumero(bool) { }

    // A number, or a text with "." as the decimal point (the empty text and null count as 0), rounded to precisao.
    // With dispatchChange the change runs the field's edit handling over the text just shown, which leaves the
    // value as it is, and reaches the listeners.
    void setValue(const platform::Value &value, bool dispatchChange = true);
    double getNumberValue() const { return m_value; }
    // The value as plain text: "." as the decimal point, no grouping, no trailing zeros ("12.5", "-3", "0").
    QString getValue() const { return getStringValue(); }
    QString getStringValue() const;
    // The value with its fraction cut off.
    qint64 getValueInt() const;

    void limpaCampos() override;
    // Filter mode as any text field takes it, and the value 0 shows empty from then on, even when the field
    // refused filter mode.
    void mostrarFiltro() override;
    void locFiltroClick() override { }

    // The value as the field writes it.
    QString formatar(double value) const;

protected:
    void changeHandling() override;
    bool keyPressed(QKeyEvent *event) override;
    void focusLost() override;
    void showEvent(QShowEvent *event) override;

private:
    // Fixes what is fixed when the field is first laid out; done once.
    void criar();
    void mostra(const QString &texto);

    double m_value = 0;
    int m_precisao = 2;
    bool m_valorInteiro = false;
    bool m_valorMonetario = false;
    bool m_vazioQuandoZero = false;
    bool m_usarFormatacao = true;
    bool m_criado = false;
};

} // namespace controls
