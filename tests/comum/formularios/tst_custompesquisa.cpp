/*
 * Drives a real `Custom` form through its search mode and compares what it gathers with stored
 * conditions. `entra` signs in a profile whose `aCustom` map holds the form definitions,
 * `pesquisa` opens the form and waits for its search start, and `preenche` writes the controls.
 * `locArrayFiltro` then turns the controls into a list of conditions, which a later `pesquisa` can
 * hand to a new form through `oItemFiltro`. The order matters: sign in, open, fill, gather. The
 * open window lives in one shared member, so opening the next form destroys the last one, while
 * lists already gathered stay usable.
 */
#include "comum/clientes/Component.h"
#include "comum/colaboradores/ComboBoxGrupo.h"
#include "comum/colaboradores/FiltroCheckListOperador.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/Component.h"
#include "comum/unidade/ComboBox.h"
#include "comum/usuarios/Component.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/DateTimeInput.h"
#include "controls/FiltroCheckList.h"
#include "controls/FiltroPeriodo.h"
#include "controls/MonthYearInput.h"
#include "controls/NumberInput.h"
#include "controls/RadioButtonGroupBox.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "skins/CheckBox3States.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

using comum::formularios::Custom;
using platform::Value;

namespace {

// The search form of the tests: one field of each kind a search reads, as the server defines them. Texts are data.
const char *const Ficha = R"({
  "main": {"codform": "9", "formulario": "ficha", "tabela": "t_ficha", "campochave": "codficha"},
  "campos": [
    {"nomecampo": "nome", "tipocampo": "1", "label": "Nome"},
    {"nomecampo": "apelido", "tipocampo": "1", "label": ""},
    {"nomecampo": "obs", "tipocampo": "3", "label": "Obs"},
    {"nomecampo": "fone", "tipocampo": "44", "label": "Fone", "tabela": "t_fones"},
    {"nomecampo": "situacao", "tipocampo": "2", "label": "Situação", "valorescombo": "Aberta;Fechada",
     "resultadoscombo": "1;2"},
    {"nomecampo": "prioridade", "tipocampo": "2", "label": "Prioridade", "propriedadestipocampo": 2},
    {"nomecampo": "nivel", "tipocampo": "2", "label": "Nível", "propriedadestipocampo": 2,
     "valorescombo": "Baixo;Alto", "resultadoscombo": "1;2"},
    {"nomecampo": "estrelas", "tipocampo": "57", "label": "Estrelas"},
    {"nomecampo": "tags", "tipocampo": "8", "label": "Tags", "valorescombo": "a;b", "resultadoscombo": "1;2"},
    {"nomecampo": "ativo", "tipocampo": "9", "label": "Ativo"},
    {"nomecampo": "vip", "tipocampo": "9", "label": "Vip"},
    {"nomecampo": "criado", "tipocampo": "10", "label": "Criado"},
    {"nomecampo": "periodo", "tipocampo": "22", "label": "Período"},
    {"nomecampo": "quando", "tipocampo": "49", "label": "Quando"},
    {"nomecampo": "valor", "tipocampo": "11", "label": "Valor", "enviarvalorporpost": 0},
    {"nomecampo": "qtd", "tipocampo": "27", "label": "Qtd"},
    {"nomecampo": "escolha", "tipocampo": "12", "label": "Escolha", "valorescombo": "Sim;Não",
     "resultadoscombo": "S;N"},
    {"nomecampo": "empresa", "tipocampo": "13", "label": "Empresa"},
    {"nomecampo": "cliente", "tipocampo": "14", "label": "Cliente"},
    {"nomecampo": "mes", "tipocampo": "29", "label": "Mês"},
    {"nomecampo": "depto", "tipocampo": "41", "label": "Depto"},
    {"nomecampo": "resp", "tipocampo": "42", "label": "Resp"},
    {"nomecampo": "agenda", "tipocampo": "47", "label": "Agenda"},
    {"nomecampo": "ref", "tipocampo": "48", "label": "Ref"},
    {"nomecampo": "senha", "tipocampo": "4", "label": "Senha"},
    {"nomecampo": "cidade", "tipocampo": "54", "label": "Cidade"},
    {"nomecampo": "sub", "tipocampo": "21", "label": "Sub"},
    {"nomecampo": "inc", "tipocampo": "58", "label": "Inc", "valorescombo": "anexo@codficha"},
    {"nomecampo": "ignorado", "tipocampo": "1", "label": "Ignorado", "propriedades": 128},
    {"nomecampo": "fora", "tipocampo": "1", "label": "Fora", "isfiltro": "0"}
  ]
})";

// Nested in `Ficha` by the field `sub` of type 21, whose name equals this form's `formulario`. Its
// condition keeps the table `t_sub` but travels as `formulario` "ficha" and `codform` "9", so
// after gathering the table is what still tells where it came from.
const char *const Sub = R"({
  "main": {"codform": "7", "formulario": "sub", "tabela": "t_sub"},
  "campos": [{"nomecampo": "bairro", "tipocampo": "1", "label": "Bairro"}]
})";

// Embedded by the field `inc` of type 58, named before the @ in "anexo@codficha". Unlike the
// sub-form's, its condition keeps its own `formulario` "anexo" and `codform` "8", and is marked
// with `customincorporado`.
const char *const Anexo = R"({
  "main": {"codform": "8", "formulario": "anexo", "tabela": "t_anexo"},
  "campos": [{"nomecampo": "nota", "tipocampo": "1", "label": "Nota"}]
})";

// What the filled fixture gives, in order: one condition per filled field, a sub-form's under this form's name, an
// embedded form's under its own.
const char *const Esperado = R"([
  {"tabela":"t_ficha","campo":"nome","tipo":"1","valor":"Ana","label":"Nome","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"apelido","tipo":"1","valor":"","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_fones","campo":"fone","tipo":"1","valor":"1234","label":"Fone","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"situacao","tipo":"24","valor":"O;2","label":"Situação","labelvalor":"O;Fechada","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"nivel","tipo":"2","valor":"2","label":"Nível","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"estrelas","tipo":"24","valor":"O;3","label":"Estrelas","labelvalor":"O;3","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"tags","tipo":"8","valor":"E;1;2","label":"Tags","labelvalor":"E;a;b","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"ativo","tipo":"9","valor":"0","label":"Ativo","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"criado","tipo":"10","valor":"2024/03/05 00:00:00.000","label":"Criado","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"quando","tipo":"49","valor":"30;0","label":"Quando","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"valor","tipo":"11","valor":"12.5","label":"Valor","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"escolha","tipo":"12","valor":"N","label":"Escolha","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"empresa","tipo":"13","valor":"7","label":"Empresa","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"mes","tipo":"29","valor":"03/2024","label":"Mês","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"depto","tipo":"24","valor":"D;5","label":"Depto","labelvalor":"D;Vendas","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"resp","tipo":"24","valor":"O;40","label":"Resp","labelvalor":"O;Rui","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"agenda","tipo":"47","valor":"2024-03-05 10:30;2024-03-06 11:00","label":"Agenda","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"ref","tipo":"48","valor":"15","label":"Ref","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_ficha","campo":"cidade","tipo":"54","valor":"Campinas","label":"Cidade","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_sub","campo":"bairro","tipo":"1","valor":"Centro","label":"Bairro","formulario":"ficha","codform":"9","enviarvalorporpost":0},
  {"tabela":"t_anexo","campo":"nota","tipo":"1","valor":"x","label":"Nota","formulario":"anexo","codform":"8","enviarvalorporpost":0,"customincorporado":true}
])";

