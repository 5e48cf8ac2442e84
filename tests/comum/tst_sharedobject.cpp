#include "comum/MessageDlg.h"
#include "comum/SharedObject.h"
#include "comum/language.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "support/AppFixture.h"
#include "support/ValueTestUtils.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest/QtTest>

using comum::SharedObject;
using platform::LocalStore;
using platform::Value;

namespace {

class Tela : public platform::View
{
public:
    Tela() { new QLabel(QStringLiteral("conteúdo"), this); }
};

// The one attention box that the view shows, as its text.
QString aviso(const platform::View *view)
{
    const QList<testutil::Caixa> lista = testutil::caixas(view);
    if (lista.size() != 1 || lista.first().tipo != comum::MessageDlg::ATENCAO)
        return QStringLiteral("(not one attention box)");
    return lista.first().texto;
}

} // namespace

class TestSharedObject : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<platform::NavigatorApplication> m_app;

    platform::View *tela() const { return m_app->activeView(); }

    // A data directory that the store cannot write to: read-only, or, where permissions do not stop the user
    // running the tests (root), a folder under a plain file.
    QString unwritableDirectory() const
    {
        const QString readOnly = m_dir->filePath("somente-leitura");
        QDir().mkpath(readOnly);
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(readOnly + "/probe");
        if (!probe.open(QIODevice::WriteOnly))
            return readOnly;
        probe.remove();
        QFile plain(m_dir->filePath("arquivo"));
        plain.open(QIODevice::WriteOnly);
        return plain.fileName() + "/dados";
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        LocalStore::setDirectory(m_dir->filePath("dados"));
        m_app = std::make_unique<platform::NavigatorApplication>();
        m_app->navigator()->registry().registerView<Tela>("Tela");
        m_app->setFirstView("Tela");
        m_app->start();
        QVERIFY(tela());
    }

    void cleanup()
    {
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LocalStore::setDirectory({});
        LocalStore::setSpaceProbe({});
        m_dir.reset();
    }

    void readsGiveTheStoredValueOrEmptyText_data()
    {
        QTest::addColumn<Value>("stored");
        QTest::addColumn<Value>("read");
        QTest::newRow("false") << Value(false) << Value(false);
        QTest::newRow("zero") << Value(0) << Value(0);
        QTest::newRow("text") << Value("pt_BR") << Value("pt_BR");
        QTest::newRow("null") << Value::null() << Value("");
        QTest::newRow("never written") << Value() << Value("");
    }

    void readsGiveTheStoredValueOrEmptyText()
    {
        QFETCH(Value, stored);
        QFETCH(Value, read);
        SharedObject store("PindoroLogin_2");
        if (!stored.isAbsent())
            QVERIFY(store.setValorCampo("campo", stored));
        QCOMPARE(store.getValorCampo("campo"), read);
        QCOMPARE(SharedObject("PindoroLogin_2").getValorCampo("campo"), read);
        QVERIFY(tela()->overlays().isEmpty());
    }

    void wrappersOnOneNameSeeEachOther()
    {
        SharedObject first("PindoroLogin_2");
        SharedObject second("PindoroLogin_2");
        QVERIFY(first.setValorCampo("sigla", "acme"));
        QCOMPARE(second.getValorCampo("sigla"), Value("acme"));
        QVERIFY(second.setValorCampo("sigla", "drs"));
        QCOMPARE(first.getValorCampo("sigla"), Value("drs"));
        QCOMPARE(SharedObject("outro").getValorCampo("sigla"), Value(""));
    }

    void refusedWriteWarnsAndKeepsTheValue()
    {
        LocalStore::setDirectory(unwritableDirectory());
        SharedObject store("PindoroLogin_2");
        QVERIFY(!store.setValorCampo("emailLogin", "ana@acme.com"));
        QCOMPARE(aviso(tela()), comum::language::lg(10107));
        QCOMPARE(store.getValorCampo("emailLogin"), Value("ana@acme.com"));
        QCOMPARE(SharedObject("PindoroLogin_2").getValorCampo("emailLogin"), Value("ana@acme.com"));
    }

    void deferredWriteWarnsAndKeepsTheValue()
    {
        LocalStore::setSpaceProbe([](const QString &) { return 4; });
        SharedObject store("PindoroLogin_2");
        QVERIFY(!store.setValorCampo("ordernarhd", 2));
        QCOMPARE(aviso(tela()), comum::language::lg(10106));
        QCOMPARE(store.getValorCampo("ordernarhd"), Value(2));
    }

    void searchFindsTheFirstRecordWithTheField_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<Value>("valor");
        QTest::addColumn<QString>("found"); // key of the record found, "" for none
        QTest::newRow("number finds text") << "cod" << Value(5) << "a";
        QTest::newRow("text finds number") << "cod" << Value("7") << "c";
        QTest::newRow("first of two") << "grupo" << Value(1) << "a";
        QTest::newRow("none") << "cod" << Value(9) << "";
        QTest::newRow("texts are not records") << "length" << Value(4) << "";
    }

    void searchFindsTheFirstRecordWithTheField()
    {
        QFETCH(QString, campo);
        QFETCH(Value, valor);
        QFETCH(QString, found);
        SharedObject store("filtros");
        QVERIFY(store.setValorCampo("a", testutil::json(R"({"cod": "5", "grupo": "1"})")));
        QVERIFY(store.setValorCampo("b", "text"));
        QVERIFY(store.setValorCampo("c", testutil::json(R"({"cod": 7, "grupo": true})")));

        const Value result = store.searchCampo(campo, valor);
        if (found.isEmpty())
            QCOMPARE(result, Value(""));
        else
            QVERIFY(result.isSame(store.getValorCampo(found)));
    }
};

QTEST_MAIN(TestSharedObject)
#include "tst_sharedobject.moc"
