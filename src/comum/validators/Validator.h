#pragma once

#include "platform/wire/Value.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace comum::validators {

// One failure of a run: a code (not shown) and the message the user reads.
struct Falha
{
    QString codigo;
    QString mensagem;
};

// What every field validator does: it reads one member (sourceProperty, "text" unless told) of a control (source),
// checks it, and writes the messages of its failures, one per line, into the control's error text ("errorString"),
// or clears it. It runs when its owner asks (validate()) and each time the control reports valueCommit(). A disabled
// validator checks nothing and leaves the error text as it is; a missing value (null) passes unless it is required;
// a member the control lacks counts as the empty text, unless the owner gives a reading of its own for that
// control (setLeitura()). With drsSetaFoco a run that fails gives the control the focus.
// Messages come from the catalogue, in the language of the moment, at each run.
class Validator : public QObject
{
    Q_OBJECT

public:
    explicit Validator(QObject *parent = nullptr);

    QWidget *source() const { return m_source; }
    void setSource(QWidget *source);
    QString sourceProperty() const { return m_property; }
    void setSourceProperty(const QString &name) { m_property = name; }

    // How to read the value of a control that holds it in no property: given the source, its value as the checks
    // should see it. While one is set it takes the place of the property.
    using Leitura = std::function<platform::Value(const QWidget *source)>;
    void setLeitura(Leitura leitura) { m_leitura = std::move(leitura); }

    bool required = false;
    bool enabled = true;
    // -1: no limit.
    int minLength = -1;
    int maxLength = -1;
    // The field's caption, put into the messages, and its internal name, by which the forms find the validator.
    QString NomeCampo;
    QString nomecampo;
    bool drsSetaFoco = true;

    // The value under validation as the control holds it now.
    platform::Value valor() const;

public slots:
    // Runs the checks and answers the failures (none: the value passed).
    QList<comum::validators::Falha> validate();

signals:
    void validated(bool valid);

protected:
    virtual QList<Falha> doValidation(const platform::Value &value) = 0;

    // The required check, then the length checks when asked; the text as checked is in `texto`.
    QList<Falha> verificacoesComuns(const platform::Value &value, bool comprimento) const;
    QString mensagemObrigatorio() const;
    QString mensagemInvalido() const;

private:
    QPointer<QWidget> m_source;
    QString m_property = QStringLiteral("text");
    Leitura m_leitura;
    QMetaObject::Connection m_commit;
};

} // namespace comum::validators