// Looks a control up by the field's `nomecampo` and casts it. The result is null when the form has
// no such field or when its control is not a `T`, and most callers dereference it at once, so `T`
// has to match the control the field type creates. The lookup also reaches fields of nested forms:
// `preenche` finds "bairro" and "nota" through the outer form.
template <typename T>
T *controle(Custom *form, const char *nome)
{
    return qobject_cast<T *>(form->getCampoUI(QString::fromLatin1(nome)));
}

// The three states live in the skin, not in the `CheckBox` itself, so the state is read and set
// here. Null when the field is missing or its box wears another skin.
skins::CheckBox3States *tresEstados(Custom *form, const char *nome)
{
    auto *c = controle<controls::CheckBox>(form, nome);
    return c ? qobject_cast<skins::CheckBox3States *>(c->skin()) : nullptr;
}

// The list as JSON text, each condition on a line of its own, so a failure names the condition that differs.
QStringList linhas(const Value &lista)
{
    QStringList saida;
    // JSON text keeps the kind of a value visible: a number 2 and a text "2" give different lines,
    // so a condition that changes kind fails the comparison.
    for (const Value &c : lista.items())
        saida << QString::fromUtf8(c.toJson());
    return saida;
}

} // namespace

// Search mode of a form: its start, the conditions a filled form gives, and an earlier search put back.
class TestCustomPesquisa : public testutil::GuiTest
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_tela;

    // Signs in a user whose profile carries the given definitions, keyed by `main.formulario`.
    // That key is the name `pesquisa` later puts in `form->formulario`, so both must agree.
    // `extra` is a JSON record of further profile members.
    void entra(const QList<Value> &definicoes, const char *extra = "{}")
    {
        // Tests rely on these values: user 51 with the nickname "ana" comes back as "O;51" and
        // "O;ana", and access group 7 is the one the "_su" rows of `unidade_data` match or miss.
        Value perfil = testutil::json(R"({"codusuario":"51","codgrupoacesso":"7","grupoacesso":"7","apelido":"ana",
            "permissoes":0,"grupos":[{"codgrupo":5,"nomegrupo":"Vendas"},{"codgrupo":6,"nomegrupo":"Suporte"}]})");
        const Value extras = testutil::json(extra);
        // The extras go in after the defaults, so a repeated key replaces the default: `unidade`
        // passes `permissoes` 65536 over the 0 above.
        for (const platform::Member &m : extras.members())
            perfil.set(m.key, m.value);
        Value mapa = Value::record();
        for (const Value &d : definicoes) {
            // Each field opens a row of its own and is a search field unless it says otherwise.
            for (Value c : d["campos"].items()) {
                // `c` is a copy of the handle, not of the record, so these sets reach the field
                // inside `d`. That is why `d` can go into the map below without being rebuilt.
                c.set("coluna", 1);
                c.set("tipo", "");
                // An explicit value is kept, as with the "0" of the field `fora`, or the odd
                // values that `formasQuaisquer` puts here.
                if (!c.has("isfiltro"))
                    c.set("isfiltro", "1");
            }
            mapa.set(d["main"]["formulario"].toText(), d);
        }
        // The map has to be in the profile before `signIn`, as the forms opened afterwards take
        // their definitions from the signed-in session.
        perfil.set("aCustom", mapa);
        fx->signIn(perfil);
    }

    // A form in search mode, placed in a window, once its search mode has started and its nested forms stand.
    Custom *pesquisa(const QString &formulario, const Value &anterior = Value(), bool esperaFilhos = true)
    {
        // Replacing the window deletes the previous one with its form. A test that opens a second
        // form must therefore have gathered its list before this call, and must not touch the
        // first form's controls after it.
        m_tela = std::make_unique<QWidget>();
        m_tela->resize(400, 1200);
        auto *form = new Custom(m_tela.get());
        form->formulario = formulario;
        // Without an earlier search `oItemFiltro` is left untouched. Otherwise it has to be set
        // before `pblFiltrar`, which puts its conditions back as part of the start.
        if (!anterior.isNullish())
            form->oItemFiltro = anterior;
        QSignalSpy pronto(form, &Custom::isDoneFiltroRegistro);
        form->pblFiltrar();
        m_tela->show();
        // `wait` runs an event loop and looks for an emission that arrives during it. This works
        // because the form signals later, from the event loop, and not inside `pblFiltrar` or
        // `show`.
        if (!pronto.wait(2000))
            return nullptr;
        for (Custom *filho : form->findChildren<Custom *>()) {
            // Nested forms are built on their own time, after the outer form may already have
            // signalled, so each gets up to two seconds to set `bCriado`. With `esperaFilhos`
            // false the check is skipped, which `formasQuaisquer` needs because its nested forms
            // are never found.
            if (esperaFilhos && !QTest::qWaitFor([filho] { return filho->bCriado; }, 2000))
                return nullptr;
        }
        // One more turn of the event loop lets work posted during the build run before a test
        // touches the controls.
        QTest::qWait(1);
        return form;
    }

    // Fills every field of the fixture as a user would leave it.
    static void preenche(Custom *form)
    {
        // The outer blanks are there to be trimmed: the condition holds "Ana", and so does the
        // field after a restore.
        controle<controls::TextInput>(form, "nome")->setText("  Ana  ");
        // Blank text is not the same as no text. Three spaces give a condition with `valor` "",
        // whereas the untouched `obs` gives none. The field's empty label also leaves `label` out
        // of the condition.
        controle<controls::TextInput>(form, "apelido")->setText("   ");
        controle<controls::TextInput>(form, "fone")->setText("1234");
        auto *situacao = controle<controls::FiltroCheckList>(form, "situacao");
        // A check list holds its choice as a mode letter followed by the keys, parted by
        // semicolons. "O;2" is any of key 2, and a leading D means none of the keys. The labels
        // are a separate string with the same letter in front, so both have to be set for `valor`
        // and `labelvalor` to agree.
        situacao->setSResultado("O;2");
        situacao->setSLabelResultados("O;Fechada");
        // Entries of a server source, whose empty entry holds the number 0.
        auto *prioridade = controle<controls::ComboBox>(form, "prioridade");
        prioridade->setDataProviderArray(testutil::json(R"([{"label":"Nenhuma","data":0},{"label":"Alta","data":1}])"));
        // Choosing the entry that holds 0 must count as choosing nothing: `Esperado` has no
        // condition for `prioridade`.
        prioridade->setIndexData(Value(0));
        // The key is text because it comes from `resultadoscombo` "1;2". Here 2 stands for "Alto".
        controle<controls::ComboBox>(form, "nivel")->setIndexData(Value("2"));
        auto *estrelas = controle<controls::FiltroCheckList>(form, "estrelas");
        estrelas->setSResultado("O;3");
        estrelas->setSLabelResultados("O;3");
        auto *tags = controle<controls::FiltroCheckList>(form, "tags");
        tags->setSResultado("E;1;2");
        tags->setSLabelResultados("E;a;b");
        // State 2 is the "no" answer and is sent as "0", which differs from the untouched `vip`
        // box in state 0, which sends nothing.
        tresEstados(form, "ativo")->setSelectedValue(2);
        controle<controls::FiltroPeriodo>(form, "criado")->setSResultado("2024/03/05 00:00:00.000");
        // A period with both ends empty gives no condition. The lone semicolon is a value of the
        // control, but not a filter.
        controle<controls::FiltroPeriodo>(form, "periodo")->setSResultado(";");
        controle<controls::FiltroPeriodo>(form, "quando")->setSResultado("30;0");
        controle<controls::NumberInput>(form, "valor")->setValue(Value(12.5), false);
        controle<controls::RadioButtonGroupBox>(form, "escolha")->setSelectedValue(Value("N"));
        controle<comum::clientes::Component>(form, "empresa")->setCodEmpresa(7);
        controle<controls::MonthYearInput>(form, "mes")->setValue("03/2024");
        // The field's control wraps a check list, so the choice is set on the inner `clGrupo`, not
        // on the picker. The same goes for `clColaborador` below. Both are sent with `tipo` "24",
        // not with the field's own type.
        auto *depto = controle<comum::colaboradores::ComboBoxGrupo>(form, "depto")->clGrupo();
        depto->setSResultado("D;5");
        depto->setSLabelResultados("D;Vendas");
        auto *resp = controle<comum::colaboradores::Seleciona>(form, "resp")->clColaborador();
        resp->setSResultado("O;40");
        resp->setSLabelResultados("O;Rui");
        // The two ends are given as a list and sent as one text joined by a semicolon: "2024-03-05
        // 10:30;2024-03-06 11:00".
        controle<controls::DateTimeInput>(form, "agenda")->setValue(Value::list({"2024-03-05 10:30", "2024-03-06 11:00"}));
        controle<comum::formularios::Component>(form, "ref")->setValue(Value(15));
        // Filled on purpose although `Esperado` has no condition for it: a password field must not
        // end up in a search.
        controle<controls::TextInput>(form, "senha")->setText("segredo");
        controle<controls::ComboBox>(form, "cidade")->setText("Campinas ");
        // These two controls belong to the nested forms. They exist here because `pesquisa` waited
        // for those forms to stand.
        controle<controls::TextInput>(form, "bairro")->setText("Centro");
        controle<controls::TextInput>(form, "nota")->setText("x");
        // The field has `propriedades` 128, and the expected list has no condition for it in spite
        // of the text.
        controle<controls::TextInput>(form, "ignorado")->setText("y");
    }

    // `Ficha` refers to the two other forms, so all three definitions go into the profile
    // together.
    void entraFicha(const char *extra = "{}")
    {
        entra({testutil::json(Ficha), testutil::json(Sub), testutil::json(Anexo)}, extra);
    }

