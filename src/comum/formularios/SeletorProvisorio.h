#pragma once

#include "controls/ControleFiltro.h"
#include "platform/wire/Value.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace comum::formularios {

// A stand-in for the field pickers that are not in this build yet: the customer-company and customer-user fields
// and the record picker of another form. It keeps a chosen code and a shown name, reads as a read-only line, and answers
// the few members the form engine reads of those pickers, so that forms holding such fields build, clear, fill and
// hand their values on. It offers no choice of its own: the real pickers take its place where it is made.
class SeletorProvisorio : public QWidget, public controls::ControleFiltro
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(QString textValido READ textValido)
    Q_PROPERTY(QString sResultado READ sResultado)
    Q_PROPERTY(QString nomeEmpresa READ nome)
    Q_PROPERTY(QString nomeCompleto READ nome)
    Q_PROPERTY(bool editable READ editable WRITE setEditable)
    Q_PROPERTY(QString errorString READ errorString WRITE setErrorString)

public:
    // `papel`: what it stands for ("empresa", "usuario", "formulario").
    explicit SeletorProvisorio(const QString &papel, QWidget *parent = nullptr);

    QString papel() const { return m_papel; }

    // The chosen code: -1 (or none) when nothing is chosen.
    platform::Value codigo() const { return m_codigo; }
    void setCodigo(const platform::Value &codigo);
    QString nome() const { return m_nome; }
    void setNome(const QString &nome);
    // The chosen record's attributes, for the record picker (none when nothing is chosen).
    platform::Value atributos = platform::Value::null();

    // Check-list mode, the face the pickers take in search mode; its choice is the expression sResultado().
    bool usarFiltroCheckList() const { return m_filtro; }
    void setUsarFiltroCheckList(bool filtro);
    QString sResultado() const override { return m_filtro ? m_expressao : QString(); }
    void setExpressao(const QString &expressao);

    QString text() const;
    QString textValido() const;
    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    QString errorString() const { return m_erro; }
    void setErrorString(const QString &erro) { m_erro = erro; }

    // Forgets the choice.
    void pblLimpaCampos();
    void pblLimpaSelecao() override { pblLimpaCampos(); }

    // The unit picker's members that the form sets.
    bool trocarUnidadeVisible = false;
    bool usarCodUnidadeZero = false;
    bool mostrarTodasUnidades = false;
    bool somenteAtivos = true;
    // The entries a co-worker filter offers when it is limited to them (none: every co-worker).
    platform::Value opcoes = platform::Value::null();

signals:
    void change();

private:
    void mostra();

    QString m_papel;
    platform::Value m_codigo = platform::Value(-1);
    QString m_nome;
    QString m_expressao;
    QString m_erro;
    bool m_filtro = false;
    bool m_editable = true;
    QLabel *m_texto;
};

} // namespace comum::formularios
