#include "platform/device/CredentialStore.h"
#include "platform/device/KeychainCredentialStore.h"
#include "platform/device/MemoryCredentialStore.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QtTest/QtTest>

#include <optional>

using platform::CredentialStore;
using platform::KeychainCredentialStore;
using platform::MemoryCredentialStore;
using platform::Result;
using platform::Status;

namespace {

constexpr int AnswerTimeoutMs = 15000;

// One operation, waited for. The answer must not come inside the call: callers of the store rely on that.
struct Answer
{
    std::optional<Result<QString>> read;
    std::optional<Status> status;
    bool answeredInsideTheCall = false;
};

Answer readAndWait(CredentialStore &store, const QString &key)
{
    QObject owner;
    Answer answer;
    store.read(key, &owner, [&answer](const Result<QString> &result) { answer.read = result; });
    answer.answeredInsideTheCall = answer.read.has_value();
    (void)QTest::qWaitFor([&answer] { return answer.read.has_value(); }, AnswerTimeoutMs);
    return answer;
}

template<typename Start>
Answer statusAndWait(Start start)
{
    QObject owner;
    Answer answer;
    start(&owner, [&answer](const Status &status) { answer.status = status; });
    answer.answeredInsideTheCall = answer.status.has_value();
    (void)QTest::qWaitFor([&answer] { return answer.status.has_value(); }, AnswerTimeoutMs);
    return answer;
}

Answer writeAndWait(CredentialStore &store, const QString &key, const QString &value)
{
    return statusAndWait([&](QObject *owner, CredentialStore::StatusCallback callback) {
        store.write(key, value, owner, std::move(callback));
    });
}

Answer removeAndWait(CredentialStore &store, const QString &key)
{
    return statusAndWait([&](QObject *owner, CredentialStore::StatusCallback callback) {
        store.remove(key, owner, std::move(callback));
    });
}

#define VERIFY_READ(answer, expected)                                                                                  \
    do {                                                                                                               \
        const Answer a_ = (answer);                                                                                    \
        QVERIFY2(a_.read.has_value(), "the store did not answer the read");                                            \
        QVERIFY(!a_.answeredInsideTheCall);                                                                            \
        QVERIFY2(a_.read->ok(), qPrintable(a_.read->errorMessage()));                                                  \
        QCOMPARE(a_.read->value(), QString(expected));                                                                 \
    } while (false)

#define VERIFY_DONE(answer)                                                                                            \
    do {                                                                                                               \
        const Answer a_ = (answer);                                                                                    \
        QVERIFY2(a_.status.has_value(), "the store did not answer");                                                   \
        QVERIFY(!a_.answeredInsideTheCall);                                                                            \
        QVERIFY2(a_.status->ok(), qPrintable(a_.status->errorMessage()));                                              \
    } while (false)

// What every credential store must do, on a key that holds nothing at the start.
void exerciseStore(CredentialStore &store, const QString &key, const QString &secret)
{
    VERIFY_READ(readAndWait(store, key), ""); // nothing saved: empty, not a failure
    VERIFY_DONE(writeAndWait(store, key, secret));
    VERIFY_READ(readAndWait(store, key), secret);
    VERIFY_DONE(writeAndWait(store, key, secret + "2"));
    VERIFY_READ(readAndWait(store, key), secret + "2");

    // An owner gone before the answer: its callback never runs, yet the write is done. Operations are answered in
    // the order they were made, so once the read below has its answer the write's would have come.
    bool ranForGoneOwner = false;
    auto *owner = new QObject;
    store.write(key, secret + "3", owner, [&ranForGoneOwner](const Status &) { ranForGoneOwner = true; });
    delete owner;
    auto *readOwner = new QObject;
    store.read(key, readOwner, [&ranForGoneOwner](const Result<QString> &) { ranForGoneOwner = true; });
    delete readOwner;
    VERIFY_READ(readAndWait(store, key), secret + "3");
    QVERIFY(!ranForGoneOwner);

    // No owner, or no callback: the operation still runs.
    store.write(key, secret + "4", nullptr, [&ranForGoneOwner](const Status &) { ranForGoneOwner = true; });
    VERIFY_READ(readAndWait(store, key), secret + "4");
    QObject quiet;
    store.write(key, secret + "5", &quiet, {});
    VERIFY_READ(readAndWait(store, key), secret + "5");
    QVERIFY(!ranForGoneOwner);

    VERIFY_DONE(removeAndWait(store, key));
    VERIFY_READ(readAndWait(store, key), "");
    VERIFY_DONE(removeAndWait(store, key)); // removing what is not there succeeds
}

QString uniqueSecret()
{
    // Not ASCII only, so a store that mangles text shows it.
    return QStringLiteral("s\u00e9nha-\u00e7\u00e3o-%1").arg(QRandomGenerator::global()->generate64(), 0, 36);
}

} // namespace

class TestCredentialStore : public QObject
{
    Q_OBJECT

private slots:
    void memoryStoreBehavesAsAStore()
    {
        MemoryCredentialStore store;
        exerciseStore(store, "pass", uniqueSecret());
    }