private slots:
    // Qt Test calls this slot after each test function and data row. It takes the place of the
    // base fixture's, which therefore has to be called by hand. The window goes first, so the form
    // is destroyed while the fixture still stands.
    void cleanup()
    {
        m_tela.reset();
        GuiTest::cleanup();
    }

    void umFormularioPreenchidoDaAListaExata()
    {
        entraFicha();
        Custom *form = pesquisa("ficha");
        QVERIFY(form);
        // An untouched form gives an empty list, so whatever appears after `preenche` comes from
        // the filling and not from initial values of the controls.
        QCOMPARE(form->locArrayFiltro(true).size(), 0);
        preenche(form);
        QCOMPARE(linhas(form->locArrayFiltro(true)), linhas(testutil::json(Esperado)));
        // A pure read: asked again, the same list.
        QCOMPARE(linhas(form->locArrayFiltro(true)), linhas(testutil::json(Esperado)));
    }

    void caixaDeTresEstados_data()
    {
        QTest::addColumn<int>("estado");
        // An empty `valor` means that no condition at all is expected, not a condition with an
        // empty value.
        QTest::addColumn<QString>("valor");
        QTest::newRow("state 0: nothing") << 0 << "";
        QTest::newRow("state 1: yes") << 1 << "1";
        QTest::newRow("state 2: no") << 2 << "0";
    }
    void caixaDeTresEstados()
    {
        entraFicha();
        Custom *form = pesquisa("ficha");
        QVERIFY(form);
        QFETCH(int, estado);
        // `vip` is the one control set here, so the list has exactly one condition or none and can
        // be read at index 0.
        tresEstados(form, "vip")->setSelectedValue(estado);
        const Value lista = form->locArrayFiltro(true);
        QFETCH(QString, valor);
        QCOMPARE(lista.size(), valor.isEmpty() ? 0 : 1);
        if (!valor.isEmpty())
            QCOMPARE(lista[0]["valor"], Value(valor));
    }

    // A check list of a server source that returns all, by the two read modes.
    void modosDeLeitura_data()
    {
        QTest::addColumn<QString>("escolha");
        QTest::addColumn<bool>("retornarTodos");
        QTest::addColumn<bool>("cheia");
        QTest::addColumn<bool>("somenteEscolhidos");
        QTest::addColumn<bool>("expandirSoEscolhidos");
        QTest::addColumn<QString>("valor"); // "" for no condition

        QTest::newRow("as chosen, nothing chosen") << "" << true << true << true << false << "";
        QTest::newRow("as chosen, none-of kept") << "D;2" << true << true << true << false << "D;2";
        // With nothing chosen and `retornarTodos` on, the default mode lists the keys of the whole
        // source: 1, 2 and 3 give "O;1;2;3".
        QTest::newRow("default, nothing chosen") << "" << true << true << false << false << "O;1;2;3";
        // An empty source still gives a condition, with -1 where the keys would be. Dropping it
        // would turn "none of the listed" into no filter at all.
        QTest::newRow("default, empty list") << "" << true << false << false << false << "O;-1";
        // None-of is rewritten as any-of over the rest: the source 1, 2, 3 without the excluded 2
        // gives "O;1;3". The rows read as chosen keep "D;2" unchanged.
        QTest::newRow("default, none-of expanded") << "D;2" << true << true << false << false << "O;1;3";
        QTest::newRow("default, any-of kept") << "O;2" << true << true << false << false << "O;2";
        QTest::newRow("default, not returning all") << "" << false << true << false << false << "";
        // The third mode expands a choice that was made but adds nothing for an untouched list, so
        // this row gives no condition while the next one still turns "D;2" into "O;1;3".
        QTest::newRow("chosen only, nothing chosen") << "" << true << true << false << true << "";
        QTest::newRow("chosen only, none-of expanded") << "D;2" << true << true << true << true << "O;1;3";
    }
    void modosDeLeitura()
    {
        const Value def = testutil::json(R"({"main":{"codform":"9","formulario":"ficha","tabela":"t_ficha"},
            "campos":[{"nomecampo":"cat","tipocampo":"8","label":"Cat","valorescombo":"SQL=lista"}]})");
        entra({def});
        Custom *form = pesquisa("ficha");
        QVERIFY(form);
        auto *cat = controle<controls::FiltroCheckList>(form, "cat");
        // "SQL=lista" in `valorescombo` is what marks the list as fed by the server. The rows
        // depend on this flag, so it is checked before anything is set.
        QVERIFY(cat && cat->valorComboBD);
        QFETCH(QString, escolha);
        QFETCH(bool, retornarTodos);
        QFETCH(bool, cheia);
        cat->setSResultado(escolha);
        cat->retornarTodos = retornarTodos;
        // The source rows are put in by hand in place of a server reply, keyed by the field name
        // `cat`. Their keys mix numbers and text, and the expansion has to join both kinds into
        // one text.
        cat->oItemOrigem = cheia ? testutil::json(R"([{"cat":1},{"cat":"2"},{"cat":3}])") : Value::list();
        QFETCH(bool, somenteEscolhidos);
        QFETCH(bool, expandirSoEscolhidos);
        const Value lista = form->locArrayFiltro(somenteEscolhidos, expandirSoEscolhidos);
        QFETCH(QString, valor);
        QCOMPARE(lista.size(), valor.isEmpty() ? 0 : 1);
        if (!valor.isEmpty())
            QCOMPARE(lista[0]["valor"], Value(valor));
    }

    // The form's own filter controls are put back from an earlier search and gather the same list again.
    void restauraPorTipo()
    {
        entraFicha();
        // `origem` is gone once the second `pesquisa` below runs. Only the gathered list is
        // carried over.
        Custom *origem = pesquisa("ficha");
        QVERIFY(origem);
        preenche(origem);
        const Value anterior = origem->locArrayFiltro(true);
        // The restore marks the conditions it has put back; compare with the list as it was gathered.
        const Value gravada = anterior.deepCopy();

        Custom *form = pesquisa("ficha", anterior);
        QVERIFY(form);
        // The stored value was already trimmed, so the blanks typed by `preenche` do not return.
        QCOMPARE(controle<controls::TextInput>(form, "nome")->text(), QString("Ana"));
        QCOMPARE(controle<controls::FiltroCheckList>(form, "situacao")->sLabelResultados(), QString("O;Fechada"));
        QCOMPARE(tresEstados(form, "ativo")->selectedValue(), 2);
        QCOMPARE(controle<controls::FiltroPeriodo>(form, "criado")->sResultado(), QString("2024/03/05 00:00:00.000"));
        QCOMPARE(controle<comum::colaboradores::Seleciona>(form, "resp")->clColaborador()->sLabelResultados(),
                 QString("O;Rui"));
        QCOMPARE(controle<controls::TextInput>(form, "senha")->text(), QString());
        // All comes back but the blank text, which was sent as "" and so has nothing to put back.
        Value semBranco = Value::list();
        for (const Value &c : gravada.items()) {
            if (c["campo"] != Value("apelido"))
                semBranco.append(c);
        }
        // The filled form gave 21 conditions and exactly one, that of `apelido`, may be missing,
        // so 20 have to come back. The count also shows that restoring leaves the entries of
        // `anterior` in place.
        QCOMPARE(semBranco.size(), anterior.size() - 1);
        QCOMPARE(linhas(form->locArrayFiltro(true)), linhas(semBranco));

        // Another form's conditions (not bare conditions of this table) change nothing.
        Value estranha = testutil::json(R"([{"tabela":"t_ficha","campo":"nome","tipo":"1","valor":"Rui","formulario":"outra"},
            {"tabela":"t_outra","campo":"obs","tipo":"3","valor":"y"},
            {"tabela":"t_ficha","campo":"fone","tipo":"1","valor":"99"}])");
        // Three conditions, of which one applies. The first names another form; the second names
        // no form and a foreign table. The third names no form either, but has this form's table
        // `t_ficha`, and that is enough even though the field `fone` itself is stored in
        // `t_fones`.
        form->oItemFiltro = estranha;
        form->pblFiltrar();
        // `fone` held "1234" from the first restore, so "99" shows that the new start has
        // finished. Only then does an empty `nome` mean that it was cleared and not refilled,
        // which is why this check waits and comes first.
        QTRY_COMPARE(controle<controls::TextInput>(form, "fone")->text(), QString("99"));
        QCOMPARE(controle<controls::TextInput>(form, "nome")->text(), QString());
        QCOMPARE(controle<controls::TextArea>(form, "obs")->text(), QString());
    }

    // Single stored conditions whose reading back needs care.
    void restauraUmaCondicao_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor"); // JSON
        QTest::addColumn<QString>("lido"); // the condition's valor gathered again, "" for none

        QTest::newRow("check box 1") << "ativo" << R"("1")" << "1";
        // The text "0" is a real answer here, state 2 of the box. Reading it as empty or false
        // would lose the condition.
        QTest::newRow("check box 0 keeps the no condition") << "ativo" << R"("0")" << "0";
        // A value in check-list form is accepted too: the letter is dropped and the key 1 ticks
        // the box.
        QTest::newRow("check box with a letter") << "ativo" << R"("O;1")" << "1";
        QTest::newRow("date-time pair with dashes")
            << "agenda" << R"("2024-03-05 10:30;2024-03-06 11:00")" << "2024-03-05 10:30;2024-03-06 11:00";
        // Dates are read with slashes as well as dashes, but they are gathered again with dashes,
        // so this row does not return its input.
        QTest::newRow("date-time pair with slashes")
            << "agenda" << R"("2024/03/05 10:30;2024/03/06 11:00")" << "2024-03-05 10:30;2024-03-06 11:00";
        // The semicolon stays behind the start, which keeps a pair with an open end apart from a
        // single date.
        QTest::newRow("date-time pair, start only") << "agenda" << R"("2024-03-05 08:15;")" << "2024-03-05 08:15;";
        QTest::newRow("number") << "valor" << R"("12.5")" << "12.5";
        // NaN and Infinity can pass as numbers in a text conversion, so they get rows of their
        // own: neither may reach the field, just like "abc".
        QTest::newRow("number NaN") << "valor" << R"("NaN")" << "";
        QTest::newRow("number infinite") << "valor" << R"("Infinity")" << "";
        QTest::newRow("number not a number") << "valor" << R"("abc")" << "";
        QTest::newRow("combo entry") << "nivel" << R"("2")" << "2";
        // `nivel` offers the keys 1 and 2. A stored 9 matches no entry, so nothing is selected and
        // no condition is gathered.
        QTest::newRow("combo value missing") << "nivel" << R"("9")" << "";
        QTest::newRow("radio") << "escolha" << R"("S")" << "S";
        QTest::newRow("customer user") << "cliente" << R"("33")" << "33";
        QTest::newRow("record picker") << "ref" << R"("21")" << "21";
        // The picker's code need not be a number: "A-7" has to survive without being turned into
        // one.
        QTest::newRow("record picker with a text code") << "ref" << R"("A-7")" << "A-7";
        QTest::newRow("month") << "mes" << R"("11/2023")" << "11/2023";
        QTest::newRow("period") << "periodo" << R"("2024/01/01 00:00:00.000;2024/01/31 00:00:00.000")"
                                << "2024/01/01 00:00:00.000;2024/01/31 00:00:00.000";
        QTest::newRow("password never") << "senha" << R"("segredo")" << "";
    }
    void restauraUmaCondicao()
    {
        entraFicha();
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        // The `tipo` is "1" for all rows, whatever the field. The value is thus read back by the
        // kind of the field on the form, not by the type stored in the condition.
        Value condicao = Value::record({{"tabela", "t_ficha"}, {"campo", campo}, {"tipo", "1"}});
        // The column holds JSON, quotes included, so it is parsed first: the row text "12.5" in
        // quotes becomes a text value, not a number.
        condicao.set("valor", testutil::json(valor.toUtf8().constData()));
        condicao.set("formulario", "ficha");
        Custom *form = pesquisa("ficha", Value::list({condicao}));
        QVERIFY(form);
        const Value lista = form->locArrayFiltro(true);
        QFETCH(QString, lido);
        QCOMPARE(lista.size(), lido.isEmpty() ? 0 : 1);
        if (!lido.isEmpty()) {
            QCOMPARE(lista[0]["campo"].toText(), campo);
            QCOMPARE(lista[0]["valor"].toText(), lido);
        }
    }

    // A structured filter value goes back into the typed fields and is sent as it is.
    void valorEstruturado()
    {
        entraFicha();
        const Value item = testutil::json(R"({"operacao":"contem","itens":["a"," b "]})");
        Value anterior = Value::list();
        // These conditions have no `tabela`. The field name and the form's name are enough to
        // match them.
        for (const char *nome : {"nome", "valor", "cidade"})
            anterior.append(Value::record({{"campo", nome}, {"valor", item}, {"formulario", "ficha"}}));
        Custom *form = pesquisa("ficha", anterior);
        QVERIFY(form);
        QVERIFY(controle<controls::TextInput>(form, "nome")->oItemFiltro().isSame(item));
        QVERIFY(controle<controls::ComboBox>(form, "cidade")->oItemFiltro().isSame(item));
        const Value lista = form->locArrayFiltro(true);
        QCOMPARE(lista.size(), 3);
        for (const Value &c : lista.items())
            QVERIFY2(c["valor"].isSame(item), qPrintable(c["campo"].toText()));

        // Typing into the editable combo replaces the restored value with the typed text.
        auto *cidade = controle<controls::ComboBox>(form, "cidade");
        // Real key events are sent to the inner display, because it is the user's typing that must
        // drop the structured value. The focus has to be there first.
        cidade->textInput()->setFocus();
        QTest::keyClicks(cidade->textInput()->textDisplay(), "Rio");
        const Value depois = form->locArrayFiltro(true);
        // Conditions follow the order of the fields in the definition: `nome`, `valor`, `cidade`.
        // The combo is therefore at index 2, and the other two keep their structured values.
        QCOMPARE(depois[2]["valor"], Value("Rio"));
        // A new search start clears it with the rest, then puts the earlier search back.
        form->oItemFiltro = Value::null();
        form->pblFiltrar();
        // The clearing happens some time after `pblFiltrar` returns, so the first check polls. The
        // ones after it can then read directly.
        QTRY_VERIFY(controle<controls::TextInput>(form, "nome")->oItemFiltro().isNull());
        QVERIFY(cidade->oItemFiltro().isNull());
        QCOMPARE(form->locArrayFiltro(true).size(), 0);
    }

    void unidade_data()
    {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("negados"); // grupos_pesquisanegada of the form with code 1
        QTest::addColumn<int>("permissoes");
        QTest::addColumn<bool>("zero");
        QTest::addColumn<bool>("todas");
        QTest::newRow("companies") << "empresas" << "" << 0 << true << false;
        // With 65536 in `permissoes` the picker shows all units, with 0 it does not.
        QTest::newRow("companies, all active units") << "empresas" << "" << 65536 << true << true;
        // Entries are parted by semicolons. "7_su" matches the signed-in access group 7, so unit
        // zero is withdrawn. In the next row "3_su" belongs to group 3 and leaves it available.
        QTest::newRow("companies, no unit denied") << "empresas" << "3;7_su" << 65536 << false << true;
        QTest::newRow("companies, other group denied") << "empresas" << "3_su" << 0 << true << false;
    }
    void unidade()
    {
        // Set before the sign-in and before the form is made, so both already see several units.
        app().multiUnidades = true;
        QFETCH(QString, formulario);
        QFETCH(QString, negados);
        QFETCH(int, permissoes);
        Value def = testutil::json(R"({"main":{"codform":"1","tabela":"t_empresas"},
            "campos":[{"nomecampo":"nome","tipocampo":"1","label":"Nome"}]})");
        // `main` is a handle on the record inside `def`, so the two sets below complete the
        // definition that is passed to `entra`.
        Value main = def["main"];
        main.set("formulario", formulario);
        main.set("grupos_pesquisanegada", negados);
        // The byte array behind `constData` is a temporary that lives until the end of this
        // statement, which covers the whole `entra` call. Splitting the pointer off into a
        // variable would leave it dangling.
        entra({def}, QString(R"({"permissoes":%1,"opcoesgerais":{"clienteusuarioporunidade":"1"},
            "unidades":[{"codunidade":3,"descricao":"Centro"},{"codunidade":4,"descricao":"Norte"}]})")
                         .arg(permissoes).toUtf8().constData());
        Custom *form = pesquisa(formulario);
        QVERIFY(form);
        comum::unidade::ComboBox *unidade = form->cbxUnidade();
        QVERIFY(unidade->usarFiltroCheckList);
        QVERIFY(!unidade->trocarUnidadeVisible);
        QVERIFY(!unidade->usarStateCarregando);
        QFETCH(bool, zero);
        QFETCH(bool, todas);
        QCOMPARE(unidade->usarCodUnidadeZero, zero);
        QCOMPARE(unidade->mostrarTodasUnidades, todas);
        // `isHidden` reads the box's own flag, so the check does not depend on whether its parent
        // window has been painted or exposed.
        QVERIFY(!form->boxCabecalho()->isHidden());
    }

    // Follows one unit condition through its two meanings. Untouched, the picker still sends its
    // units, marked with `campofoiinformado` false, and such a condition must not look like a
    // choice later. A real choice is marked true and has to return with its labels.
    void condicaoDaUnidade()
    {
        app().multiUnidades = true;
        entra({testutil::json(R"({"main":{"codform":"2","formulario":"clientes","tabela":"t_clientes"},
            "campos":[{"nomecampo":"nome","tipocampo":"1","label":"Nome"}]})")},
              R"({"opcoesgerais":{"clienteusuarioporunidade":"1"},
                  "unidades":[{"codunidade":3,"descricao":"Centro"},{"codunidade":4,"descricao":"Norte"}]})");
        Custom *form = pesquisa("clientes");
        QVERIFY(form);
        // Nothing chosen: every unit the picker offers, not informed, no labels.
        const Value semEscolha = form->locArrayFiltro(true);
        // The keys are 0 for unit zero, then 3 and 4 from the profile's `unidades`. The missing
        // `labelvalor` is part of what is compared.
        QCOMPARE(linhas(semEscolha), linhas(testutil::json(R"([{"tabela":"t_clientes","campo":"codunidade",
            "tipo":"24","valor":"O;0;3;4","label":"Unidade","formulario":"clientes","codform":"2",
            "enviarvalorporpost":0,"campofoiinformado":false}])")));
        // Such a condition is not put back; a chosen unit is.
        form = pesquisa("clientes", semEscolha);
        QVERIFY(form);
        // Belongs to the form just opened and dies with it at the next `pesquisa`, so later checks
        // fetch the list again from the new form.
        auto *lista = form->cbxUnidade()->clUnidade();
        QCOMPARE(lista->sResultado(), QString());
        lista->setSResultado("O;4");
        lista->setSLabelResultados("O;Norte");
        const Value escolhida = form->locArrayFiltro(true);
        QCOMPARE(escolhida.size(), 1);
        QCOMPARE(escolhida[0]["valor"], Value("O;4"));
        QCOMPARE(escolhida[0]["labelvalor"], Value("O;Norte"));
        QCOMPARE(escolhida[0]["campofoiinformado"], Value(true));
        // Labels alone do not make a condition that stood for every unit one to put back.
        Value naoInformada = testutil::json(R"([{"tabela":"t_clientes","campo":"codunidade","tipo":"24",
            "valor":"O;3;4","labelvalor":"O;Centro;Norte","formulario":"clientes","campofoiinformado":false}])");
        form = pesquisa("clientes", naoInformada);
        QVERIFY(form);
        QCOMPARE(form->cbxUnidade()->clUnidade()->sResultado(), QString());
        // The counterpart of the case above: the same kind of condition with `campofoiinformado`
        // true is put back.
        form = pesquisa("clientes", escolhida);
        QVERIFY(form);
        QCOMPARE(form->cbxUnidade()->clUnidade()->sResultado(), QString("O;4"));
        QCOMPARE(form->cbxUnidade()->sLabelResultados(), QString("O;Norte"));
    }

    // With `usarcodusuariovinculado` the form adds a condition on the linked co-worker, but only
    // next to a filled field, never alone. The groups allowed to see everybody's data are "3" and
    // the user is in 7, so the default covers just 0, "Nenhum", and the user's own 51, "ana".
    void colaboradorVinculado()
    {
        entra({testutil::json(R"({"main":{"codform":"9","formulario":"ficha","tabela":"t_ficha",
            "usarcodusuariovinculado":"1","grupos_visualizadadostodoscolaboradores":"3"},
            "campos":[{"nomecampo":"nome","tipocampo":"1","label":"Nome"}]})")});
        Custom *form = pesquisa("ficha");
        QVERIFY(form);
        // Nothing filled stays empty.
        QCOMPARE(form->locArrayFiltro(true).size(), 0);
        controle<controls::TextInput>(form, "nome")->setText("Ana");
        const Value lista = form->locArrayFiltro(true);
        QCOMPARE(lista.size(), 2);
        QCOMPARE(lista[0]["campo"], Value("nome"));
        QCOMPARE(QString::fromUtf8(lista[1].toJson()),
                 QString::fromUtf8(testutil::json(R"({"tabela":"t_ficha","campo":"drscodusuariovinculado","tipo":"24",
                     "label":"Colaborador Vinculado","formulario":"ficha","codform":"9","enviarvalorporpost":0,
                     "valor":"O;0;51","labelvalor":"O;Nenhum;ana","campofoiinformado":false})").toJson()));

        // A choice in the picker is sent and put back.
        auto *escolha = form->selColaboradorVinculado()->clColaborador();
        escolha->setSResultado("O;51");
        escolha->setSLabelResultados("O;ana");
        const Value escolhido = form->locArrayFiltro(true);
        // Index 1 because the linked co-worker's condition comes after those of the fields, here
        // the one of `nome`.
        QCOMPARE(escolhido[1]["valor"], Value("O;51"));
        QCOMPARE(escolhido[1]["campofoiinformado"], Value(true));
        Custom *outro = pesquisa("ficha", escolhido);
        QVERIFY(outro);
        QCOMPARE(outro->selColaboradorVinculado()->clColaborador()->sResultado(), QString("O;51"));
    }

    // Search defaults fill the fields at the search's start, and an earlier search overrides them.
    void padroesDaPesquisa()
    {
        Value def = testutil::json(R"({"main":{"codform":"9","formulario":"ficha","tabela":"t_ficha"},
            "campos":[{"nomecampo":"nome","tipocampo":"1","label":"Nome","valordefaultfiltro":"Ana"},
                      {"nomecampo":"tags","tipocampo":"8","label":"Tags","valorescombo":"a;b;c",
                       "resultadoscombo":"1;2;3","valordefaultfiltro":";3;1"},
                      {"nomecampo":"ativo","tipocampo":"9","label":"Ativo","valordefaultfiltro":"1"},
                      {"nomecampo":"resp","tipocampo":"42","label":"Resp","valordefaultfiltro":"{CodUsuarioLogado}"}]})");
        entra({def});
        Custom *form = pesquisa("ficha");
        QVERIFY(form);
        const Value lista = form->locArrayFiltro(true);
        QCOMPARE(lista.size(), 4);
        QCOMPARE(lista[0]["valor"], Value("Ana"));
        // The default ";3;1" starts with an empty part, which is dropped, and its keys are put in
        // the order of the options: 3 and 1 become "O;1;3", with the labels a and c.
        QCOMPARE(lista[1]["valor"], Value("O;1;3"));
        QCOMPARE(lista[1]["labelvalor"], Value("O;a;c"));
        QCOMPARE(lista[2]["valor"], Value("1"));
        // The co-worker picker is a check list in a search: the logged user is its choice.
        QCOMPARE(lista[3]["valor"], Value("O;51"));
        QCOMPARE(lista[3]["labelvalor"], Value("O;ana"));

        Custom *outro = pesquisa("ficha", testutil::json(R"([{"campo":"nome","valor":"Rui","formulario":"ficha"}])"));
        QVERIFY(outro);
        // The restored "Rui" has to win over the default "Ana", so the defaults must be applied
        // before the earlier search is put back.
        QCOMPARE(controle<controls::TextInput>(outro, "nome")->text(), QString("Rui"));
    }


    // A new search start leaves nothing of the last one: every field, a kept combo's entry and nested forms too.
    void umNovoInicioNaoGuardaAPesquisaAnterior()
    {
        entraFicha();
        Custom *form = pesquisa("ficha");
        QVERIFY(form);
        preenche(form);
        QVERIFY(form->locArrayFiltro(true).size() > 0);
        QSignalSpy pronto(form, &Custom::isDoneFiltroRegistro);
        // `pesquisa` was called without an earlier search, so `oItemFiltro` holds nothing and this
        // second start clears without refilling.
        form->pblFiltrar();
        QVERIFY(pronto.wait(2000));
        // The month-year input alone keeps its month through a clear, as it does on every form.
        QStringList restantes;
        const Value depois = form->locArrayFiltro(true);
        for (const Value &c : depois.items())
            restantes << c["campo"].toText();
        QCOMPARE(restantes, QStringList({"mes"}));
        // An entry that gave no condition could still be shown as chosen, so the combo's index is
        // checked apart from the list.
        QCOMPARE(controle<controls::ComboBox>(form, "nivel")->selectedIndex(), -1);
    }

    // An earlier search put back into a form already in use: typed values replace the structured ones the fields
    // held, and the embedded form takes its conditions as the sub-form does.
    void restauraSobreUmFormularioEmUso()
    {
        entraFicha();
        const Value item = testutil::json(R"({"operacao":"contem","itens":["a"]})");
        Value anterior = Value::list();
        for (const char *nome : {"nome", "valor", "cidade"})
            anterior.append(Value::record({{"campo", nome}, {"valor", item}, {"formulario", "ficha"}}));
        Custom *form = pesquisa("ficha", anterior);
        QVERIFY(form);
        // Called on the running form without a new search start. The list is read right after it
        // with no wait, so the values have to be in the controls when the call returns.
        form->pblRestaurarPesquisa(testutil::json(R"([
            {"campo":"nome","valor":"Rui","formulario":"ficha"},
            {"campo":"valor","valor":"3","formulario":"ficha"},
            {"campo":"cidade","valor":"Rio","formulario":"ficha"},
            {"campo":"bairro","valor":"Sul","formulario":"ficha","tabela":"t_sub"},
            {"campo":"nota","valor":"y","formulario":"anexo","tabela":"t_anexo"}])"));
        // Name and JSON value are joined, so a structured value left over from the first restore
        // would show up as a record instead of the quoted text.
        QStringList lidos;
        const Value lista = form->locArrayFiltro(true);
        for (const Value &c : lista.items())
            lidos << c["campo"].toText() + "=" + QString::fromUtf8(c["valor"].toJson());
        QCOMPARE(lidos, QStringList({R"(nome="Rui")", R"(valor="3")", R"(cidade="Rio")", R"(bairro="Sul")",
                                     R"(nota="y")"}));
    }

    // A sub-form's field named like one of the form's own: each gets its own condition back.
    void mesmoNomeNoSubformulario()
    {
        // The sub-form's field stands before the form's own `nome`. Going by the name alone, the
        // first match would be the wrong one.
        entra({testutil::json(R"({"main":{"codform":"3","formulario":"casa","tabela":"t_casa"},
                   "campos":[{"nomecampo":"vizinho","tipocampo":"21","label":"Vizinho"},
                             {"nomecampo":"nome","tipocampo":"1","label":"Nome"}]})"),
               testutil::json(R"({"main":{"codform":"4","formulario":"vizinho","tabela":"t_vizinho"},
                   "campos":[{"nomecampo":"nome","tipocampo":"1","label":"Nome"}]})")});
        Custom *origem = pesquisa("casa");
        QVERIFY(origem);
        // There is a single nested form here, so the first `Custom` child is the sub-form.
        Custom *vizinho = origem->findChild<Custom *>();
        QVERIFY(vizinho);
        controle<controls::TextInput>(vizinho, "nome")->setText("Rui");
        controle<controls::TextInput>(origem, "nome")->setText("Ana");
        const Value anterior = origem->locArrayFiltro(true);
        QCOMPARE(anterior.size(), 2);
        const Value gravada = anterior.deepCopy(); // the restore marks what it put back

        Custom *form = pesquisa("casa", anterior);
        QVERIFY(form);
        QCOMPARE(controle<controls::TextInput>(form, "nome")->text(), QString("Ana"));
        // Both conditions carry the outer form's name, as sub-form conditions do, so the tables
        // `t_casa` and `t_vizinho` are what keeps "Ana" and "Rui" apart.
        QCOMPARE(controle<controls::TextInput>(form->findChild<Custom *>(), "nome")->text(), QString("Rui"));
        QCOMPARE(linhas(form->locArrayFiltro(true)), linhas(gravada));
    }

    // The parameters of a report: a combo's and a company's conditions carry the shown labels, and a sub-form
    // takes no part.
    void modoRelatorio()
    {
        entraFicha();
        // The window is built here and not by `pesquisa`, because `relatorio` has to be set before
        // the search start decides which fields to make.
        m_tela = std::make_unique<QWidget>();
        auto *form = new Custom(m_tela.get());
        form->formulario = "ficha";
        form->relatorio = true;
        QSignalSpy pronto(form, &Custom::isDoneFiltroRegistro);
        form->pblFiltrar();
        m_tela->show();
        QVERIFY(pronto.wait(2000));
        // The sub-form is not merely left out of the list: its field cannot be found on the form
        // at all.
        QVERIFY(!form->getCampoUI("bairro"));
        controle<controls::ComboBox>(form, "nivel")->setIndexData(Value("2"));
        auto *empresa = controle<comum::clientes::Component>(form, "empresa");
        empresa->setCodEmpresa(7);
        empresa->setNomeEmpresa("Acme");
        const Value lista = form->locArrayFiltro(true);
        QCOMPARE(lista.size(), 2);
        // In a plain search the condition of `nivel` has no `labelvalor`, as `Esperado` shows. In
        // a report it carries the shown text, with the letter O in front as in a check list.
        QCOMPARE(lista[0]["labelvalor"], Value("O;Alto"));
        QCOMPARE(lista[1]["labelvalor"], Value("O;Acme"));
    }

    // Definitions and earlier searches of any shape: gathering and restoring neither crash nor hang, and whatever
    // is gathered is a list of conditions of named fields.
    void formasQuaisquer()
    {
        // The fixed seed repeats the same forms and conditions on each run, so the round number in
        // a failure message is enough to find the case again.
        QRandomGenerator sorte(2305);
        // A nested form the profile lacks is asked for and not found.
        gw.on("custom.getEstrutura", [](const Value &) { return testutil::GatewayReply::success(testutil::json("{\"vazio\":true}")); });
        // Besides types used by `Ficha`, the list has an empty type and "x", which is not a
        // number.
        const QStringList tipos{"0", "1", "2", "3", "4", "8", "9", "10", "11", "12", "13", "14", "21", "22", "27",
                                "29", "41", "42", "44", "47", "48", "49", "51", "54", "55", "57", "58", "60", "", "x"};
        const QList<Value> valores{Value(), Value::null(), Value(0), Value(-1), Value("0"), Value("1"), Value(";"),
                                   Value("O;1;2"), Value("D;"), Value("NaN"), Value(1e300), Value(true),
                                   Value::list({1, "2"}), testutil::json(R"({"operacao":"x","itens":[]})"),
                                   Value("2024-02-03 10:00;"), Value("abc;def;ghi")};
        // The generator is captured by reference, so each pick advances it. The lists must not be
        // empty, since `bounded` gives an index from 0 up to the size less one.
        const auto um = [&sorte](const auto &lista) { return lista.at(sorte.bounded(int(lista.size()))); };
        for (int rodada = 0; rodada < 40; ++rodada) {
            Value campos = Value::list();
            for (int i = 0; i < 10; ++i) {
                // Ten fields share the six names f0 to f5, so at least four fields repeat a name
                // in each round. Braces evaluate their parts from left to right, which keeps the
                // draws in a fixed order for the seed.
                Value c = Value::record({{"nomecampo", QString("f%1").arg(sorte.bounded(6))}, {"tipocampo", um(tipos)},
                                         {"label", "F"}});
                c.set("propriedades", int(sorte.bounded(256)));
                c.set("propriedadestipocampo", int(sorte.bounded(4)));
                c.set("valordefaultfiltro", um(valores));
                c.set("valorescombo", sorte.bounded(2) ? "a;b" : "SQL=x");
                // About one field in three gets an arbitrary `isfiltro`. The others have none, and
                // `entra` makes them search fields.
                if (sorte.bounded(3) == 0)
                    c.set("isfiltro", um(valores));
                campos.append(c);
            }
            Value def = Value::record({{"main", testutil::json(R"({"codform":"9","formulario":"ficha","tabela":"t"})")},
                                       {"campos", campos}});
            entra({def});
            Value anterior = Value::list();
            for (int i = 0; i < 8; ++i) {
                // Three draws in four use this form's name, so most conditions get as far as the
                // fields. The rest try values that may not even be text as a form name.
                anterior.append(Value::record({{"campo", QString("f%1").arg(sorte.bounded(6))}, {"valor", um(valores)},
                                               {"labelvalor", um(valores)},
                                               {"formulario", sorte.bounded(4) ? Value("ficha") : um(valores)},
                                               {"tabela", "t"}, {"campofoiinformado", um(valores)}}));
            }
            // The nested forms named by these random fields do not exist, so waiting for them
            // would end in a timeout and a null form.
            Custom *form = pesquisa("ficha", anterior, false);
            QVERIFY2(form, qPrintable(QString("round %1").arg(rodada)));
            // Runs the two flags in opposite settings, false with true and true with false. What
            // is checked is the shape of the list, as the values are random.
            for (const bool somente : {false, true}) {
                const Value lista = form->locArrayFiltro(somente, !somente);
                for (const Value &c : lista.items())
                    QVERIFY(!c["campo"].toText().isEmpty());
            }
            // The whole argument may be a scalar, null or a list of non-records. The gathering
            // after it has its result dropped: it just has to return from whatever state this
            // left.
            form->pblRestaurarPesquisa(um(valores));
            form->locArrayFiltro();
        }
    }
};

// The test class is declared in this source file, so its meta-object code has to be included
// below, after the class; without it the slots could not be found and run.
QTEST_MAIN(TestCustomPesquisa)
#include "tst_custompesquisa.moc"
