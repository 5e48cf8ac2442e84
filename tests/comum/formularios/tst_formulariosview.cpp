/*
 * Checks which sections the palette of linked forms builds, what each one queries and how its
 * buttons act on the open one. entra() signs in with seven definitions whose links and resources
 * decide which sections appear, and abre() pushes the palette with JSON data. The sections query
 * as soon as they are built, even while closed. conteudos() collects the conditions sent for one
 * form, to be compared with text made by referencia() and lista(). Replies come asynchronously, so
 * expected request counts are awaited.
 */
#include "comum/AMF.h"
#include "comum/formularios/Custom.h"
#include "comum/formularios/FormularioPopView.h"
#include "comum/formularios/FormulariosView.h"
#include "comum/formularios/Modulo.h"
#include "controls/Button.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/PerfilUsuario.h"
#include "platform/shell/ViewNavigator.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"

#include <QLabel>
#include <QtTest/QtTest>

using comum::formularios::FormularioPopView;
using comum::formularios::FormulariosView;
using comum::formularios::Modulo;
using platform::Value;
using testutil::GatewayReply;

namespace {

// Builds a definition without fields, as the palette needs only the header data. `extra` is pasted
// right after the title, so it must be empty or start with a comma, as in `,"recurso":"0"`.
Value definicao(const char *codform, const char *formulario, const char *titulo, const char *extra = "")
{
    return testutil::json(QString("{\"main\":{\"codform\":\"%1\",\"formulario\":\"%2\",\"tabela\":\"t_%2\","
                                  "\"campochave\":\"cod\",\"campoordenacao\":\"cod\",\"descricaopaleta\":\"%3\"%4},"
                                  "\"campos\":[]}")
                              .arg(codform, formulario, titulo, extra)
                              .toUtf8()
                              .constData());
}

// The two conditions that narrow a section to the records of the palette's record.
QString referencia(const char *tabela, const char *codigo, const char *recurso)
{
    // The code is inserted unquoted, so the caller decides its JSON type: "\"205\"" gives a string
    // and "305" a number. The palette sends the reference in the type it received, and the
    // comparison depends on that.
    return QString("{\"tabela\":\"%1\",\"campo\":\"drscodigoreferencia\",\"tipo\":11,\"valor\":%2},"
                   "{\"tabela\":\"%1\",\"campo\":\"drsrecurso\",\"tipo\":1,\"valor\":\"%3\"}")
        .arg(tabela, codigo, recurso);
}

} // namespace

// The palette of a record's linked forms: its heading, one section per linked form that lists at once with the
// reference conditions, one open section at a time, and the buttons that act on it.
class TestFormulariosView : public testutil::GuiTest
{
    Q_OBJECT

    void entra(const char *vinculadosEmpresas = "[\"visitas\",\"contratos\"]")
    {
        // A form's resource says what its records hang on: "f:2" means the form with code 2, here
        // "clientes", and "0" means any record. "avulso" names no resource at all.
        Value perfil = testutil::json("{\"codusuario\":\"51\",\"codgrupoacesso\":\"7\",\"apelido\":\"ana\"}");
        Value mapa = Value::record();
        mapa.set("empresas", definicao("1", "empresas", "Empresa",
                                       QString(",\"formulariosvinculados\":%1").arg(vinculadosEmpresas).toUtf8().constData()));
        mapa.set("clientes", definicao("2", "clientes", "Usuário"));
        mapa.set("visitas", definicao("40", "visitas", "Visitas", ",\"recurso\":\"f:2\""));
        mapa.set("contratos", definicao("41", "contratos", "Contratos", ",\"recurso\":\"0\""));
        // Shares its title with "contratos" on purpose, so that a section found by title could be
        // the wrong one.
        mapa.set("notas", definicao("42", "notas", "Contratos", ",\"recurso\":\"0\""));
        mapa.set("avulso", definicao("43", "avulso", "Avulso"));
        // Its records show only those linked to nobody or to the user, who is not of a group that sees all.
        mapa.set("proprias", definicao("44", "proprias", "Próprias",
                                       ",\"recurso\":\"f:9\",\"usarcodusuariovinculado\":\"1\","
                                       "\"grupos_visualizadadostodoscolaboradores\":\"3\""));
        perfil.set("aCustom", mapa);
        fx->signIn(perfil);
        korvana::PerfilUsuario::copiaFormularios(perfil, app().aCustom);
        gw.on("notificacoes.getNotifications",
              [](const Value &) { return GatewayReply::success(testutil::json("{\"vazio\":true}")); });
        // Answers with one row that names the requested form, such as "visitas 1".
        gw.on("custom.getResultados", [](const Value &pedido) {
            const QString f = pedido["tipoformulario"].toText();
            return GatewayReply::success(Value::list({Value::record({{"cod", "1"}, {"cfc_opdescricao", f + " 1"}})}));
        });
    }

