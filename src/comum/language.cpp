#include "comum/language.h"

#include <algorithm>

namespace comum {

namespace {

std::function<QString()> &leitorIdiomaAplicacao()
{
    static std::function<QString()> leitor;
    return leitor;
}

struct TabelasAtivas
{
    language::Tabela ptBr;
    language::Tabela enUs;
    language::Tabela esMx;
    bool proprias = false; // a test's tables are installed
};

TabelasAtivas &tabelasAtivas()
{
    static TabelasAtivas tabelas;
    return tabelas;
}

} // namespace

platform::Value language::languages()
{
    platform::Value lista = platform::Value::list();
    for (const char *codigo : {"pt_BR", "en_US", "es_MX"})
        lista.append(platform::Value::record({{"label", codigo}, {"data", codigo}}));
    return lista;
}

void language::setIdiomaAplicacao(std::function<QString()> leitor)
{
    leitorIdiomaAplicacao() = std::move(leitor);
}

void language::setTabelas(Tabela ptBr, Tabela enUs, Tabela esMx)
{
    tabelasAtivas() = {ptBr, enUs, esMx, true};
}

void language::restauraTabelas()
{
    tabelasAtivas().proprias = false;
}

void language::atualizaIdioma()
{
    const auto &leitor = leitorIdiomaAplicacao();
    if (!leitor)
        return;
    const QString aplicacao = leitor();
    if (!aplicacao.isEmpty())
        idioma = aplicacao.toLower();
}

QString language::lg(int chave)
{
    atualizaIdioma();
    return texto(idioma, chave);
}

QString language::lg(int chave, const QString &codigo)
{
    atualizaIdioma();
    return texto(codigo.toLower(), chave);
}

QString language::texto(const QString &codigo, int chave)
{
    const TabelasAtivas &ativas = tabelasAtivas();
    Tabela tabela = ativas.proprias ? ativas.ptBr : pt_BR;
    if (codigo == u"en_us")
        tabela = ativas.proprias ? ativas.enUs : en_US;
    else if (codigo == u"es_mx")
        tabela = ativas.proprias ? ativas.esMx : es_MX;

    const auto it = std::lower_bound(tabela.begin(), tabela.end(), chave,
                                     [](const Entrada &entrada, int procurada) { return entrada.chave < procurada; });
    if (it == tabela.end() || it->chave != chave)
        return QString();
    // The texts are constants of the program: hand them out without copying.
    return QString::fromRawData(reinterpret_cast<const QChar *>(it->texto.data()), it->texto.size());
}

} // namespace comum
