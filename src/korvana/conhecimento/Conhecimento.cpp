/*
 * Decides how an item of knowledge is opened, marked as read and labelled. The kind in `tiporamo`
 * drives both the icon and the view, but through separate tables, so a new kind has to be entered
 * in each. No state is kept here: callers pass the entry, and the co-workers come from the logged
 * user's profile at each call.
 */
#include "korvana/conhecimento/Conhecimento.h"

#include "comum/AMF.h"
#include "comum/ArrayUtil.h"
#include "comum/MessageDlg.h"
#include "comum/Utils.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"

namespace korvana::conhecimento {

using platform::Value;

QString telaDoTipo(const Value &tiporamo)
{
    switch (tiporamo.toInt()) {
    case 1:
        return QStringLiteral("GestaoCInformacaoView");
    case 2:
        return QStringLiteral("GestaoCPerguntasRespostas");
    case 4:
        return QStringLiteral("GestaoCListaPendencias");
    case 8:
        return QStringLiteral("GestaoCInformacaoHTML");
    default:
        return {};
    }
}

QString iconeDoTipo(const Value &tiporamo)
{
    const QString tipo = tiporamo.isNullish() ? QString() : tiporamo.toText();
    if (tipo == u"0")
        return QStringLiteral("folder");
    // Kinds 3 and 9 get the arrow although `telaDoTipo` has no view for them; `abreEntrada`
    // answers those with the attention box.
    static const QStringList comItem{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("9")};
    return comItem.contains(tipo) ? QStringLiteral("arrow") : QString();
}

Abertura abreEntrada(platform::View *tela, const Value &entrada)
{
    const Value tipo = entrada[u"tiporamo"];
    const QString view = telaDoTipo(tipo);
    if (!view.isEmpty()) {
        platform::ViewNavigator *nav = tela->navigator();
        // Without a navigator, on a retired screen or when the push is refused, the result is
        // `Nada`, so that the caller can tell that no view came up and end its busy state.
        if (!nav || tela->isRetired() || !nav->pushView(view, entrada))
            return Abertura::Nada;
        return Abertura::Aberta;
    }
    const qint64 n = tipo.toInt();
    if (n == 3 || n == 9) {
        comum::MessageDlg::atencao(Value(NaoAbre));
        return Abertura::Aviso;
    }
    return Abertura::Nada;
}

void marcaLida(QObject *dono, const Value &entrada)
{
    // An entry that is not marked unread sends nothing, so callers need not check first.
    if (!entrada[u"naolida"].looseEquals(Value("1")))
        return;
    comum::AMF::send(
        dono, QStringLiteral("alertas"), QStringLiteral("setLeuAlerta"), [](const Value &) {},
        Value::record({{QStringLiteral("codigo"), entrada[u"codigo"]}}));
}

QString apelido(const Value &codusuario)
{
    const Value colaboradores = comum::Utils::userLogged()[u"colaboradores"];
    return comum::ArrayUtil::searchArray(colaboradores, QStringLiteral("codusuario"), QStringLiteral("apelido"),
                                         codusuario)
        .toText();
}

} // namespace korvana::conhecimento
