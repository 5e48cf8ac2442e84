#include "comum/colaboradores/Colaborador.h"

#include "comum/FotoColaborador.h"
#include "comum/Imagens.h"
#include "comum/Sessao.h"
#include "comum/Utils.h"
#include "comum/language.h"

namespace comum::colaboradores {

using platform::Value;

namespace {

constexpr int TextoHomem = 140;
constexpr int TextoMulher = 141;

QString prefixo(bool grande)
{
    const Sessao *sessao = Sessao::atual();
    if (!sessao)
        return {};
    return grande ? sessao->strCaminhoFotosGrandes : sessao->strCaminhoFotosPequenas;
}

} // namespace

QString Colaborador::endereco(Tamanho tamanho, const QString &foto)
{
    QUrl url;
    if (FotoColaborador::nomeValido(foto)) {
        switch (tamanho) {
        case Tamanho::Grande: url = FotoColaborador::endereco(prefixo(true), foto); break;
        case Tamanho::Pequena: url = FotoColaborador::endereco(prefixo(false), foto); break;
        case Tamanho::MuitoPequena: url = FotoColaborador::endereco(prefixo(false), QStringLiteral("min_") + foto); break;
        }
    }
    if (url.isValid())
        return url.toString(QUrl::FullyEncoded);
    switch (tamanho) {
    case Tamanho::Grande: return Imagens::imgIndisponivelLarge.caminho();
    case Tamanho::Pequena: return Imagens::imgIndisponivelSmall.caminho();
    case Tamanho::MuitoPequena: break;
    }
    return Imagens::imgIndisponivelVerySmall.caminho();
}

QString Colaborador::getNomeFotoGrande(const QString &foto)
{
    return endereco(Tamanho::Grande, foto);
}

QString Colaborador::getNomeFotoPequena(const QString &foto)
{
    return endereco(Tamanho::Pequena, foto);
}

QString Colaborador::getNomeFotoMuitoPequena(const QString &foto)
{
    return endereco(Tamanho::MuitoPequena, foto);
}

Value Colaborador::getColaborador(const Value &codigo)
{
    for (const Value &registro : Utils::userLogged()[u"colaboradores"].items())
        if (registro.isRecord() && registro[u"codusuario"].looseEquals(codigo))
            return registro;
    return {};
}

Value Colaborador::foto(Tamanho tamanho, const Value &codigo)
{
    const Value registro = getColaborador(codigo);
    const QString arquivo = registro[u"foto"].toText();
    QString nome;
    // A name that is no bare file name names no photo, for the cache name too.
    if (!registro.isAbsent() && FotoColaborador::nomeValido(arquivo)) {
        switch (tamanho) {
        case Tamanho::Grande: nome = QStringLiteral("large_") + arquivo; break;
        case Tamanho::Pequena: nome = QStringLiteral("small_") + arquivo; break;
        case Tamanho::MuitoPequena: nome = QStringLiteral("verysmall_") + arquivo; break;
        }
    }
    return Value::record({{QStringLiteral("caminhoFoto"), endereco(tamanho, arquivo)},
                          {QStringLiteral("nomeFoto"), nome.isNull() ? QStringLiteral("") : nome}});
}

Value Colaborador::getFotoGrande(const Value &codigo)
{
    return foto(Tamanho::Grande, codigo);
}

Value Colaborador::getFotoPequena(const Value &codigo)
{
    return foto(Tamanho::Pequena, codigo);
}

Value Colaborador::getFotoMuitoPequena(const Value &codigo)
{
    return foto(Tamanho::MuitoPequena, codigo);
}

QString Colaborador::getSexo(const QString &letra)
{
    if (letra == u"M")
        return language::lg(TextoHomem);
    if (letra == u"F")
        return language::lg(TextoMulher);
    return QStringLiteral("");
}

bool Colaborador::isAtivo(const Value &registro)
{
    return registro[u"enabled"].looseEquals(Value("1"));
}

bool Colaborador::ehImagemEmbutida(const QString &caminhoFoto)
{
    return caminhoFoto.startsWith(u":/");
}

} // namespace comum::colaboradores
