/*
 * Drives a form object through its public calls, with a prepared signed-in profile and scripted
 * gateway replies, and reads the outcome back from the controls it built. Tests describe a form
 * with definicao(), hold it in the profile with entra(), and let abre() place the form in a window
 * and wait until the mode asked has started. leitura() and classe() then reduce any built control
 * to a text, so that tables of kinds, modes and rules can be compared as strings. The window in
 * m_tela owns the form, so opening another form or cleaning up destroys the earlier one and its
 * controls. Signing in has to come before opening, because a build takes its definition from the
 * profile and asks the gateway for one that is not held there.
 */
#include "comum/DataHora.h"
#include "comum/clientes/Component.h"
#include "comum/colaboradores/ComboBoxGrupo.h"
#include "comum/colaboradores/Component.h"
#include "comum/colaboradores/FiltroCheckListOperador.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/formularios/Component.h"
#include "comum/formularios/Custom.h"
#include "comum/unidade/ComboBox.h"
#include "comum/usuarios/Component.h"
#include "comum/validators/Validator.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/CheckBoxList.h"
#include "controls/ComboBox.h"
#include "controls/DateInput.h"
#include "controls/MonthYearInput.h"
#include "controls/NumberInput.h"
#include "controls/RadioButtonGroupBox.h"
#include "controls/StarList.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/Device.h"
#include "platform/shell/View.h"
#include "support/DeviceZone.h"
#include "support/FormularioTeste.h"
#include "support/GuiTest.h"
#include "support/RecordingExternalBrowser.h"
#include "support/ValueTestUtils.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

using comum::formularios::Custom;
using platform::Value;
using testutil::campoFormulario;
using testutil::GatewayReply;

namespace {

// Builds the two-part record that the tests use as a form definition: "main" with the form's own
// settings and "campos" with its fields. The table name follows from the form name, so "ficha"
// gives "t_ficha". Settings in `main` are JSON text and win over the defaults set here; a nested
// form, for instance, passes codform 8 so that it does not share code 9 with the form holding it.
Value definicao(const QString &formulario, const Value &campos, const char *main = "{}")
{
    Value m = Value::record({{"codform", "9"}, {"formulario", formulario}, {"tabela", "t_" + formulario},
                             {"campochave", "codficha"}, {"descricaopaleta", "Ficha"}});
    // Kept in a named local so that the parsed record outlives the loop: before C++23 a temporary
    // inside the range expression could be gone by the first pass.
    const Value extras_membro = testutil::json(main);
    for (const platform::Member &membro : extras_membro.members())
        m.set(membro.key, membro.value);
    return Value::record({{"main", m}, {"campos", campos}});
}

// Gives the run-time class name with its namespace, as the expectations spell it, for instance
// "controls::TextInput". A null widget gives "none", which is how the tables say that a field
// built no control.
QString classe(const QWidget *w)
{
    return w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("none");
}

// What a field's control shows, read the same way for every kind.
QString leitura(QWidget *w)
{
    // The first matching branch answers, and qobject_cast also matches a base class. A new kind
    // therefore has to be placed before any kind it derives from, or the base's reading would be
    // used for it.
    if (auto *n = qobject_cast<controls::NumberInput *>(w))
        return platform::numberToText(n->getNumberValue());
    if (auto *t = qobject_cast<controls::TextInput *>(w))
        return t->text();
    if (auto *a = qobject_cast<controls::TextArea *>(w))
        return a->text();
    // Reads the code behind the entry, not its label: with entries "Um;Dois" and codes "1;2",
    // choosing Dois reads "2".
    if (auto *c = qobject_cast<controls::ComboBox *>(w))
        return c->selectedItem()["data"].toText();
    // A check list reads in two ways. While it can be changed it gives the ticked codes, such as
    // "1;2"; in browse mode it gives labels, such as "Um;Dois". Expectations for the same value
    // therefore differ between a new record and a viewed one.
    if (auto *l = qobject_cast<controls::CheckBoxList *>(w)) {
        QStringList marcados;
        if (l->browser()) {
            // Browse mode shows the chosen entries' labels.
            for (const QLabel *rotulo : l->findChildren<QLabel *>())
                marcados << rotulo->text();
            return marcados.join(";");
        }
        // The list is held in a local for the length of the loop, since items() is walked while
        // the body reads from it.
        const Value itens = l->selectedItems();
        for (const Value &item : itens.items())
            marcados << item["data"].toText();
        return marcados.join(";");
    }
    if (auto *c = qobject_cast<controls::CheckBox *>(w))
        return c->isChecked() ? "1" : "0";
    // Comes out as year, month and day joined by dashes, for instance "2024-02-03". A field
    // without a date is expected to read as an empty text.
    if (auto *d = qobject_cast<controls::DateInput *>(w))
        return d->getValueDateTimeString("-", false);
    if (auto *r = qobject_cast<controls::RadioButtonGroupBox *>(w))
        return r->selectedValue().toText();
    if (auto *m = qobject_cast<controls::MonthYearInput *>(w))
        return m->getValue();
    if (auto *e = qobject_cast<controls::StarList *>(w))
        return e->resultado();
    // Pickers read as the code, followed by a bar and the name when there is a name: "5|Cinco"
    // with one, plain "5" without. A test can so tell a code that arrived alone from one that
    // brought its name along.
    if (auto *s = qobject_cast<comum::formularios::Component *>(w))
        return s->codRegistro().toText() + (s->nomeFormulario().isEmpty() ? QString() : "|" + s->nomeFormulario());
    if (auto *e = qobject_cast<comum::clientes::Component *>(w))
        return QString::number(e->codEmpresa()) + (e->nomeEmpresa().isEmpty() ? QString() : "|" + e->nomeEmpresa());
    if (auto *u = qobject_cast<comum::usuarios::Component *>(w))
        return QString::number(u->codCliente) + (u->nomeCompleto().isEmpty() ? QString() : "|" + u->nomeCompleto());
    // The same control has two states: as a search check list its answer is a result text,
    // otherwise it is one co-worker's code, where -1 is the code the tests expect when nobody is
    // chosen.
    if (auto *s = qobject_cast<comum::colaboradores::Seleciona *>(w))
        return s->usarFiltroCheckList ? s->sResultado() : QString::number(s->codusuario());
    if (auto *g = qobject_cast<comum::colaboradores::ComboBoxGrupo *>(w))
        return QString::number(g->codgrupo());
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    // Reached by a kind without a branch above and also by a null widget, because qobject_cast of
    // null gives null in every test. The mark makes the comparison fail with a visible text
    // instead of a crash.
    return "?";
}

} // namespace

// The form object: held and fetched definitions, rights, the build by kind and mode, record modes and values, and
// the access rules.
class TestCustom : public testutil::GuiTest
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_tela;

    // Signs in with a profile holding the definitions given, under their names.
    void entra(const QList<Value> &definicoes, const char *extra = "{}")
    {
        fx->signIn(testutil::perfilFormularios(definicoes, extra));
    }

    // A form object of that form, placed in a window, in the mode asked (called before the build), once its
    // mode has started.
    Custom *abre(const QString &formulario, const QString &modo, const Value &registro = Value())
    {
        // Assigning the new window deletes the previous one with everything in it. Pointers to a
        // form or control from an earlier abre() are dangling from here on, so a test that opens
        // twice has to fetch them again.
        m_tela = std::make_unique<QWidget>();
        m_tela->resize(400, 800);
        // The window is the form's parent and deletes it, so nobody else may delete this pointer;
        // resetting m_tela is what ends the form's life.
        auto *form = new Custom(m_tela.get());
        form->formulario = formulario;
        form->oItem = registro;
        // Editing and viewing end with the same signal, isDoneEditaRegistro, so one choice serves
        // both. The spy is connected before the mode is asked, so that no emission can slip by
        // unrecorded.
        QSignalSpy pronto(form, modo == "filtro"  ? &Custom::isDoneFiltroRegistro
                                : modo == "novo" ? &Custom::isDoneNovoRegistro
                                                 : &Custom::isDoneEditaRegistro);
        // Any word other than the three tested here opens the form in view mode, so a misspelt
        // mode in a table row would quietly view the record instead of failing.
        if (modo == "filtro")
            form->pblFiltrar();
        else if (modo == "novo")
            form->pblNovo();
        else if (modo == "editar")
            form->pblEditar();
        else
            form->pblVisualizar();
        m_tela->show();
        // wait() counts emissions that arrive while it runs its event loop, not earlier ones. The
        // helper thus relies on the mode starting from the event loop after the call has returned.
        // On a timeout it returns null, which callers have to check before using the form.
        if (!pronto.wait(2000))
            return nullptr;
        return form;
    }

    // The form "ficha" in the mode asked, with the nested form of its field `aninhado` built too.
    std::pair<Custom *, Custom *> abreAninhado(const QList<Value> &definicoes, const QString &modo, const QString &aninhado,
                                               const Value &registro = Value())
    {
        // Signs in on its own, so a test using this helper does not call entra() first. Both
        // definitions have to be in the list, the nested one as well as "ficha".
        entra(definicoes);
        Custom *form = abre("ficha", modo, registro);
        // A nested form is reached like any other field, by the name of the field that holds it.
        // The cast gives null when that field built no form.
        auto *filho = form ? qobject_cast<Custom *>(form->getCampoUI(aninhado)) : nullptr;
        // The outer form having started its mode does not tell that the nested one is built, so
        // the nested form's own bCriado is polled for up to two seconds. The null test comes first
        // and keeps the lambda from running on a missing form.
        if (!filho || !QTest::qWaitFor([filho] { return filho->bCriado; }, 2000))
            return {nullptr, nullptr};
        // On failure both halves are null, so checking the first one is enough for a caller to use
        // either.
        return {form, filho};
    }

