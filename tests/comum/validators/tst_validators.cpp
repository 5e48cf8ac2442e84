#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "comum/validators/CNPJValidator.h"
#include "comum/validators/CPFCNPJValidator.h"
#include "comum/validators/CPFValidator.h"
#include "comum/validators/ConfirmaValidator.h"
#include "comum/validators/EMailValidator.h"
#include "comum/validators/TextoValidator.h"
#include "comum/validators/ValidaForm.h"
#include "controls/Button.h"
#include "controls/TextInput.h"
#include "platform/device/Device.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest/QtTest>

using namespace comum::validators;
using comum::language;
using controls::TextInput;
using platform::Value;

namespace {

// Runs a validator of that kind over a text in a field of its own: the field's error text afterwards.
template<typename V>
QString run(const QString &text, bool required = false, const std::function<void(V &)> &setUp = {})
{
    TextInput field;
    field.setText(text);
    V validator;
    validator.NomeCampo = "CPF";
    validator.required = required;
    validator.drsSetaFoco = false;
    if (setUp)
        setUp(validator);
    validator.setSource(&field);
    validator.validate();
    return field.errorString();
}

QString obrigatorio(const QString &campo)
{
    return language::lg(10111) + campo + language::lg(10114);
}

QString invalido(const QString &campo)
{
    return campo + language::lg(10138);
}

class Tela : public platform::View
{
public:
    Tela()
    {
        auto *layout = new QVBoxLayout(this);
        primeiro = new TextInput(this);
        segundo = new TextInput(this);
        terceiro = new TextInput(this);
        layout->addWidget(primeiro);
        layout->addWidget(segundo);
        layout->addWidget(terceiro);
    }
    TextInput *primeiro;
    TextInput *segundo;
    TextInput *terceiro;
};

qint64 g_nowMs = 50000;

} // namespace

