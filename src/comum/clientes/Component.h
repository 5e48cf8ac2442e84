#pragma once

#include "platform/wire/Value.h"

#include <QString>
#include <QWidget>

namespace controls {
class Button;
class TextInput;
}

namespace comum::clientes {

// The display settings that the customer-company and customer-user fields share.
struct AjustesExibicao
{
    bool mostrarVisualizar = false;
    bool mostrarHistorico = false;
    QString toolTipVisualizar;
    QString toolTipHistorico;
    // Handed to the pick screen.
    bool mostrarLimpar = true;
    bool editable = true;
};

// The customer-company field of a form: the chosen company's code and, in its text input, its name. The search
// button opens the company form in pick mode; the view button reports visualizar(); the history button only says so
// when no company is chosen. A name may be typed without a company being chosen.
//
// The owner sets the plain members before the field is shown.
class Component : public QWidget, public AjustesExibicao
{
    Q_OBJECT

public:
    explicit Component(QWidget *parent = nullptr);

    qint64 codEmpresa() const { return m_codEmpresa; }
    void setCodEmpresa(qint64 codigo) { m_codEmpresa = codigo; }
    QString nomeEmpresa() const;
    void setNomeEmpresa(const QString &nome);
    QString text() const { return nomeEmpresa(); }

    void limpaCampos();
    // From a company record {codempresa, nomeempresa}: each member only when present and not 0 or "".
    void setFromItem(const platform::Value &item);
    // From a customer-user field's company.
    void setFromUsuario(qint64 codEmpresa, const QString &nomeempresa);
    bool emBranco() const { return m_codEmpresa == 0 && nomeEmpresa().isEmpty(); }
    // {codempresa, nomeempresa}.
    platform::Value item() const;
    void setFocus();

    // The data object the search button pushes the form screen with.
    platform::Value dadosBusca() const;

    controls::TextInput *edtEmpresa() const { return m_edtEmpresa; }
    controls::Button *btnBuscar() const { return m_btnBuscar; }
    controls::Button *btnVisualizar() const { return m_btnVisualizar; }
    controls::Button *btnHistorico() const { return m_btnHistorico; }

signals:
    void visualizar();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void aplicaAjustes();
    void buscar();
    void historico();

    qint64 m_codEmpresa = 0;
    QWidget *m_vExterno;
    controls::TextInput *m_edtEmpresa;
    controls::Button *m_btnBuscar;
    controls::Button *m_btnVisualizar;
    controls::Button *m_btnHistorico;
};

} // namespace comum::clientes
