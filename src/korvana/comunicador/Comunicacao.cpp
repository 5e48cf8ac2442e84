/*
 * Stamps chat records, keeps them per conversation and decides who hears of them. A sent message
 * ends up in onEnviadoFromOperador like a delivered one, so both take the same path: receipt if
 * due, then roteia, which files the record and signals either the window on screen or the pending
 * list. The two indexes, by conversation and by message id, hold the same records, so a receipt
 * found through one shows in the other. Which way a message goes depends on the active
 * conversation that the screens set beforehand.
 */
#include "korvana/comunicador/Comunicacao.h"

#include "comum/DataHora.h"
#include "comum/Utils.h"
#include "korvana/BlinkTimer.h"
#include "korvana/ChatState.h"
#include "korvana/comunicador/Chat.h"

#include <algorithm>

namespace korvana::comunicador {

using platform::Value;

namespace {

const QString Mensagem = QStringLiteral("mensagem");
const QString Digitando = QStringLiteral("digitando");

// Copies a member when the source has it.
void copia(Value &destino, const Value &origem, const QString &membro)
{
    // An absent member stays absent in the target, so a later has() test still tells it from an
    // empty one.
    if (origem.has(membro))
        destino.set(membro, origem[membro]);
}

} // namespace

Comunicacao::Comunicacao(ChatState &chat, QObject *parent)
    : QObject(parent)
    , m_chat(chat)
{
    setObjectName(QStringLiteral("comunicador"));
}

Comunicacao::~Comunicacao() = default;

QString Comunicacao::idJanela(const QString &empresa, const Value &codusuarioA, const Value &codusuarioB)
{
    // The codes are compared as numbers because as text "12" would sort before "9". For company
    // acme, users 12 and 9 give acme_9_12@ from either side.
    Value codigos[] = {codusuarioA, codusuarioB};
    std::sort(std::begin(codigos), std::end(codigos),
              [](const Value &a, const Value &b) { return a.toNumber() < b.toNumber(); });
    return empresa + u'_' + codigos[0].toText() + u'_' + codigos[1].toText() + u'@';
}

QString Comunicacao::idMensagem(qint64 dataenviouflex, const QString &codusuario, quint32 contador)
{
    // Time 1700000000000, user 12 and counter 3 give 1700000000000_12_3_flex. The counter keeps
    // two messages of the same millisecond apart.
    return QString::number(dataenviouflex) + u'_' + codusuario + u'_' + QString::number(contador)
        + QStringLiteral("_flex");
}

void Comunicacao::setJanelaAtiva(const QString &idjanela)
{
    m_idjanelaAtiva = idjanela;
}

void Comunicacao::enviarToOperador(Value mensagem)
{
    if (!mensagem.isRecord())
        return;
    // The clock is read once, so that the time in the record and the time inside its id agree.
    const qint64 agora = comum::DataHora::getDataServidorMilisegundo();
    const QString codusuario = comum::Utils::CodUsuarioLogado().toText();
    mensagem.set(QStringLiteral("dataenviouflex"), agora);
    mensagem.set(QStringLiteral("codusuario"), codusuario);
    const QString id = idMensagem(agora, codusuario, ++s_idmensagemcount);
    mensagem.set(QStringLiteral("idmensagem"), id);
    mensagem.set(QStringLiteral("mensagemEnviada"), true);
    // The client's id travels in a second member too, because idmensagem may come back holding
    // another id; onEnviadoFromOperador then restores it from here.
    if (Chat::fms)
        mensagem.set(QStringLiteral("idmensagemflex"), id);
    if (ChatTransporte *transporte = Chat::transporte())
        transporte->enviarToOperador(mensagem);
    // The echo: it carries no server stamp, so it asks for no receipt.
    if (mensagem[u"tipo"].toText() == Mensagem)
        onEnviadoFromOperador(mensagem);
}

void Comunicacao::onEnviadoFromOperador(Value mensagem)
{
    if (!mensagem.isRecord())
        return;
    // The media server's copy of a message of this client is filed under the id the client made.
    if (Chat::fms && mensagem.has(u"idmensagemflex")) {
        // The delivered id must be saved before the next line overwrites it, since the receipt
        // below still needs it. With idmensagem 77 and idmensagemflex X, the record ends up with
        // idmensagemori 77 and idmensagem X.
        mensagem.set(QStringLiteral("idmensagemori"), mensagem[u"idmensagem"]);
        mensagem.set(QStringLiteral("idmensagem"), mensagem[u"idmensagemflex"]);
    }
    const QString tipo = mensagem[u"tipo"].toText();
    if (tipo == Mensagem) {
        if (!mensagem[u"idmensagem"].isNullish() && Chat::dataMarcada(mensagem[u"dataenviou"])) {
            Value confirmacao = Value::record();
            const bool daMidia = Chat::fms;
            // The receipt names the message by the id it was delivered with, not by the restored
            // one; the client's id goes along separately when there is one.
            confirmacao.set(QStringLiteral("idmensagem"),
                            daMidia && mensagem.has(u"idmensagemori") ? mensagem[u"idmensagemori"]
                                                                      : mensagem[u"idmensagem"]);
            if (daMidia)
                copia(confirmacao, mensagem, QStringLiteral("idmensagemflex"));
            for (const char *membro : {"idjanela", "tipo", "codusuario", "codusuarioenviou", "grupo"})
                copia(confirmacao, mensagem, QString::fromLatin1(membro));
            // The receipt goes out before routing and whichever conversation is on screen: it
            // confirms that the message arrived, not that it was read.
            enviarCRecToOperador(confirmacao);
        }
        roteia(mensagem);
    } else if (tipo == Digitando) {
        roteia(mensagem);
    }
}

void Comunicacao::enviarCRecToOperador(Value confirmacao)
{
    if (!confirmacao.isRecord())
        return;
    confirmacao.set(QStringLiteral("dataenviouflex"), comum::DataHora::getDataServidorMilisegundo());
    if (ChatTransporte *transporte = Chat::transporte())
        transporte->enviarCRecToOperador(confirmacao);
}

void Comunicacao::onEnviadoCRecFromOperador(const Value &confirmacao)
{
    if (!confirmacao.isRecord() || confirmacao[u"tipo"].toText() != Mensagem
        || !Chat::dataMarcada(confirmacao[u"datarecebeu"]))
        return;
    // This must pick the id that guarda filed the message under. With the media server that is the
    // client's id, so idmensagemflex comes first.
    const QString id = (Chat::fms && confirmacao.has(u"idmensagemflex") ? confirmacao[u"idmensagemflex"]
                                                                        : confirmacao[u"idmensagem"])
                           .toText();
    const auto copias = m_porId.constFind(id);
    // Unknown, or gone from the history.
    if (id.isEmpty() || copias == m_porId.cend() || copias->empty())
        return;
    // This is the held record itself, so the writes below also reach the history and the lists
    // that mensagens() has given out.
    Value registro = copias->front();
    const Value datarecebeu = confirmacao[u"datarecebeu"];
    registro.set(QStringLiteral("datarecebeu"), datarecebeu);
    for (Value participante : registro[u"operadores"].items()) {
        if (participante[u"codusuario"].looseEquals(confirmacao[u"codusuariorecebeu"])) {
            participante.set(QStringLiteral("datarecebeu"), datarecebeu);
            break;
        }
    }
    // Emitted even when no participant matched, because the message's own datarecebeu has changed
    // by then.
    emit confirmacaoAplicada(registro);
}

void Comunicacao::roteia(const Value &mensagem)
{
    // A message is filed before its destination is chosen, so a window opened later finds it in
    // mensagens() even if it went to the pending list.
    const bool ehMensagem = mensagem[u"tipo"].toText() == Mensagem;
    // Typing signals are not kept: they say nothing once they are past.
    if (ehMensagem)
        guarda(mensagem);
    const Value idjanela = mensagem[u"idjanela"];
    // A null active id means that no screen has set one yet. The list's "0" matches no id built by
    // idJanela, as those end in "@".
    if (!m_idjanelaAtiva.isNull() && !idjanela.isNullish() && idjanela.toText() == m_idjanelaAtiva) {
        if (!ehMensagem) {
            emit mostrarDigitando(mensagem);
            return;
        }
        emit esconderDigitando();
        emit mostrarMensagem(mensagem);
        return;
    }
    if (!ehMensagem)
        return;
    // The signal comes last so that its listeners find the message in the list and the roster's
    // marks already set.
    m_chat.oMsgNova.append(mensagem);
    if (m_chat.timerChat)
        m_chat.timerChat->start();
    m_chat.pblOperadoresMensagemNova();
    emit mensagemPendente(mensagem);
}

void Comunicacao::guarda(const Value &mensagem)
{
    std::deque<Value> &conversa = m_conversas[mensagem[u"idjanela"].toText()];
    conversa.push_back(mensagem);
    ++m_quantidade;
    const QString id = mensagem[u"idmensagem"].toText();
    // A message without an id is kept in its conversation only, so no receipt can find it.
    if (!id.isEmpty())
        m_porId[id].push_back(mensagem);
    // A call adds one record, so removing one is enough to restore the limit: the 501st message
    // pushes out the first.
    if (qsizetype(conversa.size()) <= LimiteHistorico)
        return;
    const Value antigo = conversa.front();
    conversa.pop_front();
    --m_quantidade;
    const QString idAntigo = antigo[u"idmensagem"].toText();
    const auto copias = m_porId.find(idAntigo);
    if (copias == m_porId.end())
        return;
    // Several copies can share one id, such as the echo and the server's copy, so the one to drop
    // is found by identity and the others stay reachable for receipts.
    const auto esse = std::find_if(copias->begin(), copias->end(), [&](const Value &v) { return v.isSame(antigo); });
    if (esse != copias->end())
        copias->erase(esse);
    // An emptied entry is removed, or the index would keep a key for messages long gone.
    if (copias->empty())
        m_porId.erase(copias);
}

Value Comunicacao::mensagens(const QString &idjanela) const
{
    const auto conversa = m_conversas.constFind(idjanela);
    if (conversa == m_conversas.cend())
        return Value::list();
    // The list is new, so adding to it or removing from it leaves the history as it is, but its
    // records are shared.
    return Value::list(std::vector<Value>(conversa->begin(), conversa->end()));
}

void Comunicacao::esvaziaHistorico()
{
    // Both indexes and the total must be cleared together. The id counter and the active
    // conversation are left alone.
    m_conversas.clear();
    m_porId.clear();
    m_quantidade = 0;
}

} // namespace korvana::comunicador
