/*
 * Drives ComboBoxGrupo through whole builds, with no server involved. A test puts a profile in the
 * session's aUserLogged, adjusts the picker's public settings and presets, and then calls
 * pblMostraComponente or pblTrocouUnidade, since those take effect at a build and not when they
 * are set. What comes out is read twice: from the inner combo or filter, and from the picker's own
 * answers such as codgrupo() and sResultado(). One table-driven test covers list and selection;
 * the other two cover signals and the filter mode.
 */
#include "comum/Sessao.h"
#include "comum/colaboradores/ComboBoxGrupo.h"
#include "controls/ComboBox.h"
#include "controls/FiltroCheckList.h"
#include "support/ValueTestUtils.h"

#include <QLabel>
#include <QtTest/QtTest>

using comum::colaboradores::ComboBoxGrupo;
using platform::Value;
using testutil::json;

namespace {

// Flattens a list to "code name" texts in list order, so one QStringList comparison checks content
// and order together. toText() makes a text "3" and a number 3 read alike, and an empty list gives
// an empty result.
QStringList nomes(const Value &lista)
{
    QStringList textos;
    for (const Value &item : lista.items())
        textos << item["codgrupo"].toText() + " " + item["nomegrupo"].toText();
    return textos;
}

} // namespace

// The department picker: its list from the profile's groups with the all-departments entries, the selection each
// build makes, and what it answers.
class TestComboBoxGrupo : public QObject
{
    Q_OBJECT

    QObject dono;
    // The picker is never handed this object, yet its list follows what the tests store here. Qt
    // Test runs init and cleanup around each data row as well, so no row sees the profile of the
    // one before.
    comum::Sessao *sessao = nullptr;

private slots:
    void init() { sessao = new comum::Sessao(&dono); }
    void cleanup() { delete sessao; }

