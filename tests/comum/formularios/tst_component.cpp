/*
 * Drives the record picker with typed keys, clicks and focus moves, and checks the requests it
 * sends, the state it holds and the signals it emits. Tests sign in through entra, which puts the
 * form definitions into the session, and then get a field either from picker or from a Custom form
 * that builds it. Replies scripted with gw.on stand in for the server, and their delays decide
 * which answer meets which text in the box. The tests share one window, m_tela, and one event log,
 * m_eventos. Waits and delays are tuned to the field's 100 ms search tick, so changing one usually
 * means changing the others.
 */
#include "comum/formularios/Component.h"
#include "comum/formularios/Custom.h"
#include "controls/ListSpark.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "support/GuiTest.h"
#include "support/Typing.h"
#include "support/ValueTestUtils.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <memory>

using comum::formularios::Component;
using comum::formularios::Custom;
using platform::Value;
using testutil::GatewayReply;

namespace {

// The held form whose records are picked.
Value contatos()
{
    // The table name and key given here come back in the requests: the tests expect tabela to be
    // "t_contatos" and camposalvar to be "codcontato", so a change here has to be made there too.
    return testutil::json(R"({"main":{"codform":"31","formulario":"contatos","tabela":"t_contatos",
                                      "campochave":"codcontato"},
                              "campos":[{"nomecampo":"nome","tipocampo":"1"},{"nomecampo":"email","tipocampo":"1"}]})");
}

Value linha(int codigo, const QString &nome)
{
    return Value::record({{"codcontato", codigo}, {"nome", nome}, {"email", nome.toLower() + "@x.example"}});
}

// A search reply for the text asked, with the rows given.
GatewayReply resposta(const Value &pedido, const Value &linhas, int quantos = -1)
{
    // The reply echoes the text it answers, because the field compares that echo with the text now
    // in the box before taking the rows. A negative quantos reports the number of rows given; a
    // larger figure, such as 11 with two rows, plays a search that found more than it returned.
    return GatewayReply::success(Value::record({{"valorpesquisar", pedido["valorpesquisar"]},
                                                {"dados", linhas},
                                                {"qtderegistros", quantos < 0 ? int(linhas.size()) : quantos}}));
}

} // namespace

// The record picker field: the threshold and the delayed search, which replies it takes, the suggestions and the
// completion, picking and clearing, and the name look-up of a stored code.
class TestComponent : public testutil::GuiTest
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_tela;
    // A child of m_tela, so it is gone once m_tela is reset. It is set in picker alone; tests that
    // build a Custom form instead must not use it.
    QWidget *m_overlay = nullptr;
    // Signal names in the order they were emitted. One test object runs the whole suite, so picker
    // empties the list before it connects a new field.
    QStringList m_eventos;

    // Signs in with the contatos definition plus those in outras, filed under their own formulario
    // name. Tests call it before building a field or form, as a valorescombo such as
    // "contatos§nome§codcontato" refers to a definition by that name.
    void entra(const QList<Value> &outras = {})
    {
        Value mapa = Value::record({{"contatos", contatos()}});
        for (const Value &d : outras)
            mapa.set(d["main"]["formulario"].toText(), d);
        fx->signIn(Value::record({{"codusuario", "51"},
                                  {"codgrupoacesso", "7"},
                                  {"grupoacesso", "7"},
                                  {"apelido", "ana"},
                                  {"aCustom", mapa}}));
    }

    // A picker of the field definition's members given, shown in a window whose overlay group takes its suggestions.
    Component *picker(const char *extra = "{}")
    {
        // The parts of valorescombo are split at "§": the form, the field shown, the field stored
        // and, when there is a fourth, an extra condition. The members of extra are set after
        // these defaults, so a test can replace valorescombo itself.
        Value campo = testutil::json(R"({"nomecampo":"contato","tipocampo":"48",
                                         "valorescombo":"contatos§nome§codcontato"})");
        const Value extras = testutil::json(extra);
        for (const platform::Member &m : extras.members())
            campo.set(m.key, m.value);
        m_tela = std::make_unique<QWidget>();
        m_tela->resize(400, 600);
        // The overlay is both the field's parent and, through setObjPai, the place where the
        // suggestion list is laid while open. It is as large as the window, so the list has room
        // below the field.
        m_overlay = new QWidget(m_tela.get());
        m_overlay->resize(400, 600);
        Component *c = Component::doCampo(campo, nullptr);
        c->setParent(m_overlay);
        c->setObjPai(m_overlay);
        c->setGeometry(10, 10, 300, 22);
        m_eventos.clear();
        // The braced list compiles because the three signals share one signature; a signal with
        // other parameters would need a connect of its own. The lambda keeps its own copy of
        // sinal, as the loop variable is gone by the time a signal comes.
        for (auto sinal : {&Component::selecionar, &Component::change, &Component::limpar}) {
            connect(c, sinal, this, [this, sinal] {
                m_eventos << (sinal == &Component::selecionar   ? "selecionar"
                                  : sinal == &Component::change ? "change"
                                                                : "limpar");
            });
        }
        m_tela->show();
        // The text display needs real focus here: tests that leave the field rely on the focus-out
        // that follows when another control takes it.
        c->edtFormulario()->textDisplay()->setFocus();
        return c;
    }

    static void digita(Component *c, const QString &texto)
    {
        testutil::typeText(c->edtFormulario()->textDisplay(), texto);
    }

    static void tecla(QWidget *w, Qt::Key k) { QTest::keyClick(w, k); }