    // Shows the window and pushes the palette. It returns while the sections' queries are still
    // running, and gives null when the push fails or another view is active.
    FormulariosView *abre(const char *dados)
    {
        app().resize(360, 640);
        app().show();
        if (!app().navigator()->pushView("FormulariosView", testutil::json(dados)))
            return nullptr;
        return qobject_cast<FormulariosView *>(app().activeView());
    }

    // The conditions each form's queries sent, in order.
    QStringList conteudos(const QString &formulario)
    {
        // The gateway keeps the requests of the whole test, so a later call returns the earlier
        // conditions too, with the newest last.
        QStringList s;
        for (const Value &pedido : gw.requestsTo("custom.getResultados")) {
            if (pedido["tipoformulario"].toText() == formulario)
                s << QString::fromUtf8(testutil::canonicalJson(pedido["conteudo"]));
        }
        return s;
    }

    // Wraps the conditions in brackets and passes them through the same canonical form as the sent
    // ones, so the texts can be compared directly.
    static QString lista(const QString &itens)
    {
        return QString::fromUtf8(testutil::canonicalJson(testutil::json(("[" + itens + "]").toUtf8().constData())));
    }

private slots:
    void secoesFechadas()
    {
        entra();
        // The count of 3 only feeds the heading; the definition links two forms, and two sections
        // appear.
        FormulariosView *tela = abre("{\"formulario\":\"empresas\",\"currentState\":\"paletaParaPopup\","
                                     "\"oCodigoReferencia\":\"205\",\"iQtdeFormularios\":3}");
        QVERIFY(tela);
        QCOMPARE(tela->lblFormularios()->text(), QString("Formulários (3)"));
        // No resource was passed in, so it is derived from the owner form's code: "empresas" has
        // code 1, which gives "f:1".
        QCOMPARE(tela->recurso, QString("f:1"));
        QStringList titulos;
        for (QAbstractButton *t : tela->titulos())
            titulos << t->text();
        QCOMPARE(titulos, (QStringList{"Visitas", "Contratos"}));
        // Closed sections still send their query, as the two requests awaited below show.
        for (Modulo *m : tela->modulos())
            QVERIFY(m->isHidden());
        QVERIFY(tela->vButtons()->isHidden());

        QTRY_COMPARE(gw.requestsTo("custom.getResultados").size(), 2);
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        QCOMPARE(conteudos("visitas"), QStringList{lista(referencia("t_visitas", "\"205\"", "f:1"))});
        QCOMPARE(conteudos("contratos"), QStringList{lista(referencia("t_contratos", "\"205\"", "f:1"))});
        // The owner is "empresas", so the reference goes out as the company code and the customer
        // code is 0. With "clientes" as owner it is the other way round, see botoes().
        for (const Value &pedido : gw.requestsTo("custom.getResultados")) {
            QCOMPARE(pedido["codempresa"], Value("205"));
            QCOMPARE(pedido["codcliente"], Value(0));
        }
    }

