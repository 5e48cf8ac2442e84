/*
 * Opens the input dialog from JSON options, fills its child widgets by object name, presses OK or
 * Cancel and compares the record that the callback hands over. A test builds a ScreenFixture
 * first, because the dialog is shown over its screen, and then a Dialogo, which holds the dialog
 * and collects its answers. An accepted OK is seen in those answers, a refused one in the message
 * box among the screen's overlays. An OK can also close the dialog with the flags of a cancel,
 * when the inputs yield nothing that counts as an answer. The session that the group list depends
 * on is renewed around each test and data row.
 */
#include "comum/InputDlg.h"
#include "comum/Sessao.h"
#include "comum/clientes/Component.h"
#include "comum/colaboradores/Component.h"
#include "comum/colaboradores/Seleciona.h"
#include "controls/Button.h"
#include "controls/PeriodoInput.h"
#include "controls/TextArea.h"
#include "controls/TextInput.h"
#include "platform/shell/Opacity.h"
#include "support/DeviceZone.h"
#include "support/ScreenFixture.h"
#include "support/ValueTestUtils.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest/QtTest>

#include <optional>

using comum::InputDlg;
using platform::Value;
using testutil::json;

namespace {

// The instant is midnight in the device's zone, so the same date gives another number in another
// zone. In UTC, 1 May 2025 gives 1746057600.
qint64 meiaNoite(int ano, int mes, int dia)
{
    return QDateTime(QDate(ano, mes, dia), QTime(0, 0)).toSecsSinceEpoch();
}

// One dialog over the test screen and the answers it hands over.
struct Dialogo
{
    // The callback keeps this pointer, so a Dialogo has to stay at its address, neither copied nor
    // moved, for as long as the dialog can answer.
    explicit Dialogo(const Value &opcoes)
    {
        painel = InputDlg::show(opcoes, 390, 180, [this](const Value &resposta) {
            respostas.append(resposta);
        });
        // Lets the events queued while showing the dialog run before a test looks at its widgets.
        QCoreApplication::processEvents();
    }

    // Gives null when no child has both this name and this type. Most callers use the result at
    // once and so rely on the options having asked for that input; keys() uses the null to tell
    // which input was built.
    template<typename T> T *filho(const char *nome) const { return painel->findChild<T *>(QLatin1String(nome)); }
    void ok() { filho<controls::Button>("btnOk")->click(); }
    void cancela() { filho<controls::Button>("btnCancel")->click(); }
    // A closed dialog may be hidden or already deleted; both count as not open.
    bool aberto() const { return painel && painel->isVisible(); }

    // Turns null by itself when the dialog is deleted, which lets aberto() be called after the
    // dialog has gone.
    QPointer<QWidget> painel;
    // A list rather than one value, so that a missing answer and an answer given twice both show
    // in the count.
    QList<Value> respostas;
};

// The text of the message box shown over the screen, or none.
std::optional<QString> caixaMostrada(platform::View *tela)
{
    // The optional keeps a box with an empty text apart from no box at all. With several boxes,
    // the first in the overlay list is the one read.
    for (QWidget *overlay : tela->overlays()) {
        if (overlay->objectName() == QLatin1String("MessageDlg"))
            return overlay->findChild<QLabel *>(QStringLiteral("lblMensagem"))->text();
    }
    return std::nullopt;
}

// Compares the key sets before the values, so an extra key fails even if its value is null, while
// the order of the keys does not matter. A QCOMPARE that fails here leaves only this function, not
// the test that called it, so callers make it their last step.
void comparaResposta(const Value &resposta, const Value &esperada)
{
    QStringList chaves = resposta.keys();
    QStringList esperadas = esperada.keys();
    chaves.sort();
    esperadas.sort();
    QCOMPARE(chaves, esperadas);
    for (const QString &chave : esperadas)
        QCOMPARE(resposta[chave].toJson(), esperada[chave].toJson());
}

} // namespace

