#pragma once

#include "comum/clientes/Component.h"
#include "platform/wire/Value.h"

#include <QString>
#include <QWidget>

namespace controls {
class ListSpark;
class TextInput;
}

namespace comum::usuarios {

// The customer-user field of a form: a customer user (ItemUsuarioCliente: codcliente, codempresa, codunidade,
// nomecompleto, nomeempresa, notenabled), its full name in the text input, and a list of three actions (search,
// view, history) that acts when its selected entry changes. Once setFromItem() has given it a user, the text input
// is locked; limpaCampos() opens it again, for typing only with aceitarDigitacao.
class Component : public QWidget, public clientes::AjustesExibicao
{
    Q_OBJECT
    Q_PROPERTY(QString nomeCompleto READ nomeCompleto WRITE setNomeCompleto NOTIFY nomeCompletoChanged)

public:
    explicit Component(QWidget *parent = nullptr);

    qint64 codCliente = 0;
    qint64 codEmpresa = 0;
    qint64 codUnidade = 0;
    QString nomeempresa;
    // A name may be typed into an empty field.
    bool aceitarDigitacao = false;
    // editable (of the display settings) also chooses the text input's style.

    QString nomeCompleto() const;
    void setNomeCompleto(const QString &nome);
    QString text() const { return nomeCompleto(); }
    bool isAtivo() const { return m_ativo; }

    // Empties the user (the active flag stays as it was) and opens the text input as aceitarDigitacao says.
    void limpaCampos();
    // From an ItemUsuarioCliente: each member only when present and not 0 or ""; notenabled "1" or true makes the
    // user inactive. A user with a code and a name locks the text input.
    void setFromItem(const platform::Value &item);
    bool emBranco() const { return codCliente == 0 && nomeCompleto().isEmpty(); }
    platform::Value item() const;
    void setFocus();

    // The text input takes the focus and the typing.
    bool digitavel() const;

    controls::TextInput *edtCliente() const { return m_edtCliente; }
    controls::ListSpark *list() const { return m_list; }

signals:
    void nomeCompletoChanged();
    void visualizar();

private:
    void abreTexto(bool aberto);
    void aplicaEstilo();
    void acao(int posicao);

    controls::TextInput *m_edtCliente;
    controls::ListSpark *m_list;
    bool m_ativo = true;
    int m_acao = -1;
};

} // namespace comum::usuarios
