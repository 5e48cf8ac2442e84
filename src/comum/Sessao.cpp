#include "comum/Sessao.h"

#include "comum/language.h"

#include <QPointer>

namespace comum {

namespace {

QPointer<Sessao> &sessaoAtual()
{
    static QPointer<Sessao> sessao;
    return sessao;
}

} // namespace

Sessao::Sessao(QObject *aplicacao)
    : QObject(aplicacao)
{
    sessaoAtual() = this;
    // Catalogue texts follow the session's language.
    language::setIdiomaAplicacao([] {
        const Sessao *sessao = atual();
        return sessao ? sessao->idioma : QString();
    });
}

Sessao::~Sessao()
{
    // The reader finds whichever session exists; it goes when this one is the last.
    if (sessaoAtual() == this || !sessaoAtual()) {
        sessaoAtual() = nullptr;
        language::setIdiomaAplicacao({});
    }
}

Sessao *Sessao::atual()
{
    return sessaoAtual();
}

} // namespace comum
