#include "comum/language.h"

#include <algorithm>
#include <vector>

namespace comum {

namespace {

std::function<QString()> &leitorIdiomaAplicacao()
{
    static std::function<QString()> leitor;
    return leitor;
}

// A table's entries found by their key directly: the position of each key from the smallest to the largest.
class Indice
{
public:
    Indice() = default;
    explicit Indice(language::Tabela tabela)
        : m_tabela(tabela)
    {
        if (tabela.empty())
            return;
        const auto [menor, maior] = std::minmax_element(
            tabela.begin(), tabela.end(),
            [](const language::Entrada &a, const language::Entrada &b) { return a.chave < b.chave; });
        m_menor = menor->chave;
        m_posicao.assign(size_t(qint64(maior->chave) - m_menor + 1), Nenhuma);
        for (size_t i = 0; i < tabela.size(); ++i)
            m_posicao[size_t(qint64(tabela[i].chave) - m_menor)] = quint32(i);
    }

    const language::Entrada *procura(int chave) const
    {
        const qint64 deslocamento = qint64(chave) - m_menor;
        if (deslocamento < 0 || deslocamento >= qint64(m_posicao.size()))
            return nullptr;
        const quint32 posicao = m_posicao[size_t(deslocamento)];
        return posicao == Nenhuma ? nullptr : &m_tabela[posicao];
    }

private:
    static constexpr quint32 Nenhuma = 0xFFFFFFFF;
    language::Tabela m_tabela;
    int m_menor = 0;
    std::vector<quint32> m_posicao;
};

struct TabelasAtivas
{
    Indice ptBr;
    Indice enUs;
    Indice esMx;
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
    tabelasAtivas() = {Indice(ptBr), Indice(enUs), Indice(esMx), true};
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
    static const TabelasAtivas embutidas{Indice(pt_BR), Indice(en_US), Indice(es_MX)};
    const TabelasAtivas &ativas = tabelasAtivas().proprias ? tabelasAtivas() : embutidas;
    const Indice *indice = &ativas.ptBr;
    if (codigo == u"en_us")
        indice = &ativas.enUs;
    else if (codigo == u"es_mx")
        indice = &ativas.esMx;

    const Entrada *entrada = indice->procura(chave);
    if (!entrada)
        return QString();
    // The texts are constants of the program: hand them out without copying.
    return QString::fromRawData(reinterpret_cast<const QChar *>(entrada->texto.data()), entrada->texto.size());
}

} // namespace comum