class TestValidators : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(platform::Fonts::load());
        platform::Device::setClock([] { return g_nowMs; });
    }
    void init() { language::idioma = "pt_br"; }
    void cleanupTestCase() { platform::Device::setClock({}); }

    void cpf_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("digits") << "52998224725" << true;
        QTest::newRow("with dots and a dash") << "529.982.247-25" << true;
        QTest::newRow("another") << "111.444.777-35" << true;
        // A remainder of 1 gives the check digit 0, as a remainder of 0 does.
        QTest::newRow("first check digit from a remainder of 1") << "123.456.789-09" << true;
        QTest::newRow("both check digits from a remainder of 1") << "100.000.046-00" << true;
        QTest::newRow("a wrong check digit") << "529.982.247-24" << false;
        QTest::newRow("ten digits") << "5299822472" << false;
        QTest::newRow("twelve digits") << "529982247250" << false;
        QTest::newRow("zeros, whose check digits fit") << "00000000000" << false;
        QTest::newRow("01234567890, whose check digits fit") << "01234567890" << false;
        QTest::newRow("98765432100, whose check digits fit") << "98765432100" << false;
        QTest::newRow("ones") << "111.111.111-11" << false;
        QTest::newRow("nines") << "99999999999" << false;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blank") << " " << false;
    }

    void cpf()
    {
        QFETCH(QString, value);
        QFETCH(bool, valid);
        QCOMPARE(CPFValidator::CheckCPF(Value(value)), valid);
        QCOMPARE(run<CPFValidator>(value), valid ? QString() : invalido("CPF"));
    }

    void cnpj_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("digits") << "11222333000181" << true;
        QTest::newRow("written") << "11.222.333/0001-81" << true;
        QTest::newRow("fourteen zeros pass") << "00000000000000" << true;
        QTest::newRow("repeated ones with their check digits") << "11111111111180" << true;
        QTest::newRow("a wrong check digit") << "11.222.333/0001-82" << false;
        QTest::newRow("thirteen digits") << "1122233300018" << false;
        QTest::newRow("empty") << "" << true;
    }

    void cnpj()
    {
        QFETCH(QString, value);
        QFETCH(bool, valid);
        QCOMPARE(CNPJValidator::CheckCNPJ(Value(value)), valid);
        QCOMPARE(run<CNPJValidator>(value), valid ? QString() : invalido("CPF"));
    }

    void cpfOrCnpjByTheNumberOfDigits_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("five digits: a CPF") << "12345" << false;
        QTest::newRow("a CPF") << "529.982.247-25" << true;
        QTest::newRow("eleven zeros: a refused CPF") << "00000000000" << false;
        QTest::newRow("twelve digits: a CNPJ") << "529982247251" << false;
        QTest::newRow("thirteen digits: a CNPJ") << "5299822472512" << false;
        QTest::newRow("a CNPJ") << "11.222.333/0001-81" << true;
        QTest::newRow("fourteen zeros") << "00000000000000" << true;
        QTest::newRow("empty") << "" << true;
    }

    void cpfOrCnpjByTheNumberOfDigits()
    {
        QFETCH(QString, value);
        QFETCH(bool, valid);
        QCOMPARE(run<CPFCNPJValidator>(value), valid ? QString() : invalido("CPF"));
    }

    void formatting_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<QString>("either");
        QTest::newRow("eleven digits") << "52998224725"
                                       << "529.982.247-25"
                                       << "52998224725"
                                       << "529.982.247-25";
        QTest::newRow("fourteen, written otherwise") << "11 222 333 0001 81"
                                                     << "11 222 333 0001 81"
                                                     << "11.222.333/0001-81"
                                                     << "11.222.333/0001-81";
        QTest::newRow("too few") << "123"
                                 << "123"
                                 << "123"
                                 << "123";
    }

    void formatting()
    {
        QFETCH(QString, value);
        QFETCH(QString, cpf);
        QFETCH(QString, cnpj);
        QFETCH(QString, either);
        QCOMPARE(CPFValidator::formatar(Value(value)), cpf);
        QCOMPARE(CNPJValidator::formatar(Value(value)), cnpj);
        QCOMPARE(CPFCNPJValidator::formatar(Value(value)), either);
    }

    void requiredAndLength_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("required");
        QTest::addColumn<int>("minLength");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("error");
        const QString longo = language::lg(195) + "5" + language::lg(197) + "Nome.";
        const QString curto = language::lg(196) + "3" + language::lg(197) + "Nome.";
        QTest::newRow("required and empty") << "" << true << -1 << -1 << obrigatorio("Nome");
        QTest::newRow("required and blank") << "   " << true << 3 << 5 << obrigatorio("Nome");
        QTest::newRow("empty, not required, a minimum") << "" << false << 3 << 5 << "";
        QTest::newRow("too long") << "abcdef" << false << 3 << 5 << longo;
        QTest::newRow("too short") << "ab" << true << 3 << 5 << curto;
        QTest::newRow("within") << "abcd" << true << 3 << 5 << "";
    }

    void requiredAndLength()
    {
        QFETCH(QString, value);
        QFETCH(bool, required);
        QFETCH(int, minLength);
        QFETCH(int, maxLength);
        QFETCH(QString, error);
        QCOMPARE(run<TextoValidator>(value, required,
                                     [&](TextoValidator &v) {
                                         v.NomeCampo = "Nome";
                                         v.minLength = minLength;
                                         v.maxLength = maxLength;
                                     }),
                 error);
    }

    void anEmptyRequiredNumberFailsAsRequiredOnly()
    {
        QCOMPARE(run<CPFValidator>("", true), obrigatorio("CPF"));
        QCOMPARE(run<CNPJValidator>("", true), obrigatorio("CPF"));
        QCOMPARE(run<CPFCNPJValidator>("", true), obrigatorio("CPF"));
        QCOMPARE(run<EMailValidator>("", true), obrigatorio("CPF"));
        QCOMPARE(run<EMailValidator>("", false), QString());
    }

    void emailFailures_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QList<int>>("texts");
        QTest::newRow("well formed") << "ana.silva+rh@empresa.com.br" << QList<int>{};
        QTest::newRow("an IP domain") << "ana@[192.168.0.1]" << QList<int>{};
        QTest::newRow("no at sign") << "ana.empresa.com" << QList<int>{10120};
        QTest::newRow("two at signs") << "ana@rh@empresa.com" << QList<int>{10123};
        QTest::newRow("no user name") << "@empresa.com" << QList<int>{10122};
        QTest::newRow("a blank") << "ana silva@empresa.com" << QList<int>{10116};
        QTest::newRow("a bad character in the domain") << "ana@empre!sa.com" << QList<int>{10116};
        QTest::newRow("a bad IP domain") << "ana@[192.168.0]" << QList<int>{10118};
        QTest::newRow("no dot in the domain") << "ana@empresa" << QList<int>{10121};
        QTest::newRow("dots in a row") << "ana@empresa..com" << QList<int>{10119};
        QTest::newRow("a part starting with a dash") << "ana@-empresa.com" << QList<int>{10117};
        QTest::newRow("a one-letter ending") << "ana@empresa.c" << QList<int>{10117};
        QTest::newRow("a dot right after the at sign") << "ana@.empresa.com" << QList<int>{10117};
        QTest::newRow("one cedilla before the at sign") << "conceição@empresa.com" << QList<int>{10116};
        QTest::newRow("two cedillas") << "çÇ@empresa.com" << QList<int>{10116, 10116};
        QTest::newRow("a cedilla after the at sign is the domain's") << "ana@açúcar.com.br" << QList<int>{};
        QTest::newRow("the syntax fault comes first") << "conceição@empresa" << QList<int>{10121};
    }

    void emailFailures()
    {
        QFETCH(QString, address);
        QFETCH(QList<int>, texts);
        QStringList expected;
        for (int key : texts)
            expected << language::lg(key);
        QCOMPARE(run<EMailValidator>(address), expected.join('\n'));
    }

    void confirmation_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<Value>("original");
        QTest::addColumn<bool>("valid");
        QTest::newRow("equal") << "segredo" << Value("segredo") << true;
        QTest::newRow("both empty") << "" << Value("") << true;
        QTest::newRow("equal as text") << "12" << Value(12) << true;
        QTest::newRow("different") << "segredo" << Value("Segredo") << false;
        QTest::newRow("empty against a value") << "" << Value("segredo") << false;
    }

    void confirmation()
    {
        QFETCH(QString, value);
        QFETCH(Value, original);
        QFETCH(bool, valid);
        TextInput field;
        field.setText(value);
        ConfirmaValidator validator;
        validator.NomeCampoOriginal = "Senha";
        validator.ValorCampoOriginal = original;
        validator.drsSetaFoco = false;
        validator.setSource(&field);
        const QList<Falha> falhas = validator.validate();
        QCOMPARE(field.errorString(), valid ? QString() : language::lg(194) + "Senha.");
        if (!valid)
            QCOMPARE(falhas.first().codigo, language::lg(1673));
    }

    void messagesFollowTheLanguage()
    {
        language::idioma = "en_us";
        QCOMPARE(run<TextoValidator>("", true, [](TextoValidator &v) { v.NomeCampo = "Name"; }),
                 QString("Field Name is required."));
        QCOMPARE(run<EMailValidator>("ana"), QString("No '@' character in email."));
    }

    void theFieldRunsItsValidatorOnEachCommit()
    {
        TextInput field;
        TextoValidator validator;
        validator.required = true;
        validator.NomeCampo = "Nome";
        validator.drsSetaFoco = false;
        validator.setSource(&field);
        field.setText("Ana");
        QCOMPARE(field.errorString(), QString());
        field.setText("");
        QCOMPARE(field.errorString(), obrigatorio("Nome"));
        validator.enabled = false; // a disabled validator leaves the error text alone
        field.setText("x");
        field.setText("");
        QCOMPARE(field.errorString(), obrigatorio("Nome"));
        validator.enabled = true;
        field.setText("Bia");
        QCOMPARE(field.errorString(), QString());
    }

    void aMissingMemberCountsAsEmpty()
    {
        TextInput field;
        field.setText("preenchido");
        TextoValidator validator;
        validator.NomeCampo = "Campo";
        validator.drsSetaFoco = false;
        validator.setSourceProperty("naoExiste");
        validator.setSource(&field);
        QCOMPARE(validator.validate().size(), 0);
        validator.required = true;
        QCOMPARE(validator.validate().size(), 1);
        QCOMPARE(field.errorString(), obrigatorio("Campo"));
        CPFValidator semFonte;
        semFonte.required = true;
        QCOMPARE(semFonte.validate().size(), 1); // no control at all: nothing to write, nothing fails
    }

    void aFailingRunTakesTheFocusOnlyWhenAsked()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *field = new TextInput;
        auto *other = new TextInput;
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        TextoValidator validator;
        validator.required = true;
        validator.drsSetaFoco = false;
        validator.setSource(field);
        validator.validate();
        QVERIFY(other->hasFocus());
        validator.drsSetaFoco = true;
        validator.validate();
        QVERIFY(field->hasFocus());
    }

    void theFormShowsTheFirstErrorOnlyAndRefocusesItsControl()
    {
        platform::NavigatorApplication app;
        app.navigator()->registry().registerView<Tela>("Tela");
        app.setFirstView("Tela");
        app.start();
        app.show();
        app.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app));
        auto *tela = dynamic_cast<Tela *>(app.activeView());
        QVERIFY(tela);
        tela->primeiro->setFocus();

        ValidaForm form;
        QVERIFY(!form.validou());
        form.aComponentes = {tela->primeiro, tela->segundo, tela->terceiro};
        QVERIFY(form.validar());
        QVERIFY(form.validou());
        QVERIFY(tela->overlays().isEmpty());

        tela->segundo->setErrorString("O campo Nome é obrigatório.");
        tela->terceiro->setErrorString("E-mail inválido.");
        QVERIFY(!form.validar());
        QVERIFY(!form.validou());
        QCOMPARE(tela->overlays().size(), 1);
        QWidget *caixa = tela->overlays().first();
        QStringList textos;
        for (const QLabel *label : caixa->findChildren<QLabel *>())
            textos << label->text();
        QVERIFY(textos.contains("O campo Nome é obrigatório."));
        QVERIFY(!textos.contains("E-mail inválido."));
        auto *ok = caixa->findChild<controls::Button *>();
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        QTRY_VERIFY(tela->segundo->hasFocus());
    }
};

QTEST_MAIN(TestValidators)
#include "tst_validators.moc"
