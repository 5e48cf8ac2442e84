#pragma once

#include "controls/ControleFiltro.h"
#include "platform/wire/Value.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace comum::formularios {

// A stand-in for the record picker of a form field (a record of another form), which is not in this build yet. It
// keeps a chosen key, a shown name and the record's attributes, reads as a read-only line, and answers the few
// members the form engine reads of the picker, so that forms holding such fields build, clear, fill and hand their
// values on. It offers no choice of its own: the real picker takes its place where it is made.
class SeletorProvisorio : public QWidget, public controls::ControleFiltro
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(QString textValido READ textValido)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(QString errorString READ errorString WRITE setErrorString)

public:
    explicit SeletorProvisorio(QWidget *parent = nullptr);

    // The chosen key: -1 (or none) when nothing is chosen.
    platform::Value codigo() const { return m_codigo; }
    void setCodigo(const platform::Value &codigo);
    QString nome() const { return m_nome; }
    void setNome(const QString &nome);
    // The chosen record's attributes (none when nothing is chosen).
    platform::Value atributos = platform::Value::null();

    // The shown name, else the key; "" when nothing is chosen.
    QString text() const;
    // text() while a record is chosen, else "".
    QString textValido() const;
    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    QString errorString() const { return m_erro; }
    void setErrorString(const QString &erro) { m_erro = erro; }

    // Forgets the choice.
    void pblLimpaCampos();
    void pblLimpaSelecao() override { pblLimpaCampos(); }

signals:
    void change();

private:
    void mostra();

    platform::Value m_codigo = platform::Value(-1);
    QString m_nome;
    QString m_erro;
    bool m_editable = true;
    QLabel *m_texto;
};

} // namespace comum::formularios
