// The demo account's company-defined forms and their records. The definitions come from the data set (the sign-in
// profile's aCustom and the fetchable custom.getEstrutura replies); the records start as the few companies and
// customer users below and change as the demo saves.

#include "testgateway/handlers/FormulariosDemo.h"

#include "testgateway/DemoData.h"

namespace testgateway::handlers {

using platform::Value;

namespace {

// The data member of the reply the data set gives to that request, or null.
Value dadosDe(const DemoData &demo, const Value &request)
{
    Value dados = Value::null();
    demo.answer(request, [&dados](Value &reply) { dados = reply["data"]; });
    return dados;
}

Value empresa(const char *cod, const char *razao, const char *fantasia, const char *cidade, const char *uf,
              const char *unidade)
{
    return Value::record({{"codempresa", QString::fromUtf8(cod)},
                          {"razaosocial", QString::fromUtf8(razao)},
                          {"nomefantasia", QString::fromUtf8(fantasia)},
                          {"nomeempresa", QString::fromUtf8(razao)},
                          {"cidade", QString::fromUtf8(cidade)},
                          {"uf", QString::fromUtf8(uf)},
                          {"codunidade", QString::fromUtf8(unidade)},
                          {"ativa", "1"},
                          {"drscodusuariovinculado", "7"}});
}

Value cliente(const char *cod, const char *empresa, const char *nomeEmpresa, const char *nome, const char *email,
              const char *cargo)
{
    return Value::record({{"codcliente", QString::fromUtf8(cod)},
                          {"codempresa", QString::fromUtf8(empresa)},
                          {"nomeempresa", QString::fromUtf8(nomeEmpresa)},
                          {"nome", QString::fromUtf8(nome)},
                          {"nomecompleto", QString::fromUtf8(nome)},
                          {"email", QString::fromUtf8(email)},
                          {"cargo", QString::fromUtf8(cargo)},
                          {"codunidade", "1"},
                          {"drscodusuariovinculado", "7"},
                          // A customer user's record hangs on its company's record (form code 1).
                          {"drscodigoreferencia", QString::fromUtf8(empresa)},
                          {"drsrecurso", "f:1"}});
}

} // namespace

FormulariosDemo::FormulariosDemo(const DemoData &demo)
{
    const Value login = dadosDe(demo, Value::record({{"folder", "login"},
                                                     {"metodo", "getLogin"},
                                                     {"email", "ana.souza@acme.example"},
                                                     {"senha", "dddf054c0c3473a782e0c42bef095788"},
                                                     {"empresalogada", "acme"}}));
    for (const platform::Member &m : login["perfil"]["aCustom"].members())
        m_definicoes.insert(m.key, m.value);
    for (const char *nome : {"contatos"}) {
        const QString formulario = QString::fromUtf8(nome);
        const Value def = dadosDe(demo, Value::record({{"folder", "custom"},
                                                       {"metodo", "getEstrutura"},
                                                       {"formulario", formulario}}));
        if (def["main"].isRecord())
            m_definicoes.insert(formulario, def);
    }

    QList<Value> &empresas = m_registros["empresas"];
    empresas.append(empresa("205", "Padaria Estrela Ltda.", "Estrela", "Campinas", "SP", "1"));
    empresas.last().set("integracao", Value::list({
        Value::record({{"source", "h"}, {"nome", "Forno não liga"}, {"vinculodireto", 1}, {"codigosource", 1520}}),
        Value::record({{"source", "t"}, {"nome", ""}, {"vinculodireto", 0}, {"codigosource", 88}, {"concluida", "1"}}),
        Value::record({{"source", "x"}, {"descricao", "Contrato%20de%20manuten%C3%A7%C3%A3o.pdf"}}),
    }));
    empresas.append(empresa("206", "Metalúrgica Horizonte S.A.", "Horizonte", "Belo Horizonte", "MG", "1"));
    empresas.append(empresa("207", "Clínica Bem Viver", "Bem Viver", "Curitiba", "PR", "2"));
    // The main contact of a company: a customer user's code, shown by its name.
    empresas[0].set("contato_principal", "305");
    empresas[1].set("contato_principal", "307");

    QList<Value> &clientes = m_registros["clientes"];
    clientes.append(cliente("305", "205", "Padaria Estrela Ltda.", "Carla Menezes", "carla@estrela.example", "1"));
    clientes.append(cliente("306", "205", "Padaria Estrela Ltda.", "Diego Ramos", "diego@estrela.example", "2"));
    clientes.append(cliente("307", "206", "Metalúrgica Horizonte S.A.", "Elisa Prado", "elisa@horizonte.example",
                            "3"));

    // The hours worked for the customers (the customer history's hours section lists a company's).
    QList<Value> &horas = m_registros["horas"];
    const auto hora = [&horas](const char *cod, const char *empresa, const char *descricao, const char *data,
                               const char *tempo, const char *apelido) {
        horas.append(Value::record({{"codtempo", QString::fromUtf8(cod)}, {"drscodempresa", QString::fromUtf8(empresa)},
                                    {"drscodigoreferencia", QString::fromUtf8(empresa)}, {"drsrecurso", "f:1"},
                                    {"cfc_opdescricao", QString::fromUtf8(descricao)}, {"data", QString::fromUtf8(data)},
                                    {"horas", QString::fromUtf8(tempo)}, {"apelido", QString::fromUtf8(apelido)},
                                    {"codunidade", "1"}, {"drscodusuariovinculado", "7"}}));
    };
    hora("901", "205", "Troca da impressora fiscal", "28/12/2026", "02:30", "Ana");
    hora("902", "205", "Renovação do contrato anual", "24/11/2026", "01:00", "Bruno");
    hora("903", "206", "Treinamento da equipe de compras", "22/12/2026", "04:00", "Carla");
}

Value FormulariosDemo::definicao(const QString &formulario) const
{
    return m_definicoes.value(formulario, Value::null());
}

QString FormulariosDemo::formularioPorCodigo(const Value &codform) const
{
    for (auto it = m_definicoes.cbegin(); it != m_definicoes.cend(); ++it) {
        if (it.value()["main"]["codform"].looseEquals(codform) && !codform.isNullish())
            return it.key();
    }
    return {};
}

QString FormulariosDemo::chave(const QString &formulario) const
{
    return definicao(formulario)["main"]["campochave"].toText();
}

bool FormulariosDemo::temCampo(const QString &formulario, const QString &campo) const
{
    if (campo.isEmpty())
        return false;
    const Value def = definicao(formulario);
    if (!def.isRecord())
        return false;
    if (campo == chave(formulario) || campo == QLatin1String("codunidade")
        || campo == QLatin1String("drscodusuariovinculado"))
        return true;
    for (const Value &c : def["campos"].items()) {
        if (c["nomecampo"].toText() == campo)
            return true;
    }
    return false;
}

QList<Value> &FormulariosDemo::registros(const QString &formulario)
{
    return m_registros[formulario];
}

Value *FormulariosDemo::registro(const QString &formulario, const Value &codigo)
{
    const QString campo = chave(formulario);
    if (campo.isEmpty() || codigo.isNullish())
        return nullptr;
    for (Value &r : m_registros[formulario]) {
        if (r[campo].looseEquals(codigo))
            return &r;
    }
    return nullptr;
}

qint64 FormulariosDemo::proximaChave(const QString &formulario)
{
    const QString campo = chave(formulario);
    qint64 maior = 0;
    for (const Value &r : m_registros[formulario])
        maior = std::max(maior, r[campo].toInt());
    return maior + 1;
}

} // namespace testgateway::handlers
