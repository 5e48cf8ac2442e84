/*
 * Takes a form through a save, from the collection of its fields to the handling of the reply, and
 * checks what the gateway received and what state the form is left in. A test usually signs in
 * with JSON form definitions, registers canned replies on the test gateway, opens the form, fills
 * its controls and calls pblGravarDados. The results are read from the recorded requests, the
 * isDone signal, the form's public members and the message boxes. The definitions must be in the
 * profile before the form is opened, and replies must be registered before the request they
 * answer. The screen opened last is shared state: the helpers that read and answer boxes look
 * there, so opening a second form moves them to its screen.
 */
#include "comum/AMF.h"
#include "comum/MessageDlg.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/formularios/Custom.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ComboBox.h"
#include "controls/DateInput.h"
#include "controls/NumberInput.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/View.h"
#include "support/FormularioTeste.h"
#include "support/GuiTest.h"
#include "support/TelaVazia.h"
#include "support/ValueTestUtils.h"
#include "testgateway/DemoData.h"
#include "testgateway/handlers/DemoHandlers.h"
#include "testgateway/handlers/FormulariosDemo.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QtTest>

using comum::formularios::Custom;
using platform::Value;
using testutil::campoFormulario;
using testutil::GatewayReply;

namespace {

// A field definition from JSON, over an ordinary, active, editable field without a validator.
Value formularioDe(const QString &nome, const Value &campos, const char *main = "{}")
{
    // The text in main gives or replaces members, but just codform and campochave yield to it. The
    // name and the table are written last from nome, so "contato" is kept in "t_contato", the
    // table name the later checks expect.
    Value m = testutil::json(main);
    m.set("codform", m.has("codform") ? m["codform"] : Value("9"));
    m.set("formulario", nome);
    m.set("tabela", "t_" + nome);
    m.set("campochave", m.has("campochave") ? m["campochave"] : Value("codficha"));
    return Value::record({{"main", m}, {"campos", campos}});
}

// The lowercase hexadecimal digest of the UTF-8 bytes, which is the shape a password's condition
// must have in the request.
QString md5(const QString &texto)
{
    return QString::fromLatin1(QCryptographicHash::hash(texto.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Puts a value into a field's control as a person would leave it there.
void preenche(QWidget *controle, const QString &valor)
{
    // The control's class decides how the text is read: a check box is on just for "1", a date
    // takes "-" as its separator when the text holds one and "/" otherwise, and a combo takes an
    // index, so "1" picks its second entry. Another kind of control, or a null one, is left alone
    // without a failure, so a misspelt field name fills nothing.
    if (auto *n = qobject_cast<controls::NumberInput *>(controle))
        n->setValue(Value(valor), false);
    else if (auto *t = qobject_cast<controls::TextInput *>(controle))
        t->setText(valor);
    else if (auto *c = qobject_cast<controls::CheckBox *>(controle))
        c->setChecked(valor == "1");
    else if (auto *d = qobject_cast<controls::DateInput *>(controle))
        d->setValueDateTimeString(Value(valor), valor.contains('-') ? "-" : "/");
    else if (auto *s = qobject_cast<comum::colaboradores::Seleciona *>(controle))
        s->setColaborador(valor.toLongLong());
    else if (auto *c = qobject_cast<controls::ComboBox *>(controle))
        c->setIndex(valor.toInt());
}

// The condition of a field in a list of them, or null.
Value condicaoDe(const Value &conteudo, const QString &nome)
{
    // The first condition of that name wins. The list is read as it stands, so the conditions
    // inside an embedded form are found by calling this again on that field's "valor".
    for (const Value &c : conteudo.items()) {
        if (c["campo"].toText() == nome)
            return c;
    }
    // Null means the field was not sent at all. A field sent without a value is a different case:
    // its condition is a record whose "valor" is null, as for the phones field in pedidos.
    return Value::null();
}

} // namespace

// Saving a form's record, driven by a small host screen that edits one record as a module that saves would: the
// collection per kind, the checks, the request of a new and an edited record, the pending save, the rights, the
// linked co-worker confirmation, the refusal of a repeated value, and a save into the local gateway's store.
class TestCustomGravacao : public testutil::GuiTest
{
    Q_OBJECT

    platform::View *m_tela = nullptr;

    // The extra text goes into the profile, not into a form's definition; options of a single form
    // belong in the main text given to formularioDe.
    void entra(const QList<Value> &definicoes, const char *extra = "{}")
    {
        fx->signIn(testutil::perfilFormularios(definicoes, extra));
    }

    // The host: a screen holding one form object of that form, in new ("novo"), edit ("editar") or search
    // ("filtro") mode, once the mode has started.
    Custom *abre(const QString &formulario, const QString &modo, const Value &registro = Value())
    {
        // Each call pushes a further screen and points m_tela at it. Boxes of an earlier form must
        // therefore be read and answered before the next form is opened.
        m_tela = testutil::pushTelaVazia(app());
        if (!m_tela)
            return nullptr;
        // The form is created without a parent; adding it to the screen's layout gives it one,
        // which then owns it.
        auto *form = new Custom;
        form->formulario = formulario;
        form->oItem = registro;
        testutil::coluna(m_tela)->addWidget(form);
        // A mode text other than "novo" and "filtro" counts as edit, here and in the calls below.
        // The two choices must agree, or the wait listens for a signal that the started mode does
        // not give.
        QSignalSpy pronto(form, modo == "novo"     ? &Custom::isDoneNovoRegistro
                                : modo == "filtro" ? &Custom::isDoneFiltroRegistro
                                                   : &Custom::isDoneEditaRegistro);
        if (modo == "novo")
            form->pblNovo();
        else if (modo == "filtro")
            form->pblFiltrar();
        else
            form->pblEditar();
        // QSignalSpy::wait counts emissions that come while it waits, not those made earlier
        // during the call. The mode therefore has to report from the event loop; after two seconds
        // without a signal the caller gets null, which the tests check before using the form.
        if (!pronto.wait(2000))
            return nullptr;
        return form;
    }

    // Reads the newest screen, the same one that responde answers.
    QList<testutil::Caixa> caixas() const { return testutil::caixas(m_tela); }

    // Answers the message box on top with the button of that caption.
    bool responde(const QString &legenda)
    {
        // The overlays are walked from the last to the first, so the box on top is tried first. A
        // box without a button of that exact caption is passed over and the search goes on below
        // it; false means that no box had one.
        const QList<QWidget *> paineis = m_tela->overlays();
        for (auto it = paineis.crbegin(); it != paineis.crend(); ++it) {
            if ((*it)->objectName() != "MessageDlg")
                continue;
            for (controls::Button *b : (*it)->findChildren<controls::Button *>()) {
                if (b->label() == legenda) {
                    b->click();
                    // Returns right after the click, because the click may close the box and leave
                    // the pointers collected here without an object behind them.
                    return true;
                }
            }
        }
        return false;
    }

    // The co-worker look-up of the selectors finds nobody.
    void semColaborador()
    {
        gw.on("cadastro.getColaborador", [](const Value &) { return GatewayReply::success(testutil::json("{\"vazio\":true}")); });
    }

    // The caption is taken from the language texts, so the comparison in responde does not depend
    // on a fixed wording.
    static QString ok() { return comum::language::lg(8245); }

    // A reply with just a key counts as a successful save. It holds no "distinctof", which would
    // mean a refusal, and no "dadoscustom", the saved record that a form may show afterwards.
    void aceitaGravacao(const QString &metodo)
    {
        gw.on(metodo, [](const Value &) { return GatewayReply::success(testutil::json("{\"valorchave\":\"1\"}")); });
    }

private slots:
    // Which fields a save sends, and how, in a new record: one field at a time.
    void colecao_data()
    {
        // In the rows, "valor" is written as preenche reads it, and "esperado" is what the
        // condition must carry. Where "enviado" is false the expected value is not looked at.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("enviado");
        QTest::addColumn<Value>("esperado");
        QTest::newRow("text") << "1" << "{}" << "Ana" << true << Value("Ana");
        // Three spaces count as no password, so the field is not sent; a filled one goes as its
        // digest, never as typed.
        QTest::newRow("blank password") << "4" << "{}" << "   " << false << Value();
        QTest::newRow("password") << "4" << "{}" << "s3gr3do" << true << Value(md5("s3gr3do"));
        QTest::newRow("password confirmation") << "5" << "{}" << "s3gr3do" << false << Value();
        QTest::newRow("confirmation") << "6" << "{}" << "x" << false << Value();
        QTest::newRow("read-only") << "1" << "{\"editavel\":0}" << "x" << false << Value();
        // The same read-only field as in the row before, but with propriedades at 8 its value is
        // sent after all.
        QTest::newRow("read-only, saved anyway") << "1" << "{\"editavel\":0,\"propriedades\":8}" << "x" << true
                                                 << Value("x");
        QTest::newRow("filled from an address") << "1" << "{\"url\":\"http://x.example/a\"}" << "x" << false
                                                << Value();
        // The member that leaves a field out is the same for this text and for the date below, yet
        // with other values: 16 here, 2 there. The number must be chosen for the field's kind.
        QTest::newRow("text left out") << "1" << "{\"propriedadestipocampo\":16}" << "x" << false << Value();
        QTest::newRow("date left out") << "49" << "{\"propriedadestipocampo\":2}" << "2024-03-05" << false
                                       << Value();
        // The signed-in profile matches 7, as the rows of semDireito also show. With
        // permissaovisiblenot set, the match keeps the field out of the request.
        QTest::newRow("data rule hits") << "1" << "{\"permissaovisible\":\"7\",\"permissaovisiblenot\":1}" << "x"
                                        << false << Value();
        // The value "1" is an index: it picks "Dois", and the condition carries the entry at the
        // same place in resultadoscombo, "2", not the text shown.
        QTest::newRow("combo") << "2" << "{\"valorescombo\":\"Um;Dois\",\"resultadoscombo\":\"1;2\"}" << "1" << true
                               << Value("2");
        QTest::newRow("check box") << "9" << "{}" << "1" << true << Value(true);
        QTest::newRow("number") << "11" << "{\"precisao\":2}" << "12.5" << true << Value(12.5);
        // A text that gives no number leaves the field out of the request instead of sending a
        // zero.
        QTest::newRow("not a number") << "11" << "{}" << "abc" << false << Value();
        // Kind 10 goes with a time down to milliseconds, midnight here, while kind 49 below goes
        // as the bare date with dashes.
        QTest::newRow("date") << "10" << "{}" << "2024/03/05" << true << Value("2024/03/05 00:00:00.000");
        QTest::newRow("date as year-month-day") << "49" << "{}" << "2024-03-05" << true << Value("2024-03-05");
        // The selector holds -1 when nobody is chosen, and the request says 0 for it. The linked
        // co-worker follows the same rule in colaboradorVinculado.
        QTest::newRow("co-worker none") << "42" << "{}" << "-1" << true << Value(0);
        // Index 1 picks "Vermelho,FF0000", and the colour goes as a decimal number: 255 * 65536 =
        // 16711680.
        QTest::newRow("colour") << "59" << "{\"valorescombo\":\"Azul,0000FF;Vermelho,FF0000\"}" << "1" << true
                                << Value("16711680");
        QTest::newRow("button") << "56" << "{}" << "" << false << Value();
        // The condition is present but its value is null, so "enviado" is true although there is
        // nothing to compare with but null.
        QTest::newRow("period") << "22" << "{}" << "" << true << Value::null();
    }
    void colecao()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, extra);
        Value campos = Value::list({campoFormulario("f", tipo, extra.toUtf8().constData())});
        // A confirmation repeats another field, so kinds 5 and 6 get a text field placed before
        // them; the field under test stays "f".
        if (tipo == "5" || tipo == "6")
            campos = Value::list({campoFormulario("orig", "1"), campos.at(0)});
        entra({formularioDe("ficha", campos)});
        aceitaGravacao("custom.setCustom");
        semColaborador();
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        QFETCH(QString, valor);
        preenche(form->getCampoUI("f"), valor);
        // The spy is made after the form is filled and before the save, so it counts just this
        // save's signal.
        QSignalSpy feito(form, &Custom::isDone);
        form->pblGravarDados();
        QVERIFY(feito.wait(2000));
        const QList<Value> pedidos = gw.requestsTo("custom.setCustom");
        QCOMPARE(pedidos.size(), 1);
        // The host gave no record, so the new record's request has no key member at all. In
        // pedidos a host record with "codficha" at 40 makes the key travel even for a new record.
        QVERIFY(!pedidos[0]["valorchave"].truthy() && !pedidos[0].has("valorchave"));
        const Value c = condicaoDe(pedidos[0]["conteudo"], "f");
        QFETCH(bool, enviado);
        QCOMPARE(!c.isNullish(), enviado);
        // A field that was not sent has no condition to inspect, and the remaining checks would
        // read members of null.
        if (!enviado)
            return;
        QFETCH(Value, esperado);
        // Loose equality lets a number match its text, and comparing the texts as well rejects
        // pairs that match loosely but are spelled differently.
        QVERIFY2(c["valor"].looseEquals(esperado) && c["valor"].toText() == esperado.toText(),
                 qPrintable(c["valor"].toText()));
        QCOMPARE(c["tipo"], Value(tipo));
        // An ordinary field's condition names no table. The conditions the form adds itself, the
        // linked co-worker's and the unit's, do name one.
        QVERIFY(c["tabela"].isNullish());
        QVERIFY(form->salvouRegistro);
    }

    // A confirmation is checked against the field it repeats as it stands at the save, and never sent.
    void confirmacaoVerificada()
    {
        // The confirmation finds its partner by name, through relativeto, and the password itself
        // has no check of its own.
        entra({formularioDe(
            "ficha",
            Value::list({campoFormulario("senha", "4"),
                         campoFormulario("conf", "5", "{\"validator\":\"3\",\"relativeto\":\"senha\"}")}))});
        aceitaGravacao("custom.setCustom");
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        // The confirmation is filled first, while the password is still empty. The save must
        // compare "abc" with "abd" as both stand at that moment, not with what was there when the
        // confirmation was typed.
        preenche(form->getCampoUI("conf"), "abc");
        preenche(form->getCampoUI("senha"), "abd");
        form->pblGravarDados();
        QTRY_COMPARE(caixas().size(), 1);
        QVERIFY(caixas()[0].texto.startsWith(comum::language::lg(194)));
        QVERIFY(gw.requestsTo("custom.setCustom").isEmpty());
        // The box has to be closed before the second attempt, since the form is then saved on the
        // same screen.
        QVERIFY(responde(ok()));

        // Correcting the password alone is enough to make the pair match, which shows that no
        // earlier failure of the confirmation is remembered.
        preenche(form->getCampoUI("senha"), "abc");
        QSignalSpy feito(form, &Custom::isDone);
        form->pblGravarDados();
        QVERIFY(feito.wait(2000));
        const Value conteudo = gw.requestsTo("custom.setCustom").at(0)["conteudo"];
        QCOMPARE(condicaoDe(conteudo, "senha")["valor"], Value(md5("abc")));
        QVERIFY(condicaoDe(conteudo, "conf").isNullish());
    }

    // Two fields fail their checks: the message names the first in field order only, and nothing is sent.
    void primeiraFalha()
    {
        entra({formularioDe("ficha",
                            Value::list({campoFormulario("a", "1", "{\"validator\":\"1\",\"required\":\"1\"}"),
                                         campoFormulario("b", "1", "{\"validator\":\"1\",\"required\":\"1\"}")}))});
        aceitaGravacao("custom.setCustom");
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        QSignalSpy feito(form, &Custom::isDone);
        form->pblGravarDados();
        QTRY_COMPARE(caixas().size(), 1);
        // The fields show as "A" and "B", and the search is case-sensitive. The message around the
        // caption must hold no capital B of its own, or the check for the second field would be
        // wrong.
        QVERIFY(caixas()[0].texto.contains("A"));
        QVERIFY(!caixas()[0].texto.contains("B"));
        QVERIFY(responde(ok()));
        // The check can be asked for without a save: it returns false and shows its box by itself,
        // so this box must be answered too before the next step.
        QVERIFY(!form->pblValidarDados());
        QTRY_COMPARE(caixas().size(), 1);
        QVERIFY(responde(ok()));

        // With the first field filled, the same save now stops at the second one, so the order of
        // the fields decides which is reported.
        preenche(form->getCampoUI("a"), "x");
        form->pblGravarDados();
        QTRY_COMPARE(caixas().size(), 1);
        QVERIFY(caixas()[0].texto.contains("B"));
        QVERIFY(gw.requestsTo("custom.setCustom").isEmpty());
        // Three failed checks have passed by now, and none of them announced the save as done or
        // marked the record saved.
        QCOMPARE(feito.size(), 0);
        QVERIFY(!form->salvouRegistro);
    }

    // A save asked for again while one waits for its reply sends nothing; the reply, or the failure, ends the wait.
    void gravacaoPendente()
    {
        entra({formularioDe("ficha", Value::list({campoFormulario("a", "1")}))});
        // The handler below reads this variable through a reference when a request arrives, so
        // setting it later changes the replies that follow. No request may still be open when the
        // method ends, which the last wait on gravando sees to.
        bool falha = false;
        gw.on("custom.updateCustomNovo", [&falha](const Value &) {
            return (falha ? GatewayReply::error(testutil::json("{\"error\":true,\"errno\":-1000,\"msg\":\"Falhou\"}"))
                          : GatewayReply::success(testutil::json("{\"valorchave\":\"3\"}")))
                .delayed(200);
        });
        Custom *form = abre("ficha", "editar", testutil::json("{\"codficha\":\"3\",\"a\":\"x\"}"));
        QVERIFY(form);
        QSignalSpy feito(form, &Custom::isDone);
        form->pblGravarDados();
        // The form is marked as saving as soon as the call returns, before the reply that is held
        // back for 200 ms. That mark makes the next call do nothing.
        QVERIFY(form->gravando());
        form->pblGravarDados();
        QVERIFY(feito.wait(2000));
        QCOMPARE(gw.requestsTo("custom.updateCustomNovo").size(), 1);
        QVERIFY(!form->gravando());

        // From here on the replies are errors. Two calls in a row again give one request, so the
        // count goes from 1 to 2.
        falha = true;
        form->pblGravarDados();
        form->pblGravarDados();
        // An error ends the wait just as a reply does; otherwise the form could never be saved
        // again. The box with the server's message follows.
        QTRY_VERIFY(!form->gravando());
        QCOMPARE(gw.requestsTo("custom.updateCustomNovo").size(), 2);
        QTRY_COMPARE(caixas().size(), 1);
        QVERIFY(responde(ok()));
        form->pblGravarDados();
        QCOMPARE(gw.requestsTo("custom.updateCustomNovo").size(), 2); // not arrived yet
        QTRY_COMPARE(gw.requestsTo("custom.updateCustomNovo").size(), 3);
        QTRY_VERIFY(!form->gravando());
        // Three requests went out, but just the first was accepted. The two that failed gave no
        // isDone, so the count stays at 1.
        QCOMPARE(feito.size(), 1);
    }

    // A check that does not apply to this save does not stop it: a password left blank in an edit keeps the stored
    // one, and a field switched off after it failed is neither checked nor sent.
    void verificacaoQueNaoSeAplica_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("blank password in an edit") << "senha";
        QTest::newRow("switched off after failing") << "desligado";
    }
    void verificacaoQueNaoSeAplica()
    {
        QFETCH(QString, caso);
        const bool senha = caso == "senha";
        // The same required check sits on a password for the first case and on a plain text for
        // the second, since just the password has the rule about blanks.
        entra({formularioDe(
            "ficha",
            Value::list({campoFormulario("a", senha ? "4" : "1", "{\"validator\":\"1\",\"required\":\"1\"}")}))});
        aceitaGravacao("custom.setCustom");
        aceitaGravacao("custom.updateCustomNovo");
        Custom *form = abre("ficha", senha ? "editar" : "novo", testutil::json("{\"codficha\":\"3\"}"));
        QVERIFY(form);
        QSignalSpy feito(form, &Custom::isDone);
        // The first save must fail so that the field carries a failed check when it is switched
        // off. A failure remembered from then would stop the second save.
        if (!senha) {
            form->pblGravarDados();
            QTRY_COMPARE(caixas().size(), 1);
            QVERIFY(responde(ok()));
            // Just the control is disabled; the definition still says that the field is required.
            form->getCampoUI("a")->setEnabled(false);
        }
        form->pblGravarDados();
        QVERIFY(feito.wait(2000));
        const QList<Value> pedidos = gw.requestsTo(senha ? "custom.updateCustomNovo" : "custom.setCustom");
        QCOMPARE(pedidos.size(), 1);
        // The record is saved without a condition for the field, so the server is told nothing
        // about it and, in an edit, has no blank to write over the stored password.
        QVERIFY(condicaoDe(pedidos[0]["conteudo"], "a").isNullish());
    }

