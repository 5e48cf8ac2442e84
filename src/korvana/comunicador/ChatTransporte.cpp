#include "korvana/comunicador/ChatTransporte.h"

#include <QTimer>

namespace korvana::comunicador {

using platform::Value;

ChatTransporte::ChatTransporte(const SessaoChat &sessao, QObject *parent)
    : QObject(parent)
    , operador(sessao.operador.isRecord() ? sessao.operador.deepCopy() : Value::record())
    , empresa(sessao.empresa.isRecord() ? sessao.empresa.deepCopy() : Value::record())
{ }

ChatTransporte::~ChatTransporte() = default;

void ChatTransporte::setConexaoConnected(bool connected)
{
    if (m_conexaoConnected == connected)
        return;
    m_conexaoConnected = connected;
    emit conexaoConnectedChanged(connected);
}

qsizetype ChatTransporte::indiceOperador(const Value &codusuario) const
{
    const std::vector<Value> &lista = operadores.items();
    for (qsizetype i = 0; i < qsizetype(lista.size()); ++i) {
        if (lista[size_t(i)][u"codusuario"].looseEquals(codusuario))
            return i;
    }
    return -1;
}

void ChatTransporte::operadorConectou(const Value &novo)
{
    if (!novo.isRecord())
        return;
    const qsizetype i = indiceOperador(novo[u"codusuario"]);
    if (i >= 0)
        operadores.setAt(i, novo);
    else
        operadores.append(novo);
    publicaOperadores();
}

void ChatTransporte::operadorDesconectou(const Value &saiu)
{
    if (!saiu.isRecord())
        return;
    const qsizetype i = indiceOperador(saiu[u"codusuario"]);
    if (i < 0)
        return;
    operadores.removeAt(i);
    publicaOperadores();
}

void ChatTransporte::substituiOperadores(const Value &lista)
{
    if (!lista.isList())
        return;
    operadores = lista;
    publicaOperadores();
}

void ChatTransporte::trocouStatus(const Value &status)
{
    if (!status.isRecord())
        return;
    const qsizetype i = indiceOperador(status[u"codusuario"]);
    if (i < 0)
        return;
    Value entrada = operadores[i];
    entrada.set(QStringLiteral("codstatus"), status[u"codstatus"]);
    publicaOperadores();
}

void ChatTransporte::publicaOperadores()
{
    emit operadoresPublicados(operadores);
}

QTimer *ChatTransporte::temporizador(QObject *dono, const char *nome, int intervalo, bool unico)
{
    auto *timer = new QTimer(dono);
    timer->setObjectName(QLatin1StringView(nome));
    timer->setInterval(intervalo);
    timer->setSingleShot(unico);
    return timer;
}

bool ChatTransporte::marcado(const Value &objeto, QStringView membro)
{
    return objeto[membro].truthy();
}

} // namespace korvana::comunicador
