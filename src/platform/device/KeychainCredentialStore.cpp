#include "platform/device/KeychainCredentialStore.h"

#include "platform/wire/Callback.h"

#include <qt6keychain/keychain.h>

namespace platform {

namespace {

// The job's own words name the backend's trouble and never the secret.
Error jobError(const QKeychain::Job *job)
{
    const QString detail = job->errorString();
    return Error{detail.isEmpty() ? QStringLiteral("The credential store did not answer.")
                                  : QStringLiteral("The credential store failed: %1").arg(detail)};
}

// Starts the job; when it ends, the callback is given the job, provided its owner is still alive. The job deletes
// itself once finished, and it is not a child of the owner, so a write or removal completes even after the owner
// is gone.
template<typename Callback>
void start(QKeychain::Job *job, const QString &key, QObject *owner, bool answer, Callback callback)
{
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    if (owner && answer)
        QObject::connect(job, &QKeychain::Job::finished, job, bindTo(owner, std::move(callback)));
    job->start();
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service)
    : m_service(std::move(service))
{ }

void KeychainCredentialStore::read(const QString &key, QObject *owner, ReadCallback callback)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    const bool answer = bool(callback); // before the callback moves into the handler
    start(job, key, owner, answer, [callback = std::move(callback)](QKeychain::Job *finished) {
        switch (finished->error()) {
        case QKeychain::NoError:
            callback(static_cast<QKeychain::ReadPasswordJob *>(finished)->textData());
            return;
        case QKeychain::EntryNotFound:
            callback(QString());
            return;
        default:
            callback(jobError(finished));
        }
    });
}

void KeychainCredentialStore::write(const QString &key, const QString &value, QObject *owner, StatusCallback callback)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setTextData(value);
    const bool answer = bool(callback);
    start(job, key, owner, answer, [callback = std::move(callback)](QKeychain::Job *finished) {
        callback(finished->error() == QKeychain::NoError ? Status() : Status(jobError(finished)));
    });
}

void KeychainCredentialStore::remove(const QString &key, QObject *owner, StatusCallback callback)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    const bool answer = bool(callback);
    start(job, key, owner, answer, [callback = std::move(callback)](QKeychain::Job *finished) {
        const auto error = finished->error();
        callback(error == QKeychain::NoError || error == QKeychain::EntryNotFound ? Status()
                                                                                  : Status(jobError(finished)));
    });
}

} // namespace platform
