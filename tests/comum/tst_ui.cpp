#include "comum/UI.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QtTest>

using comum::UI;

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
};

QTEST_MAIN(TestUI)
#include "tst_ui.moc"
