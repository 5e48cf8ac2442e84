#include "platform/device/LocalStore.h"

#include "platform/wire/Amf0Reader.h"
#include "platform/wire/Amf0Writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

namespace platform {

namespace {

struct Stores
{
    QString directory; // empty: the app's data directory
    std::function<qint64(const QString &)> spaceProbe;
    QHash<QString, std::weak_ptr<LocalStore>> open; // by file path, or by name for a refused name
};

Stores &stores()
{
    static Stores instance;
    return instance;
}

bool keptAsIs(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-'
        || c == u'.';
}

const QString Extension = QStringLiteral(".sol");

} // namespace

QString LocalStore::directory()
{
    const QString &chosen = stores().directory;
    return chosen.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : chosen;
}

void LocalStore::setDirectory(const QString &path)
{
    stores().directory = path;
}

void LocalStore::setSpaceProbe(std::function<qint64(const QString &)> probe)
{
    stores().spaceProbe = std::move(probe);
}

QString LocalStore::fileName(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return QString();
    QString result;
    for (const char byte : name.toUtf8()) {
        const auto code = quint8(byte);
        if (keptAsIs(code))
            result += QChar(code);
        else
            result += QStringLiteral("%%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
    }
    return result + Extension;
}

std::shared_ptr<LocalStore> LocalStore::open(const QString &name)
{
    const QString file = fileName(name);
    const QString path = file.isEmpty() ? QString() : QDir::cleanPath(QDir(directory()).absoluteFilePath(file));
    const QString key = path.isEmpty() ? QStringLiteral("\n") + name : path;

    auto &open = stores().open;
    for (auto it = open.begin(); it != open.end();)
        it = it->expired() ? open.erase(it) : std::next(it);
    if (auto existing = open.value(key).lock())
        return existing;

    std::shared_ptr<LocalStore> store(new LocalStore(name, path));
    store->load();
    open.insert(key, store);
    return store;
}

LocalStore::LocalStore(const QString &name, const QString &filePath)
    : m_name(name)
    , m_filePath(filePath)
{ }

LocalStore::~LocalStore() = default;

void LocalStore::load()
{
    if (m_filePath.isEmpty())
        return;
    QFile file(m_filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Local store \"%s\" cannot be read (%s); it opens empty", qPrintable(m_name),
                 qPrintable(file.errorString()));
        return;
    }
    Result<Value> read = decodeAmf0(file.readAll());
    if (!read || !read.value().isRecord()) {
        qWarning("Local store \"%s\" is damaged (%s); it opens empty", qPrintable(m_name),
                 read ? "not a record" : qPrintable(read.errorMessage()));
        return;
    }
    m_data = read.value();
}

LocalStore::Flush LocalStore::flush(qint64 minimumSpace)
{
    if (m_filePath.isEmpty())
        return Flush::Refused;
    const Result<QByteArray> bytes = encodeAmf0(m_data);
    if (!bytes)
        return Flush::Refused; // the file keeps what it had rather than a part of the store

    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder))
        return Flush::Refused;
    const auto &probe = stores().spaceProbe;
    const qint64 available = probe ? probe(folder) : QStorageInfo(folder).bytesAvailable();
    if (available >= 0 && available < qMax<qint64>(bytes.value().size(), minimumSpace))
        return Flush::Pending;

    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.value()) != bytes.value().size() || !file.commit())
        return Flush::Refused;
    return Flush::Written;
}

} // namespace platform