// The input dialog: the inputs it builds and their order, the answer of OK and Cancel, the checks that keep it
// open, and the keys of the company field and the co-worker selector.
class TestInputDlg : public QObject
{
    Q_OBJECT

    QObject dono;
    // Has dono as its parent but is deleted after each test; a deleted QObject leaves its parent's
    // list, so dono does not delete it again.
    comum::Sessao *sessao = nullptr;

private slots:
    // Qt Test runs this before each test function and each data row, so a row never sees a session
    // changed by the one before it.
    void init()
    {
        sessao = new comum::Sessao(&dono);
        // The dialog is not handed these groups. It has to find them through the session: the
        // answers row with "codgrupo" 4 expects the entry "Comercial" from here.
        sessao->aUserLogged = json(R"({"codusuario": 5, "apelido": "Eu", "grupos": [
            {"codgrupo": 3, "nomegrupo": "Suporte"}, {"codgrupo": 4, "nomegrupo": "Comercial"}]})");
    }
    void cleanup() { delete sessao; }

    void inputsStandInTheirOrder()
    {
        testutil::ScreenFixture fixture;
        // Asks for nearly every input at once. The options stand in another order than the column:
        // "unidades" comes late here, yet its picker must be the first widget.
        Dialogo dlg(json(R"({"checkBox": true, "label": "Lembrar", "periodo": true, "periodoLabel": "Quando",
            "dica": "Uma dica", "radioGroup": true, "dataProvider": [{"label": "A", "value": 1}],
            "colaborador": true, "empresa": true, "grupo": true, "textArea": true, "inputText": true,
            "pergunta": "Qual?", "unidades": true, "okButtonLabel": "Buscar", "cancelButtonLabel": "Voltar"})"));
        QVERIFY(dlg.aberto());
        platform::View *tela = fixture.tela();
        QVERIFY(tela->rect().contains(dlg.painel->geometry()));
        QVERIFY(dlg.painel->width() <= 390 && dlg.painel->height() <= 180);
        // The screen's content is dimmed to half while the dialog stands over it, and must be back
        // at 1.0 once Cancel has closed it.
        QCOMPARE(platform::opacity(tela->firstContentElement()), 0.5);
        QStringList ordem;
        auto *coluna = dlg.filho<QWidget>("vbInputs")->layout();
        for (int i = 0; i < coluna->count(); ++i) {
            // Layout items without a widget, such as spacers, are skipped. The link widgets are
            // left out of the order and looked up by name further down.
            if (QWidget *w = coluna->itemAt(i)->widget(); w && !w->objectName().startsWith(QLatin1String("link")))
                ordem << w->objectName();
        }
        // The single entry of "dataProvider" gives one radio button, numbered from 0. Both text
        // inputs are built when both are asked for.
        QCOMPARE(ordem, (QStringList{"cbxUnidade", "lblPergunta", "edtTexto", "txtTexto", "cbxGrupo", "cmpEmpresa",
                                     "selColaborador", "rbOpcao0", "lblDica", "lblPeriodo", "edtPeriodo",
                                     "chkOpcao"}));
        QCOMPARE(dlg.filho<controls::Button>("btnOk")->text(), QStringLiteral("Buscar"));
        QCOMPARE(dlg.filho<controls::Button>("btnCancel")->text(), QStringLiteral("Voltar"));
        QVERIFY(dlg.filho<QWidget>("linkGrupo"));
        QVERIFY(dlg.filho<QWidget>("linkColaborador"));
        // The last control that asks for the focus keeps it: the co-worker selector.
        QTRY_VERIFY(dlg.filho<QWidget>("selColaborador")->isAncestorOf(QApplication::focusWidget()));

        dlg.cancela();
        QVERIFY(!dlg.aberto());
        QVERIFY(tela->overlays().isEmpty());
        QCOMPARE(platform::opacity(tela->firstContentElement()), 1.0);
        QCOMPARE(dlg.respostas.size(), 1);
        // Both flags are in the answer and are opposites, so a caller may test either one.
        QCOMPARE(dlg.respostas[0]["CANCEL"].truthy(), true);
        QCOMPARE(dlg.respostas[0]["OK"].truthy(), false);
    }

    // A company of 0, empty co-worker bytes and a radio of -1 each mean that the test leaves that
    // input as the dialog built it. The radio column holds a button's position, not its value.
    void answers_data()
    {
        QTest::addColumn<QByteArray>("opcoes");
        QTest::addColumn<qint64>("empresa");
        QTest::addColumn<QByteArray>("colaborador");
        QTest::addColumn<int>("radio");
        QTest::addColumn<QByteArray>("esperada");
        // There is no input to be filled, so pressing OK is itself the answer.
        QTest::newRow("a question only") << QByteArray(R"({"pergunta": "Qual?"})") << qint64(0) << QByteArray()
                                         << -1 << QByteArray(R"({"OK": true, "CANCEL": false})");
        // OK closes the dialog, but a tick alone does not count as an answer: the flags are those
        // of a cancel, and the tick is still handed over under "selected". A caller that looks
        // only at "OK" misses it.
        QTest::newRow("a check box alone answers as a cancel")
            << QByteArray(R"({"checkBox": true, "selected": true, "label": "Lembrar"})") << qint64(0) << QByteArray()
            << -1 << QByteArray(R"({"OK": false, "CANCEL": true, "selected": true})");
        // The same holds for the unit: "codunidade" is in the answer although the flags say
        // cancel.
        QTest::newRow("a unit picker alone answers as a cancel")
            << QByteArray(R"({"unidades": true})") << qint64(0) << QByteArray() << -1
            << QByteArray(R"({"OK": false, "CANCEL": true, "codunidade": -1})");
        // No "data" key is expected here, unlike the radio button of value 0 below, whose 0 is
        // handed over.
        QTest::newRow("a company of code 0 answers as a cancel")
            << QByteArray(R"({"empresa": true})") << qint64(0) << QByteArray() << -1
            << QByteArray(R"({"OK": false, "CANCEL": true})");
        QTest::newRow("a company gives its code")
            << QByteArray(R"({"empresa": true})") << qint64(42) << QByteArray() << -1
            << QByteArray(R"({"OK": true, "CANCEL": false, "data": 42})");
        QTest::newRow("a preset text") << QByteArray(R"({"inputText": true, "texto": "Maria", "maxChars": 45})")
                                       << qint64(0) << QByteArray() << -1
                                       << QByteArray(R"({"OK": true, "CANCEL": false, "text": "Maria"})");
        QTest::newRow("an empty text answers as a cancel")
            << QByteArray(R"({"inputText": true})") << qint64(0) << QByteArray() << -1
            << QByteArray(R"({"OK": false, "CANCEL": true, "text": ""})");
        // The search key 2 is looked for in the field "cod", which finds the second entry, hence
        // index 1. The combo box hands over the whole entry as "data".
        QTest::newRow("the combo's entry of the search key")
            << QByteArray(R"({"comboBox": true, "dataProvider": [{"label": "A", "cod": 1}, {"label": "B", "cod": 2}],
                "searchKey": 2, "searchField": "cod"})")
            << qint64(0) << QByteArray() << -1
            << QByteArray(R"({"OK": true, "CANCEL": false, "data": {"label": "B", "cod": 2}, "index": 1})");
        // The default "b" is matched against the entries' "value" and selects the second button.
        // Only that value is handed over, not the entry.
        QTest::newRow("the radio button of the default value")
            << QByteArray(R"({"radioGroup": true, "valorDefault": "b",
                "dataProvider": [{"label": "A", "value": "a"}, {"label": "B", "value": "b"}]})")
            << qint64(0) << QByteArray() << -1 << QByteArray(R"({"OK": true, "CANCEL": false, "data": "b"})");
        // The first button is checked, yet its value 0 counts as no choice, so the flags are those
        // of a cancel while "data" still holds the 0.
        QTest::newRow("a radio button of value 0 answers as a cancel")
            << QByteArray(R"({"radioGroup": true, "dataProvider": [{"label": "Nenhum", "value": 0},
                {"label": "Um", "value": 1}]})")
            << qint64(0) << QByteArray() << 0 << QByteArray(R"({"OK": false, "CANCEL": true, "data": 0})");
        QTest::newRow("a co-worker chosen")
            << QByteArray(R"({"colaborador": true})") << qint64(0)
            << QByteArray(R"({"codusuario": 7, "apelido": "Ana"})") << -1
            << QByteArray(R"({"OK": true, "CANCEL": false, "data": {"codusuario": 7, "apelido": "Ana"}})");
        // The option gives only the code 4; the answer carries the whole group entry of the
        // session, name included.
        QTest::newRow("the department group's entry")
            << QByteArray(R"({"grupo": true, "codgrupo": 4})") << qint64(0) << QByteArray() << -1
            << QByteArray(R"({"OK": true, "CANCEL": false, "data": {"codgrupo": 4, "nomegrupo": "Comercial"}})");
        // Both inputs write to "data". The co-worker is written later, so the 42 is lost and does
        // not appear under another key.
        QTest::newRow("a company's code gives way to the co-worker after it")
            << QByteArray(R"({"empresa": true, "colaborador": true})") << qint64(42)
            << QByteArray(R"({"codusuario": 7, "apelido": "Ana"})") << -1
            << QByteArray(R"({"OK": true, "CANCEL": false, "data": {"codusuario": 7, "apelido": "Ana"}})");
    }

    void answers()
    {
        QFETCH(QByteArray, opcoes);
        QFETCH(qint64, empresa);
        QFETCH(QByteArray, colaborador);
        QFETCH(int, radio);
        QFETCH(QByteArray, esperada);
        testutil::ScreenFixture fixture;
        Dialogo dlg(json(opcoes.constData()));
        if (empresa)
            dlg.filho<comum::clientes::Component>("cmpEmpresa")->setCodEmpresa(empresa);
        // The chosen item is put straight into the combo box, so no list has to be opened or
        // loaded for the test.
        if (!colaborador.isEmpty())
            dlg.filho<comum::colaboradores::Seleciona>("selColaborador")->cbColaborador()->oItem =
                json(colaborador.constData());
        // A radio of 0 gives the name "rbOpcao0". The temporary that holds the name lives to the
        // end of the statement, so the pointer from constData() is valid during the search.
        if (radio >= 0)
            dlg.filho<QRadioButton>(QByteArray("rbOpcao" + QByteArray::number(radio)).constData())->setChecked(true);
        // Each row presses OK, including those that expect the flags of a cancel.
        dlg.ok();
        QVERIFY(!dlg.aberto());
        QCOMPARE(dlg.respostas.size(), 1);
        comparaResposta(dlg.respostas[0], json(esperada.constData()));
    }

    // The input column keeps to 500 unless a maximum is given, and a given width holds for it and the combo box.
    void columnWidth_data()
    {
        // A combo of -1 means that the combo box's width is not checked in that row.
        QTest::addColumn<QByteArray>("opcoes");
        QTest::addColumn<int>("maximo");
        QTest::addColumn<int>("combo");
        QTest::newRow("no maximum") << QByteArray(R"({"comboBox": true})") << 500 << -1;
        QTest::newRow("a maximum of 0 is none") << QByteArray(R"({"comboBox": true, "maxWidth": 0})") << 500 << -1;
        QTest::newRow("a maximum") << QByteArray(R"({"comboBox": true, "maxWidth": 300})") << 300 << -1;
        // The 320 takes the place of the 500 as the column's maximum, and is both the minimum and
        // the maximum of the combo box, which fixes its width.
        QTest::newRow("a width") << QByteArray(R"({"comboBox": true, "width": 320})") << 320 << 320;
    }

    void columnWidth()
    {
        QFETCH(QByteArray, opcoes);
        QFETCH(int, maximo);
        QFETCH(int, combo);
        testutil::ScreenFixture fixture;
        Dialogo dlg(json(opcoes.constData()));
        QCOMPARE(dlg.filho<QWidget>("vbInputs")->maximumWidth(), maximo);
        if (combo > 0) {
            QCOMPARE(dlg.filho<QWidget>("cbxOpcoes")->minimumWidth(), combo);
            QCOMPARE(dlg.filho<QWidget>("cbxOpcoes")->maximumWidth(), combo);
        }
    }

    // A radio button is enabled unless its entry holds an "enabled" that says otherwise; a null one says nothing.
    void radioButtonsEnabledByTheirEntry()
    {
        testutil::ScreenFixture fixture;
        // The four entries cover a missing key, a null, a false and the number 1. Only the false
        // may disable its button.
        Dialogo dlg(json(R"({"radioGroup": true, "dataProvider": [{"label": "A", "value": 1},
            {"label": "B", "value": 2, "enabled": null}, {"label": "C", "value": 3, "enabled": false},
            {"label": "D", "value": 4, "enabled": 1}]})"));
        QCOMPARE(dlg.filho<QRadioButton>("rbOpcao0")->isEnabled(), true);
        QCOMPARE(dlg.filho<QRadioButton>("rbOpcao1")->isEnabled(), true);
        QCOMPARE(dlg.filho<QRadioButton>("rbOpcao2")->isEnabled(), false);
        QCOMPARE(dlg.filho<QRadioButton>("rbOpcao3")->isEnabled(), true);
    }

    void textAreaWinsOverTextInput()
    {
        testutil::ScreenFixture fixture;
        // The limit also tells the inputs apart: "linha" has exactly 5 characters and would come
        // through whole, while the text area's text is cut to "um te", with the space counted.
        Dialogo dlg(json(R"({"inputText": true, "textArea": true, "maxChars": 5})"));
        dlg.filho<controls::TextInput>("edtTexto")->setText(QStringLiteral("linha"));
        dlg.filho<controls::TextArea>("txtTexto")->setPlainText(QStringLiteral("um texto longo"));
        dlg.ok();
        QCOMPARE(dlg.respostas.size(), 1);
        QCOMPARE(dlg.respostas[0]["text"].toText(), QStringLiteral("um te"));
    }

    // An instant of 0 leaves that date open. An empty refusal means that OK is accepted; otherwise
    // it is the exact text the box has to show.
    void periodChecks_data()
    {
        QTest::addColumn<QByteArray>("opcoes");
        QTest::addColumn<qint64>("inicio");
        QTest::addColumn<qint64>("fim");
        QTest::addColumn<QString>("recusa");
        const QByteArray maximo = R"({"periodo": true, "periodoIntervaloMaximoPermitido": 31,
            "periodoIntervaloMaximoPermitidoLabel": "No máximo 31 dias."})";
        // From 1 January to 1 February is a difference of 31 days, which is still allowed: the
        // limit itself is included.
        QTest::newRow("31 days at most: 1 February ends in time")
            << maximo << meiaNoite(2025, 1, 1) << meiaNoite(2025, 2, 1) << QString();
        // The difference is now 32 days, one above the limit.
        QTest::newRow("31 days at most: 2 February is one day too late")
            << maximo << meiaNoite(2025, 1, 1) << meiaNoite(2025, 2, 2) << QStringLiteral("No máximo 31 dias.");
        // February 2025 has 28 days, so 1 February to 5 March is 28 + 4 = 32 days. The limit
        // counts days, not calendar months.
        QTest::newRow("31 days at most over the change of a month of 28 days")
            << maximo << meiaNoite(2025, 2, 1) << meiaNoite(2025, 3, 5) << QStringLiteral("No máximo 31 dias.");
        QTest::newRow("a start is required")
            << QByteArray(R"({"periodo": true, "periodoDataInicialObrigatorio": true,
                "periodoDataInicialObrigatorioLabel": "Informe o início."})")
            << qint64(0) << meiaNoite(2025, 2, 1) << QStringLiteral("Informe o início.");
        QTest::newRow("an end is required")
            << QByteArray(R"({"periodo": true, "periodoDataFinalObrigatorio": true,
                "periodoDataFinalObrigatorioLabel": "Informe o fim."})")
            << meiaNoite(2025, 2, 1) << qint64(0) << QStringLiteral("Informe o fim.");
        QTest::newRow("a start after the end")
            << QByteArray(R"({"periodo": true, "periodoDataInicialMaiorDataFinal": true,
                "periodoDataInicialMaiorDataFinalLabel": "O início passa do fim."})")
            << meiaNoite(2025, 2, 2) << meiaNoite(2025, 2, 1) << QStringLiteral("O início passa do fim.");
        // Equal dates pass, so a period of a single day can be asked for even with this check
        // switched on.
        QTest::newRow("one day is no start after the end")
            << QByteArray(R"({"periodo": true, "periodoDataInicialMaiorDataFinal": true,
                "periodoDataInicialMaiorDataFinalLabel": "O início passa do fim."})")
            << meiaNoite(2025, 2, 1) << meiaNoite(2025, 2, 1) << QString();
    }

    // A refused OK shows its attention box above the dialog, which stays open and answers nobody.
    void periodChecks()
    {
        QFETCH(QByteArray, opcoes);
        QFETCH(qint64, inicio);
        QFETCH(qint64, fim);
        QFETCH(QString, recusa);
        testutil::ScreenFixture fixture;
        Dialogo dlg(json(opcoes.constData()));
        dlg.filho<controls::PeriodoInput>("edtPeriodo")->setValue(inicio, fim);
        dlg.ok();
        // An accepted OK must leave no message box behind, close the dialog and answer exactly
        // once.
        if (recusa.isEmpty()) {
            QVERIFY(!caixaMostrada(fixture.tela()));
            QVERIFY(!dlg.aberto());
            QCOMPARE(dlg.respostas.size(), 1);
            return;
        }
        QCOMPARE(caixaMostrada(fixture.tela()), std::optional<QString>(recusa));
        QVERIFY(dlg.aberto());
        QVERIFY(dlg.respostas.isEmpty());
        QCOMPARE(fixture.tela()->overlays().last()->objectName(), QStringLiteral("MessageDlg"));
    }

    // The form column names how the period is expected in the answer: "texto" as date texts,
    // "segundos" as epoch seconds, empty as no value at all.
    void periodAnswers_data()
    {
        QTest::addColumn<QByteArray>("opcoes");
        QTest::addColumn<bool>("comColaborador");
        QTest::addColumn<QString>("forma");
        // With neither return option the period's value is an empty text, and an empty "data"
        // makes the flags those of a cancel even though both dates are filled in.
        QTest::newRow("a period alone without a return form answers as a cancel")
            << QByteArray(R"({"periodo": true})") << false << QString();
        QTest::newRow("a period alone as date texts")
            << QByteArray(R"({"periodo": true, "periodoRetornoGetValue": true})") << false << QStringLiteral("texto");
        QTest::newRow("both return forms: the seconds win")
            << QByteArray(R"({"periodo": true, "periodoRetornoGetValue": true, "periodoRetornoGetValueNumber": true})")
            << false << QStringLiteral("segundos");
        QTest::newRow("a co-worker and a period in seconds")
            << QByteArray(R"({"colaborador": true, "periodo": true, "periodoRetornoGetValueNumber": true})") << true
            << QStringLiteral("segundos");
    }

    void periodAnswers()
    {
        QFETCH(QByteArray, opcoes);
        QFETCH(bool, comColaborador);
        QFETCH(QString, forma);
        // The date fields show an instant in the profile's zone (UTC here) and read a typed date as the device's
        // midnight; the two agree only when the device is in the profile's zone.
        const testutil::DeviceZone zona("UTC");
        testutil::ScreenFixture fixture;
        Value op = json(opcoes.constData());
        // Computed only after the device's zone has been set, since meiaNoite reads that zone.
        // Taken earlier, the instants could miss the midnights that the fields show.
        const qint64 inicio = meiaNoite(2025, 5, 1);
        const qint64 fim = meiaNoite(2025, 5, 31);
        // The two dates reach the period field through the options, so this test also covers the
        // preset of the dialog.
        op.set(QStringLiteral("data1"), inicio);
        op.set(QStringLiteral("data2"), fim);
        Dialogo dlg(op);
        const Value ana = json(R"({"codusuario": 7, "apelido": "Ana"})");
        if (comColaborador)
            dlg.filho<comum::colaboradores::Seleciona>("selColaborador")->cbColaborador()->oItem = ana;
        auto *periodo = dlg.filho<controls::PeriodoInput>("edtPeriodo");
        // In seconds the two instants are joined by a semicolon, here "1746057600;1748649600". For
        // the text form the expected value is read from the field itself.
        const QString valor = forma == QLatin1String("segundos") ? QStringLiteral("%1;%2").arg(inicio).arg(fim)
                              : forma == QLatin1String("texto")  ? periodo->getValue()
                                                                 : QString();
        // Pins the start of the date text to a literal, as the text form would otherwise be
        // compared only with what the field says of itself.
        QVERIFY(forma != QLatin1String("texto") || valor.startsWith(QLatin1String("2025/05/01 00:00:00.000;")));
        // Read before OK is pressed, because OK closes the dialog that holds the field.
        const QString formatado = periodo->getValueStringFormatado();
        dlg.ok();
        QCOMPARE(dlg.respostas.size(), 1);
        // The flags follow from the value: an empty period expects a cancel, a filled one an OK.
        Value esperada = Value::record({{"OK", !valor.isEmpty()}, {"CANCEL", valor.isEmpty()}});
        // With a co-worker, "data" belongs to that person and the period moves to keys of its own,
        // along with its formatted text and both instants as numbers. A period alone goes under
        // "data".
        if (comColaborador) {
            esperada.set(QStringLiteral("data"), ana);
            esperada.set(QStringLiteral("periodo"), valor);
            esperada.set(QStringLiteral("periodoFormatado"), formatado);
            esperada.set(QStringLiteral("periodoDataInicial"), inicio);
            esperada.set(QStringLiteral("periodoDataFinal"), fim);
        } else {
            esperada.set(QStringLiteral("data"), valor);
        }
        comparaResposta(dlg.respostas[0], esperada);
    }

    void coworkerChecks_data()
    {
        QTest::addColumn<QByteArray>("opcoes");
        QTest::addColumn<QByteArray>("colaborador");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("required and none chosen")
            << QByteArray(R"({"colaborador": true, "colaboradorObrigatorio": true, "periodo": true})") << QByteArray()
            << QStringLiteral("Escolha um Colaborador para a consulta.");
        // The code is the number 7 in the options and the text "7" in the chosen item. The check
        // has to find them equal in spite of the different types.
        QTest::newRow("the co-worker to be avoided")
            << QByteArray(R"({"colaborador": true, "codusuarioDiferenteDe": 7, "periodo": true})")
            << QByteArray(R"({"codusuario": "7", "apelido": "Ana"})")
            << QStringLiteral("Você tem que escolher um outro operador.");
    }

    // The dialog stays open under the box; a later Cancel hands over what the refused OK had filled in.
    void coworkerChecks()
    {
        QFETCH(QByteArray, opcoes);
        QFETCH(QByteArray, colaborador);
        QFETCH(QString, recusa);
        testutil::ScreenFixture fixture;
        Dialogo dlg(json(opcoes.constData()));
        // No co-worker is set as an explicit null, which also serves below as the expected "data"
        // of that row.
        const Value escolhido = colaborador.isEmpty() ? Value::null() : json(colaborador.constData());
        dlg.filho<comum::colaboradores::Seleciona>("selColaborador")->cbColaborador()->oItem = escolhido;
        dlg.ok();
        QCOMPARE(caixaMostrada(fixture.tela()), std::optional<QString>(recusa));
        QVERIFY(dlg.aberto());
        QVERIFY(dlg.respostas.isEmpty());
        dlg.cancela();
        QCOMPARE(dlg.respostas.size(), 1);
        QCOMPARE(dlg.respostas[0]["CANCEL"].truthy(), true);
        QCOMPARE(dlg.respostas[0]["OK"].truthy(), false);
        // A chosen co-worker has already been written to the answer when the check refuses it;
        // with none chosen, the key itself is missing.
        QCOMPARE(dlg.respostas[0].has(u"data"), !colaborador.isEmpty());
        // Reading a missing key gives the same JSON as null, which is why the line above asks for
        // the key separately.
        QCOMPARE(dlg.respostas[0]["data"].toJson(), escolhido.toJson());
        // The period was asked for too, but the refusal comes before it is written to the answer.
        QVERIFY(!dlg.respostas[0].has(u"periodo"));
    }

    void keys_data()
    {
        QTest::addColumn<QByteArray>("opcoes");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("ok");
        // Return is the main Enter key and Enter the one of the keypad, two different codes in Qt;
        // each field is tried with one of them.
        QTest::newRow("Enter in the company field") << QByteArray(R"({"empresa": true})") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape in the company field") << QByteArray(R"({"empresa": true})") << int(Qt::Key_Escape) << false;
        QTest::newRow("Enter in the co-worker selector")
            << QByteArray(R"({"colaborador": true})") << int(Qt::Key_Enter) << true;
        QTest::newRow("Escape in the co-worker selector")
            << QByteArray(R"({"colaborador": true})") << int(Qt::Key_Escape) << false;
    }

    void keys()
    {
        QFETCH(QByteArray, opcoes);
        QFETCH(int, tecla);
        QFETCH(bool, ok);
        testutil::ScreenFixture fixture;
        Dialogo dlg(json(opcoes.constData()));
        QWidget *campo = nullptr;
        if (auto *empresa = dlg.filho<comum::clientes::Component>("cmpEmpresa")) {
            // A company of code 0 would turn OK into a cancel, so a real code is needed for Enter
            // to be told from Escape. The co-worker below is set for the same reason.
            empresa->setCodEmpresa(42);
            campo = empresa->edtEmpresa();
        } else {
            auto *selecao = dlg.filho<comum::colaboradores::Seleciona>("selColaborador");
            selecao->cbColaborador()->oItem = json(R"({"codusuario": 7, "apelido": "Ana"})");
            campo = selecao->cbColaborador()->edtColaborador();
        }
        // The field is a compound widget; the key is sent to the line edit inside it, where a
        // user's typing would arrive.
        QLineEdit *linha = campo->findChild<QLineEdit *>();
        QVERIFY(linha);
        QTest::keyClick(linha, Qt::Key(tecla));
        // Waits for the answer instead of reading it at once, so it may also arrive through the
        // event loop after the key press.
        QTRY_COMPARE(dlg.respostas.size(), 1);
        QCOMPARE(dlg.respostas[0]["OK"].truthy(), ok);
        QCOMPARE(dlg.respostas[0]["CANCEL"].truthy(), !ok);
        QVERIFY(!dlg.aberto());
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestInputDlg)
#include "tst_inputdlg.moc"
