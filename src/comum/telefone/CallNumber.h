#pragma once

#include "platform/wire/Value.h"

#include <QWidget>

class QLabel;

namespace controls {
class Button;
}

namespace comum::telefone {

class Component;

// A co-worker's extension and phones in the co-worker details panel: the co-worker's name as the caption, the
// extension (or catalogue text 5832 when none is registered), the phones, and a call button that dials the first
// phone (disabled while there is none to dial).
class CallNumber : public QWidget
{
    Q_OBJECT

public:
    explicit CallNumber(QWidget *parent = nullptr);

    // The co-worker details record shown.
    platform::Value oItem = platform::Value::record();
    QString origem;
    QString tipoCliente;

    void pblMostraComponente();
    // Dials the first phone shown; false when there is none to dial.
    bool pblCall();

    QLabel *caption() const { return m_caption; }
    QLabel *lblRamal() const { return m_ramal; }
    Component *ctTelefones() const { return m_telefones; }
    controls::Button *btnChamar() const { return m_chamar; }

private:
    QLabel *m_caption;
    QLabel *m_ramal;
    Component *m_telefones;
    controls::Button *m_chamar;
};

} // namespace comum::telefone
