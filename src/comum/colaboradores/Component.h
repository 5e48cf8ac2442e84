#pragma once

#include "platform/wire/Value.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace controls {
class Button;
class TextInput;
}

namespace comum::colaboradores {

class Detalhes;

// The co-worker field: the chosen co-worker's nickname in a text input, a search button and a details button that
// opens the co-worker's details under the field. setColaborador() fills it from the server.
class Component : public QWidget
{
    Q_OBJECT

public:
    explicit Component(QWidget *parent = nullptr);
    ~Component() override;

    // --- Settings, handed on by the selector ---
    bool somenteAtivos = true;
    bool mostrarTodasUnidades = false;
    std::function<bool(const platform::Value &registro)> filtroCustomizado;
    void setShowInformacao(bool mostra);
    bool editable() const { return m_editable; }
    void setEditable(bool editable);

    // The chosen co-worker (codusuario, apelido), null without one.
    platform::Value oItem = platform::Value::null();

    void pblMostraComponente() { }
    // The text becomes "" and the record goes.
    void pblLimpaCampos();
    void setFocus();

    QString text() const;
    void setText(const QString &text);
    void setPrompt(const QString &prompt);
    QString apelido() const { return text(); }
    // oItem's code, -1 without a record.
    qint64 codusuario() const;
    platform::Value selectedItem() const { return oItem; }

    // Empties the field, then, for a code above 0, asks the server for that co-worker. Only the reply to the latest
    // call fills the field; a reply that reaches a field no longer on the screen is dropped.
    void setColaborador(qint64 codigo);

    controls::TextInput *edtColaborador() const { return m_texto; }
    controls::Button *btnPesquisa() const { return m_pesquisa; }
    controls::Button *btnInformacao() const { return m_informacao; }
    QWidget *popDetalhes() const { return m_popDetalhes; }
    Detalhes *popColaborador() const { return m_detalhes; }

signals:
    // A co-worker was chosen for the field.
    void selecionar();

private:
    void mostraDetalhes();

    controls::TextInput *m_texto;
    controls::Button *m_pesquisa;
    controls::Button *m_informacao;
    QWidget *m_popDetalhes;
    Detalhes *m_detalhes;
    bool m_editable = true;
    // Numbers each setColaborador(), so that an older reply does not overwrite a newer one.
    quint64 m_pedido = 0;
};

} // namespace comum::colaboradores