    void abreUmaPorVez()
    {
        entra();
        // Without a count the heading has no number, and without a state the palette takes its
        // default one.
        FormulariosView *tela = abre("{\"formulario\":\"empresas\",\"oCodigoReferencia\":\"205\"}");
        QVERIFY(tela);
        QCOMPARE(tela->lblFormularios()->text(), QString("Formulários"));
        QCOMPARE(tela->currentState(), QString("paletaParaPopup"));
        const QList<QAbstractButton *> t = tela->titulos();
        const QList<Modulo *> m = tela->modulos();
        t.at(0)->click();
        QVERIFY(!m.at(0)->isHidden() && m.at(1)->isHidden());
        QVERIFY(!tela->vButtons()->isHidden());
        t.at(1)->click();
        QVERIFY(m.at(0)->isHidden() && !m.at(1)->isHidden());
        // A second tap on the open title leaves it open, so the buttons keep a section to act on.
        t.at(1)->click();
        QVERIFY(m.at(0)->isHidden() && !m.at(1)->isHidden());
        QCOMPARE(tela->moduloOpened.data(), m.at(1));
        QCOMPARE(tela->sLabel, QString("Contratos"));
    }

    void mesmoTitulo()
    {
        // Two linked forms with one title: each title button opens its own form's section.
        entra("[\"contratos\",\"notas\"]");
        // The sections follow the order of the link list: "contratos" at 0 and "notas" at 1.
        FormulariosView *tela = abre("{\"formulario\":\"empresas\",\"oCodigoReferencia\":\"205\"}");
        QVERIFY(tela);
        QCOMPARE(tela->titulos().size(), 2);
        // The second title is tapped first, since a lookup by title would stop at "contratos" and
        // fail here.
        tela->titulos().at(1)->click();
        QCOMPARE(tela->moduloOpened->formulario, QString("notas"));
        tela->titulos().at(0)->click();
        QCOMPARE(tela->moduloOpened->formulario, QString("contratos"));
    }

    void botoes()
    {
        entra();
        // The code is a JSON number here, so the conditions and the customer code must carry 305
        // unquoted.
        FormulariosView *tela = abre("{\"formulario\":\"clientes\",\"oCodigoReferencia\":305}");
        QVERIFY(tela);
        // "clientes" names no linked forms: those of its resource and those that hang on any record.
        QStringList titulos;
        for (QAbstractButton *t : tela->titulos())
            titulos << t->text();
        // Sorted because this test does not rely on the order of sections that were found without
        // a link list.
        titulos.sort();
        // "visitas" matches through "f:2", while "contratos" and "notas" hang on any record and
        // share a title. "avulso" names no resource and "proprias" has "f:9", so both stay out.
        QCOMPARE(titulos, (QStringList{"Contratos", "Contratos", "Visitas"}));
        QTRY_COMPARE(gw.requestsTo("custom.getResultados").size(), 3);
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        for (const Value &pedido : gw.requestsTo("custom.getResultados")) {
            QCOMPARE(pedido["codcliente"], Value(305));
            QCOMPARE(pedido["codempresa"], Value(0));
        }

        // Finds the section's position by form name; a step that does not match keeps the index
        // found so far.
        int visitas = 0;
        for (int i = 0; i < tela->modulos().size(); ++i)
            visitas = tela->modulos().at(i)->formulario == "visitas" ? i : visitas;
        tela->titulos().at(visitas)->click();
        // Adds a fourth query to the three initial ones. Showing all records still keeps the
        // reference conditions, so the text equals that of the first query.
        tela->btnTodos()->click();
        QTRY_COMPARE(gw.requestsTo("custom.getResultados").size(), 4);
        const QString todos = lista(referencia("t_visitas", "305", "f:2"));
        QCOMPARE(conteudos("visitas"), (QStringList{lista(referencia("t_visitas", "305", "f:2")), todos}));
        // Refreshing repeats the section's latest query, which makes five.
        tela->btnAtualizar()->click();
        QTRY_COMPARE(gw.requestsTo("custom.getResultados").size(), 5);
        QCOMPARE(conteudos("visitas").last(), todos);
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);

