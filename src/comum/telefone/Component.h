#pragma once

#include "controls/CamposDependentes.h"
#include "platform/wire/Value.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace controls {
class Button;
class TextInput;
} // namespace controls

namespace comum::telefone {

// The phones of a record as a row of read-only boxes, at most ten, each showing a phone's number through
// PhoneFormatter with what the number is as its tooltip, and a phone button that dials the first of them.
//
// The row is built when a list of phones is given: as many boxes show as fit in the component's width at that
// moment ((width - 30) / 125, none below 155), the others are made but kept hidden; the count is not worked out
// again on a resize. An empty list hides the row.
class Component : public QWidget, public controls::CamposDependentes
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState)

public:
    explicit Component(QWidget *parent = nullptr);

    static constexpr int MaximoTelefones = 10;
    static constexpr int LarguraCaixa = 115;

    // The owner's phones (a list of records with `telefone` and `descricao`); none at first.
    platform::Value aTelefones = platform::Value::null();
    QString textField = QStringLiteral("telefone");
    QString toolTipField = QStringLiteral("descricao");
    QString codform;
    // The owner record ({codigo, tipoCliente, codFormulario}), held for the owner; nothing here reads it.
    platform::Value oItem = platform::Value::record();

    // Hands the first ten of aTelefones to the row.
    void pblMostraComponente();
    platform::Value dataProvider() const { return m_shown; }
    // A list, or the items of a collection: the row is taken down and, when the list is not empty, built again.
    void setDataProvider(const platform::Value &phones);
    // Forgets the owner and the phones ({codigo 0, tipoCliente ""}, no phones); the row stays until the next
    // pblMostraComponente().
    void pblLimpaCampos();

    // "", "editando" (at creation) or "browse"; no state changes what is shown.
    QString currentState() const { return m_state; }
    void setCurrentState(const QString &state);

    // The stored numbers of the phones shown, joined by ";"; "" for none. What a validator of the field reads.
    QString text() const;

    QWidget *hbTelefones() const { return m_row; }
    controls::Button *btnTelefonePop() const { return m_botao; }
    QList<controls::TextInput *> caixas() const;

private:
    void removeCaixas();

    QWidget *m_row;
    controls::Button *m_botao;
    QList<QPointer<controls::TextInput>> m_caixas;
    platform::Value m_shown = platform::Value::list();
    QString m_state = QStringLiteral("editando");
};

} // namespace comum::telefone
