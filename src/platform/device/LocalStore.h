#pragma once

#include "platform/wire/Value.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform {

// A named, persistent key-value store of the device: one file per store name in the app's data directory, holding
// one AMF0 record of key -> value. Every store opened on one name in the process is one in-memory object, so what
// one holder writes the others read at once; the object lives while someone holds it, and opening the name again
// afterwards reads the file anew.
//
// A missing, damaged or unreadable file opens as an empty store. Writes change the record at once and reach the
// file only through flush(), which replaces the whole file atomically.
class LocalStore
{
public:
    enum class Flush {
        Written, // on the device
        Pending, // the device has not enough room for it; the value stays in memory only
        Refused, // the device did not take it (no permission, bad name, unwritable value)
    };

    // The store of that name, shared by everyone who opens the name while it is open.
    static std::shared_ptr<LocalStore> open(const QString &name);

    // Where store files go: the app's data directory (QStandardPaths::AppDataLocation), unless a test names
    // another (an empty path puts the default back). Stores already open keep their file.
    static QString directory();
    static void setDirectory(const QString &path);

    // The file name of a store. Store names come from callers, so the name never becomes a path of its own:
    // letters, digits, "_", "-" and "." stand as they are, every other UTF-8 byte is written "%XX", and the
    // names "", "." and ".." are refused (an empty text). A refused name gives a store that lives in memory only.
    static QString fileName(const QString &name);

    // Free bytes on the volume that holds a directory, as flush() asks it; tests put their own probe in place (an
    // empty function puts the real one back). A negative answer means "unknown" and does not hold a write back.
    static void setSpaceProbe(std::function<qint64(const QString &directory)> probe);

    ~LocalStore();
    LocalStore(const LocalStore &) = delete;
    LocalStore &operator=(const LocalStore &) = delete;

    QString name() const { return m_name; }
    // The store's file, or "" for a refused name.
    QString filePath() const { return m_filePath; }

    // The record of the store's values; the handle is shared, so changes through it are changes of the store.
    Value data() const { return m_data; }
    // The stored value, absent when the key was never written.
    Value get(const QString &key) const { return m_data.get(key); }
    void set(const QString &key, const Value &value) { m_data.set(key, value); }

    // Writes the whole store to its file, asking for room for the data and at least minimumSpace bytes.
    Flush flush(qint64 minimumSpace = 0);

private:
    LocalStore(const QString &name, const QString &filePath);
    void load();

    QString m_name;
    QString m_filePath;
    Value m_data = Value::record();
};

} // namespace platform
