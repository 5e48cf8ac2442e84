#include "platform/shell/ModalPopup.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/Opacity.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/ScreenFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QtTest>

#include <memory>

using platform::ModalPopup;

namespace {

// A pop-up with a field of its own, owned by a holder outside any view.
QWidget *novoPopup(QWidget *dono)
{
    auto *popup = new QWidget(dono);
    popup->setFixedSize(200, 120);
    auto *layout = new QVBoxLayout(popup);
    layout->addWidget(new QLineEdit(popup));
    popup->hide();
    return popup;
}

} // namespace

class TestModalPopup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testutil::ScreenFixture> m_tela;
    QPushButton *m_botao = nullptr;
    QLineEdit *m_campo = nullptr;
    testutil::TelaDeTeste *tela() const { return m_tela->tela(); }
    // A tap where the button stands on the screen, which whatever lies above it takes.
    void tocaNoBotao()
    {
        QWidget *janela = m_botao->window();
        QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, m_botao->mapTo(janela, m_botao->rect().center()));
    }

private slots:
    void init()
    {
        m_tela = std::make_unique<testutil::ScreenFixture>();
        QVERIFY(tela());
        m_botao = new QPushButton(QStringLiteral("abaixo"));
        m_campo = new QLineEdit;
        tela()->adicionar(m_botao);
        tela()->adicionar(m_campo);
    }

    void cleanup() { m_tela.reset(); }

    void aPopupDimsAndBlocksTheViewUntilTheLastOneCloses()
    {
        QWidget dono;
        QWidget *primeiro = novoPopup(&dono);
        QWidget *segundo = novoPopup(&dono);
        QSignalSpy toques(m_botao, &QPushButton::clicked);

        ModalPopup::abrir(primeiro, tela());
        QVERIFY(ModalPopup::aberto(primeiro) && primeiro->isVisible());
        QCOMPARE(platform::opacity(tela()->conteudo()), ModalPopup::Opacidade);
        const QPoint desvio = primeiro->mapTo(tela(), primeiro->rect().center()) - tela()->rect().center();
        QVERIFY2(desvio.manhattanLength() <= 2, "the pop-up stands in the middle of the view");
        // Its layer takes the taps on the whole view, up to the edges.
        const auto *camada = tela()->findChild<QWidget *>(QStringLiteral("ModalPopupLayer"));
        QVERIFY(camada);
        QCOMPARE(camada->geometry(), tela()->rect());
        // A tap where the view's button lies, and keys sent to its field, reach neither.
        tocaNoBotao();
        QCOMPARE(toques.count(), 0);
        m_campo->setFocus();
        QTest::keyClicks(m_campo, "x");
        QCOMPARE(m_campo->text(), QString());

        ModalPopup::abrir(segundo, tela());
        ModalPopup::fechar(segundo);
        QVERIFY(!segundo->isVisible());
        QCOMPARE(segundo->parentWidget(), &dono);
        QCOMPARE(platform::opacity(tela()->conteudo()), ModalPopup::Opacidade);
        tocaNoBotao();
        QCOMPARE(toques.count(), 0);

        ModalPopup::fechar(primeiro);
        QVERIFY(!ModalPopup::temAberto(tela()));
        QCOMPARE(platform::opacity(tela()->conteudo()), 1.0);
        QCOMPARE(primeiro->parentWidget(), &dono);
        tocaNoBotao();
        QCOMPARE(toques.count(), 1);
        QTest::keyClicks(m_campo, "x");
        QCOMPARE(m_campo->text(), QString("x"));
    }

    // Leaving the view with a pop-up open gives the pop-up back to its owner; an owner that deletes its open
    // pop-up takes the pop-up's layer off the view.
    void aPopupEndsCleanlyWithItsViewOrItsOwner()
    {
        QWidget dono;
        QPointer<QWidget> popup = novoPopup(&dono);
        ModalPopup::abrir(popup, tela());
        QVERIFY(m_tela->app().navigator()->pushView("Outra"));
        QCoreApplication::processEvents();
        QVERIFY(popup);
        QCOMPARE(popup->parentWidget(), &dono);
        QVERIFY(!popup->isVisible());

        QVERIFY(m_tela->app().navigator()->popView());
        QCoreApplication::processEvents();
        ModalPopup::abrir(popup, tela());
        delete popup;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ModalPopup::temAberto(tela()));
        QVERIFY(tela()->overlays().isEmpty());
        QCOMPARE(platform::opacity(tela()->conteudo()), 1.0);
    }
};

QTEST_MAIN(TestModalPopup)
#include "tst_modalpopup.moc"
