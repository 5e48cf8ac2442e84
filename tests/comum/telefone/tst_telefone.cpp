#include "comum/language.h"
#include "comum/telefone/CallNumber.h"
#include "comum/telefone/Component.h"
#include "comum/telefone/PhoneFormatter.h"
#include "controls/Button.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "platform/shell/Fonts.h"
#include "support/AppFixture.h"
#include "support/RecordingExternalBrowser.h"
#include "support/ValueTestUtils.h"

#include <QLabel>
#include <QtTest/QtTest>

using comum::telefone::CallNumber;
using comum::telefone::Component;
using comum::telefone::PhoneFormatter;
using platform::Value;

namespace {

Value telefones(int quantos)
{
    Value lista = Value::list();
    for (int i = 0; i < quantos; ++i)
        lista.append(Value::record(
            {{"telefone", QString("3199998%1").arg(i, 3, 10, QChar('0'))}, {"descricao", QString("Fone %1").arg(i)}}));
    return lista;
}

QStringList shownTexts(const Component &component)
{
    QStringList shown;
    for (const controls::TextInput *caixa : component.caixas()) {
        if (caixa->isVisibleTo(component.hbTelefones()))
            shown << caixa->text();
    }
    return shown;
}

} // namespace

class TestTelefone : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<korvana::KorvanaMobile> m_app;