        // Searching opens the form of the open section in search mode, so the section must have
        // been opened before.
        tela->btnBuscar()->click();
        QTRY_VERIFY(qobject_cast<FormularioPopView *>(app().activeView()));
        QCOMPARE(app().activeView()->data()["formulario"], Value("visitas"));
        QCOMPARE(app().activeView()->data()["currentState"], Value("filtro"));
        QCOMPARE(app().activeView()->data()["title"], Value("Informe o intervalo"));
    }

    // The hours shortcut hands its form inside `formularios`; members given at the top level win.
    void formularioAninhado()
    {
        entra();
        FormulariosView *tela =
            abre(R"({"formularios": {"formulario": "empresas", "recurso": "f:9", "oCodigoReferencia": "205"}})");
        QVERIFY(tela);
        QCOMPARE(tela->formulario, QString("empresas"));
        // A resource that is passed in wins over the derived one, which would be "f:1" for
        // "empresas".
        QCOMPARE(tela->recurso, QString("f:9"));
        QCOMPARE(tela->oCodigoReferencia, Value("205"));
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        app().navigator()->popView();

        // The code 206 at the top level wins over the nested 205, while the form name, given only
        // inside, is still taken from there.
        tela = abre(R"({"oCodigoReferencia": "206", "formularios": {"formulario": "empresas", "oCodigoReferencia": "205"}})");
        QVERIFY(tela);
        QCOMPARE(tela->oCodigoReferencia, Value("206"));
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
    }

    void todosSoDoRegistro()
    {
        // All records of a form restricted to the user's own: still only those that hang on the palette's record.
        entra("[\"proprias\"]");
        FormulariosView *tela = abre("{\"formulario\":\"empresas\",\"oCodigoReferencia\":\"205\"}");
        QVERIFY(tela);
        QTRY_COMPARE(gw.requestsTo("custom.getResultados").size(), 1);
        tela->titulos().first()->click();
        tela->btnTodos()->click();
        QTRY_COMPARE(gw.requestsTo("custom.getResultados").size(), 2);
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        // The user condition comes from the same function the application offers, so this test
        // checks that it follows the reference conditions, not what it contains.
        const QString usuario = QString::fromUtf8(
            comum::formularios::Custom::getFiltroCodUsuarioVinculado(app().aCustom["proprias"]["main"]).toJson());
        const QString esperado = lista(referencia("t_proprias", "\"205\"", "f:1") + "," + usuario);
        // The initial query and the one for all records must be identical. Both use the palette's
        // resource "f:1", not the form's own "f:9".
        QCOMPARE(conteudos("proprias"), (QStringList{esperado, esperado}));
    }

    void semFormularioDono()
    {
        // Pushed with none of its members: the forms that hang on any record (or name no resource), with all
        // their records and no reference conditions.
        entra();
        FormulariosView *tela = abre("{}");
        QVERIFY(tela);
        QVERIFY(tela->recurso.isEmpty());
        QStringList formularios;
        for (Modulo *m : tela->modulos())
            formularios << m->formulario;
        formularios.sort();
        // "avulso", "clientes" and "empresas" name no resource, and "contratos" and "notas" have
        // "0". "visitas" and "proprias" hang on a particular form and are left out.
        QCOMPARE(formularios, (QStringList{"avulso", "clientes", "contratos", "empresas", "notas"}));
        QTRY_COMPARE(gw.requestsTo("custom.getResultados").size(), 5);
        QTRY_COMPARE(comum::AMF::emAndamento(), 0);
        QCOMPARE(conteudos("avulso"), QStringList{"[]"});
    }

    void nenhumVinculado()
    {
        // The only link names a form without a definition, so no section is built and hRegistro()
        // shows instead.
        entra("[\"naoexiste\"]");
        FormulariosView *tela = abre("{\"formulario\":\"empresas\",\"oCodigoReferencia\":\"205\"}");
        QVERIFY(tela);
        QVERIFY(!tela->hRegistro()->isHidden());
        QVERIFY(tela->titulos().isEmpty());
        // There is no event to wait for when nothing should be sent, so a fixed pause gives a
        // stray query time to show up.
        QTest::qWait(100);
        QCOMPARE(gw.requestsTo("custom.getResultados").size(), 0);
    }
};

// As a GUI test this needs the main() made here, and the .moc include supplies the meta-object
// code for the class defined in this source.
QTEST_MAIN(TestFormulariosView)
#include "tst_formulariosview.moc"