private slots:
    void cleanup()
    {
        // The window and its field are destroyed before the base class cleans up, so no field from
        // this test is still alive and searching while that happens.
        m_tela.reset();
        GuiTest::cleanup();
    }

    void definicaoDoCampo_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("limite");
        QTest::addColumn<bool>("qualquerParte");
        QTest::addColumn<bool>("informacao");
        QTest::addColumn<bool>("buscar");
        QTest::newRow("none") << 0 << 4 << false << true << true;
        QTest::newRow("3 characters") << 8 << 3 << false << true << true;
        QTest::newRow("2 characters") << 32 << 2 << false << true << true;
        // 40 is 8 + 32, so both lower thresholds are asked for at once, and the smaller one, 2,
        // wins.
        QTest::newRow("2 and 3") << 40 << 2 << false << true << true;
        // The three flags add up to 84. None of them touches the threshold, which stays at its
        // default of 4.
        QTest::newRow("anywhere, no buttons") << 4 + 16 + 64 << 4 << true << false << false;
    }
    void definicaoDoCampo()
    {
        QFETCH(int, flags);
        entra();
        // The valorescombo given here replaces picker's own and has a fourth part, so "ativo = 1"
        // should come out as whereAdicional while the first three parts still fill formulario,
        // campoMostrar and campoSalvar.
        Component *c = picker(qPrintable(QString("{\"propriedadestipocampo\":%1,\"resultadoscombo\":\"email\","
                                                 "\"valorescombo\":\"contatos§nome§codcontato§ativo = 1\"}")
                                             .arg(flags)));
        QFETCH(int, limite);
        QFETCH(bool, qualquerParte);
        QFETCH(bool, informacao);
        QFETCH(bool, buscar);
        QCOMPARE(c->numeroCaracteresPesquisa, limite);
        QCOMPARE(c->pesquisarQualquerParte, qualquerParte);
        QCOMPARE(c->mostrarInformacao(), informacao);
        QCOMPARE(c->mostrarBuscar(), buscar);
        QCOMPARE(c->objectName(), QString("contato"));
        QCOMPARE(c->resultadosCombo, QString("email"));
        QCOMPARE(c->formulario(), QString("contatos"));
        QCOMPARE(c->campoMostrar(), QString("nome"));
        QCOMPARE(c->campoSalvar(), QString("codcontato"));
        QCOMPARE(c->whereAdicional(), Value("ativo = 1"));
        QVERIFY(c->conteudoMostrar().isNull());
        QVERIFY(c->queryGrid().isNull());
        QVERIFY(!c->whereAdicionalUsaDadosFormulario());
        // Setting the text again on a live field must also renew the answer to whether the
        // condition needs form data: "ativo = 1" names no form value, while a [CUSTOM(...)] mark
        // does. dadosDoFormularioEFalha uses the lower-case spelling of the mark and checks that
        // the data really goes out.
        c->setValoresCombo("contatos§nome§codcontato§codunidade = [CUSTOM(cod_unidade)]");
        QVERIFY(c->whereAdicionalUsaDadosFormulario());
    }

    // Below the threshold nothing goes out; at it, one request 100 ms after the last keystroke, and no more once
    // its reply is taken.
    void pesquisaAposOLimite_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("texto");
        QTest::newRow("threshold 4") << 0 << "carl";
        QTest::newRow("threshold 2") << 32 << "ca";
    }
    void pesquisaAposOLimite()
    {
        QFETCH(int, flags);
        QFETCH(QString, texto);
        entra();
        gw.on("formularios.getPesquisaComponent",
              [](const Value &pedido) { return resposta(pedido, Value::list({linha(5, "Carla Menezes")})); });
        Component *c = picker(qPrintable(QString("{\"propriedadestipocampo\":%1}").arg(flags)));
        // Types all but the last character, so "car" for threshold 4 or "c" for threshold 2. The
        // 300 ms wait spans three ticks, long enough for a search sent too early to show up.
        digita(c, texto.chopped(1));
        QTest::qWait(300);
        QCOMPARE(gw.requestsTo("formularios.getPesquisaComponent").size(), 0);

        QElapsedTimer relogio;
        // The clock starts before the last key, so the time read includes the field's whole delay.
        // Started after the key, it could read just under 100 ms although the field had waited
        // correctly.
        relogio.start();
        digita(c, texto.right(1));
        QTest::qWait(50);
        QCOMPARE(gw.requestsTo("formularios.getPesquisaComponent").size(), 0);
        QTRY_COMPARE(gw.requestsTo("formularios.getPesquisaComponent").size(), 1);
        QVERIFY(relogio.elapsed() >= 100);
        QTRY_VERIFY(c->dadosPesquisa().isList());
        // Three more tick lengths pass after the reply is taken; the count must stay at 1, which
        // shows that the taken reply stopped the ticking.
        QTest::qWait(300);
        QCOMPARE(gw.requestsTo("formularios.getPesquisaComponent").size(), 1);

        Value pedido = gw.requestsTo("formularios.getPesquisaComponent").at(0);
        // These members belong to the session and the client rather than to the field, and some,
        // such as the client's time, change from run to run. They are removed so that the rest can
        // be compared as a whole with esperado; a member added to the search request has to be
        // added there as well.
        for (const char *envelope : {"folder", "metodo", "codusuario", "codgrupoacesso", "empresalogada", "horacliente",
                                     "ativo", "timezone", "idioma", "mobile", "versaomobile", "osmobile"})
            pedido.remove(envelope);
        // whereadicional is null because picker's valorescombo has three parts, and
        // dadosformulario is null because no condition names a form value. The text goes out
        // exactly as typed, in lower case.
        const Value esperado = Value::record({{"formulario", "contatos"},
                                              {"tabela", "t_contatos"},
                                              {"camposalvar", "codcontato"},
                                              {"campomostrar", "nome"},
                                              {"conteudomostrar", Value::null()},
                                              {"whereadicional", Value::null()},
                                              {"valorpesquisar", texto},
                                              {"pesquisarqualquerparte", false},
                                              {"requestnotgetalerta", "1"},
                                              {"retornarregistros", true},
                                              {"dadosformulario", Value::null()}});
        // On failure the message prints the request as canonical JSON, so the member that differs
        // can be read from the test log.
        QVERIFY2(testutil::sameData(pedido, esperado), testutil::canonicalJson(pedido).constData());
    }

    // Until a reply for the text in the box comes, the search goes out on every tick; a reply for an older text
    // changes nothing.
    void respostaDeTextoAntigoDescartada()
    {
        entra();
        // The delays set up the overlap. Answers for "carl" take 150 ms and so land within the 350
        // ms wait below, while an answer for "carlo" takes 500 ms and cannot have come by then.
        // Shortening the second delay or lengthening that wait would let the right answer in too
        // early.
        gw.on("formularios.getPesquisaComponent", [](const Value &pedido) {
            if (pedido["valorpesquisar"].toText() == "carl")
                return resposta(pedido, Value::list({linha(5, "Carla Menezes"), linha(6, "Carlos Dias")})).delayed(150);
            return resposta(pedido, Value::list({linha(9, "Carlota Reis")})).delayed(500);
        });
        Component *c = picker();
        digita(c, "carl");
        QTRY_VERIFY(!gw.requestsTo("formularios.getPesquisaComponent").isEmpty());
        digita(c, "o");
        // The answers for "carl" come while "carlo" is in the box.
        QTest::qWait(350);
        QVERIFY(c->dadosPesquisa().isNull());
        QVERIFY(!c->sugestoesAbertas());
        QCOMPARE(c->nomeFormulario(), QString("carlo"));
        const QList<Value> pedidos = gw.requestsTo("formularios.getPesquisaComponent");
        QVERIFY(pedidos.size() >= 2);
        QCOMPARE(pedidos.last()["valorpesquisar"], Value("carlo"));

        QTRY_VERIFY(c->dadosPesquisa().isList());
        QCOMPARE(c->dadosPesquisa().at(0)["codcontato"], Value(9));
        // Completion rewrites the typed part in the letter case of the first row: "carlo" becomes
        // "Carlo", from "Carlota Reis", and the prompt shows that whole name.
        QCOMPARE(c->nomeFormulario(), QString("Carlo"));
        QCOMPARE(c->edtFormulario()->promptPesquisa(), QString("Carlota Reis"));
        // Every request asked for the text now in the box, and none is answered any more.
        const int enviados = int(gw.requestsTo("formularios.getPesquisaComponent").size());
        QTest::qWait(400);
        QCOMPARE(int(gw.requestsTo("formularios.getPesquisaComponent").size()), enviados);
    }

    void sugestoesECompletar_data()
    {
        QTest::addColumn<QStringList>("nomes");
        QTest::addColumn<int>("quantos");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("abertas");
        QTest::addColumn<QString>("contagem");
        QTest::addColumn<bool>("mantemCodigo");
        // Two rows open the list, and the label shows the 11 records reported rather than the two
        // rows received.
        QTest::newRow("two rows, 11 records") << QStringList{"Carla Menezes", "Carlos Dias"} << 11 << "Carl"
                                              << "Carla Menezes" << true << "11 registros" << false;
        // A single row completes the text but opens no list, so the count stays hidden too, and
        // the code held before the search survives.
        QTest::newRow("one row") << QStringList{"Carla Menezes"} << 10 << "Carl"
                                 << "Carla Menezes" << false << "" << true;
        // "Ana Carla" contains the text but does not begin with it, so there is no completion and
        // the typed "carl" keeps its lower case. The list still opens, as there are two rows to
        // choose from.
        QTest::newRow("first row elsewhere") << QStringList{"Ana Carla", "Carla Menezes"} << 2 << "carl"
                                             << "" << true << "" << false;
        // With nothing found there is no list and no completion, yet the old code is dropped,
        // because it no longer belongs to the text in the box.
        QTest::newRow("no rows") << QStringList{} << 0 << "carl"
                                 << "" << false << "" << false;
    }
    void sugestoesECompletar()
    {
        QFETCH(QStringList, nomes);
        QFETCH(int, quantos);
        entra();
        gw.on("formularios.getPesquisaComponent", [nomes, quantos](const Value &pedido) {
            Value linhas = Value::list();
            for (int i = 0; i < nomes.size(); ++i)
                linhas.append(linha(5 + i, nomes.at(i)));
            return resposta(pedido, linhas, quantos);
        });
        Component *c = picker();
        // Gives the field code 3 to start with. Without it a kept code and a dropped code would
        // both read as null, and the mantemCodigo column would prove nothing.
        c->setValue(Value::record({{"valor", 3}, {"valorescombo", "Antigo"}, {"atributos", Value::null()}}));
        // With the old name selected, typing replaces "Antigo" instead of adding to it. The text
        // goes straight from "Antigo" to "c" without being empty in between, so no "limpar" is
        // due.
        c->edtFormulario()->textDisplay()->selectAll();
        digita(c, "carl");
        QTRY_COMPARE(gw.requestsTo("formularios.getPesquisaComponent").size(), 1);
        // An empty result may leave dadosPesquisa null, so that case waits for the request alone,
        // and the short wait below gives its reply time to land.
        QTRY_VERIFY(!c->dadosPesquisa().isNull() || nomes.isEmpty());
        QTest::qWait(50);

        QFETCH(QString, texto);
        QFETCH(QString, prompt);
        QFETCH(bool, abertas);
        QFETCH(QString, contagem);
        QCOMPARE(c->nomeFormulario(), texto);
        QCOMPARE(c->edtFormulario()->promptPesquisa(), prompt);
        QCOMPARE(c->sugestoesAbertas(), abertas);
        // Offered rows leave no code until a pick; a single completed row keeps the one held so far.
        QFETCH(bool, mantemCodigo);
        QCOMPARE(c->codRegistro(), mantemCodigo ? Value(3) : Value::null());
        // The list is moved onto the overlay while it is open, so its parent tells open from
        // closed just as its visibility does.
        QCOMPARE(c->lstPesquisa()->parentWidget() == m_overlay, abertas);
        QCOMPARE(c->lstPesquisa()->isVisible(), abertas);
        if (abertas) {
            QCOMPARE(c->lstPesquisa()->count(), int(nomes.size()));
            // 22 pixels a row plus 2 more, so the two-row cases expect a height of 46.
            QCOMPARE(c->lstPesquisa()->height(), 22 * int(nomes.size()) + 2);
            QCOMPARE(c->lstPesquisa()->width(), c->width());
        }
        QCOMPARE(c->lblQtdeRegistros()->text(), contagem);
        QCOMPARE(c->lblQtdeRegistros()->isVisible(), abertas && !contagem.isEmpty());
        // Searching, completing and even dropping code 3 are silent; events are for a pick or for
        // emptying the field.
        QVERIFY(m_eventos.isEmpty());
    }

    // A pick stores the row's campoSalvar value and tells "selecionar" then "change"; with result columns the
    // record's name is asked first and the events wait for it.
    void escolhaGuardaCampoSalvar_data()
    {
        QTest::addColumn<QString>("resultados");
        QTest::addColumn<QString>("nome");
        QTest::newRow("plain") << ""
                               << "Carlos Dias";
        QTest::newRow("with name look-up") << "email"
                                           << "Carlos Dias (diretoria)";
    }
    void escolhaGuardaCampoSalvar()
    {
        QFETCH(QString, resultados);
        entra();
        gw.on("formularios.getPesquisaComponent", [](const Value &pedido) {
            return resposta(pedido, Value::list({linha(5, "Carla Menezes"), linha(6, "Carlos Dias")}));
        });
        gw.on("formularios.getNomeComponent", [](const Value &pedido) {
            // The name given here differs from the one in the search rows, so the final text shows
            // which reply it came from. The 100 ms delay leaves a moment in which the code is
            // already set but the events are still held back.
            Value r = linha(int(pedido["codregistro"].toInt()), "Carlos Dias (diretoria)");
            return GatewayReply::success(r).delayed(100);
        });
        Component *c = picker(qPrintable(QString("{\"resultadoscombo\":\"%1\"}").arg(resultados)));
        digita(c, "carl");
        QTRY_VERIFY(c->sugestoesAbertas());
        // The first Down moves the focus from the text into the list with row 0 selected. It takes
        // a second Down to reach row 1, which is Carlos Dias with code 6.
        tecla(c->edtFormulario()->textDisplay(), Qt::Key_Down);
        QTRY_VERIFY(c->lstPesquisa()->hasFocus());
        QCOMPARE(c->lstPesquisa()->selectedIndex(), 0);
        tecla(c->lstPesquisa(), Qt::Key_Down);
        QCOMPARE(c->lstPesquisa()->selectedIndex(), 1);
        tecla(c->lstPesquisa(), Qt::Key_Return);

        // Checked without waiting: the code is stored at the moment of the pick, even when the
        // name is still being asked.
        QCOMPARE(c->codRegistro(), Value(6));
        QCOMPARE(c->selectedValue(), Value(6));
        QFETCH(QString, nome);
        if (!resultados.isEmpty()) {
            QVERIFY(m_eventos.isEmpty());
            QTRY_COMPARE(m_eventos.size(), 2);
            const QList<Value> nomes = gw.requestsTo("formularios.getNomeComponent");
            QCOMPARE(nomes.size(), 1);
            QCOMPARE(nomes[0]["codregistro"], Value(6));
            QCOMPARE(nomes[0]["resultadoscombo"], Value("email"));
            QCOMPARE(nomes[0]["tabela"], Value("t_contatos"));
            // The attributes are taken from the look-up's row, whose address linha makes from the
            // longer name in lower case.
            QCOMPARE(c->atributos()["email"], Value("carlos dias (diretoria)@x.example"));
        } else {
            QCOMPARE(gw.requestsTo("formularios.getNomeComponent").size(), 0);
        }
        QCOMPARE(m_eventos, QStringList({"selecionar", "change"}));
        QCOMPARE(c->nomeFormulario(), nome);
        QCOMPARE(c->textValido(), nome);
        QVERIFY(c->dadosPesquisa().isNull());
        QTRY_VERIFY(!c->sugestoesAbertas());
        // Once closed, the list belongs to the field again, so it no longer depends on the
        // overlay's lifetime.
        QVERIFY(c->lstPesquisa()->parentWidget() == c);
        QTRY_VERIFY(c->edtFormulario()->textDisplay()->hasFocus());
    }

    // A tap on an offered row picks it, and its name look-up's attributes go when the field is cleared.
    void toqueEscolheELimparEsqueceAtributos()
    {
        entra();
        gw.on("formularios.getPesquisaComponent", [](const Value &pedido) {
            return resposta(pedido, Value::list({linha(5, "Carla Menezes"), linha(6, "Carlos Dias")}));
        });
        gw.on("formularios.getNomeComponent", [](const Value &pedido) {
            return GatewayReply::success(linha(int(pedido["codregistro"].toInt()), "Carlos Dias"));
        });
        Component *c = picker(R"({"resultadoscombo":"email"})");
        digita(c, "carl");
        QTRY_VERIFY(c->sugestoesAbertas());
        // An item view receives mouse events on its viewport, and visualRect gives coordinates
        // within that viewport, so the click has to be aimed there and not at the list itself.
        QWidget *area = c->lstPesquisa()->viewport();
        const QModelIndex segunda = c->lstPesquisa()->model()->index(1, 0);
        QTest::mouseClick(area, Qt::LeftButton, {}, c->lstPesquisa()->visualRect(segunda).center());
        QTRY_COMPARE(m_eventos, QStringList({"selecionar", "change"}));
        QCOMPARE(c->codRegistro(), Value(6));
        QCOMPARE(c->atributos()["codcontato"], Value(6));

        c->edtFormulario()->textDisplay()->selectAll();
        // One Backspace on the selected text empties the field in a single step, and "limpar" is
        // expected at once, before control returns to the event loop.
        tecla(c->edtFormulario()->textDisplay(), Qt::Key_Backspace);
        QCOMPARE(m_eventos.last(), QString("limpar"));
        QVERIFY(c->atributos().isNull());
        QVERIFY(c->codRegistro().isNull());
    }

    // Leaving the field with rows held picks the first; emptying the text clears the field and tells "limpar".
    void sairEscolheELimparAvisa()
    {
        entra();
        gw.on("formularios.getPesquisaComponent",
              [](const Value &pedido) { return resposta(pedido, Value::list({linha(5, "Carla Menezes")})); });
        Component *c = picker();
        // Another control that can take the focus. It needs its own show call because a child
        // added to a window already on screen starts out hidden.
        auto *outro = new QLineEdit(m_overlay);
        outro->move(10, 300);
        outro->show();
        digita(c, "carl");
        QTRY_VERIFY(c->dadosPesquisa().isList());
        // One row is held without a list being open, so the pick that follows must come from the
        // rows held and not from a selection in the list.
        QVERIFY(!c->sugestoesAbertas());
        outro->setFocus();
        // No wait is needed: this row needs no name look-up, so the pick is complete as soon as
        // the focus has left.
        QCOMPARE(c->codRegistro(), Value(5));
        QCOMPARE(c->nomeFormulario(), QString("Carla Menezes"));
        QCOMPARE(m_eventos, QStringList({"selecionar", "change"}));

        c->edtFormulario()->textDisplay()->setFocus();
        c->edtFormulario()->textDisplay()->selectAll();
        tecla(c->edtFormulario()->textDisplay(), Qt::Key_Backspace);
        QCOMPARE(m_eventos, QStringList({"selecionar", "change", "limpar"}));
        QVERIFY(c->codRegistro().isNull());
        QVERIFY(c->atributos().isNull());
        QVERIFY(c->emBranco());
        QCOMPARE(c->edtFormulario()->promptPesquisa(), Component::textoDica());
        // Long enough for two ticks. Clearing must not start a new search, so the request count
        // stays at 1, and no event may follow "limpar".
        QTest::qWait(250);
        QCOMPARE(m_eventos.size(), 3);
        QCOMPARE(gw.requestsTo("formularios.getPesquisaComponent").size(), 1);
    }

    // A pick or a value given ends the search under way: no later tick searches the new text, and the field keeps
    // what it was given.
    void escolhaOuValorEncerramAPesquisa_data()
    {
        QTest::addColumn<bool>("escolha");
        QTest::newRow("pick") << true;
        QTest::newRow("value given") << false;
    }
    void escolhaOuValorEncerramAPesquisa()
    {
        QFETCH(bool, escolha);
        entra();
        gw.on("formularios.getPesquisaComponent", [](const Value &pedido) {
            return resposta(pedido, Value::list({linha(5, "Carla Menezes"), linha(6, "Carla Menezes Filho")}));
        });
        Component *c = picker();
        digita(c, "carl");
        QTRY_VERIFY(c->sugestoesAbertas());
        // Typed on while the rows of "carl" are still offered; the next tick is 100 ms away.
        digita(c, "a");
        // Return picks the first row still offered, code 5, although the text has moved on to one
        // more letter. The other branch gives code 8 together with its name, so no look-up is
        // needed.
        if (escolha)
            tecla(c->edtFormulario()->textDisplay(), Qt::Key_Return);
        else
            c->setValue(Value::record({{"valor", 8}, {"valorescombo", "Diego Ramos"}, {"atributos", Value::null()}}));
        // Counted after the pick or the value, so that just the requests sent from then on would
        // make the numbers differ.
        const int enviados = int(gw.requestsTo("formularios.getPesquisaComponent").size());
        QTest::qWait(350);
        QCOMPARE(int(gw.requestsTo("formularios.getPesquisaComponent").size()), enviados);
        QCOMPARE(c->codRegistro(), escolha ? Value(5) : Value(8));
        QCOMPARE(c->nomeFormulario(), escolha ? QString("Carla Menezes") : QString("Diego Ramos"));
        QVERIFY(!c->sugestoesAbertas());
        QVERIFY(c->dadosPesquisa().isNull());
        // A value set from code is silent; the pair of events belongs to a pick by the user.
        QCOMPARE(m_eventos, escolha ? QStringList({"selecionar", "change"}) : QStringList());
    }

    // Tab in the list picks the highlighted row and moves on to the next control; leaving the field while the
    // record's name is asked keeps that row rather than picking the first.
    void tabNaListaAvancaEMantemAEscolha()
    {
        entra();
        gw.on("formularios.getPesquisaComponent", [](const Value &pedido) {
            return resposta(pedido, Value::list({linha(5, "Carla Menezes"), linha(6, "Carlos Dias")}));
        });
        gw.on("formularios.getNomeComponent", [](const Value &pedido) {
            const int codigo = int(pedido["codregistro"].toInt());
            // Codes 5 and 6 get different names, so a wrong fall-back to the first row would show
            // in the text as well as in the code. The 300 ms delay keeps the look-up open while
            // the focus moves on.
            return GatewayReply::success(linha(codigo, codigo == 6 ? "Carlos Dias (diretoria)" : "Carla Menezes"))
                .delayed(300);
        });
        Component *c = picker(R"({"resultadoscombo":"email"})");
        auto *outro = new QLineEdit(m_overlay);
        outro->move(10, 300);
        outro->show();
        digita(c, "carl");
        QTRY_VERIFY(c->sugestoesAbertas());
        tecla(c->edtFormulario()->textDisplay(), Qt::Key_Down);
        QTRY_VERIFY(c->lstPesquisa()->hasFocus());
        tecla(c->lstPesquisa(), Qt::Key_Down);
        tecla(c->lstPesquisa(), Qt::Key_Tab);
        QTRY_VERIFY(outro->hasFocus());
        QTRY_COMPARE(m_eventos, QStringList({"selecionar", "change"}));
        // Longer than the look-up's 300 ms, so a second pick caused by leaving the field would
        // have reported its events by now.
        QTest::qWait(400);
        QCOMPARE(m_eventos, QStringList({"selecionar", "change"}));
        QCOMPARE(c->codRegistro(), Value(6));
        QCOMPARE(c->nomeFormulario(), QString("Carlos Dias (diretoria)"));
        for (const Value &pedido : gw.requestsTo("formularios.getNomeComponent"))
            QCOMPARE(pedido["codregistro"], Value(6));
        // After Return the focus goes back to the text; after Tab it must stay on the next
        // control, even when the name arrives later.
        QVERIFY(outro->hasFocus());
        QVERIFY(!c->sugestoesAbertas());
    }

    // Suggestions laid over a layer that goes before the field count as closed; the field still answers its keys,
    // and a field that goes while its requests are out takes no answer.
    void camadaECampoQueSaem()
    {
        entra();
        gw.on("formularios.getPesquisaComponent", [](const Value &pedido) {
            return resposta(pedido, Value::list({linha(5, "Carla Menezes"), linha(6, "Carlos Dias")})).delayed(50);
        });
        gw.on("formularios.getNomeComponent",
              [](const Value &) { return GatewayReply::success(linha(7, "Elisa Prado")).delayed(200); });
        Component *c = picker();
        auto *camada = new QWidget(m_tela.get());
        camada->resize(400, 600);
        camada->show();
        c->setObjPai(camada);
        digita(c, "carl");
        QTRY_VERIFY(c->sugestoesAbertas());
        QCOMPARE(c->lstPesquisa()->parentWidget(), camada);
        // The open list is a child of camada, and Qt deletes a widget's children with it. The
        // field has to notice this: the keys that follow must work from the rows it still holds,
        // which is why Return gives code 5.
        delete camada;
        QVERIFY(!c->sugestoesAbertas());
        tecla(c->edtFormulario()->textDisplay(), Qt::Key_Down);
        tecla(c->edtFormulario()->textDisplay(), Qt::Key_Return);
        QCOMPARE(c->codRegistro(), Value(5));
        QCOMPARE(c->nomeFormulario(), QString("Carla Menezes"));

        // A bare code makes the field ask for its name, and that reply takes 200 ms. The cursor is
        // then put at the end of the text so that " x" is added to it and starts the second
        // search.
        c->setValue(Value(7));
        c->edtFormulario()->setCursorPosition(int(c->nomeFormulario().size()));
        digita(c, " x");
        QTRY_COMPARE(gw.requestsTo("formularios.getPesquisaComponent").size(), 2);
        // Destroys the field while replies are due. The wait below gives them time to arrive with
        // nobody to take them; there is no check after it, so getting through without a crash is
        // the result.
        m_tela.reset();
        QTest::qWait(400);
    }

    // While no reply answers the text in the box the search goes out on every tick; at the 50th tick any reply is
    // taken, and once the search has stopped a late one for another text changes nothing.
    void quinquagesimoTique()
    {
        entra();
        gw.on("formularios.getPesquisaComponent", [](const Value &pedido) {
            // The server answers the text in its own letter case, so no reply matches the box.
            return GatewayReply::success(
                       Value::record({{"valorpesquisar", pedido["valorpesquisar"].toText().toUpper()},
                                      {"dados", Value::list({linha(5, "Carla Menezes"), linha(6, "Carlos Dias")})},
                                      {"qtderegistros", 2}}))
                .delayed(250);
        });
        Component *c = picker();
        digita(c, "carl");
        // Fifty ticks of 100 ms make about 5 seconds, so after 4 seconds the non-matching replies
        // must still be refused. The next wait then allows up to 4 seconds more for the 50th tick
        // to pass.
        QTest::qWait(4000);
        QVERIFY(c->dadosPesquisa().isNull());
        QVERIFY(QTest::qWaitFor([c] { return c->dadosPesquisa().isList(); }, 4000));
        // Asks for 40 requests rather than 50, which leaves room for timers that run late on a
        // busy machine.
        QVERIFY(gw.requestsTo("formularios.getPesquisaComponent").size() >= 40);
        // Requests sent in the last ticks are still out, as their replies take 250 ms. The 400 ms
        // wait lets them land, and they must not bring back the rows or reopen the list after this
        // pick.
        c->selecionarItem(c->dadosPesquisa().at(1), false);
        QTest::qWait(400);
        QCOMPARE(c->codRegistro(), Value(6));
        QCOMPARE(c->nomeFormulario(), QString("Carlos Dias"));
        QVERIFY(!c->sugestoesAbertas());
    }

    // A search that fails stops the search of its text; the failure of one for an older text does not stop the
    // search of the text typed since.
    void falhaDeTextoAntigo()
    {
        entra();
        Component *c = picker();
        // Installed after picker because the handler needs the field: it types into it while the
        // request for "carl" is being served. The test on the box's text makes sure that the "o"
        // is typed once.
        gw.on("formularios.getPesquisaComponent", [this, c](const Value &pedido) {
            if (pedido["valorpesquisar"].toText() == "carl") {
                // The user types on while this request is out; its failure lands before the next tick.
                if (c->nomeFormulario() == "carl")
                    digita(c, "o");
                // Fails after 20 ms, well before the next 100 ms tick, so the failure of "carl"
                // meets a box that already reads "carlo". If it stopped the search, no request for
                // "carlo" would follow and the wait below would time out.
                return GatewayReply::error(Value::record({{"error", true}, {"errno", -1}, {"msg", "x"}, {"tipo", 1003}}))
                    .delayed(20);
            }
            return resposta(pedido, Value::list({linha(9, "Carlota Reis")}));
        });
        digita(c, "carl");
        QTRY_VERIFY(c->dadosPesquisa().isList());
        QCOMPARE(c->nomeFormulario(), QString("Carlo"));
        QCOMPARE(gw.requestsTo("formularios.getPesquisaComponent").last()["valorpesquisar"], Value("carlo"));
    }

    // A record filled into a form shows the name the server gives for its code; a stored value that carries its
    // name asks nothing; a late answer does not refill a field cleared meanwhile.
    void registroPreenchidoMostraNome()
    {
        const Value ficha = testutil::json(R"({"main":{"codform":"9","formulario":"ficha","tabela":"t_ficha",
                                                       "campochave":"codficha"},
            "campos":[{"nomecampo":"contato","tipocampo":"48","tipo":"","label":"Contato","coluna":1,"ativo":"1",
                       "isfiltro":"1","editavel":1,"validator":"0","valorescombo":"contatos§nome§codcontato"}]})");
        entra({ficha});
        gw.on("formularios.getNomeComponent", [](const Value &pedido) {
            return GatewayReply::success(linha(int(pedido["codregistro"].toInt()), "Carla Menezes")).delayed(50);
        });
        m_tela = std::make_unique<QWidget>();
        auto *form = new Custom(m_tela.get());
        form->formulario = "ficha";
        form->oItem = testutil::json(R"({"codficha":"1","contato":"7"})");
        // The spy has to exist before pblVisualizar is called, or a signal emitted during that
        // call would be missed.
        QSignalSpy pronto(form, &Custom::isDoneEditaRegistro);
        form->pblVisualizar();
        m_tela->show();
        QVERIFY(pronto.wait(2000));
        auto *c = qobject_cast<Component *>(form->getCampoUI("contato"));
        QVERIFY(c);
        // Inside a form the suggestions are laid on the form's canvasGlass, the part that the
        // overlay plays for a field made by picker.
        QCOMPARE(c->objPai(), static_cast<QWidget *>(form->canvasGlass()));
        QTRY_COMPARE(c->nomeFormulario(), QString("Carla Menezes"));
        QCOMPARE(c->codRegistro(), Value(7));
        QCOMPARE(c->atributos()["email"], Value("carla menezes@x.example"));
        // The record holds the code as text and the look-up's row holds it as a number: the
        // request is compared with "7", while the code held afterwards and the form's data are
        // compared with 7.
        QCOMPARE(gw.requestsTo("formularios.getNomeComponent").at(0)["codregistro"], Value("7"));
        QCOMPARE(form->getDadosFormulario()["contato"], Value(7));

        c->setValue(Value::record({{"valor", 8}, {"valorescombo", "Diego"}, {"atributos", Value::record()}}));
        QCOMPARE(c->nomeFormulario(), QString("Diego"));
        QCOMPARE(c->codRegistro(), Value(8));
        // Still the one request made for code 7: the value 8 came with its name, so nothing was
        // asked.
        QCOMPARE(gw.requestsTo("formularios.getNomeComponent").size(), 1);

        // Starts the second look-up, whose reply takes 50 ms, and clears the form straight away.
        // The answer therefore arrives at an empty field, which must stay empty.
        c->setValue(Value(9));
        form->pblLimpaCampos();
        QTRY_COMPARE(gw.requestsTo("formularios.getNomeComponent").size(), 2);
        QTest::qWait(200);
        QVERIFY(c->emBranco());
        // A field without a code is left out of the form's data altogether, not sent as null.
        QVERIFY(!form->getDadosFormulario().has("contato"));

        // An empty code is no code, though its name is still asked.
        c->setValue(Value(""));
        QVERIFY(c->codRegistro().isNull());
        QVERIFY(c->emBranco());
        QTRY_COMPARE(gw.requestsTo("formularios.getNomeComponent").size(), 3);
    }

    // A search whose extra condition names values of the form carries the form's data; a failed search stops.
    void dadosDoFormularioEFalha()
    {
        // The fourth part of valorescombo names regiao, the other field of the same form, so the
        // search depends on what that field holds.
        const Value ficha = testutil::json(R"({"main":{"codform":"9","formulario":"ficha","tabela":"t_ficha",
                                                       "campochave":"codficha"},
            "campos":[{"nomecampo":"regiao","tipocampo":"1","tipo":"","label":"Região","coluna":1,"ativo":"1",
                       "editavel":1,"validator":"0"},
                      {"nomecampo":"contato","tipocampo":"48","tipo":"","label":"Contato","coluna":1,"ativo":"1",
                       "editavel":1,"validator":"0",
                       "valorescombo":"contatos§nome§codcontato§regiao = '[custom(regiao)]'"}]})");
        entra({ficha});
        gw.on("formularios.getPesquisaComponent", [](const Value &) {
            return GatewayReply::error(Value::record({{"error", true}, {"errno", -1}, {"msg", "x"}, {"tipo", 1003}}));
        });
        m_tela = std::make_unique<QWidget>();
        auto *form = new Custom(m_tela.get());
        form->formulario = "ficha";
        QSignalSpy pronto(form, &Custom::isDoneNovoRegistro);
        form->pblNovo();
        m_tela->show();
        QVERIFY(pronto.wait(2000));
        // Set before typing, so that the value is in the form when the search goes out and can be
        // looked for in dadosformulario.
        form->setCampoValor("regiao", "Sul");
        auto *c = qobject_cast<Component *>(form->getCampoUI("contato"));
        QVERIFY(c);
        digita(c, "carl");
        QTRY_COMPARE(gw.requestsTo("formularios.getPesquisaComponent").size(), 1);
        QCOMPARE(gw.requestsTo("formularios.getPesquisaComponent").at(0)["dadosformulario"]["regiao"], Value("Sul"));
        // Three tick lengths: the error must end the search rather than let it repeat. The typed
        // "carl" stays in the box, and no widget named MessageDlg appears under the form.
        QTest::qWait(300);
        QCOMPARE(gw.requestsTo("formularios.getPesquisaComponent").size(), 1);
        QCOMPARE(c->nomeFormulario(), QString("carl"));
        QVERIFY(!form->findChild<QWidget *>("MessageDlg"));
    }
};

// Supplies main with the application object that widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestComponent)
#include "tst_component.moc"