    // Without the right to add or to edit records of the form, a save collects, checks and sends nothing.
    void semDireito_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("negados");
        QTest::addColumn<bool>("enviado");
        // The lists name the groups to which the right is denied. The profile matches 7, so "3;7"
        // denies and "3" does not. The allowed rows put 7 in the other right's list, which shows
        // that adding and editing are judged apart.
        QTest::newRow("new, denied") << "novo" << "{\"grupos_inclusaonegada\":\"3;7\"}" << false;
        QTest::newRow("new, allowed") << "novo" << "{\"grupos_inclusaonegada\":\"3\",\"grupos_alteracaonegada\":\"7\"}"
                                      << true;
        QTest::newRow("edit, denied") << "editar" << "{\"grupos_alteracaonegada\":\"7\"}" << false;
        QTest::newRow("edit, allowed") << "editar" << "{\"grupos_inclusaonegada\":\"7\"}" << true;
    }
    void semDireito()
    {
        QFETCH(QString, negados);
        entra(
            {formularioDe("ficha", Value::list({campoFormulario("a", "1", "{\"validator\":\"1\",\"required\":\"1\"}")}),
                          negados.toUtf8().constData())});
        aceitaGravacao("custom.setCustom");
        aceitaGravacao("custom.updateCustomNovo");
        QFETCH(QString, modo);
        Custom *form = abre("ficha", modo, testutil::json("{\"codficha\":\"3\"}"));
        QVERIFY(form);
        QSignalSpy feito(form, &Custom::isDone);
        form->pblGravarDados();
        QFETCH(bool, enviado);
        if (!enviado) {
            // Nothing can be waited for when nothing should happen, so the event loop runs for 100
            // ms to give an unwanted box or request time to appear.
            QTest::qWait(100);
            // The required field is empty here, yet no box is shown: the right is looked at before
            // the fields are checked.
            QVERIFY(caixas().isEmpty());
            QVERIFY(gw.requestsTo("custom.setCustom").isEmpty());
            QVERIFY(gw.requestsTo("custom.updateCustomNovo").isEmpty());
            QCOMPARE(feito.size(), 0);
            return;
        }
        // Allowed: the empty required field is reported; filled, the record goes.
        QTRY_COMPARE(caixas().size(), 1);
        QVERIFY(responde(ok()));
        preenche(form->getCampoUI("a"), "x");
        form->pblGravarDados();
        QVERIFY(feito.wait(2000));
    }

    // The request of a new record and of an edited one, and what the host's extra record changes.
    void pedidos()
    {
        // The option for the linked co-worker and the group 7 that may see all co-workers bring in
        // the selector whose condition is expected at the end of the list.
        entra({formularioDe("contato", Value::list({campoFormulario("nome", "1"), campoFormulario("fones", "44")}),
                            "{\"usarcodusuariovinculado\":\"1\",\"grupos_visualizadadostodoscolaboradores\":\"7\"}")});
        aceitaGravacao("custom.setCustom");
        aceitaGravacao("custom.updateCustomNovo");
        semColaborador();
        // The host's record carries a key although the mode is new. The request hands on 40 as
        // "valorchave".
        Custom *novo = abre("contato", "novo", testutil::json("{\"codficha\":\"40\"}"));
        QVERIFY(novo);
        preenche(novo->getCampoUI("nome"), "Rui");
        // Field names to be given back travel as "camposretorno".
        novo->sCamposRetorno = "nome";
        // The members of the extra record are merged into the top level of the request, next to
        // the form's own.
        Value extra = testutil::json("{\"origem\":\"agenda\"}");
        QSignalSpy feito(novo, &Custom::isDone);
        novo->pblGravarDados(extra);
        QVERIFY(feito.wait(2000));
        Value p = gw.requestsTo("custom.setCustom").at(0);
        QCOMPARE(p["formulario"], Value("contato"));
        QCOMPARE(p["formulariocustom"], Value("contato"));
        QCOMPARE(p["tabela"], Value("t_contato"));
        QCOMPARE(p["camposretorno"], Value("nome"));
        QCOMPARE(p["metodocustom"], Value("novoRegistro"));
        QCOMPARE(p["metodointerno"], Value("locGravarDados"));
        QCOMPARE(p["valorchave"], Value("40"));
        QCOMPARE(p["retornaregistro"], Value(false));
        QCOMPARE(p["origem"], Value("agenda"));
        // The member must be there and be null, hence the two tests; an edit's request does not
        // have it at all, as checked further down.
        QVERIFY(p.has("integracao") && p["integracao"].isNullish());
        QVERIFY(p["telefones"].isList());
        QVERIFY(!p.has("campochave"));
        QVERIFY(p["requestnotgetalerta"].isNullish());
        // The phones field's condition has no value; the linked co-worker closes the list.
        const Value conteudo = p["conteudo"];
        QVERIFY(condicaoDe(conteudo, "fones").has("valor") && condicaoDe(conteudo, "fones")["valor"].isNullish());
        // The position matters as well as the content: the co-worker's condition is expected after
        // those of the fields. Its value is 51 although the test chose nobody.
        const Value ultimo = conteudo.at(conteudo.size() - 1);
        QCOMPARE(ultimo["campo"], Value("drscodusuariovinculado"));
        QCOMPARE(ultimo["tipo"], Value("11"));
        QCOMPARE(ultimo["valor"].toText(), QString("51"));
        QCOMPARE(ultimo["label"], Value(comum::language::lg(8366)));
        QCOMPARE(ultimo["tabela"], Value("t_contato"));
        // The host's record travels as it was given: nothing is written onto it.
        QVERIFY(!extra.has("folder") && !extra.has("conteudo") && !extra.has("codusuario"));

        // These two members of the extra record send the new record to another service and method,
        // so the request is looked for under "agenda.setContato" and not under the usual name.
        novo->pblGravarDados(testutil::json("{\"novoRegistroFolder\":\"agenda\",\"novoRegistroMetodo\":\"setContato\"}"));
        QTRY_COMPARE(gw.requestsTo("agenda.setContato").size(), 1);
        // The form opened next takes over m_tela, so this save is allowed to finish first.
        QTRY_VERIFY(!novo->gravando());

        Custom *edicao = abre("contato", "editar", testutil::json("{\"codficha\":\"8\",\"nome\":\"Ana\"}"));
        QVERIFY(edicao);
        QSignalSpy feitoEdicao(edicao, &Custom::isDone);
        edicao->pblGravarDados();
        QVERIFY(feitoEdicao.wait(2000));
        // An edit uses its own method and names the key field besides the key's value, which the
        // new record's request did not do.
        p = gw.requestsTo("custom.updateCustomNovo").at(0);
        QCOMPARE(p["campochave"], Value("codficha"));
        QCOMPARE(p["valorchave"], Value("8"));
        QCOMPARE(p["metodocustom"], Value("editaRegistro"));
        QVERIFY(!p.has("telefones") && !p.has("integracao"));
        // The control was not touched: the value loaded from the record is sent again, so an edit
        // sends unchanged fields too.
        QCOMPARE(condicaoDe(p["conteudo"], "nome")["valor"], Value("Ana"));
    }

    // A company whose linked co-worker changed asks the server first; a reply that is not empty asks the user.
    void colaboradorVinculado_data()
    {
        // An empty "resposta" means that no question is expected. "soColeta" has the form collect
        // its fields without saving.
        QTest::addColumn<bool>("vinculos");
        QTest::addColumn<QString>("resposta");
        QTest::addColumn<bool>("enviado");
        QTest::addColumn<bool>("soColeta");
        QTest::newRow("no links") << false << "" << true << false;
        QTest::newRow("links, yes") << true << comum::language::lg(203) << true << false;
        QTest::newRow("links, no") << true << comum::language::lg(204) << false << false;
        QTest::newRow("collecting only") << true << "" << false << true;
    }
    void colaboradorVinculado()
    {
        entra({formularioDe("empresas", Value::list({campoFormulario("razaosocial", "1")}),
                            "{\"codform\":\"1\",\"campochave\":\"codempresa\",\"usarcodusuariovinculado\":\"1\","
                            "\"grupos_visualizadadostodoscolaboradores\":\"7\"}")});
        QFETCH(bool, vinculos);
        semColaborador();
        // The gateway has two kinds of answer here: a list with a linked customer leads to the
        // question, and the record that says it is empty lets the save go on without one.
        gw.on("cadastro.getColaboradoresVinculado", [vinculos](const Value &) {
            return GatewayReply::success(testutil::json(vinculos ? "[{\"codcliente\":\"305\"}]" : "{\"vazio\":true}"));
        });
        aceitaGravacao("custom.updateCustomNovo");
        Custom *form = abre("empresas", "editar",
                            testutil::json("{\"codempresa\":\"205\",\"razaosocial\":\"Padaria\",\"drscodusuariovinculado\":\"7\"}"));
        QVERIFY(form);
        // The record was loaded with co-worker 7 and now has none. This change is what makes the
        // save ask the server before it sends anything.
        form->selColaboradorVinculado()->setColaborador(-1);
        QSignalSpy feito(form, &Custom::isDone);
        QFETCH(bool, soColeta);
        // Must be set before the call, since it decides whether the call goes beyond the
        // collection.
        form->bRetornaCamposGravarDados = soColeta;
        form->pblGravarDados();
        // The collected conditions are read right after the call, with no wait, because collecting
        // finishes within it.
        if (soColeta) {
            // Collecting only asks the server nothing, not even about the co-worker.
            QCOMPARE(condicaoDe(form->aArrayCampos, "drscodusuariovinculado")["valor"].toText(), QString("0"));
            QTest::qWait(100);
            QVERIFY(gw.requestsTo("cadastro.getColaboradoresVinculado").isEmpty());
            QVERIFY(gw.requestsTo("custom.updateCustomNovo").isEmpty());
            QVERIFY(caixas().isEmpty());
            QCOMPARE(feito.size(), 0);
            return;
        }
        QTRY_COMPARE(gw.requestsTo("cadastro.getColaboradoresVinculado").size(), 1);
        const Value consulta = gw.requestsTo("cadastro.getColaboradoresVinculado").at(0);
        QCOMPARE(consulta["codempresa"], Value("205"));
        // The query names the co-worker the record had when it was loaded, 7, and not the new
        // choice, which goes as 0 in the saved condition.
        QCOMPARE(consulta["colaboradorvinculado"], Value("7"));
        QCOMPARE(consulta["requestnotgetalerta"], Value("1"));
        QFETCH(QString, resposta);
        if (!resposta.isEmpty()) {
            QTRY_COMPARE(caixas().size(), 1);
            QCOMPARE(caixas()[0].tipo, int(comum::MessageDlg::CONFIRMACAO));
            // The save is already pending while the question is open, so this second call must
            // start neither another query nor another save. The count of one request further down
            // holds it to that.
            form->pblGravarDados(); // waits for the answer
            QVERIFY(responde(resposta));
        }
        QFETCH(bool, enviado);
        if (!enviado) {
            QTest::qWait(100);
            QVERIFY(gw.requestsTo("custom.updateCustomNovo").isEmpty());
            // Answering no has to release the form, or its next save would be taken for a repeated
            // one.
            QVERIFY(!form->gravando());
            return;
        }
        QTRY_COMPARE(feito.size(), 1);
        const QList<Value> gravacoes = gw.requestsTo("custom.updateCustomNovo");
        QCOMPARE(gravacoes.size(), 1);
        // The company and its former co-worker go with the save as well, but the member of the
        // query that concerns alerts must not be carried over.
        QCOMPARE(gravacoes[0]["codempresa"], Value("205"));
        QCOMPARE(gravacoes[0]["colaboradorvinculado"], Value("7"));
        QVERIFY(gravacoes[0]["requestnotgetalerta"].isNullish());
        QCOMPARE(condicaoDe(gravacoes[0]["conteudo"], "drscodusuariovinculado")["valor"].toText(), QString("0"));
    }

    // A record kept per unit closes its conditions with its unit, the unit 0 included; a search adds none.
    void unidadeNoFim()
    {
        // Set before the sign-in and before the form opens, so that the form finds several units
        // in use when it decides whether to use them.
        app().multiUnidades = true;
        entra({formularioDe("clientes", Value::list({campoFormulario("nome", "1", "{\"isfiltro\":\"1\"}")}),
                            "{\"codform\":\"2\",\"campochave\":\"codcliente\"}")},
              "{\"opcoesgerais\":{\"clienteusuarioporunidade\":\"1\"},"
              "\"unidades\":[{\"codunidade\":3,\"descricao\":\"Centro\"},{\"codunidade\":4,\"descricao\":\"Norte\"}]}");
        aceitaGravacao("custom.updateCustomNovo");
        // The record's unit is 0, which is neither of the profile's two units and would pass for
        // an empty value in a careless test. The condition must still carry "0".
        Custom *form = abre("clientes", "editar", testutil::json("{\"codcliente\":\"9\",\"nome\":\"Rui\",\"codunidade\":\"0\"}"));
        QVERIFY(form);
        QVERIFY(form->usarUnidade());
        QSignalSpy feito(form, &Custom::isDone);
        form->pblGravarDados();
        QVERIFY(feito.wait(2000));
        const Value conteudo = gw.requestsTo("custom.updateCustomNovo").at(0)["conteudo"];
        // The unit's condition comes after those of the fields, so it is taken from the end of the
        // list, not looked up by name.
        const Value unidade = conteudo.at(conteudo.size() - 1);
        QCOMPARE(unidade["campo"], Value("codunidade"));
        QCOMPARE(unidade["valor"].toText(), QString("0"));
        QCOMPARE(unidade["tipo"], Value("11"));
        QCOMPARE(unidade["label"], Value(comum::language::lg(267)));
        QCOMPARE(unidade["tabela"], Value("t_clientes"));

        // A search picks units from a check list: its collection holds no unit condition.
        Custom *busca = abre("clientes", "filtro");
        QVERIFY(busca);
        busca->bRetornaRegistro = true;
        QSignalSpy buscaFeita(busca, &Custom::isDone);
        busca->pblGravarDados();
        // A search reports isDone during the call itself, so the count is compared at once;
        // waiting for a further signal here would time out.
        QCOMPARE(buscaFeita.size(), 1);
        QVERIFY(condicaoDe(busca->aRepositorioRetorno, "nome").isRecord());
        QVERIFY(condicaoDe(busca->aRepositorioRetorno, "codunidade").isNullish());
    }

    // The server refuses a value that another record holds: the user reads the field's caption, the form is not saved.
    void valorRepetido()
    {
        entra({formularioDe(
            "ficha",
            Value::list({campoFormulario("cnpj", "1", "{\"label\":\"CNPJ da empresa\",\"distinctof\":\"cnpj\"}")}))});
        // The reply is a success for the transport, but the field name in "distinctof" tells the
        // form that the record was refused.
        gw.on("custom.setCustom", [](const Value &) { return GatewayReply::success(testutil::json("{\"distinctof\":\"cnpj\"}")); });
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        preenche(form->getCampoUI("cnpj"), "11");
        QSignalSpy feito(form, &Custom::isDone);
        form->pblGravarDados();
        QTRY_COMPARE(caixas().size(), 1);
        // The reply names the field "cnpj", and the message must show its caption instead, which
        // the form takes from the definition.
        QVERIFY(caixas()[0].texto.contains("CNPJ da empresa"));
        // The rule travels inside the field's condition, so the server learns from the request
        // which values must be unique.
        QCOMPARE(condicaoDe(gw.requestsTo("custom.setCustom").at(0)["conteudo"], "cnpj")["distinctof"], Value("cnpj"));
        QCOMPARE(feito.size(), 0);
        QVERIFY(!form->salvouRegistro);
        // A refusal ends the pending save like an error does, leaving the user free to correct the
        // value and save again.
        QVERIFY(!form->gravando());
    }

    // Collecting only, and a form in search mode, send nothing; the search form says it is done at once.
    void semEnvio()
    {
        entra({formularioDe("ficha",
                            Value::list({campoFormulario("a", "1", "{\"isfiltro\":\"1\"}"),
                                         campoFormulario("b", "1", "{\"isfiltro\":\"1\"}")}))});
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        preenche(form->getCampoUI("a"), "um");
        // With this set the save stops after the collection and leaves the result in aArrayCampos,
        // where it can be read as soon as the call returns.
        form->bRetornaCamposGravarDados = true;
        QSignalSpy feito(form, &Custom::isDone);
        form->pblGravarDados();
        QCOMPARE(condicaoDe(form->aArrayCampos, "a")["valor"], Value("um"));
        // One entry comes back for each name asked, in the order asked. The form has no field "c",
        // and its entry holds an empty text instead of being dropped.
        const Value novo = form->pblRetornaArrayNovoRegistro({"a", "b", "c"});
        QCOMPARE(novo.size(), 3);
        QCOMPARE(novo.at(0)["valor"], Value("um"));
        // The table given here is the form's own name, "ficha", and not the "t_ficha" of its
        // definition.
        QCOMPARE(novo.at(0)["tabela"], Value("ficha"));
        QCOMPARE(novo.at(0)["tipo"], Value("1"));
        QCOMPARE(novo.at(2)["valor"], Value(""));

        Custom *busca = abre("ficha", "filtro");
        QVERIFY(busca);
        // Asks the search form to leave its collection in aRepositorioRetorno, where the host
        // reads it.
        busca->bRetornaRegistro = true;
        QSignalSpy buscaFeita(busca, &Custom::isDone);
        busca->pblGravarDados();
        QCOMPARE(buscaFeita.size(), 1);
        QVERIFY(busca->aRepositorioRetorno.isList());
        // Gives a late signal or request from either form time to arrive. Collecting in the first
        // form must not have announced a save, unlike the search, which reports itself done.
        QTest::qWait(50);
        QCOMPARE(feito.size(), 0);
        QVERIFY(gw.requestsTo("custom.setCustom").isEmpty());
        QVERIFY(gw.requestsTo("custom.updateCustomNovo").isEmpty());
    }

    // A required nested form is filled when one of its fields holds a value; a button never fails its check; an
    // embedded form's own checks stop the save.
    void obrigatorioAninhado_data()
    {
        // "dentro" is the text put into the nested form's one field; it alone decides whether the
        // required outer field counts as filled.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("dentro");
        QTest::addColumn<bool>("enviado");
        QTest::newRow("embedded, empty") << "58" << "" << false;
        QTest::newRow("embedded, filled") << "58" << "x" << true;
        QTest::newRow("nested search form, empty") << "21" << "" << false;
        QTest::newRow("nested search form, filled") << "21" << "x" << true;
        QTest::newRow("button without caption") << "56" << "" << true;
    }
    void obrigatorioAninhado()
    {
        QFETCH(QString, tipo);
        // The inner field is marked as a filter field so that it also exists when the form is
        // nested as a search form.
        const Value sub = formularioDe("sub", Value::list({campoFormulario("s", "1", "{\"isfiltro\":\"1\"}")}),
                                       "{\"codform\":\"11\",\"campochave\":\"codsub\"}");
        // The field of kind 21 bears the nested form's own name, the others are called "f".
        // Lookups of the control and of its caption below follow the same choice.
        entra({formularioDe("ficha",
                            Value::list({campoFormulario(
                                tipo == "21" ? "sub" : "f", tipo,
                                tipo == "56" ? "{\"validator\":\"1\",\"required\":\"1\",\"label\":\"\"}"
                                             : "{\"validator\":\"1\",\"required\":\"1\",\"valorescombo\":\"sub\"}")})),
               sub});
        aceitaGravacao("custom.setCustom");
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        // Null for the button, whose control is not a form; for the two nested kinds it has to be
        // one.
        auto *filho = qobject_cast<Custom *>(form->getCampoUI(tipo == "21" ? "sub" : "f"));
        QFETCH(QString, dentro);
        if (tipo != "56") {
            QVERIFY(filho);
            // The inner field may be built after the outer form is ready. Filling it too early
            // would find no control, and preenche would pass over that silently; the short pause
            // lets the nested form settle first.
            QTRY_VERIFY(filho->getCampoUI("s"));
            QTest::qWait(50);
            preenche(filho->getCampoUI("s"), dentro);
        }
        QSignalSpy feito(form, &Custom::isDone);
        form->pblGravarDados();
        QFETCH(bool, enviado);
        if (!enviado) {
            QTRY_COMPARE(caixas().size(), 1);
            QVERIFY(caixas()[0].texto.contains(tipo == "21" ? "SUB" : "F"));
            QVERIFY(gw.requestsTo("custom.setCustom").isEmpty());
            return;
        }
        QVERIFY(feito.wait(2000));
        const Value conteudo = gw.requestsTo("custom.setCustom").at(0)["conteudo"];
        // An embedded form is sent as one condition whose value is itself a list of conditions,
        // marked by "customincorporado" and the form's name. For kind 21 the test checks just that
        // the save goes through.
        if (tipo == "58") {
            const Value c = condicaoDe(conteudo, "f");
            QCOMPARE(c["customincorporado"], Value(true));
            QCOMPARE(c["formulario"], Value("sub"));
            QCOMPARE(condicaoDe(c["valor"], "s")["valor"], Value("x"));
        }
    }

    void incorporadoComFalha()
    {
        // The inner field has a caption of its own, so the message can be told apart from one
        // about the outer fields.
        const Value sub = formularioDe(
            "sub",
            Value::list({campoFormulario("s", "1", "{\"validator\":\"1\",\"required\":\"1\",\"label\":\"Interno\"}")}),
            "{\"codform\":\"11\"}");
        entra({formularioDe("ficha",
                            Value::list({campoFormulario("a", "1", "{\"validator\":\"1\",\"required\":\"1\"}"),
                                         campoFormulario("f", "58", "{\"valorescombo\":\"sub@x\"}")})),
               sub});
        aceitaGravacao("custom.setCustom");
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        auto *filho = qobject_cast<Custom *>(form->getCampoUI("f"));
        QVERIFY(filho);
        QTRY_VERIFY(filho->getCampoUI("s"));
        QTest::qWait(50);
        // The outer required field is filled, which leaves the embedded form's empty field as the
        // one reason to stop. The field that embeds the form is not required itself.
        preenche(form->getCampoUI("a"), "x");
        form->pblGravarDados();
        QTRY_COMPARE(caixas().size(), 1);
        QVERIFY(caixas()[0].texto.contains("Interno"));
        QVERIFY(gw.requestsTo("custom.setCustom").isEmpty());
    }

    // A form taken away while the user is asked about its linked co-worker: answering sends nothing, and touches
    // nothing of the gone form.
    void formularioRemovidoNaConfirmacao()
    {
        entra({formularioDe("empresas", Value::list({campoFormulario("razaosocial", "1")}),
                            "{\"codform\":\"1\",\"campochave\":\"codempresa\",\"usarcodusuariovinculado\":\"1\","
                            "\"grupos_visualizadadostodoscolaboradores\":\"7\"}")});
        semColaborador();
        gw.on("cadastro.getColaboradoresVinculado",
              [](const Value &) { return GatewayReply::success(testutil::json("[{\"codcliente\":\"305\"}]")); });
        aceitaGravacao("custom.updateCustomNovo");
        Custom *form = abre("empresas", "editar",
                            testutil::json("{\"codempresa\":\"205\",\"razaosocial\":\"Padaria\",\"drscodusuariovinculado\":\"7\"}"));
        QVERIFY(form);
        // Moves the record away from co-worker 7, without which no question would be asked.
        form->selColaboradorVinculado()->setColaborador(-1);
        form->pblGravarDados();
        QTRY_COMPARE(caixas().size(), 1);
        // The box belongs to the screen, not to the form, so it outlives the form and can still be
        // answered. The code behind its buttons must notice that the form is gone before it goes
        // on with the save.
        delete form;
        QVERIFY(responde(comum::language::lg(203)));
        QTest::qWait(100);
        QVERIFY(gw.requestsTo("custom.updateCustomNovo").isEmpty());
    }

    // A reply that comes after the host moved the form to another record leaves that record alone: it is not
    // marked saved, not replaced by the saved one, and the form can save again.
    void respostaDepoisDeTrocarDeRegistro()
    {
        entra({formularioDe("ficha", Value::list({campoFormulario("a", "1")}))});
        // The reply is held back for 300 ms, which leaves time to load another record meanwhile,
        // and it brings a whole saved record that could wrongly take that record's place.
        gw.on("custom.setCustom", [](const Value &) {
            return GatewayReply::success(testutil::json("{\"valorchave\":\"5\",\"dadoscustom\":{\"codficha\":\"5\",\"a\":\"novo\"}}"))
                .delayed(300);
        });
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        preenche(form->getCampoUI("a"), "novo");
        // Makes the form want to show the record from the reply, which is what would replace the
        // other record if the late reply were applied.
        form->bMostrarRegistroAtualizado = true;
        QSignalSpy feito(form, &Custom::isDone);
        form->pblGravarDados();
        QVERIFY(form->gravando());

        const Value outro = testutil::json("{\"codficha\":\"8\",\"a\":\"outro\"}");
        // The host moves on while the save is open: the new record is set first, then the edit
        // mode is started on it.
        form->oItem = outro;
        QSignalSpy editando(form, &Custom::isDoneEditaRegistro);
        form->pblEditar();
        QVERIFY(editando.wait(2000));
        // The late reply still has to end the pending state, even though its content is ignored.
        // The further pause shows whether anything else follows from it.
        QTRY_VERIFY_WITH_TIMEOUT(!form->gravando(), 3000);
        QTest::qWait(50);
        QCOMPARE(feito.size(), 0);
        QVERIFY(!form->salvouRegistro);
        QVERIFY(form->editando());
        QVERIFY(form->oItem.isSame(outro));
        // The control is checked besides the record, since the reply could have refilled the field
        // without touching oItem.
        QCOMPARE(qobject_cast<controls::TextInput *>(form->getCampoUI("a"))->text(), QString("outro"));
    }

    // A save that shows the saved record switches to view mode on it, and stays saved once the view is filled.
    void mostraRegistroSalvo()
    {
        entra({formularioDe("ficha", Value::list({campoFormulario("a", "1")}))});
        gw.on("custom.setCustom", [](const Value &) {
            return GatewayReply::success(testutil::json("{\"valorchave\":\"5\",\"dadoscustom\":{\"codficha\":\"5\",\"a\":\"gravado\"}}"));
        });
        Custom *form = abre("ficha", "novo");
        QVERIFY(form);
        preenche(form->getCampoUI("a"), "gravado");
        // Set before the save, because it also changes the request: "retornaformulario" asks the
        // server to send the saved record back.
        form->bMostrarRegistroAtualizado = true;
        QSignalSpy feito(form, &Custom::isDone);
        QSignalSpy vista(form, &Custom::isDoneEditaRegistro);
        form->pblGravarDados();
        QVERIFY(feito.wait(2000));
        QCOMPARE(gw.requestsTo("custom.setCustom").at(0)["retornaformulario"], Value(true));
        QVERIFY(form->salvouRegistro);
        // The form has already changed to view mode when isDone arrives, while the view's own
        // signal comes later and is waited for below.
        QVERIFY(form->visualizando());
        QCOMPARE(form->aRepositorioRetorno["valorchave"], Value("5"));
        QTRY_COMPARE(vista.size(), 1);
        QCOMPARE(form->oItem["codficha"], Value("5"));
        // Checked a second time because starting a mode on the record could have cleared the mark
        // after isDone.
        QVERIFY(form->salvouRegistro);
    }

    // Against the local gateway's demo store: a new customer user is kept with its fields, an edit changes it, and
    // a field the server's definition does not hold is refused.
    void gatewayLocal()
    {
        // The loaded data must stay alive for the whole test, since the handlers and the fallback
        // below refer to it and do not hold a copy.
        const platform::Result<testgateway::DemoData> carregado =
            testgateway::DemoData::load(QStringLiteral(KORVANA_SOURCE_DIR "/tools/testgateway/demo"), gw.port());
        QVERIFY2(carregado, qPrintable(carregado.errorMessage()));
        const testgateway::DemoData &demo = carregado.value();
        testgateway::registerDemoHandlers(gw, demo);
        // Requests that have no handler of their own are answered from the demo data, so the saves
        // reach its store.
        gw.setFallback([&demo](const Value &request) { return demo.answer(request); });
        testgateway::handlers::FormulariosDemo &store = demo.formularios();

        // The profile gets a copy of the definition. The changes made to it further down must not
        // reach the store's own definition, or the client and the server would agree again.
        Value definicao = store.definicao("clientes").deepCopy();
        entra({definicao});
        Custom *form = abre("clientes", "novo");
        QVERIFY(form);
        preenche(form->getCampoUI("nome"), "Fábio Nunes");
        preenche(form->getCampoUI("email"), "fabio@estrela.example");
        preenche(form->getCampoUI("senha_portal"), "portal1");
        QSignalSpy feito(form, &Custom::isDone);
        form->pblGravarDados();
        QVERIFY(feito.wait(3000));
        // A record just added is the last of the store's list; its key was given by the store and
        // is needed for the edit.
        const Value guardado = store.registros("clientes").last();
        QCOMPARE(guardado["nome"], Value("Fábio Nunes"));
        QCOMPARE(guardado["email"], Value("fabio@estrela.example"));
        QCOMPARE(guardado["senha_portal"], Value(md5("portal1")));
        const QString chave = guardado["codcliente"].toText();
        QVERIFY(!chave.isEmpty());

        // Phones kept with the record stay as they are through an edit, which does not send them.
        store.registro("clientes", Value(chave))->set("telefone", testutil::json("[{\"telefone\":\"1932345678\"}]"));
        // The form edits a copy, so a change in the store can come just from the request and not
        // from a record shared with the form.
        Custom *edicao = abre("clientes", "editar", guardado.deepCopy());
        QVERIFY(edicao);
        preenche(edicao->getCampoUI("nome"), "Fábio N. Nunes");
        QSignalSpy editado(edicao, &Custom::isDone);
        edicao->pblGravarDados();
        QVERIFY(editado.wait(3000));
        // The record is fetched again by its key, so the check sees what the store holds after the
        // edit.
        QCOMPARE((*store.registro("clientes", Value(chave)))["nome"], Value("Fábio N. Nunes"));
        QCOMPARE((*store.registro("clientes", Value(chave)))["telefone"].size(), 1);
        // The password left blank keeps the stored digest.
        QCOMPARE((*store.registro("clientes", Value(chave)))["senha_portal"], Value(md5("portal1")));

        // The linked co-worker look-up finds a company's customer users only while they are linked to the co-worker
        // the request names.
        gw.on("cadastro.getColaboradoresVinculado", [&demo](const Value &request) { return demo.answer(request); });
        // These queries are sent without a form, so a plain object is handed over as their owner.
        QObject dono;
        Value vinculos;
        for (const char *anterior : {"7", "51"}) {
            // Emptied before each query, because the wait below ends as soon as a value is there.
            // The second pass would otherwise read the reply of the first.
            vinculos = Value();
            comum::AMF::send(&dono, "cadastro", "getColaboradoresVinculado", [&vinculos](const Value &r) { vinculos = r; },
                             Value::record({{"codempresa", "206"}, {"colaboradorvinculado", anterior},
                                            {"requestnotgetalerta", "1"}}));
            QTRY_VERIFY(!vinculos.isNullish());
            // Co-worker 7 must give a list and 51 something else, so the store has to compare the
            // name in the request and not just the company.
            QVERIFY2(vinculos.isList() == (QString(anterior) == "7"), vinculos.toJson().constData());
        }

        // An e-mail that must be unique, and another record holds it: refused, and nothing is kept.
        const qsizetype antes = store.registros("clientes").size();
        Value campos = definicao["campos"];
        // The loop variable is a copy of the handle, not of the record behind it, so setting a
        // member changes the definition that the signed-in profile uses. That is why no new
        // sign-in follows.
        for (Value c : campos.items()) {
            if (c["nomecampo"].toText() == "email")
                c.set("distinctof", "email");
        }
        Custom *repetido = abre("clientes", "novo");
        QVERIFY(repetido);
        preenche(repetido->getCampoUI("nome"), "Outro Fábio");
        preenche(repetido->getCampoUI("email"), "fabio@estrela.example");
        QSignalSpy repetidoFeito(repetido, &Custom::isDone);
        repetido->pblGravarDados();
        QTRY_COMPARE(caixas().size(), 1);
        // The save must have ended before the store's records are counted, or a record kept late
        // would go unnoticed.
        QTRY_VERIFY(!repetido->gravando());
        // The caption is looked up by the form's code, the field and the member, so the check
        // follows the demo data's wording.
        QVERIFY(caixas()[0].texto.contains(Custom::getCampo(Value("2"), "email", "label").toText()));
        QCOMPARE(repetidoFeito.size(), 0);
        QCOMPARE(store.registros("clientes").size(), antes);
        QVERIFY(responde(ok()));

        // A definition that drifted from the server's: its extra field is refused, and nothing is kept.
        campos.append(campoFormulario("apelido; drop table", "1"));
        // Opened with the definition changed in place, which still holds the unique e-mail rule
        // set above besides the added field.
        Custom *outro = abre("clientes", "novo");
        QVERIFY(outro);
        preenche(outro->getCampoUI("nome"), "Gil");
        QSignalSpy outroFeito(outro, &Custom::isDone);
        outro->pblGravarDados();
        QTRY_COMPARE(caixas().size(), 1);
        QTRY_VERIFY(!outro->gravando());
        // The whole record is refused, not just the extra field: the store has as many records as
        // before the two refused attempts.
        QCOMPARE(store.registros("clientes").size(), antes);
        QCOMPARE(outroFeito.size(), 0);
    }
};

// Supplies the program's main function, which runs the private slots with the rows of their _data
// partners. The include after it must stay, since the class is declared in this source and needs
// its generated meta-object code here.
QTEST_MAIN(TestCustomGravacao)
#include "tst_customgravacao.moc"
