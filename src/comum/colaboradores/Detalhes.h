#pragma once

#include "platform/wire/Value.h"

#include <QWidget>

class QLabel;

namespace comum::telefone {
class CallNumber;
}

namespace comum::colaboradores {

class ImageAir;

// What the server knows of one co-worker: nickname, full name, job title, department, city, self-description, the
// large photo, and the extension and phones. The co-worker field shows it under itself when its details button is
// pressed.
class Detalhes : public QWidget
{
    Q_OBJECT

public:
    explicit Detalhes(QWidget *parent = nullptr);
    ~Detalhes() override;

    // The co-worker whose details are asked for: a record with codusuario and codunidade.
    platform::Value oItem = platform::Value::record();
    // The details record of the last reply; null before one came.
    platform::Value detalhesAmigoObj = platform::Value::null();

    // Empties the texts, then asks the server for the details of oItem; without a co-worker nothing is asked. Only
    // the reply to the latest call fills the panel.
    void lclCarregaDetalhes();
    // Takes over a details reply.
    void lisGetDetalhes(const platform::Value &detalhes);
    void locLimpaCampos();

    QLabel *lblApelido() const { return m_apelido; }
    QLabel *lblNomeCompleto() const { return m_nomeCompleto; }
    QLabel *lblCargo() const { return m_cargo; }
    QLabel *lblDepartamento() const { return m_departamento; }
    QLabel *lblCidade() const { return m_cidade; }
    QLabel *txtComoSou() const { return m_comoSou; }
    ImageAir *imgFotoGrande() const { return m_foto; }
    telefone::CallNumber *drsCallNumber() const { return m_callNumber; }

private:
    ImageAir *m_foto;
    QLabel *m_apelido;
    QLabel *m_nomeCompleto;
    QLabel *m_cargo;
    QLabel *m_departamento;
    QLabel *m_cidade;
    QLabel *m_comoSou;
    telefone::CallNumber *m_callNumber;
    // Numbers each lclCarregaDetalhes(), so that the reply for an earlier co-worker does not overwrite a later one.
    quint64 m_pedido = 0;
};

} // namespace comum::colaboradores
