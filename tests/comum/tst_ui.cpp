#include "comum/UI.h"

#include "platform/shell/Opacity.h"
#include "platform/wire/Value.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QtTest>

using comum::UI;
using platform::Value;

namespace {

QWidget *filho(QWidget *pai, const QString &nome)
{
    auto *widget = new QWidget(pai);
    widget->setObjectName(nome);
    return widget;
}

} // namespace

class TestUI : public QObject
{
    Q_OBJECT

private slots:
    void depthFirstInChildOrder()
    {
        QWidget raiz;
        QWidget *primeiro = filho(&raiz, "grupo");
        QWidget *neto = filho(filho(primeiro, "interno"), "campo");
        QWidget *segundo = filho(&raiz, "campo");
        QCOMPARE(UI::getChildByNameRecursivo(&raiz, "campo"), neto);
        QCOMPARE(UI::getChildByNameRecursivo(&raiz, "grupo"), primeiro);
        QCOMPARE(UI::getChildByNameRecursivo(primeiro, "campo"), neto);
        delete neto;
        QCOMPARE(UI::getChildByNameRecursivo(&raiz, "campo"), segundo);
        QCOMPARE(UI::getChildByNameRecursivo(&raiz, "Campo"), nullptr);
    }

    void hiddenChildrenCountAndHelpersDoNot()
    {
        QWidget raiz;
        auto *layout = new QVBoxLayout(&raiz);
        layout->setObjectName("alvo");
        auto *timer = new QTimer(&raiz);
        timer->setObjectName("alvo");
        QCOMPARE(UI::getChildByNameRecursivo(&raiz, "alvo"), nullptr);
        auto *rotulo = new QLabel(&raiz);
        rotulo->setObjectName("alvo");
        rotulo->hide();
        layout->addWidget(rotulo);
        QCOMPARE(UI::getChildByNameRecursivo(&raiz, "alvo"), rotulo);
    }

    void containerItselfIsNeverCompared()
    {
        QWidget raiz;
        raiz.setObjectName("raiz");
        filho(&raiz, "outro");
        QCOMPARE(UI::getChildByNameRecursivo(&raiz, "raiz"), nullptr);
        QCOMPARE(UI::getChildByNameRecursivo(nullptr, "raiz"), nullptr);
    }

    void alternatingAlpha()
    {
        QCOMPARE(UI::getAlpha(0), 0.8);
        QCOMPARE(UI::getAlpha(1), 0.2);
        QCOMPARE(UI::getAlpha(-1), 0.2);
        QCOMPARE(UI::getAlpha(-2), 0.8);
    }

    void checkBoxShowsTheRecordsState_data()
    {
        QTest::addColumn<Value>("campos");
        QTest::addColumn<qint64>("bit");
        QTest::addColumn<bool>("invertido");
        QTest::addColumn<bool>("marcado");
        QTest::addColumn<bool>("misto");

        QTest::newRow("all \"1\"") << Value::list({"1", 1, true}) << qint64(0) << false << true << false;
        QTest::newRow("all off") << Value::list({"0", 0, "", Value()}) << qint64(0) << false << false << false;
        QTest::newRow("\"01\" is not \"1\"") << Value::list({"01"}) << qint64(0) << false << false << false;
        QTest::newRow("mixed from off") << Value::list({"0", "1"}) << qint64(0) << false << true << true;
        QTest::newRow("bit shared") << Value::list({6, "2"}) << qint64(2) << false << true << false;
        QTest::newRow("bit not shared") << Value::list({4, "1"}) << qint64(2) << false << false << false;
        QTest::newRow("bit mixed") << Value::list({4, 2}) << qint64(2) << false << true << true;
        QTest::newRow("bit inverted") << Value::list({4, 1}) << qint64(2) << true << true << false;
        QTest::newRow("inverted mixed") << Value::list({2, 4}) << qint64(2) << true << true << true;
    }

    void checkBoxShowsTheRecordsState()
    {
        QFETCH(Value, campos);
        QFETCH(qint64, bit);
        QFETCH(bool, invertido);
        QFETCH(bool, marcado);
        QFETCH(bool, misto);

        Value registros = Value::list();
        for (qsizetype i = 0; i < campos.size(); ++i) {
            Value registro = Value::record();
            if (!campos.at(i).isAbsent())
                registro.set("valor", campos.at(i));
            registros.append(registro);
        }
        QCheckBox chk;
        chk.setChecked(!marcado);
        UI::calcularAlphaChk(registros, &chk, "valor", bit, invertido);
        QCOMPARE(chk.isChecked(), marcado);
        QCOMPARE(platform::opacity(&chk), misto ? 0.4 : 1.0);
    }

    void checkBoxKeepsItsStateWithoutRecordsAndItsDimmingAfterwards()
    {
        QCheckBox chk;
        chk.setChecked(true);
        platform::setOpacity(&chk, 0.4);
        UI::calcularAlphaChk(Value::list(), &chk, "valor");
        UI::calcularAlphaChk(Value(), &chk, "valor");
        QVERIFY(chk.isChecked());
        UI::calcularAlphaChk(Value::list({Value::record({{"valor", "0"}})}), &chk, "valor");
        QVERIFY(!chk.isChecked());
        QCOMPARE(platform::opacity(&chk), 0.4);
        UI::calcularAlphaChk(Value::list({Value::record()}), nullptr, "valor");
    }
};

QTEST_MAIN(TestUI)
#include "tst_ui.moc"