    void memoryStoreFailsTheNextOperation_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("read") << "read";
        QTest::newRow("write") << "write";
        QTest::newRow("remove") << "remove";
    }

    void memoryStoreFailsTheNextOperation()
    {
        QFETCH(QString, operation);
        MemoryCredentialStore store;
        store.setValue("pass", "old");
        store.failNext("locked");
        const Answer answer = operation == "read" ? readAndWait(store, "pass")
            : operation == "write"                ? writeAndWait(store, "pass", "new")
                                                  : removeAndWait(store, "pass");
        QVERIFY(answer.read || answer.status);
        QVERIFY(!answer.answeredInsideTheCall);
        QVERIFY(answer.read ? !answer.read->ok() : !answer.status->ok());
        QCOMPARE(answer.read ? answer.read->errorMessage() : answer.status->errorMessage(), QString("locked"));
        QCOMPARE(store.value("pass"), QString("old")); // a failed operation changes nothing
        VERIFY_DONE(writeAndWait(store, "pass", "new")); // only the next one fails
        QCOMPARE(store.value("pass"), QString("new"));
    }

    void memoryStoreHoldsTheNextOperation()
    {
        MemoryCredentialStore store;
        QObject owner;
        std::optional<Result<QString>> read;
        std::optional<Status> written;
        store.setValue("pass", "old");
        store.holdNext();
        store.write("pass", "new", &owner, [&written](const Status &status) { written = status; });
        store.read("pass", &owner, [&read](const Result<QString> &result) { read = result; });
        QTRY_VERIFY(read.has_value());
        QCOMPARE(read->value(), QString("old")); // the held write is not applied
        QVERIFY(!written);
        QCOMPARE(store.heldCount(), 1);

        store.releaseHeld();
        QVERIFY(written && written->ok());
        QCOMPARE(store.value("pass"), QString("new"));
        QCOMPARE(store.heldCount(), 0);

        // A held operation whose owner is gone by its release is applied, unanswered.
        bool ran = false;
        auto *gone = new QObject;
        store.holdNext();
        store.remove("pass", gone, [&ran](const Status &) { ran = true; });
        delete gone;
        store.releaseHeld();
        QVERIFY(!ran);
        QVERIFY(!store.contains("pass"));
    }

    void memoryStoreDroppedWithPendingAnswers()
    {
        QObject owner;
        bool ran = false;
        {
            MemoryCredentialStore store;
            store.read("pass", &owner, [&ran](const Result<QString> &) { ran = true; });
            store.holdNext();
            store.read("pass", &owner, [&ran](const Result<QString> &) { ran = true; });
        }
        QTest::qWait(0);
        QVERIFY(!ran);
    }

    void theAppsStoreCanBeReplaced()
    {
        QVERIFY(dynamic_cast<KeychainCredentialStore *>(&CredentialStore::instance()));
        QCOMPARE(static_cast<KeychainCredentialStore &>(CredentialStore::instance()).service(), QString("Korvana"));
        MemoryCredentialStore memory;
        CredentialStore::setInstance(&memory);
        QCOMPARE(&CredentialStore::instance(), &memory);
        CredentialStore::setInstance(nullptr);
        QVERIFY(dynamic_cast<KeychainCredentialStore *>(&CredentialStore::instance()));
    }

    // Against the system's Secret Service. scripts/with-keyring (which scripts/test runs the tests in) provides a
    // private, unlocked one and says so through KORVANA_TEST_KEYRING; there the test must run. Elsewhere it runs
    // when a Secret Service answers and is skipped when none does.
    void keychainStoreBehavesAsAStore()
    {
        const bool keyringExpected = qEnvironmentVariableIsSet("KORVANA_TEST_KEYRING");
        const auto unavailable = [keyringExpected](const QString &why) {
            const QString message = why
                + QStringLiteral(": the keychain test needs a Secret Service; run it under "
                                 "scripts/with-keyring (scripts/test does)");
            if (keyringExpected)
                QFAIL(qPrintable(message));
            else
                QSKIP(qPrintable(message));
        };
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
            unavailable(QStringLiteral("No D-Bus session bus"));
            return;
        }

        // Everything the store or the keychain library says goes through here: the secret must never appear.
        static QStringList messages;
        static QtMessageHandler previous = nullptr;
        messages.clear();
        previous
            = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                  messages.append(message);
                  if (previous)
                      previous(type, context, message);
              });
        const auto restore = qScopeGuard([] { qInstallMessageHandler(previous); });

        KeychainCredentialStore store(QStringLiteral("Korvana tests"));
        const QString key = QStringLiteral("pass");
        // A session bus may start a keyring daemon that has no keyring to write to: only a write shows that one
        // is usable.
        const Answer probe = writeAndWait(store, key, QStringLiteral("probe"));
        if (!probe.status || !probe.status->ok()) {
            unavailable(
                probe.status
                    ? QStringLiteral("The Secret Service refused a write (%1)").arg(probe.status->errorMessage())
                    : QStringLiteral("The Secret Service did not answer"));
            return;
        }
        VERIFY_DONE(removeAndWait(store, key));

        const QString secret = uniqueSecret();
        exerciseStore(store, key, secret);
        if (QTest::currentTestFailed())
            return;

        VERIFY_DONE(writeAndWait(store, key, secret));
        for (const QString &message : std::as_const(messages))
            QVERIFY2(!message.contains(secret), "the secret was logged");
        if (keyringExpected) {
            // The home of the private session holds the keyring's files: the secret must be in none of them in the
            // clear (no plain fallback file either).
            QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                if (file.size() < (1 << 20) && file.open(QIODevice::ReadOnly))
                    QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
            }
        }
        VERIFY_DONE(removeAndWait(store, key));
    }
};

QTEST_MAIN(TestCredentialStore)
#include "tst_credentialstore.moc"