    void builds_data()
    {
        QTest::addColumn<QByteArray>("grupos");
        QTest::addColumn<bool>("todos999999");
        QTest::addColumn<bool>("todosZero");
        // -1 stands for no preset here, and as the expected codgrupo below it stands for nothing
        // selected.
        QTest::addColumn<qint64>("preset");
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<qint64>("codgrupo");
        QTest::addColumn<QString>("nome");
        // One code is text and the other a number, so both forms pass through the list and through
        // codgrupo().
        const QByteArray dois = R"([{"codgrupo": "3", "nomegrupo": "Suporte"}, {"codgrupo": 4, "nomegrupo": "Comercial"}])";
        QTest::newRow("the first") << dois << false << false << qint64(-1) << QStringList{"3 Suporte", "4 Comercial"}
                                   << qint64(3) << "Suporte";
        QTest::newRow("a preset one, by loose code") << dois << false << false << qint64(4)
                                                     << QStringList{"3 Suporte", "4 Comercial"} << qint64(4)
                                                     << "Comercial";
        // 9 matches neither 3 nor 4, so the build falls back to the first entry and codgrupo()
        // answers 3, not the preset 9.
        QTest::newRow("a preset code nobody has: the first")
            << dois << false << false << qint64(9) << QStringList{"3 Suporte", "4 Comercial"} << qint64(3) << "Suporte";
        QTest::newRow("all of 999999 and no groups")
            << QByteArray("[]") << true << false << qint64(-1) << QStringList{"999999 Todos"} << qint64(999999) << "Todos";
        // The added entries go before the profile's groups. With no preset the first entry is
        // selected, so 0 is a real selection here, distinct from the -1 of an empty list.
        QTest::newRow("both all entries, 0 first")
            << dois << true << true << qint64(-1) << QStringList{"0 Todos", "999999 Todos", "3 Suporte", "4 Comercial"}
            << qint64(0) << "Todos";
        QTest::newRow("nothing") << QByteArray("[]") << false << false << qint64(-1) << QStringList{} << qint64(-1)
                                 << "";
        // A record where a list is expected counts as no groups, with the same outcome as an empty
        // list.
        QTest::newRow("the server's empty marker") << QByteArray(R"({"vazio": true})") << false << false << qint64(-1)
                                                   << QStringList{} << qint64(-1) << "";
        // Both flags are off, so "0" as text and 999999 as a number are both left out, and 5
        // becomes the first entry.
        QTest::newRow("profile groups of the all codes are dropped")
            << QByteArray(R"([{"codgrupo": "0", "nomegrupo": "Zero"}, {"codgrupo": 999999, "nomegrupo": "Nove"},
                             {"codgrupo": "5", "nomegrupo": "Financeiro"}])")
            << false << false << qint64(-1) << QStringList{"5 Financeiro"} << qint64(5) << "Financeiro";
        QTest::newRow("a profile group of an all code stays when asked for")
            << QByteArray(R"([{"codgrupo": "0", "nomegrupo": "Zero"}, {"codgrupo": "5", "nomegrupo": "Financeiro"}])")
            << false << true << qint64(-1) << QStringList{"0 Zero", "5 Financeiro"} << qint64(0) << "Zero";
    }
    void builds()
    {
        QFETCH(QByteArray, grupos);
        QFETCH(bool, todos999999);
        QFETCH(bool, todosZero);
        QFETCH(qint64, preset);
        QFETCH(QStringList, lista);
        QFETCH(qint64, codgrupo);
        QFETCH(QString, nome);
        sessao->aUserLogged = Value::record({{"grupos", json(grupos.constData())}});
        ComboBoxGrupo picker;
        picker.usarCodGrupo999999 = todos999999;
        picker.usarCodGrupoZero = todosZero;
        picker.setCodgrupo(preset);
        // Holds for the row with preset 4 too: a preset is not an answer until a build has found
        // it in the list.
        QCOMPARE(picker.codgrupo(), -1); // nothing before the first build
        picker.pblMostraComponente();
        QCOMPARE(nomes(picker.cbxGrupo()->dataProviderArray()), lista);
        QCOMPARE(picker.codgrupo(), codgrupo);
        QCOMPARE(picker.nome(), nome);
        // With nothing selected this is the text "-1", not null; null is what the filter mode
        // answers.
        QCOMPARE(picker.codgrupoSelecionado().toText(), QString::number(codgrupo));
        QCOMPARE(picker.sResultado(), nome);
        // The profile's list is left as it was.
        QCOMPARE(sessao->aUserLogged["grupos"].size(), json(grupos.constData()).size());
    }

    // A preset takes effect at the next build; each build replaces the user's choice; change() for the user's
    // choice and, when asked, at the end of every build.
    void presetAndEvents()
    {
        sessao->aUserLogged = json(R"({"grupos": [{"codgrupo": 3, "nomegrupo": "Suporte"},
                                                  {"codgrupo": 4, "nomegrupo": "Comercial"}]})");
        ComboBoxGrupo picker;
        QSignalSpy mudou(&picker, &ComboBoxGrupo::change);
        picker.pblMostraComponente();
        QCOMPARE(mudou.size(), 0);
        // The 4 only waits for a build, so the answer stays 3.
        picker.setCodgrupo(4);
        QCOMPARE(picker.codgrupo(), 3);
        // Index 1 is code 4, so the selection now differs from the first build's, and the rebuild
        // below has something to replace.
        picker.cbxGrupo()->setIndex(1, true);
        QCOMPARE(mudou.size(), 1);
        picker.dispatchChangeOnSetCodGrupo = true;
        // Takes the place of the 4 still waiting. The rebuild moves the selection from 4 back to
        // 3, and preset and build together add exactly one change(), from 1 to 2.
        picker.setCodgrupo(3);
        picker.pblTrocouUnidade();
        QCOMPARE(picker.codgrupo(), 3);
        QCOMPARE(mudou.size(), 2);
    }

    // Search mode offers no single department but a filter of them, whose restored expression is the picker's
    // value as it is, and which each build clears; the caption follows its settings.
    void checkListModeAndCaption()
    {
        sessao->aUserLogged = json(R"({"grupos": [{"codgrupo": 3, "nomegrupo": "Suporte"},
                                                  {"codgrupo": 4, "nomegrupo": "Comercial"}]})");
        ComboBoxGrupo picker;
        picker.usarFiltroCheckList = true;
        picker.pblMostraComponente();
        QVERIFY(picker.codgrupoSelecionado().isNull());
        // The picker itself is never shown, so isVisible() would be false for both children;
        // isVisibleTo() tells which one would appear with it.
        QVERIFY(!picker.cbxGrupo()->isVisibleTo(&picker));
        QVERIFY(picker.clGrupo()->isVisibleTo(&picker));
        QCOMPARE(picker.sResultado(), QString(""));
        controls::FiltroCheckList *filtro = picker.clGrupo();
        QCOMPARE(filtro->oItem.size(), 2);
        filtro->pblRecuperarItemDaJanela();
        // Labels and codes are two parallel expressions, each with the operator letter first. The
        // picker hands both on unchanged instead of reducing "D;4" to the code 4.
        filtro->setSLabelResultados("D;Comercial");
        filtro->setSResultado("D;4");
        filtro->pblPintarFundo();
        QCOMPARE(picker.sResultado(), QString("D;4"));
        QCOMPARE(picker.sLabelResultados(), QString("D;Comercial"));
        picker.pblTrocouUnidade();
        QCOMPARE(picker.sResultado(), QString(""));
        QCOMPARE(picker.lblGrupo()->text(), QString("Departamento:"));
        // Caption settings changed after a build show only once pblMostraComponente runs again.
        picker.grupoLabel = "Setor:";
        picker.showLabel = false;
        picker.pblMostraComponente();
        QCOMPARE(picker.lblGrupo()->text(), QString("Setor:"));
        QVERIFY(!picker.lblGrupo()->isVisibleTo(&picker));
    }
};

QTEST_MAIN(TestComboBoxGrupo)
#include "tst_comboboxgrupo.moc"