private slots:
    // Qt Test runs this after every test function and every data row. The window goes before the
    // base class clears up, so the form is not left alive past its test's surroundings. This slot
    // hides the one in GuiTest, which is why that one is called by name.
    void cleanup()
    {
        m_tela.reset();
        GuiTest::cleanup();
    }

    // The list names the groups that are refused. An entry ending in "_su" counts for the group
    // without a unit: in "3;7_su" group 7 passes the plain check and fails the one without unit,
    // while group 3 does the opposite. An empty list refuses nobody, and neither does a form code
    // the profile does not hold.
    void direitos_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("codform");
        QTest::addColumn<bool>("buscar");
        QTest::addColumn<bool>("semUnidade");
        QTest::newRow("group listed without unit") << "3;7_su" << "7" << "9" << true << false;
        QTest::newRow("group listed") << "3;7_su" << "3" << "9" << false << true;
        QTest::newRow("empty list") << "" << "3" << "9" << true << true;
        QTest::newRow("form not held") << "3;7_su" << "3" << "99" << true << true;
    }
    // Puts one list under both the inclusion and the search right, so that podeIncluir() and
    // podePesquisar() have to agree with the plain buscar() result in each row.
    void direitos()
    {
        QFETCH(QString, lista);
        QFETCH(QString, grupo);
        QFETCH(QString, codform);
        Value def = definicao("ficha", Value::list());
        // The test relies on a copied Value sharing its record: set() on `main` changes `def` as
        // well. That is why the lists are written before the definition is handed to entra().
        Value main = def["main"];
        main.set("grupos_inclusaonegada", lista);
        main.set("grupos_pesquisanegada", lista);
        entra({def});
        // The same sharing applies to the profile: changing the group through this copy changes
        // the signed-in user, with no second sign-in.
        Value perfil = app().aUserLogged;
        perfil.set("grupoacesso", grupo);
        QFETCH(bool, buscar);
        QFETCH(bool, semUnidade);
        QCOMPARE(Custom::buscar(Value(codform), "grupos_inclusaonegada"), buscar);
        QCOMPARE(Custom::buscarSemUnidade(Value(codform), "grupos_inclusaonegada"), semUnidade);
        QCOMPARE(Custom::podeIncluir(Value(codform)), buscar);
        QCOMPARE(Custom::podePesquisar(Value(codform)), buscar);
        // The definition carries no list for the editing right, so editing stays allowed even in
        // rows where the group is refused the other two.
        QVERIFY(Custom::podeEditar(Value(codform)));
    }

    // Checks the ready-made search conditions. The codes and labels of the linked co-worker
    // condition run side by side: in "O;0;42" the code 0 pairs with "Nenhum" and 42 with the
    // signed-in user's name.
    void condicoesProntas()
    {
        Value def = definicao("ficha", Value::list(), "{\"grupos_visualizadadostodoscolaboradores\":\"3;7\"}");
        entra({def}, "{\"codusuario\":\"42\"}");
        // The user's code is set on the application object as well as in the profile, so both
        // places name user 42 when the condition is built.
        app().CodUsuarioLogado = Value("42");
        const Value c = Custom::getFiltroCodUsuarioVinculado(def["main"]);
        QCOMPARE(c["valor"], Value("O;0;42"));
        QCOMPARE(c["labelvalor"], Value("O;Nenhum;ana"));
        QCOMPARE(c["tipo"], Value("24"));
        QCOMPARE(c["campo"], Value("drscodusuariovinculado"));
        QCOMPARE(c["tabela"], Value("t_ficha"));
        // Here the list grants instead of refusing: the signed-in group has to stand in it. A
        // definition without the list therefore answers no, the reverse of what a missing refusal
        // list does in the rights above.
        QVERIFY(Custom::visualizarDadosTodosColaboradores(def["main"]));
        QVERIFY(!Custom::visualizarDadosTodosColaboradores(Value::record()));

        // An empty label is left out of the condition as a member, not stored as an empty text,
        // which is why has() is asked and not the value.
        const Value semRotulo = Custom::getCampoObject("tempo", "drscodempresa", "27", 5, "", "cinco");
        QVERIFY(!semRotulo.has("label"));
        QCOMPARE(semRotulo["labelvalor"], Value("cinco"));
        // The form is held but has no field of that name; the answer is an undefined Value, not an
        // empty record.
        QCOMPARE(Custom::getCampo(Value("9"), "x"), Value());
    }

    // A definition missing from the profile is asked for once and then kept, so a second form of
    // the same name builds without another request.
    void definicaoBuscadaUmaVez()
    {
        // No definition is held, which forces the first form to ask the gateway.
        entra({});
        const Value def = definicao("remota", Value::list({campoFormulario("nome", "1")}));
        gw.on("custom.getEstrutura", [def](const Value &) { return GatewayReply::success(def); });
        Custom *primeiro = abre("remota", "filtro");
        QVERIFY(primeiro);
        const QList<Value> pedidos = gw.requestsTo("custom.getEstrutura");
        // The exact count matters: two requests here would mean that the build and the mode call
        // each asked for the definition.
        QCOMPARE(pedidos.size(), 1);
        QCOMPARE(pedidos[0]["formulario"], Value("remota"));
        QCOMPARE(pedidos[0]["modoCustomizacao"], Value(false));
        QCOMPARE(pedidos[0]["requestnotgetalerta"], Value("1"));
        QVERIFY(primeiro->getCampoUI("nome"));
        // Kept in the profile's map and in the application object's map, as one record.
        QVERIFY(app().aUserLogged["aCustom"]["remota"].isRecord());
        QVERIFY(app().aCustom["remota"].isSame(app().aUserLogged["aCustom"]["remota"]));

        // This form gets no window and no mode call. Naming it is enough, because the build starts
        // by itself once the event loop runs; the name therefore has to be set before control
        // returns to the loop.
        auto segundo = std::make_unique<Custom>();
        segundo->formulario = "remota";
        QSignalSpy montado(segundo.get(), &Custom::isMounted);
        QVERIFY(montado.wait(1000));
        // Still one request in total, so the second build was served from what the first one kept.
        QCOMPARE(gw.requestsTo("custom.getEstrutura").size(), 1);
    }

    // When the server answers that there is no such form, the build stops before it starts: no
    // signals, no controls, nothing remembered in the profile and no message to the user.
    void definicaoVazia()
    {
        entra({});
        gw.on("custom.getEstrutura", [](const Value &) { return GatewayReply::success(testutil::json("{\"vazio\":true}")); });
        auto form = std::make_unique<Custom>();
        form->formulario = "nenhum";
        // Both spies are connected before the mode is asked, since the test has to prove that
        // neither signal comes at all.
        QSignalSpy inicio(form.get(), &Custom::isMontaEstrutura);
        QSignalSpy montado(form.get(), &Custom::isMounted);
        form->pblFiltrar();
        // The request has to have gone out first; otherwise the zero counts below would hold
        // simply because nothing had happened yet.
        QTRY_COMPARE(gw.requestsTo("custom.getEstrutura").size(), 1);
        // There is no signal to wait for when nothing should happen, so the loop runs a little
        // longer to let the reply be handled.
        QTest::qWait(100);
        QCOMPARE(inicio.count(), 0);
        QCOMPARE(montado.count(), 0);
        QVERIFY(!form->bCriado);
        QVERIFY(form->mainForm()->findChildren<QWidget *>().isEmpty());
        QVERIFY(!app().aUserLogged["aCustom"].has("nenhum"));
        // Nor does it say anything.
        QVERIFY(app().activeView()->overlays().isEmpty());
    }

    // A null field list differs from an empty one. With null the build announces its start with
    // isMontaEstrutura and never reaches isMounted, whereas a form with an empty list still goes
    // on to start its mode.
    void semListaDeCampos()
    {
        Value def = definicao("ficha", Value::list());
        // The member is taken out and put back as null, so the definition has a "campos" entry
        // that holds no list.
        def.remove("campos");
        def.set("campos", Value::null());
        entra({def});
        auto form = std::make_unique<Custom>();
        form->formulario = "ficha";
        QSignalSpy inicio(form.get(), &Custom::isMontaEstrutura);
        QSignalSpy montado(form.get(), &Custom::isMounted);
        QVERIFY(inicio.wait(1000));
        // Time for a late isMounted to show up before its absence is checked.
        QTest::qWait(50);
        QCOMPARE(montado.count(), 0);
    }

    // Each row gives a field kind, its flags, the mode and the control class expected. The mode
    // matters because several kinds change control for searching: kind 2 is a combo box in a new
    // record and a check list in a search, unless flag 2 keeps the combo box there too.
    void controlePorTipo_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("esperado");
        const QList<std::tuple<const char *, int, const char *, const char *>> linhas{
            {"1", 0, "novo", "controls::TextInput"},
            {"2", 0, "novo", "controls::ComboBox"},
            {"2", 0, "filtro", "controls::FiltroCheckList"},
            {"2", 2, "filtro", "controls::ComboBox"},
            {"3", 0, "novo", "controls::TextArea"},
            {"4", 0, "novo", "controls::TextInput"},
            {"8", 0, "novo", "controls::CheckBoxList"},
            {"8", 0, "filtro", "controls::FiltroCheckList"},
            {"9", 0, "filtro", "controls::CheckBox"},
            {"10", 0, "novo", "controls::DateInput"},
            {"10", 0, "filtro", "controls::FiltroPeriodo"},
            {"22", 0, "filtro", "controls::FiltroPeriodo"},
            {"11", 0, "novo", "controls::NumberInput"},
            {"12", 0, "novo", "controls::RadioButtonGroupBox"},
            {"13", 0, "novo", "comum::clientes::Component"},
            {"13", 0, "filtro", "comum::clientes::Component"},
            {"14", 0, "novo", "comum::usuarios::Component"},
            {"14", 0, "filtro", "comum::usuarios::Component"},
            {"48", 0, "novo", "comum::formularios::Component"},
            {"29", 0, "novo", "controls::MonthYearInput"},
            {"41", 0, "novo", "comum::colaboradores::ComboBoxGrupo"},
            {"42", 0, "novo", "comum::colaboradores::Seleciona"},
            {"42", 0, "filtro", "comum::colaboradores::Seleciona"},
            {"44", 0, "novo", "comum::telefone::Component"},
            {"44", 0, "filtro", "controls::TextInput"},
            {"47", 0, "novo", "controls::DateTimeInput"},
            {"49", 0, "visualizar", "controls::DateInput"},
            {"53", 0, "novo", "QLabel"},
            {"54", 0, "novo", "controls::ComboBox"},
            {"56", 0, "novo", "controls::Button"},
            {"57", 0, "novo", "controls::StarList"},
            {"57", 0, "filtro", "controls::FiltroCheckList"},
            {"59", 0, "novo", "controls::ComboBox"},
            {"20", 0, "novo", "none"},
            {"23", 0, "novo", "none"},
            {"51", 0, "novo", "none"},
        };
        // The row name is made of all three inputs, so a failing line tells its combination and a
        // new line needs a combination not used yet.
        for (const auto &[tipo, flags, modo, esperado] : linhas)
            QTest::addRow("%s flags %d %s", tipo, flags, modo) << tipo << flags << modo << esperado;
    }
    // Builds a form with a single field "f" of the kind in the row and compares only the class of
    // the control it got.
    void controlePorTipo()
    {
        QFETCH(QString, tipo);
        QFETCH(int, flags);
        QFETCH(QString, modo);
        Value c = campoFormulario("f", tipo);
        c.set("propriedadestipocampo", flags);
        // Labels and codes are matched by position, Um with 1 and Dois with 2. Every kind gets
        // them, so that those offering a choice have entries to build from.
        c.set("valorescombo", "Um;Dois");
        c.set("resultadoscombo", "1;2");
        entra({definicao("ficha", Value::list({c}))});
        // An empty record is passed instead of an undefined one, so that the view row also has a
        // record to be filled from.
        Custom *form = abre("ficha", modo, Value::record());
        QVERIFY(form);
        QFETCH(QString, esperado);
        QCOMPARE(classe(form->getCampoUI("f")), esperado);
        // The holder of the field exists even for the kinds expected as "none", so a missing
        // control is not the same as a field that was skipped.
        QVERIFY(form->getCampoUI("f_FormItem"));
    }

    // Covers where fields land, which caption they get, which ones are hidden and how, and which
    // one takes the focus. Everything is read from one form with a mix of ordinary fields and
    // fields pointing at places that do not exist.
    void disposicao()
    {
        // The order of this list is part of the test. "solto" has to be the first visible field
        // that is no label, and "comUrl" is read back by its position 11, so an entry put in
        // earlier shifts what the checks below look at.
        const Value campos = Value::list({
            campoFormulario("aviso", "53", "{\"coluna\":0}"),
            campoFormulario("solto", "1", "{\"coluna\":0}"),
            campoFormulario("paleta1", "0", "{\"tipo\":\"plt\",\"pai\":\"ninguem\"}"),
            campoFormulario("napaleta", "1", "{\"paleta\":\"paleta1\"}"),
            campoFormulario("perdido", "1", "{\"paleta\":\"naoexiste\"}"),
            campoFormulario("titulo", "53", "{\"label\":\"Título\"}"),
            campoFormulario("divisor", "23", "{\"label\":\"Dados\"}"),
            campoFormulario("oculto", "1", "{\"permissaovisibility\":\"3\",\"permissaovisibilitynot\":1}"),
            campoFormulario("regraVazia", "1", "{\"permissaovisibility\":\"\",\"permissaovisibilitynot\":0}"),
            campoFormulario("invisivel", "1", "{\"propriedades\":2}"),
            campoFormulario("ficha", "21"),
            campoFormulario("comUrl", "1", "{\"url\":\"http://exemplo\"}"),
        });
        const Value def = definicao("ficha", campos);
        // Group 3 is the one named by the rule on "oculto", whose "not" is 1, so that field is
        // hidden for this user.
        entra({def}, "{\"codgrupoacesso\":\"3\"}");
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        QWidget *area = form->mainForm();

        // A first field that opens no row gets one in the field area; a palette whose parent is unknown and a
        // row whose palette is unknown land in the field area too.
        QCOMPARE(form->getCampoUI("solto_FormItem")->parentWidget()->parentWidget(), area);
        QCOMPARE(form->getCampoUI("paleta1")->parentWidget(), area);
        // The chain climbs from the field's holder to its row and from the row to the container,
        // which here has to be the palette itself.
        QCOMPARE(form->getCampoUI("napaleta_FormItem")->parentWidget()->parentWidget(), form->getCampoUI("paleta1"));
        QCOMPARE(form->getCampoUI("perdido_FormItem")->parentWidget()->parentWidget(), area);

        // Finds the caption by its object name inside the field's holder. Having no caption label
        // at all reads as "none", which differs from an empty caption.
        const auto legenda = [form](const QString &nome) {
            auto *rotulo = form->getCampoUI(nome + "_FormItem")->findChild<QLabel *>("LabelCustom");
            return rotulo ? rotulo->text() : QStringLiteral("none");
        };
        QCOMPARE(legenda("solto"), QString("SOLTO:"));
        // The divider shows its caption as given, without the colon that "solto" gets, and kind 53
        // has no separate caption because the field is itself a label.
        QCOMPARE(legenda("divisor"), QString("Dados"));
        QCOMPARE(legenda("titulo"), QString("none"));

        // The display rule hides and keeps the room; flag 2 hides and takes none; an empty list with "not" 0 hides
        // for every group.
        QWidget *oculto = form->getCampoUI("oculto");
        QVERIFY(oculto->isHidden());
        QVERIFY(oculto->sizePolicy().retainSizeWhenHidden());
        QVERIFY(form->getCampoUI("regraVazia")->isHidden());
        QWidget *invisivel = form->getCampoUI("invisivel");
        QVERIFY(invisivel->isHidden());
        // With flag 2 it is the holder that must give up its room; the check is therefore on the
        // holder and not on the control, as it is for the display rule.
        QVERIFY(!form->getCampoUI("invisivel_FormItem")->sizePolicy().retainSizeWhenHidden());

        // The focus goes to the first visible field that is not a label; the nested form naming this form is left
        // out; a field with an address never searches.
        QCOMPARE(form->cCampoFocus.data(), form->getCampoUI("solto"));
        // The field is called "ficha" like the form it stands in. Building it would nest the form
        // inside itself without end.
        QCOMPARE(classe(form->getCampoUI("ficha")), QString("none"));
        // The build writes isfiltro into the definition record, and `def` shares that record, so
        // the mark can be read here without asking the form.
        QCOMPARE(def["campos"].at(11)["isfiltro"], Value(false));
        // The build's own choice, which stands while no mode has started.
        auto semModo = std::make_unique<Custom>();
        semModo->formulario = "ficha";
        QSignalSpy montado(semModo.get(), &Custom::isMounted);
        QVERIFY(montado.wait(1000));
        QCOMPARE(semModo->cCampoFocus.data(), semModo->getCampoUI("solto"));
    }

    // Hiding a form's only field makes the form report that nothing is visible, and it does so
    // after isMounted, not in place of it.
    void mensagemSemCamposVisiveis()
    {
        entra({definicao(
            "ficha",
            Value::list({campoFormulario("a", "1", "{\"permissaovisibility\":\"\",\"permissaovisibilitynot\":0}")}))});
        auto form = std::make_unique<Custom>();
        form->formulario = "ficha";
        QList<QString> ordem;
        // Both signals write into one list because their order is under test; two separate spies
        // would tell the counts but not which came first.
        connect(form.get(), &Custom::isMounted, this, [&] { ordem << "isMounted"; });
        connect(form.get(), &Custom::isMountedSemCampoVisibility, this, [&] { ordem << "semVisivel"; });
        QTRY_COMPARE(ordem, (QList<QString>{"isMounted", "semVisivel"}));
    }

    // Expected entries read "field:class" and stand in the order of the fields. The password field
    // is checked in a new record alone, which is the one difference between the "new" row and the
    // "edit" and "view" rows. A search checks nothing, so its list is empty.
    void validadores_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("edit") << "editar" << QStringList{"cpf:CPFValidator", "email:EMailValidator", "conf:ConfirmaValidator"};
        QTest::newRow("new") << "novo"
                             << QStringList{"cpf:CPFValidator", "email:EMailValidator", "senha:TextoValidator",
                                            "conf:ConfirmaValidator"};
        QTest::newRow("search") << "filtro" << QStringList{};
        QTest::newRow("view") << "visualizar" << QStringList{"cpf:CPFValidator", "email:EMailValidator", "conf:ConfirmaValidator"};
    }
    // Compares the checks a build creates with the row's list. Two fields are there to be absent
    // from every list: "comp", whose validator 4 creates none, and "escondido", which flag 2
    // hides.
    void validadores()
    {
        QFETCH(QString, modo);
        const Value campos = Value::list({
            campoFormulario("cpf", "1", "{\"validator\":\"5\",\"required\":\"1\"}"),
            campoFormulario("comp", "1", "{\"validator\":\"4\"}"),
            campoFormulario("email", "1", "{\"validator\":\"2\"}"),
            campoFormulario("senha", "4", "{\"validator\":\"1\"}"),
            campoFormulario("escondido", "1", "{\"validator\":\"1\",\"propriedades\":2}"),
            // Hidden from this group by its display rule: nobody could fill it, so nothing checks it.
            campoFormulario("vedado", "1",
                            "{\"validator\":\"1\",\"required\":\"1\",\"permissaovisibility\":\"7\","
                            "\"permissaovisibilitynot\":1}"),
            campoFormulario("conf", "6", "{\"validator\":\"3\",\"relativeto\":\"email\"}"),
        });
        entra({definicao("ficha", campos)});
        Custom *form = abre("ficha", modo, testutil::json("{\"codficha\":\"1\"}"));
        QVERIFY(form);
        QStringList achados;
        // Keeps the part after the last "::", so comum::validators::CPFValidator is listed as
        // "CPFValidator".
        for (const auto &v : form->aValidators())
            achados << v->nomecampo + ":" + QString::fromLatin1(v->metaObject()->className()).section("::", -1);
        QFETCH(QStringList, esperados);
        QCOMPARE(achados, esperados);
        // Each check has to watch the control of its own field, and none of them may be set to
        // take the focus.
        for (const auto &v : form->aValidators()) {
            QCOMPARE(v->source(), form->getCampoUI(v->nomecampo));
            QVERIFY(!v->drsSetaFoco);
        }
        // The positions are fixed by the lists above: whenever there are checks, the first is for
        // "cpf", which is marked required, and the second for "email", which is not. The search
        // row has none to look at.
        if (!achados.isEmpty()) {
            QCOMPARE(form->aValidators().at(0)->required, true);
            QCOMPARE(form->aValidators().at(1)->required, false);
        }
    }

    // A required field is checked on the value its control holds, also where the control keeps it in no member of
    // the checked name.
    void obrigatorioPorTipo_data()
    {
        // Each kind is tried with a value and, for most kinds, without one. The value is given
        // inside a record, in the shape that kind takes: a plain code for the company, a number
        // for the stars, a record with valor and valorescombo for the record picker.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("registro");
        QTest::addColumn<bool>("passa");
        QTest::newRow("company chosen") << "13" << "{\"f\":\"205\",\"nomeempresa\":\"Padaria\"}" << true;
        QTest::newRow("company blank") << "13" << "{}" << false;
        QTest::newRow("customer user chosen") << "14" << "{\"f\":31,\"nomecompleto\":\"Rui Lima\"}" << true;
        QTest::newRow("department") << "41" << "{\"f\":\"6\"}" << true;
        QTest::newRow("co-worker chosen") << "42" << "{\"f\":\"40\"}" << true;
        QTest::newRow("co-worker none") << "42" << "{}" << false;
        QTest::newRow("check list ticked") << "8" << "{\"f\":\"2\"}" << true;
        QTest::newRow("check list none") << "8" << "{}" << false;
        QTest::newRow("stars") << "57" << "{\"f\":3}" << true;
        QTest::newRow("no stars") << "57" << "{}" << false;
        QTest::newRow("record chosen") << "48" << "{\"f\":{\"valor\":\"5\",\"valorescombo\":\"Cinco\"}}" << true;
        QTest::newRow("no record") << "48" << "{}" << false;
    }
    void obrigatorioPorTipo()
    {
        // The co-worker lookup is answered with an empty result, so the verdict for kind 42 rests
        // on the code in the record and not on a name coming back.
        gw.on("cadastro.getColaborador", [](const Value &) { return GatewayReply::success(testutil::json("{\"vazio\":true}")); });
        QFETCH(QString, tipo);
        // The groups in the profile give the department field something to choose from: the row
        // with code 6 needs that group to be listed.
        entra({definicao("ficha",
                         Value::list({campoFormulario("f", tipo,
                                                      "{\"validator\":\"1\",\"required\":\"1\","
                                                      "\"valorescombo\":\"Um;Dois\",\"resultadoscombo\":\"1;2\"}")}))},
              "{\"grupos\":[{\"codgrupo\":5,\"nomegrupo\":\"Vendas\"},{\"codgrupo\":6,\"nomegrupo\":\"Suporte\"}]}");
        QFETCH(QString, registro);
        Custom *form = abre("ficha", "editar", testutil::json(registro.toUtf8().constData()));
        QVERIFY(form);
        // Exactly one check exists, the one on "f", so the index 0 used below is sure to be the
        // field under test.
        QCOMPARE(form->aValidators().size(), 1);
        QFETCH(bool, passa);
        // The edit fill ran the check: its verdict stands in the error text that the form's check reads.
        QWidget *controle = form->getCampoUI("f");
        // An empty error text means that the value passed. The verdict is read in two ways, from
        // what the fill left on the control and from a fresh validate(), and both have to agree
        // with the row.
        QCOMPARE(controle->property("errorString").toString().isEmpty(), passa);
        QCOMPARE(form->aValidators().at(0)->validate().isEmpty(), passa);
    }

    // The value column is JSON text, so the quotes decide the type: "\"1\"" is a text and "0" is a
    // number. Several rows expect something other than the value given: a password shows nothing,
    // and a confirmation shows the field it relates to instead of its own value.
    void preencheVisualizacao_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("text") << "1" << "\"Ana <b>\"" << "Ana <b>";
        QTest::newRow("text area") << "3" << "\"linha\"" << "linha";
        QTest::newRow("combo") << "2" << "\"2\"" << "2";
        QTest::newRow("password") << "4" << "\"segredo\"" << "";
        QTest::newRow("confirmation") << "6" << "\"outro\"" << "Rui Lima";
        QTest::newRow("check list") << "8" << "\";1;;2;\"" << "Um;Dois";
        QTest::newRow("check box") << "9" << "\"1\"" << "1";
        QTest::newRow("check box off") << "9" << "0" << "0";
        // These are seconds since 1970 and stand for 2024-01-01 03:00 UTC, three hours into the
        // day the field has to show.
        QTest::newRow("date") << "10" << "1704078000" << "2024-01-01";
        QTest::newRow("number") << "11" << "\"12.5\"" << "12.5";
        QTest::newRow("integer") << "27" << "7" << "7";
        QTest::newRow("radio") << "12" << "\"1\"" << "1";
        QTest::newRow("company") << "13" << "\"205\"" << "205|Padaria";
        QTest::newRow("customer user") << "14" << "31" << "31|Rui Lima";
        QTest::newRow("month-year") << "29" << "\"03/2024\"" << "03/2024";
        QTest::newRow("co-worker") << "42" << "\"8\"" << "8";
        QTest::newRow("record picker") << "48" << "{\"valor\":\"5\",\"valorescombo\":\"Cinco\"}" << "5|Cinco";
        QTest::newRow("date-time date") << "49" << "\"2024-02-03 10:00:00\"" << "2024-02-03";
        // A date made of zeros counts as no date and leaves the field empty.
        QTest::newRow("date-time zero date") << "49" << "\"0000-00-00 00:00:00\"" << "";
        QTest::newRow("label") << "53" << "\"só texto\"" << "só texto";
        QTest::newRow("stars") << "57" << "3" << "3";
    }
    // Fills one field in view mode and compares its reading. The same extra settings go to every
    // kind; relativeto matters for the confirmation row, which has to show the record's
    // nomecompleto.
    void preencheVisualizacao()
    {
        QFETCH(QString, tipo);
        Value c = campoFormulario(
            "f", tipo, "{\"valorescombo\":\"Um;Dois\",\"resultadoscombo\":\"1;2\",\"relativeto\":\"nomecompleto\"}");
        entra({definicao("ficha", Value::list({c}))});
        // Company and customer user fields take their names from these side members of the record,
        // which is where the part after the bar in the expected texts comes from.
        Value registro = testutil::json("{\"codficha\":\"1\",\"nomeempresa\":\"Padaria\",\"nomecompleto\":\"Rui Lima\"}");
        QFETCH(QString, valor);
        registro.set("f", testutil::json(valor.toUtf8().constData()));
        Custom *form = abre("ficha", "visualizar", registro);
        QVERIFY(form);
        QFETCH(QString, esperado);
        QCOMPARE(leitura(form->getCampoUI("f")), esperado);
    }

    // Tells which value wins in view mode. A value fixed in the definition beats the record's, an
    // ordinary field takes the record's, and a field whose data rule refuses the user's group
    // stays empty although the record has a value for it.
    void valorProprioEVazio()
    {
        entra({definicao(
            "ficha",
            Value::list({campoFormulario("a", "1", "{\"valor\":\"fixo\"}"), campoFormulario("b", "1"),
                         campoFormulario("c", "1", "{\"permissaovisible\":\"7\",\"permissaovisiblenot\":1}")}))});
        Custom *form = abre("ficha", "visualizar", testutil::json("{\"a\":\"do registro\",\"b\":\"bê\",\"c\":\"vedado\"}"));
        QVERIFY(form);
        QCOMPARE(leitura(form->getCampoUI("a")), QString("fixo"));
        QCOMPARE(leitura(form->getCampoUI("b")), QString("bê"));
        // A value the user's group may not see is not shown.
        QCOMPARE(leitura(form->getCampoUI("c")), QString());

        // A record marked vazio leaves the form cleared, without the closing event.
        QSignalSpy fim(form, &Custom::isDoneEditaRegistro);
        // These spies are created after the first load has ended, so their counts belong to the
        // second one alone.
        QSignalSpy limpo(form, &Custom::isDoneLimpaCampos);
        form->oItem = testutil::json("{\"vazio\":true,\"b\":\"x\"}");
        form->pblVisualizar();
        QVERIFY(limpo.wait(1000));
        // The clearing has been announced by now; this pause gives a closing event the chance to
        // arrive before the test claims that there was none.
        QTest::qWait(20);
        QCOMPARE(fim.count(), 0);
        // The record marked as empty still carried a value for "b". It has to be ignored, so the
        // field is blank and neither shows that value nor keeps the earlier one.
        QCOMPARE(leitura(form->getCampoUI("b")), QString());
    }

    // Goes through what a default may be: a placeholder, a literal, a list, a formula or something
    // left to the server. The defaults are applied when a new record starts, and the record handed
    // in supplies the values that placeholders refer to.
    void padroesDoNovoRegistro()
    {
        // Today's date is compared as the device's: the device in the profile's zone (UTC, as it names none).
        const testutil::DeviceZone zona("UTC");
        // Many entries come in pairs that differ in one detail, such as the two dates, the two
        // texts with oItem and the two check boxes, to show which forms of a default are taken and
        // which are not.
        const Value campos = Value::list({
            campoFormulario("hoje", "10", "{\"valordefault\":\"{DataAtual}\"}"),
            campoFormulario("outraData", "10", "{\"valordefault\":\"2024-01-01\"}"),
            campoFormulario("eu", "42", "{\"valordefault\":\"{CodUsuarioLogado}\"}"),
            campoFormulario("empresa", "1", "{\"valordefault\":\"[oItem(codempresa)]\"}"),
            campoFormulario("literal", "1", "{\"valordefault\":\"x[oItem(codempresa)]\"}"),
            campoFormulario(
                "marcas", "8",
                "{\"valordefault\":\";1;;2;\",\"valorescombo\":\"Um;Dois;Três\",\"resultadoscombo\":\"1;2;3\"}"),
            campoFormulario("codficha", "27"),
            campoFormulario("conta", "11", "{\"valordefault\":\"=#a#+1\"}"),
            campoFormulario("ligado", "9", "{\"valordefault\":\"1\"}"),
            campoFormulario("desligado", "9", "{\"valordefault\":\"2\"}"),
            campoFormulario("escolha", "2",
                            "{\"valordefault\":\"2\",\"valorescombo\":\"Um;Dois\",\"resultadoscombo\":\"1;2\"}"),
            campoFormulario("quanto", "55", "{\"valordefault\":\"12.5\"}"),
            campoFormulario("instrucao", "1", "{\"valordefault\":\"SQL=select nome from t\"}"),
            campoFormulario("doServidor", "1", "{\"valordefault\":\"t_nomes@nome@cod\"}"),
            campoFormulario("seTiverValor", "1", "{\"propriedades\":16}"),
            campoFormulario("naInclusao", "1", "{\"propriedades\":272}"),
        });
        entra({definicao("ficha", campos)});
        // The record passed in feeds two fields: codempresa 7 is reached through the placeholder
        // of "empresa", and codficha 33 goes straight into the key field, which has no default of
        // its own.
        Custom *form = abre("ficha", "novo", testutil::json("{\"codempresa\":7,\"codficha\":33}"));
        QVERIFY(form);
        auto *hoje = qobject_cast<controls::DateInput *>(form->getCampoUI("hoje"));
        QCOMPARE(hoje->getValue(), comum::DataHora::getDataServidor(true));
        // A date written out as a default is not taken; the field stays empty where the
        // placeholder for today would have filled it.
        QCOMPARE(leitura(form->getCampoUI("outraData")), QString());
        QCOMPARE(leitura(form->getCampoUI("eu")), QString("51"));
        QCOMPARE(leitura(form->getCampoUI("empresa")), QString("7"));
        // The placeholder is replaced when it is the whole default. With an "x" in front the text
        // is kept letter by letter.
        QCOMPARE(leitura(form->getCampoUI("literal")), QString("x[oItem(codempresa)]"));
        // The default ";1;;2;" ticks the entries with codes 1 and 2 and leaves 3 alone, read back
        // as "1;2".
        QCOMPARE(leitura(form->getCampoUI("marcas")), QString("1;2"));
        QCOMPARE(leitura(form->getCampoUI("codficha")), QString("33"));
        // A default starting with "=" is a formula and is not shown as text. It refers to a field
        // "a" that this form does not have, and the number stands at 0.
        QCOMPARE(leitura(form->getCampoUI("conta")), QString("0"));
        QCOMPARE(leitura(form->getCampoUI("ligado")), QString("1"));
        // The default "1" ticks a check box, while "2" leaves it off: it is not a matter of the
        // default merely being there.
        QCOMPARE(leitura(form->getCampoUI("desligado")), QString("0"));
        QCOMPARE(leitura(form->getCampoUI("escolha")), QString("2"));
        QCOMPARE(leitura(form->getCampoUI("quanto")), QString("12.5"));
        // A server source is no default text: the server gives the value, and its instruction is never shown.
        QCOMPARE(leitura(form->getCampoUI("instrucao")), QString());
        QCOMPARE(leitura(form->getCampoUI("doServidor")), QString());
        // A field hidden while empty shows in a new record only when marked for it.
        QVERIFY(form->getCampoUI("seTiverValor")->isHidden());
        // The two fields differ by one flag: 272 is 256 + 16, so "naInclusao" has the same
        // hide-while-empty flag 16 as the other, plus 256, which lets it show in a new record.
        QVERIFY(!form->getCampoUI("naInclusao")->isHidden());

        // The same placeholder in view mode is taken as it is: defaults belong to a new record only.
        form->pblVisualizar();
        // The record has no member called "empresa", so viewing it leaves the field blank. The
        // check is repeated until it holds because the mode starts after pblVisualizar() has
        // returned.
        QTRY_COMPARE(leitura(form->getCampoUI("empresa")), QString());
    }

    // Today as a new record's default is the day the field shows in the profile's zone, whatever the device's.
    void hojeNoFusoDoPerfil_data()
    {
        QTest::addColumn<QByteArray>("aparelho");
        QTest::addColumn<QByteArray>("perfil");
        // At 2024-03-05 12:00 UTC, a day on which each pair of zones agrees.
        QTest::newRow("device east of the profile") << QByteArray("Asia/Tokyo") << QByteArray("{}");
        // The profile's zone is an offset in seconds, -10800 being three hours behind UTC. A day
        // built as the device's midnight would go wrong here: midnight of 5 March in Berlin is
        // 23:00 UTC of the 4th, and 20:00 of the 4th for this profile.
        QTest::newRow("both east of a western profile")
            << QByteArray("Europe/Berlin") << QByteArray("{\"timezone\":-10800}");
        QTest::newRow("device west of the profile")
            << QByteArray("America/Sao_Paulo") << QByteArray("{\"timezone\":3600}");
    }
    void hojeNoFusoDoPerfil()
    {
        // The device's zone and clock are both set before the form opens, since the default is
        // worked out while the new record starts.
        QFETCH(QByteArray, aparelho);
        QFETCH(QByteArray, perfil);
        const testutil::DeviceZone zona(aparelho);
        const qint64 meioDia = QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
        // The clock stands still at noon UTC, so the expected day does not depend on when the test
        // runs.
        platform::Device::setClock([meioDia] { return meioDia; });
        entra({definicao("ficha", Value::list({campoFormulario("hoje", "10", "{\"valordefault\":\"{DataAtual}\"}")}))},
              perfil.constData());
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        auto *hoje = qobject_cast<controls::DateInput *>(form->getCampoUI("hoje"));
        QVERIFY(hoje);
        // Reads the day the field shows as text, instead of comparing moments: two different
        // moments may well fall on the same day.
        QCOMPARE(hoje->getValueDateTimeString("-", false), QString("2024-03-05"));
    }

    // Checks what a form hands over for saving. Values come from the controls, and a field without
    // an answer is left out instead of being sent empty, though the rule for what counts as no
    // answer differs by kind.
    void dadosDoFormulario()
    {
        const Value campos = Value::list({
            campoFormulario("nome", "1"),
            campoFormulario("vazio", "1"),
            campoFormulario("marcado", "9"),
            campoFormulario("desmarcado", "9"),
            campoFormulario("empresa", "13"),
            campoFormulario("zero", "11"),
            campoFormulario("senha", "4"),
            campoFormulario("colab", "42"),
            campoFormulario("comUrl", "1", "{\"url\":\"http://exemplo\"}"),
            campoFormulario("cor", "59", "{\"valorescombo\":\"Azul,0000FF\"}"),
        });
        entra({definicao("ficha", campos)});
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        // The colour is set by number and finds its entry by the hexadecimal part: 0000FF is 255,
        // so "Azul" is chosen.
        form->setCampoValor("cor", 255);
        QCOMPARE(qobject_cast<controls::ComboBox *>(form->getCampoUI("cor"))->selectedItem()["label"], Value("Azul"));
        form->setCampoValor("nome", "Ana");
        qobject_cast<controls::CheckBox *>(form->getCampoUI("marcado"))->setChecked(true);
        form->setCampoValor("empresa", 0);
        form->setCampoValor("senha", "segredo");
        form->setCampoValor("comUrl", "x");
        form->setCampoValor("colab", 8);
        // Naming a field that the form does not have is ignored; it raises no error and adds no
        // member to the data.
        form->setCampoValor("naoexiste", "x");
        Value dados = form->getDadosFormulario();
        QCOMPARE(dados["nome"], Value("Ana"));
        // A ticked box is handed over as true and an unticked one is left out altogether, not sent
        // as false.
        QCOMPARE(dados["marcado"], Value(true));
        // A number field that nobody touched still sends "0", unlike the empty text field, which
        // sends nothing.
        QCOMPARE(dados["zero"], Value("0"));
        QCOMPARE(dados["colab"], Value("8"));
        // These are left out for different reasons: an empty text, an unticked box and the company
        // code 0 have no answer, while "senha", "comUrl" and "cor" had a value set and are still
        // not handed over.
        for (const char *fora : {"vazio", "desmarcado", "empresa", "senha", "comUrl", "naoexiste", "cor"})
            QVERIFY2(!dados.has(QString::fromLatin1(fora)), fora);

        // A cleared co-worker field sends no code but "none".
        form->pblLimpaCampos();
        QCOMPARE(form->getDadosFormulario()["colab"], Value("-1"));
    }

    // The customer fields: defaults and the company handed to a new record, a record's codes and names, the
    // editable state that follows the mode, the clearing, and the codes in the form data.
    void camposDeCliente()
    {
        entra({definicao("ficha",
                         Value::list({campoFormulario("empresa", "13", "{\"valordefault\":\"12\"}"),
                                      campoFormulario("usuario", "14", "{\"valordefault\":\"31\"}")}))});
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        // Both pointers are taken once and used through every mode change below. That holds
        // because changing mode refills the same controls; a rebuild would leave them dangling.
        auto *empresa = qobject_cast<comum::clientes::Component *>(form->getCampoUI("empresa"));
        auto *usuario = qobject_cast<comum::usuarios::Component *>(form->getCampoUI("usuario"));
        QVERIFY(empresa && usuario);
        // The default brings a code and no name, so the reading has no bar after it.
        QCOMPARE(leitura(empresa), QString("12"));
        QCOMPARE(leitura(usuario), QString("31"));
        Value dados = form->getDadosFormulario();
        QCOMPARE(dados["empresa"].toInt(), qint64(12));
        QCOMPARE(dados["usuario"].toInt(), qint64(31));

        // A company handed to the next new record fills the field once.
        form->oItemEmpresaDefault = testutil::json("{\"codempresa\":7,\"nomeempresa\":\"Padaria\"}");
        // One spy serves both new records below, since each wait() asks for an emission beyond
        // those already counted.
        QSignalSpy novo(form, &Custom::isDoneNovoRegistro);
        form->pblNovo();
        QVERIFY(novo.wait(1000));
        QCOMPARE(leitura(empresa), QString("7|Padaria"));
        // The company handed over is used up by the first new record. The next one falls back to
        // the field's default, 12, which is what the following lines check.
        QVERIFY(form->oItemEmpresaDefault.isNullish());
        form->pblNovo();
        QVERIFY(novo.wait(1000));
        QCOMPARE(leitura(empresa), QString("12"));

        // A record shows read-only in view mode and opens for editing in edit mode, on the same fields.
        form->oItem = testutil::json("{\"empresa\":\"205\",\"nomeempresa\":\"Padaria\",\"usuario\":\"31\","
                                     "\"nomecompleto\":\"Rui Lima\"}");
        // Viewing and editing both end with this signal, so one spy covers the two mode changes.
        QSignalSpy edicao(form, &Custom::isDoneEditaRegistro);
        form->pblVisualizar();
        QVERIFY(edicao.wait(1000));
        QCOMPARE(leitura(empresa), QString("205|Padaria"));
        QCOMPARE(leitura(usuario), QString("31|Rui Lima"));
        QVERIFY(!empresa->edtEmpresa()->editable());
        QVERIFY(!empresa->btnBuscar()->isEnabled());
        // The closed state of the customer user is read from its style name:
        // "TextInputNotEditable" while viewing and empty again while editing.
        QCOMPARE(usuario->edtCliente()->getStyle("styleName").toString(), QString("TextInputNotEditable"));
        form->pblEditar();
        QVERIFY(edicao.wait(1000));
        QVERIFY(empresa->edtEmpresa()->editable());
        QVERIFY(empresa->btnBuscar()->isEnabled());
        QCOMPARE(usuario->edtCliente()->getStyle("styleName").toString(), QString());
        // Filled directly, the user's name stays as closed to typing as the clearing left it.
        QVERIFY(!usuario->digitavel());
        dados = form->getDadosFormulario();
        QCOMPARE(dados["empresa"].toInt(), qint64(205));
        QCOMPARE(dados["usuario"].toInt(), qint64(31));

        // A code may be handed over as a number or as a text; both end up as the same whole number
        // in the data.
        form->setCampoValor("empresa", 9);
        form->setCampoValor("usuario", "40");
        QCOMPARE(form->getDadosFormulario()["empresa"].toInt(), qint64(9));
        QCOMPARE(form->getDadosFormulario()["usuario"].toInt(), qint64(40));

        form->pblLimpaCampos();
        QVERIFY(empresa->emBranco());
        QVERIFY(usuario->emBranco());
        dados = form->getDadosFormulario();
        // A blank customer field is left out of the data. That differs from the co-worker field,
        // which sends -1 once it has been cleared.
        QVERIFY(!dados.has("empresa"));
        QVERIFY(!dados.has("usuario"));
    }

    // In a rule, "not" 1 makes the list one of refused groups and "not" 0 one of the groups that
    // may edit: with "3;7", group 8 keeps the field under the first and loses it under the second.
    // Flag 4 on a field with editavel 0 lets a user whose senhamagica is 1 edit it in new and edit
    // mode. Data rules and dependent values close a field in a new record but leave it open for
    // searching.
    void regrasDeEdicao_data()
    {
        QTest::addColumn<QString>("membros");
        QTest::addColumn<QString>("grupo");
        QTest::addColumn<QString>("senhamagica");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<bool>("editavel");
        QTest::newRow("listed loses") << "{\"permissaoenabled\":\"3;7\",\"permissaoenablednot\":1}" << "7" << "0" << "novo" << false;
        QTest::newRow("unlisted keeps") << "{\"permissaoenabled\":\"3;7\",\"permissaoenablednot\":1}" << "8" << "0" << "novo" << true;
        QTest::newRow("only listed keep") << "{\"permissaoenabled\":\"3;7\",\"permissaoenablednot\":0}" << "8" << "0" << "novo" << false;
        QTest::newRow("listed keeps") << "{\"permissaoenabled\":\"3;7\",\"permissaoenablednot\":0}" << "3" << "0" << "novo" << true;
        QTest::newRow("data rule in new") << "{\"permissaovisible\":\"7\",\"permissaovisiblenot\":1}" << "7" << "0" << "novo" << false;
        QTest::newRow("dependent value in new") << "{\"valorescombo\":\"x[custom(outro)]\"}" << "7" << "0" << "novo" << false;
        QTest::newRow("dependent value in search") << "{\"valorescombo\":\"x[custom(outro)]\"}" << "7" << "0" << "filtro" << true;
        QTest::newRow("data rule in search") << "{\"permissaovisible\":\"7\",\"permissaovisiblenot\":1}" << "7" << "0" << "filtro" << true;
        QTest::newRow("not editable") << "{\"editavel\":0,\"propriedades\":4}" << "7" << "0" << "novo" << false;
        QTest::newRow("override in new") << "{\"editavel\":0,\"propriedades\":4}" << "7" << "1" << "novo" << true;
        QTest::newRow("override in edit") << "{\"editavel\":0,\"propriedades\":4}" << "7" << "1" << "editar" << true;
        QTest::newRow("override not in view") << "{\"editavel\":0,\"propriedades\":4}" << "7" << "1" << "visualizar" << false;
    }
    // Opens a form with one text field under the rule in the row. The group and senhamagica go
    // into the profile, since the rules are judged for the signed-in user.
    void regrasDeEdicao()
    {
        QFETCH(QString, membros);
        QFETCH(QString, grupo);
        QFETCH(QString, senhamagica);
        // The texts behind constData() are temporaries that live until this call ends, so they can
        // be passed on here but must not be kept. The two-argument arg() fills both places in one
        // pass.
        entra(
            {definicao("ficha", Value::list({campoFormulario("f", "1", membros.toUtf8().constData())}))},
            QString("{\"codgrupoacesso\":\"%1\",\"senhamagica\":\"%2\"}").arg(grupo, senhamagica).toUtf8().constData());
        QFETCH(QString, modo);
        Custom *form = abre("ficha", modo, testutil::json("{\"f\":\"x\"}"));
        QVERIFY(form);
        auto *t = qobject_cast<controls::TextInput *>(form->getCampoUI("f"));
        QFETCH(bool, editavel);
        QCOMPARE(t->editable(), editavel);
        // The look has to follow the state: a closed field carries the read-only style and an open
        // one carries no style name at all.
        QCOMPARE(t->getStyle("styleName").toString(), editavel ? QString() : QString("TextInputNotEditable"));
        // A refusal from the caller closes the field whatever the rules say.
        form->setCampoReadOnly("f", false);
        // The false passed just above closes the field. The second argument says whether the field
        // may be edited, the opposite of what the method's name suggests.
        QVERIFY(!t->editable());
    }

    // A field marked notbrowse takes its whole row out of view mode. The row is hidden and not
    // removed, which is why editing can bring it back on the same form.
    void linhaForaDaVisualizacao()
    {
        entra({definicao("ficha",
                         Value::list({campoFormulario("f", "1", "{\"notbrowse\":true}"), campoFormulario("g", "1")}))});
        Custom *form = abre("ficha", "visualizar", testutil::json("{\"f\":\"x\"}"));
        QVERIFY(form);
        // The holder's parent is the row, and the row is what must disappear; hiding only the
        // control would leave its caption behind.
        QWidget *linha = form->getCampoUI("f_FormItem")->parentWidget();
        QVERIFY(linha->isHidden());
        form->pblEditar();
        QTRY_VERIFY(!linha->isHidden());
    }

    // With units in use, the group that the rules are judged by may depend on the unit. An edited
    // record keeps the profile's group, marked "_su" when its unit is the text "0", while a new
    // record takes the group that the user has in the chosen unit and rebuilds the form for it.
    void grupoPorUnidade()
    {
        // Set before the sign-in and the build, so that the form finds the use of units already
        // on.
        app().multiUnidades = true;
        // Only group 12 may edit "f", and the user has that group in unit 3 alone. Whether the
        // field is open thus shows which group the rules were judged by.
        const Value campos = Value::list(
            {campoFormulario("f", "1", "{\"permissaoenabled\":\"12\",\"permissaoenablednot\":0,\"validator\":\"1\"}")});
        Value def = definicao("clientes", campos, "{\"codform\":\"2\"}");
        // The profile ties unit 3 to group 12 and lists units 3 and 4; the user's general group
        // stays 7.
        entra({def}, "{\"opcoesgerais\":{\"clienteusuarioporunidade\":\"1\"}, \"usuariosunidades\":[{\"codunidade\":\"3\",\"codgrupoacesso\":\"12\"}],"
                     "\"unidades\":[{\"codunidade\":3,\"descricao\":\"Centro\"},{\"codunidade\":4,\"descricao\":\"Norte\"}]}");

        Custom *form = abre("clientes", "editar", testutil::json("{\"codunidade\":\"0\"}"));
        QVERIFY(form);
        QVERIFY(form->usarUnidade());
        // The record's unit is the text "0", meaning without unit, so the general group 7 gets the
        // "_su" ending.
        QCOMPARE(form->codgrupoacesso(), QString("7_su"));
        // The record's unit stands in the header, closed to change.
        QVERIFY(form->cbxUnidade()->isVisibleTo(form));
        QVERIFY(!form->cbxUnidade()->cbxUnidade()->isEnabled());
        // No per-unit lookup when editing; the number 0 names no unit, as the picker reads it too.
        QSignalSpy edicao(form, &Custom::isDoneEditaRegistro);
        for (const auto &[registro, grupo] : {std::pair{"{\"codunidade\":5}", "7"}, std::pair{"{\"codunidade\":\"0\"}", "7_su"},
                                              std::pair{"{\"codunidade\":0}", "7"}, std::pair{"{}", "7"}}) {
            // The same form is refilled four times; the group has to be worked out anew on each
            // load and not carried over from the one before. Unit 5 is given to show that editing
            // stays with group 7.
            form->oItem = testutil::json(registro);
            form->pblEditar();
            QVERIFY(edicao.wait(1000));
            QCOMPARE(form->codgrupoacesso(), QString(grupo));
        }
        // Another unit chosen while editing rebuilds nothing.
        {
            // Its own block ends this spy before another of the same name is made for the new
            // record.
            QSignalSpy inicio(form, &Custom::isMontaEstrutura);
            form->cbxUnidade()->setCodunidade(3);
            form->cbxUnidade()->pblMostraComponente();
            // The signal is raised by hand, because setting the unit from code is not the same as
            // a user choosing it.
            emit form->cbxUnidade()->change();
            QCOMPARE(inicio.count(), 0);
        }

        // A new record follows the chosen unit: its group there, "_su" without unit, the profile's group with none.
        form->pblNovo();
        comum::unidade::ComboBox *unidade = form->cbxUnidade();
        // The picker opens when the new record's mode starts, which happens after pblNovo() has
        // returned; hence the repeated check.
        QTRY_VERIFY(unidade->cbxUnidade()->isEnabled());
        QVERIFY(unidade->isVisibleTo(form));
        QSignalSpy inicio(form, &Custom::isMontaEstrutura);
        QSignalSpy montado(form, &Custom::isMounted);
        unidade->setCodunidade(3);
        unidade->pblMostraComponente();
        QCOMPARE(unidade->codunidade(), qint64(3));
        emit unidade->change();
        // The rebuild begins within the change signal itself, while mounting ends later from the
        // event loop. At this point the start has been announced and isMounted has not, so
        // controls must not be looked up yet.
        QCOMPARE(inicio.count(), 1);
        QCOMPARE(montado.count(), 0);
        QCOMPARE(form->codgrupoacesso(), QString("12"));
        QTRY_VERIFY(form->getCampoUI("f"));
        // The field is open now because group 12, found through unit 3, is the one its rule lists.
        QVERIFY(qobject_cast<controls::TextInput *>(form->getCampoUI("f"))->editable());
        // The old controls and their validators are gone with the rebuild.
        QCOMPARE(form->mainForm()->findChildren<QWidget *>("f").size(), 1);
        // Checks are children of the form, so any left over from the first build would make this
        // count larger than the list in use.
        QCOMPARE(form->findChildren<comum::validators::Validator *>().size(), form->aValidators().size());
        // Unit 0 can be chosen once the picker is told to accept it, which has to come before the
        // unit is set.
        unidade->usarCodUnidadeZero = true;
        unidade->setCodunidade(0);
        unidade->pblMostraComponente();
        QCOMPARE(unidade->codunidade(), qint64(0));
        // Clearing lists the units again, as the profile holds them now.
        Value unidades = app().aUserLogged["unidades"];
        // `unidades` shares the profile's own list, so appending here adds a unit to the signed-in
        // user without touching the form.
        unidades.append(testutil::json("{\"codunidade\":5,\"descricao\":\"Sul\"}"));
        form->pblLimpaCampos();
        // The profile now has the units 3, 4 and 5, and the picker offers one entry beyond them,
        // which makes four.
        QCOMPARE(unidade->cbxUnidade()->dataProviderArray().size(), 4);
        QCOMPARE(form->codgrupoacesso(), QString("7_su"));
    }

    // Follows the header field that ties a record to a co-worker, for a user who sees only their
    // own records and then for one who sees everybody's. What may be chosen depends on whether the
    // user's group is in the definition's list.
    void colaboradorVinculado()
    {
        const Value def
            = definicao("ficha", Value::list({campoFormulario("nome", "1")}),
                        "{\"usarcodusuariovinculado\":\"1\",\"grupos_visualizadadostodoscolaboradores\":\"3\"}");
        // The default profile's group is not 3, so this first sign-in is the restricted case.
        entra({def});
        Custom *form = abre("ficha", "filtro");
        QVERIFY(form);
        comum::colaboradores::Seleciona *sel = form->selColaboradorVinculado();
        QVERIFY(sel);
        QVERIFY(!form->boxCabecalho()->isHidden());
        QVERIFY(sel->usarFiltroCheckList);
        QVERIFY(form->btnDesvincularColaborador()->isHidden());
        // The build stores its answer in the definition's "main", and `def` shares that record.
        // The second sign-in below uses the same record, so the answer has to be worked out again
        // for the new user.
        QCOMPARE(def["main"]["visualizarDadosTodosColaboradores"], Value(false));
        // Someone who may not see every co-worker's records is offered only themself and nobody.
        const Value oferecidos = sel->clColaborador()->colaboradores;
        QCOMPARE(oferecidos.size(), 2);
        // Code 51 is the signed-in user and 0 stands for nobody. The first is a text and the
        // second a number, as the comparison spells them.
        QCOMPARE(oferecidos[0]["codusuario"], Value("51"));
        QCOMPARE(oferecidos[1]["codusuario"], Value(0));
        auto *filtro = sel->clColaborador();
        QVERIFY(!filtro->visibleRadioButtonOU && !filtro->visibleRadioButtonD);

        form->oItem = testutil::json("{\"nome\":\"Ana\",\"drscodusuariovinculado\":0}");
        form->pblVisualizar();
        QTRY_VERIFY(form->visualizando());
        // A record tied to 0 belongs to nobody, which the picker holds as -1.
        QCOMPARE(sel->codusuario(), qint64(-1));
        QTRY_VERIFY(!sel->editable());

        form->pblNovo();
        // A new record is tied to the user creating it until somebody else is chosen.
        QTRY_COMPARE(sel->codusuario(), qint64(51));
        QVERIFY(sel->editable());
        QCOMPARE(form->getDadosFormulario()["drscodusuariovinculado"].toInt(), qint64(51));

        // The unlink question answered after the form has gone with its screen touches nothing.
        QVERIFY(form->btnDesvincularColaborador()->isVisibleTo(form));
        QTest::mouseClick(form->btnDesvincularColaborador(), Qt::LeftButton);
        QWidget *pergunta = nullptr;
        // The question is a panel laid over the view and not a child of the form, so it is found
        // by its object name among the overlays. That is also why it outlives the form.
        for (QWidget *painel : app().activeView()->overlays()) {
            if (painel->objectName() == "MessageDlg")
                pergunta = painel;
        }
        QVERIFY(pergunta);
        // The form is destroyed while its question is still open. Every pointer taken from it,
        // `form` and `sel` included, is dangling until they are assigned again below.
        m_tela.reset();
        auto *sim = pergunta->findChild<controls::Button *>();
        // Answers the question by keyboard on its first button, so that whatever the answer
        // triggers runs with the form already gone.
        QTest::keyClick(sim, Qt::Key_Return);
        QTRY_VERIFY(app().activeView()->overlays().isEmpty());

        // Someone who sees every co-worker's records searches among all of them, with every choice.
        entra({def}, "{\"codgrupoacesso\":\"3\"}");
        form = abre("ficha", "filtro");
        QVERIFY(form);
        sel = form->selColaboradorVinculado();
        // No list is handed to the picker at all, which stands for everybody; an empty list would
        // offer nobody.
        QVERIFY(sel->clColaborador()->colaboradores.isNullish());
        QVERIFY(sel->clColaborador()->visibleRadioButtonOU && sel->clColaborador()->visibleRadioButtonD);
    }

    // Co-worker and department fields take the record's codes, show the server's nickname and hand the codes on.
    void colaboradorEGrupo()
    {
        // Only code 40 is known to the server and any other gets an empty answer, so the nickname
        // can appear only if the record's code went out in the request.
        gw.on("cadastro.getColaborador", [](const Value &pedido) {
            return pedido["codusuariofiltro"].toText() == "40"
                ? GatewayReply::success(testutil::json("{\"codusuario\":\"40\",\"apelido\":\"Rui\",\"codunidade\":2}"))
                : GatewayReply::success(testutil::json("{\"vazio\":true}"));
        });
        entra({definicao("ficha", Value::list({campoFormulario("resp", "42"), campoFormulario("depto", "41")}))},
              "{\"grupos\":[{\"codgrupo\":5,\"nomegrupo\":\"Vendas\"},{\"codgrupo\":6,\"nomegrupo\":\"Suporte\"}]}");
        Custom *form = abre("ficha", "editar", testutil::json("{\"resp\":\"40\",\"depto\":\"6\"}"));
        QVERIFY(form);
        auto *resp = qobject_cast<comum::colaboradores::Seleciona *>(form->getCampoUI("resp"));
        auto *depto = qobject_cast<comum::colaboradores::ComboBoxGrupo *>(form->getCampoUI("depto"));
        QVERIFY(resp && depto);
        // The nickname comes with the server's reply, which may arrive after the mode has started.
        // The department's name needs no such wait, as it is looked up in the profile's groups.
        QTRY_COMPARE(resp->cbColaborador()->text(), QString("Rui"));
        QCOMPARE(depto->nome(), QString("Suporte"));
        Value dados = form->getDadosFormulario();
        QCOMPARE(dados["resp"].toText(), QString("40"));
        QCOMPARE(dados["depto"].toText(), QString("6"));

        // Clearing has to take the shown name away along with the code, or the field would name
        // somebody whose code it no longer sends.
        form->pblLimpaCampos();
        QCOMPARE(resp->codusuario(), qint64(-1));
        QCOMPARE(resp->cbColaborador()->text(), QString());
        QCOMPARE(form->getDadosFormulario()["resp"].toText(), QString("-1"));
    }

    // A text without a scheme gets http in front, and one with https keeps it; both get the
    // field's own ending "?x=1". A file address and a text of blanks open nothing, shown by an
    // empty expectation.
    void enderecoAberto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("aberto");
        QTest::newRow("without scheme") << "exemplo.com/a" << "http://exemplo.com/a?x=1";
        QTest::newRow("with scheme") << "https://exemplo.com" << "https://exemplo.com?x=1";
        QTest::newRow("other scheme") << "file:///etc/passwd" << "";
        QTest::newRow("empty") << "  " << "";
    }
    void enderecoAberto()
    {
        // Created before the form so that it is in place when the button is used; what would be
        // opened is written to its list, where the test reads it.
        testutil::RecordingExternalBrowser navegador;
        entra({definicao(
            "ficha",
            Value::list({campoFormulario("site", "1", "{\"propriedadestipocampo\":2,\"valorescombo\":\"?x=1\"}")}))});
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        auto *t = qobject_cast<controls::TextInput *>(form->getCampoUI("site"));
        QFETCH(QString, texto);
        t->setText(texto);
        // The button's signal is raised directly, so the test depends on the text in the field and
        // not on where the button is drawn.
        emit t->clickBotao();
        QFETCH(QString, aberto);
        // The count is checked first: a refused text must leave the list empty, and reading its
        // first entry would then be out of range.
        QCOMPARE(navegador.opened.size(), aberto.isEmpty() ? 0 : 1);
        if (!aberto.isEmpty())
            QCOMPARE(navegador.opened[0].address.toString(), aberto);
    }

    // A field's declared events name their actions; one event may name several, lists of unequal length none. A
    // button's tap names its own action too.
    void eventosDeclarados()
    {
        // Events and actions are matched by position. For "nome" the first and third entries are
        // both "change", so one change has to report A::um and A::tres, and A::dois waits for
        // valueCommit. "desigual" has two events and one action, so none of them is connected.
        const Value campos = Value::list({
            campoFormulario("nome", "1",
                            "{\"evento\":\"change;valueCommit;change\",\"funcaoevento\":\"A::um;A::dois;A::tres\"}"),
            campoFormulario("desigual", "1", "{\"evento\":\"change;valueCommit\",\"funcaoevento\":\"A::um\"}"),
            campoFormulario("botao", "56",
                            "{\"evento\":\"click\",\"funcaoevento\":\"B::x\",\"valorescombo\":\"B::acao\"}"),
        });
        entra({definicao("ficha", campos)});
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        QStringList ouvidos;
        connect(form, &Custom::eventoDeclarado, this,
                [&](const QString &campo, const QString &evento, const QString &acao) { ouvidos << campo + ":" + evento + ":" + acao; });
        connect(form, &Custom::acaoBotao, this, [&](const QString &campo, const QString &acao) { ouvidos << campo + ":" + acao; });
        emit qobject_cast<controls::TextInput *>(form->getCampoUI("nome"))->change();
        emit qobject_cast<controls::TextInput *>(form->getCampoUI("desigual"))->change();
        // The whole list is compared, which proves three things at once: the two actions come in
        // the order declared, valueCommit stays silent, and the field with unequal lists reports
        // nothing.
        QCOMPARE(ouvidos, (QStringList{"nome:change:A::um", "nome:change:A::tres"}));
        ouvidos.clear();
        // One tap on the button sends two signals, the declared event with B::x and the button's
        // own action from valorescombo. Their order is left open, so the test looks for each of
        // them in the list.
        QTest::mouseClick(qobject_cast<controls::Button *>(form->getCampoUI("botao")), Qt::LeftButton);
        QCOMPARE(ouvidos.size(), 2);
        QVERIFY(ouvidos.contains("botao:click:B::x"));
        QVERIFY(ouvidos.contains("botao:B::acao"));
    }

    // Follows the postal code lookup: the button sends the code typed, and each member of the
    // answer goes to the field of the same name.
    void cepPreencheCampos()
    {
        const Value campos = Value::list(
            {campoFormulario("cep", "1", "{\"propriedadestipocampo\":4}"), campoFormulario("cidade", "1")});
        entra({definicao("ficha", campos)});
        // The answer has a member without a field, "semcampo", which has to be passed over without
        // stopping the rest.
        gw.on("enderecos.getEndereco", [](const Value &) {
            return GatewayReply::success(testutil::json("{\"cidade\":\"Campinas\",\"semcampo\":\"x\"}"));
        });
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        auto *cep = qobject_cast<controls::TextInput *>(form->getCampoUI("cep"));
        // The field is still empty, so this press must not send a request. The short wait after it
        // lets one that was sent by mistake show up in the count.
        emit cep->clickBotao();
        QTest::qWait(50);
        QCOMPARE(gw.requestsTo("enderecos.getEndereco").size(), 0);
        cep->setText("13000-000");
        emit cep->clickBotao();
        QTRY_COMPARE(leitura(form->getCampoUI("cidade")), QString("Campinas"));
        QCOMPARE(gw.requestsTo("enderecos.getEndereco").at(0)["cep"], Value("13000-000"));
        QVERIFY(cep->getStyle("mostrarBotao").toBool());

        // The lookup is there in Brazilian Portuguese only, in any letter case, and never in search mode.
        for (const auto &[idioma, modo, botao] : {std::tuple{"PT_br", "novo", true}, std::tuple{"en_US", "novo", false},
                                                  std::tuple{"pt_BR", "filtro", false}}) {
            // The language is set before the form opens, because the button belongs to what the
            // build decides.
            app().idioma = idioma;
            // Opening again destroys the form before it, so `cep` no longer points at anything
            // valid and the field is looked up afresh.
            form = abre("ficha", modo);
            QVERIFY(form);
            QCOMPARE(qobject_cast<controls::TextInput *>(form->getCampoUI("cep"))->getStyle("mostrarBotao").toBool(), botao);
        }
    }

    // Builds sixty forms out of random parts. The seed is fixed, so a failing round comes back the
    // same on the next run; adding or removing a draw anywhere in the loop changes every round
    // after it.
    void definicoesAleatorias()
    {
        // Definitions and records of every shape a server might send: the build, the fills, the clearing and the
        // form data neither crash nor hang.
        QRandomGenerator sorte(2212);
        // A random field may name a nested form the profile does not hold. The gateway then says
        // there is none, so such a build gets an answer instead of waiting for one.
        gw.on("custom.getEstrutura", [](const Value &) { return GatewayReply::success(testutil::json("{\"vazio\":true}")); });
        const QStringList tipos{"0", "1", "2", "3", "4", "5", "6", "8", "9", "10", "11", "12", "13", "14", "20", "21",
                                "22", "23", "24", "27", "28", "29", "30", "41", "42", "44", "47", "48", "49", "51",
                                "53", "54", "55", "56", "57", "58", "59", "60", "61", "", "x", "-3"};
        // The empty layout is listed three times to make ordinary fields more frequent than
        // palettes and other containers; "?" is a layout that does not exist.
        const QStringList layouts{"", "", "", "plt", "tnv", "vst", "ctnrH", "ctnrV", "spcr", "hRule", "?"};
        const QStringList textos{"", "a;b;;c", "1;2;3", "@@@", "x@y@z", "PHP=echo", "SQL=drop", "[custom(f1)]",
                                 "=#f2#*2", "A::b", "m()", ";", "{DataAtual}", "{CodUsuarioLogado}",
                                 "[oItem(f3)]x", "0000-00-00", "2024-13-45", "Cor,FF00GG;Outra,00FF00", "ficha@x"};
        const QList<Value> valores{Value(), Value::null(), Value(0), Value(-1), Value("0"), Value("abc"), Value(1e300),
                                   Value(true), Value::list({1, "2"}), testutil::json("{\"valor\":\"3\",\"dados\":[1]}"),
                                   Value("2024-02-03 10:00:00"), Value(";1;2;")};
        // Picks one entry of a list. bounded() leaves out its upper limit, so the index stays
        // inside the list, which must not be empty.
        const auto um = [&sorte](const auto &lista) { return lista.at(sorte.bounded(int(lista.size()))); };
        const QStringList modos{"novo", "editar", "visualizar", "filtro"};
        for (int rodada = 0; rodada < 60; ++rodada) {
            Value campos = Value::list();
            // Between 0 and 13 fields, so a form without any field is among the cases.
            const int quantos = sorte.bounded(14);
            for (int i = 0; i < quantos; ++i) {
                // Up to 13 fields share six names, f0 to f5, so duplicates are common and the form
                // has to cope with two fields of one name.
                Value c = campoFormulario(QString("f%1").arg(sorte.bounded(6)), um(tipos));
                c.set("tipo", um(layouts));
                c.set("coluna", sorte.bounded(3));
                // Two times out of three there is no parent. Otherwise it is one of f0 to f7,
                // where f6 and f7 are names no field has; a field may also be given itself or one
                // of its own children as parent.
                c.set("pai", sorte.bounded(3) ? QString() : QString("f%1").arg(sorte.bounded(8)));
                c.set("paleta", sorte.bounded(3) ? QString() : QString("f%1").arg(sorte.bounded(8)));
                c.set("propriedades", int(sorte.bounded(512)));
                c.set("propriedadestipocampo", int(sorte.bounded(128)));
                c.set("valorescombo", um(textos));
                c.set("resultadoscombo", um(textos));
                c.set("valordefault", um(textos));
                c.set("validator", QString::number(sorte.bounded(10)));
                c.set("relativeto", QString("f%1").arg(sorte.bounded(8)));
                c.set("isfiltro", um(valores));
                c.set("altura", sorte.bounded(3) ? 0 : int(sorte.bounded(200)));
                c.set("permissaovisibility", sorte.bounded(2) ? "7" : "");
                c.set("permissaovisibilitynot", int(sorte.bounded(2)));
                c.set("evento", sorte.bounded(2) ? "change;click" : "");
                c.set("funcaoevento", sorte.bounded(2) ? "A::b;C::d" : "x");
                // One field in four takes the form's own name, which for a nested kind means a
                // form that would contain itself.
                if (sorte.bounded(4) == 0)
                    c.set("nomecampo", "ficha");
                campos.append(c);
            }
            entra({definicao("ficha", campos)});
            Value registro = Value::record();
            // Gives each possible field name a value of any type, with no regard for the kind of
            // field that has to take it.
            for (int i = 0; i < 6; ++i)
                registro.set(QString("f%1").arg(i), um(valores));
            Custom *form = abre("ficha", um(modos), registro);
            if (!form) {
                // A build of only passed-over fields still starts its mode; anything else failed.
                QFAIL(qPrintable(QString("round %1 did not start its mode").arg(rodada)));
            }
            // The results are not compared: reading, setting, clearing and starting again only
            // have to come back without a crash.
            form->getDadosFormulario();
            form->setCampoValor("f1", um(valores), true, true);
            form->pblLimpaCampos(true);
            form->pblNovo();
            // The new record gets just a moment, so the reading and the destruction below may come
            // while its start is still under way.
            QTest::qWait(1);
            form->getDadosFormulario();
            // Ends the form inside the round, so that destroying a half-started form is tried as
            // well and nothing carries over to the next sign-in.
            m_tela.reset();
        }
    }

    // A nested form that names a form holding it is left out, also two levels down.
    void cicloDeAninhados()
    {
        // Its own codform 8 keeps it apart from the outer form, which has 9.
        const Value interno
            = definicao("interno", Value::list({campoFormulario("ficha", "21"), campoFormulario("nome", "1")}),
                        "{\"codform\":\"8\"}");
        const Value externo = definicao("ficha", Value::list({campoFormulario("interno", "21")}));
        const auto [form, filho] = abreAninhado({interno, externo}, "filtro", "interno");
        QVERIFY(form);
        QVERIFY(filho->getCampoUI("nome"));
        // Only the repeated form is dropped; the plain field beside it is built, as the line
        // before shows.
        QCOMPARE(classe(filho->getCampoUI("ficha")), QString("none"));
    }

    // Clearing in search mode raises "change" on the search fields marked for it, nested forms included, and on
    // every field when the caller asks.
    void limpezaDisparaChange()
    {
        const Value interno
            = definicao("interno", Value::list({campoFormulario("dentro", "1")}), "{\"codform\":\"8\"}");
        // Flag 32 marks a field for raising "change" when cleared. It is set on "marcado" and on
        // the field holding the nested form but not on "dentro" itself, so the mark on the holder
        // has to reach the fields inside.
        const Value externo = definicao(
            "ficha",
            Value::list({campoFormulario("marcado", "1", "{\"propriedades\":32}"), campoFormulario("comum", "1"),
                         campoFormulario("interno", "21", "{\"propriedades\":32}")}));
        const auto [form, filho] = abreAninhado({interno, externo}, "filtro", "interno");
        QVERIFY(form);
        // The spies are set once the forms are built, so changes raised while they were being
        // filled are not counted.
        QSignalSpy marcado(qobject_cast<controls::TextInput *>(form->getCampoUI("marcado")), &controls::TextInput::change);
        QSignalSpy comum(qobject_cast<controls::TextInput *>(form->getCampoUI("comum")), &controls::TextInput::change);
        QSignalSpy dentro(qobject_cast<controls::TextInput *>(filho->getCampoUI("dentro")), &controls::TextInput::change);
        // The plain clearing reaches the marked field and the nested one, giving 1, 0 and 1.
        // Clearing with true adds one to each, "comum" included, giving 2, 1 and 2.
        form->pblLimpaCampos();
        QCOMPARE(marcado.count(), 1);
        QCOMPARE(comum.count(), 0);
        QCOMPARE(dentro.count(), 1);
        form->pblLimpaCampos(true);
        QCOMPARE(marcado.count(), 2);
        QCOMPARE(comum.count(), 1);
        QCOMPARE(dentro.count(), 2);
    }

    // A new record's embedded form gets a copy of the record without the outer key; the key that a save gave the
    // embedded record fills the embedded form's own key field.
    void incorporadoNoNovo()
    {
        // The embedded form names its own key field, codinterno, which differs from the outer
        // form's codficha; that is the field the saved key has to land in.
        const Value interno
            = definicao("interno", Value::list({campoFormulario("codinterno", "27"), campoFormulario("nota", "1")}),
                        "{\"codform\":\"8\",\"campochave\":\"codinterno\"}");
        // Kind 58 embeds the form named before the "@" in valorescombo, here "interno". The outer
        // "nota" is both inactive and not editable, and it has a namesake inside the embedded
        // form.
        const Value externo
            = definicao("ficha",
                        Value::list({campoFormulario("anexo", "58", "{\"valorescombo\":\"interno@x\"}"),
                                     campoFormulario("nota", "1", "{\"ativo\":\"0\",\"editavel\":0}")}));
        // The saved key sits under the embedded form's name: setCodLancaResult, then
        // formulariosincorporados, then interno, whose valorchave is 77.
        const auto [form, filho] =
            abreAninhado({interno, externo}, "novo", "anexo",
                         testutil::json("{\"codficha\":33,\"nota\":\"n\",\"setCodLancaResult\":"
                                        "{\"formulariosincorporados\":{\"interno\":{\"valorchave\":\"77\"}}}}"));
        QVERIFY(form);
        // The embedded form starts its new record on its own after being built, so both its mode
        // and its key are waited for.
        QTRY_VERIFY(filho->inserindo());
        QTRY_COMPARE(leitura(filho->getCampoUI("codinterno")), QString("77"));
        // The copy must not carry the outer key, or the embedded record would take on a key that
        // belongs to another form.
        QVERIFY(!filho->oItem.has("codficha"));
        QVERIFY(!filho->oItem.has("setCodLancaResult"));
        QCOMPARE(filho->oItem["nota"], Value("n"));
        // The outer record keeps what it had.
        QVERIFY(form->oItem.has("setCodLancaResult"));

        // The outer form's rules reach its own fields only: a field it left out does not close the embedded
        // form's field of the same name.
        auto *nota = qobject_cast<controls::TextInput *>(filho->getCampoUI("nota"));
        QVERIFY(nota->editable());
        // Applies the outer form's rules once more. Going by the field name alone would reach the
        // embedded "nota" and close it, which the next line rules out.
        form->pblAtualizarCampoReadOnly();
        QVERIFY(nota->editable());
    }

    void nomeNoFormularioAninhado()
    {
        // A nested form with a field of the outer field's name: lookups answer the outer form's own control.
        const Value interno = definicao("interno", Value::list({campoFormulario("nome", "1")}), "{\"codform\":\"8\"}");
        // The nested form is listed first on purpose of the lookup: a search by name through all
        // child widgets could come upon its "nome" before the outer one.
        const Value externo
            = definicao("ficha", Value::list({campoFormulario("interno", "21"), campoFormulario("nome", "1")}));
        const auto [form, filho] = abreAninhado({interno, externo}, "filtro", "interno");
        QVERIFY(form);
        QVERIFY(form->getCampoUI("nome") != filho->getCampoUI("nome"));
        QCOMPARE(form->getCampoUI("nome")->parentWidget()->objectName(), QString("nome_FormItem"));
        // Climbing from the control through its holder and row ends at the outer form's own field
        // area, which proves whose control the lookup returned.
        QCOMPARE(form->getCampoUI("nome")->parentWidget()->parentWidget()->parentWidget(), form->mainForm());
    }
};

// Supplies main(), which sets up the Qt application and runs the test slots. The class has
// Q_OBJECT inside a .cpp file, so the generated .moc has to be included after it for the signals
// and slots to link.
QTEST_MAIN(TestCustom)
#include "tst_custom.moc"
