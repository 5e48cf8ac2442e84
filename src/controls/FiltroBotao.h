#pragma once

#include "controls/ControleFiltro.h"
#include "platform/wire/Value.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QVBoxLayout;

namespace platform {
class View;
}

namespace skins {
class SkinnableRadioButton;
}

namespace controls {

class Button;

// The frame of a filter's pop-up: a white bordered box of fixed width whose column holds the pop-up's content above
// its OK and Cancel buttons. Cancel reports cancelado(); what OK does is the pop-up's.
class FiltroPopup : public QWidget
{
    Q_OBJECT

public:
    Button *btnOk() const { return m_btnOk; }
    Button *btnCancelar() const { return m_btnCancelar; }

signals:
    // OK was accepted.
    void isDone();
    void cancelado();

protected:
    FiltroPopup(const QString &nome, QWidget *parent);

    // Where the content goes, in order, above OK and Cancel.
    void adicionar(QWidget *widget);
    void adicionar(QLayout *layout);

    static skins::SkinnableRadioButton *radio(const QString &legenda, const char *nome, QButtonGroup *grupo);
    static Button *botao(const QString &legenda, const char *nome, const QString &look = QString());

private:
    QVBoxLayout *m_coluna;
    Button *m_btnOk;
    Button *m_btnCancelar;
};

// The ground of the filters that open a modal pop-up from a button: the button btnSelecionar (its only child),
// the field descriptor oCampo handed back with each answer, and the red look the button wears while the filter
// holds a value. A filter ignores the forms' read-only rules (setEditable) and stays usable.
class FiltroBotao : public QWidget, public FiltroGuardado
{
    Q_OBJECT

public:
    explicit FiltroBotao(QWidget *parent = nullptr);

    Button *btnSelecionar() const { return m_btnSelecionar; }
    platform::Value oCampo() const { return m_oCampo; }
    void setOCampo(const platform::Value &campo) { m_oCampo = campo; }
    void setEditable(bool) { }

    // The view dimmed behind the last opened pop-up, while it lives.
    platform::View *dparent() const;

signals:
    // After each accepted OK, in this order; the answer is {oCampo, sResultado[, sLabelResultados]}.
    void isDone();
    void okJanela(const platform::Value &item);

protected:
    // The button wears TDrsButtonVermelho while `comValor`, else the look it had before it turned red.
    void pintarBotao(bool comValor);
    // Opens the pop-up over the navigator's active view; false when no view is shown.
    bool abrirSobreAVista(QWidget *popup);
    void fecharPopup(QWidget *popup);
    // A tap on the button.
    virtual void abrir() = 0;

private:
    Button *m_btnSelecionar;
    platform::Value m_oCampo = platform::Value::null();
    QString m_lookNormal;
    QPointer<platform::View> m_dparent;
};

} // namespace controls
