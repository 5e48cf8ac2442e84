#include "comum/SharedObject.h"

#include "comum/ArrayUtil.h"
#include "comum/MessageDlg.h"
#include "comum/language.h"

namespace comum {

using platform::LocalStore;
using platform::Value;

namespace {
// Room asked of the device on every write, beyond the data itself.
constexpr qint64 EspacoMinimo = 10;
} // namespace

SharedObject::SharedObject(const QString &nome)
    : so(LocalStore::open(nome))
{ }

Value SharedObject::getValorCampo(const QString &campo) const
{
    const Value valor = so->get(campo);
    return valor.isNullish() ? Value("") : valor;
}

bool SharedObject::setValorCampo(const QString &campo, const Value &valor)
{
    so->set(campo, valor);
    switch (so->flush(EspacoMinimo)) {
    case LocalStore::Flush::Written:
        return true;
    case LocalStore::Flush::Pending:
        MessageDlg::show(language::lg(10106), MessageDlg::ATENCAO);
        return false;
    case LocalStore::Flush::Refused:
        break;
    }
    MessageDlg::show(language::lg(10107), MessageDlg::ATENCAO);
    return false;
}

Value SharedObject::searchCampo(const QString &campo, const Value &valor) const
{
    Value registros = Value::list();
    for (const platform::Member &membro : so->data().members()) {
        if (membro.value.isRecord())
            registros.append(membro.value);
    }
    return ArrayUtil::searchArray(registros, campo, QString(), valor);
}

} // namespace comum