private slots:
    void initTestCase() { QVERIFY(platform::Fonts::load()); }
    void init()
    {
        m_app = std::make_unique<korvana::KorvanaMobile>();
        m_app->idioma = "pt_BR";
    }
    void cleanup()
    {
        m_app.reset();
        comum::language::idioma = QString();
    }

    // The mask by length and language, and what a stored text that fits no mask shows.
    void formatarByLengthAndLanguage_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<Value>("stored");
        QTest::addColumn<QString>("shown");
        const auto all = [](const char *name, const Value &stored, const char *shown) {
            for (const char *idioma : {"pt_BR", "en_US", "es_MX"})
                QTest::addRow("%s %s", name, idioma) << idioma << stored << shown;
        };
        all("7", "9998888", "999-8888");
        all("8", "99998888", "9999-8888");
        all("9", "999998888", "99999-8888");
        for (const char *idioma : {"pt_BR", "es_MX"}) {
            QTest::addRow("10 %s", idioma) << idioma << Value("3199998888") << "(31) 9999-8888";
            QTest::addRow("11 %s", idioma) << idioma << Value("31999998888") << "(31) 99999-8888";
            QTest::addRow("12 %s", idioma) << idioma << Value("553199998888") << "55(31) 9999-8888";
            QTest::addRow("13 %s", idioma) << idioma << Value("5531999998888") << "55(31) 99999-8888";
        }
        QTest::newRow("10 en_US") << "en_US" << Value("3199998888") << "(319) 999-8888";
        QTest::newRow("11 en_US") << "en_US" << Value("31999998888") << "(319) 9999-8888";
        QTest::newRow("12 en_US") << "en_US" << Value("553199998888") << "55(319) 999-8888";
        QTest::newRow("13 en_US") << "en_US" << Value("5531999998888") << "55(319) 9999-8888";
        QTest::newRow("a number, not a text") << "pt_BR" << Value(3199998888LL) << "(31) 9999-8888";
        QTest::newRow("15 shown as it is") << "pt_BR" << Value("+55 31 9999-888") << "+55 31 9999-888";
        QTest::newRow("14, area code in brackets: the ten digits")
            << "pt_BR" << Value("(31) 9999-8888") << "3199998888";
        QTest::newRow("14 with a plus: the plus goes") << "pt_BR" << Value("+5531999998888") << "5531999998888";
        QTest::newRow("6 with a leading zero") << "pt_BR" << Value("012345") << "12345";
        QTest::newRow("beyond a double: every digit")
            << "pt_BR" << Value("00551199999999999999") << "551199999999999999";
        QTest::newRow("not a whole number: unchanged") << "pt_BR" << Value("ramal 12 34 56 78") << "ramal 12 34 56 78";
        QTest::newRow("a decimal: unchanged") << "pt_BR" << Value("12.5") << "12.5";
        QTest::newRow("brackets alone: unchanged") << "pt_BR" << Value("()") << "()";
        QTest::newRow("empty") << "pt_BR" << Value("") << "";
        QTest::newRow("none") << "pt_BR" << Value::null() << "";
    }

    void formatarByLengthAndLanguage()
    {
        QFETCH(QString, idioma);
        QFETCH(Value, stored);
        QFETCH(QString, shown);
        m_app->idioma = idioma;
        PhoneFormatter formatter;
        QCOMPARE(formatter.formatar(stored), shown);
    }

    void formatReportsItsErrors()
    {
        PhoneFormatter formatter;
        QCOMPARE(formatter.format(""), QString());
        QCOMPARE(formatter.error, formatter.defaultInvalidValueError);
        formatter.formatString = "##x##";
        QCOMPARE(formatter.format("1234"), QString());
        QCOMPARE(formatter.error, formatter.defaultInvalidFormatError);
        // The area code goes before a mask of eight places when both are of three.
        formatter.formatString = "####-####";
        formatter.areaCode = 319;
        QCOMPARE(formatter.format("12345678"), QString("(319) 1234-5678"));
        QCOMPARE(formatter.error, QString());
        formatter.areaCode = -1;
        QCOMPARE(formatter.format("123"), QString("123-"));
        QCOMPARE(PhoneFormatter::getTelefone("(31) 9999-8888 (2)"), QString("3199998888 (2)"));
        QCOMPARE(PhoneFormatter::getTelefone(Value::null()), QString());
    }

    // Twelve phones: the first ten taken, two of them shown in 280 units, the other eight made but hidden.
    void theRowShowsWhatFits()
    {
        Component component;
        component.resize(280, 80);
        component.aTelefones = telefones(12);
        component.pblMostraComponente();
        QCOMPARE(component.dataProvider().size(), 10);
        QCOMPARE(component.caixas().size(), 10);
        QVERIFY(component.hbTelefones()->isVisibleTo(&component));
        QCOMPARE(shownTexts(component), QStringList({"(31) 9999-8000", "(31) 9999-8001"}));
        const controls::TextInput *first = component.caixas().first();
        QVERIFY(!first->editable());
        QCOMPARE(first->width(), 115);
        QCOMPARE(first->toolTip(), QString("Fone 0"));
        QCOMPARE(component.text().count(';'), 9);

        // A width below 155 shows none; a resize does not count again.
        component.resize(150, 80);
        component.pblMostraComponente();
        QCOMPARE(shownTexts(component), QStringList());
        component.resize(600, 80);
        QCOMPARE(shownTexts(component), QStringList());
    }

    void emptyAndClearedRows()
    {
        Component component;
        component.resize(400, 80);
        component.setDataProvider(testutil::json(R"([{"telefone":"","descricao":"Casa"}])"));
        QCOMPARE(shownTexts(component), QStringList({""}));
        QVERIFY(!component.btnTelefonePop()->isEnabled());
        component.setDataProvider(Value::list());
        QVERIFY(!component.hbTelefones()->isVisibleTo(&component));
        QCOMPARE(component.caixas().size(), 0);

        component.aTelefones = telefones(2);
        component.pblMostraComponente();
        component.pblLimpaCampos();
        QCOMPARE(component.caixas().size(), 2); // on screen until shown again
        QVERIFY(testutil::sameData(component.oItem, testutil::json(R"({"codigo":0,"tipoCliente":""})")));
        component.pblMostraComponente();
        QCOMPARE(component.caixas().size(), 0);
        QVERIFY(!component.hbTelefones()->isVisibleTo(&component));

        QVERIFY(component.pblAdicionarCampoDependente("cidade"));
        QVERIFY(!component.pblAdicionarCampoDependente("cidade"));
        QCOMPARE(component.camposDependente(), QStringList({"cidade"}));
        QCOMPARE(component.currentState(), QString("editando"));
        component.setCurrentState("browse");
        QCOMPARE(component.currentState(), QString("browse"));
    }

    void theExtensionAndThePhonesOfACoWorker_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("ramal");
        QTest::newRow("extension") << "pt_BR"
                                   << R"({"drsramal":"2201"})"
                                   << "2201";
        QTest::newRow("no extension") << "pt_BR"
                                      << R"({})"
                                      << "Ramal não cadastrado";
        QTest::newRow("empty extension") << "en_US"
                                         << R"({"drsramal":""})"
                                         << "Extension is not registered";
    }

    void theExtensionAndThePhonesOfACoWorker()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, record);
        QFETCH(QString, ramal);
        m_app->idioma = idioma;
        CallNumber panel;
        panel.resize(400, 120);
        panel.oItem = testutil::json(record.toUtf8().constData());
        panel.pblMostraComponente();
        QCOMPARE(panel.lblRamal()->text(), ramal);
        QCOMPARE(panel.ctTelefones()->dataProvider().size(), 0);
        QVERIFY(!panel.btnChamar()->isEnabled());
        QVERIFY(!panel.pblCall());
    }

    // The call button hands the first phone's digits to the dialler.
    void theCallButtonDialsTheFirstPhone()
    {
        testutil::RecordingExternalBrowser browser;
        CallNumber panel;
        panel.resize(400, 120);
        panel.oItem = testutil::json(
            R"({"apelido":"Ana","tipoCliente":"U","codusuario":"57","telefone":[{"telefone":"+55 (31) 99999-8888"},{"telefone":"3133334444"}]})");
        panel.pblMostraComponente();
        QCOMPARE(panel.caption()->text(), QString("Ana"));
        QVERIFY(panel.ctTelefones()->oItem.isSame(panel.oItem));
        QCOMPARE(panel.oItem.get("codigo"), Value("57"));
        QCOMPARE(panel.ctTelefones()->dataProvider().size(), 2);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(panel.btnChamar()->isEnabled());
        QTest::mouseClick(panel.btnChamar(), Qt::LeftButton);
        QCOMPARE(browser.opened.size(), 1);
        QCOMPARE(browser.opened.at(0).address, QUrl("tel:+5531999998888"));

        // A record whose phones are not a list shows none.
        panel.oItem = testutil::json(R"({"telefone":"3133334444"})");
        panel.pblMostraComponente();
        QCOMPARE(panel.ctTelefones()->dataProvider().size(), 0);
    }

    void thePhoneButtonDialsToo()
    {
        testutil::RecordingExternalBrowser browser;
        Component component;
        component.resize(400, 80);
        component.aTelefones = testutil::json(R"([{"telefone":"(31) 3333-4444"}])");
        component.pblMostraComponente();
        component.btnTelefonePop()->click();
        QCOMPARE(browser.opened.size(), 1);
        QCOMPARE(browser.opened.at(0).address, QUrl("tel:3133334444"));
    }
};

QTEST_MAIN(TestTelefone)
#include "tst_telefone.moc"
