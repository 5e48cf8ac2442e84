#include "korvana/helpdesk/ComboBoxClassificacao.h"

#include "controls/ComboBox.h"
#include "controls/FiltroCheckList.h"

#include "comum/ExpressaoFiltro.h"

namespace korvana::helpdesk {

using platform::Value;

namespace {

// An expression that is "" or has a single part names no choice.
bool escolheu(const QString &expressao)
{
    return expressao.split(u';').size() > 1;
}

} // namespace

ComboBoxClassificacao::ComboBoxClassificacao(QWidget *parent)
    : ComboBoxHD({.codigo = QStringLiteral("codclass"),
                  .nome = QStringLiteral("classificacao"),
                  .pasta = QStringLiteral("hd_classificacao"),
                  .metodoUnidade = QStringLiteral("getClassificacoesAcesso"),
                  .metodoUnidades = QStringLiteral("getClassificacoesAcessoUnidades"),
                  .membro = QStringLiteral("classificacoes"),
                  .cache = QStringLiteral("classificacoes"),
                  .ordem = QStringLiteral("classificacaoSort"),
                  .desativado = QStringLiteral("desativada"),
                  .expande = false,
                  .ocupado = true},
                 QStringLiteral("Classificação"), parent)
{
    setObjectName(QStringLiteral("ComboBoxClassificacao"));
    combo()->setObjectName(QStringLiteral("cbxClassificacao"));
    checkList()->setObjectName(QStringLiteral("clClassificacao"));
}

bool ComboBoxClassificacao::passa(const Value &entrada) const
{
    const qint64 departamento = entrada[u"coddepartamento"].toInt();
    const qint64 categoria = entrada[u"codcategoria"].toInt();
    const bool geral = departamento == 0 && categoria == 0;
    comum::unidade::PickerHD *dep = departamentoLigado();
    comum::unidade::PickerHD *cat = categoriaLigada();

    if (dep && cat && dep->usarFiltroCheckList && cat->usarFiltroCheckList) {
        if (desativada(entrada))
            return false;
        const QString d = dep->pblGetResultado(true);
        const QString k = cat->pblGetResultado(true);
        const bool comD = escolheu(d);
        const bool comK = escolheu(k);
        if (!comD)
            return !comK && geral;
        const bool passaD = comum::CheckList::getFiltroResultado(entrada, QStringLiteral("coddepartamento"), d);
        if (geral || (passaD && categoria == 0))
            return true;
        return comK && passaD && comum::CheckList::getFiltroResultado(entrada, QStringLiteral("codcategoria"), k);
    }

    const qint64 d = dep ? dep->codigo() : -1;
    const qint64 k = cat ? cat->codigo() : -1;
    const bool qualifica = geral || (departamento > 0 && categoria == 0 && departamento == d)
        || (departamento > 0 && categoria > 0 && departamento == d && categoria == k);
    return qualifica && (ehPreset(entrada) || !desativada(entrada));
}

} // namespace korvana::helpdesk
