#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace testutil {

// Puts the process in another device zone ("Asia/Tokyo", "UTC") for the life of the object.
class ZonaDoAparelho
{
public:
    explicit ZonaDoAparelho(const QByteArray &zona)
        : m_anterior(qgetenv("TZ"))
        , m_tinha(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zona);
        tzset();
    }
    ~ZonaDoAparelho()
    {
        if (m_tinha)
            qputenv("TZ", m_anterior);
        else
            qunsetenv("TZ");
        tzset();
    }
    ZonaDoAparelho(const ZonaDoAparelho &) = delete;
    ZonaDoAparelho &operator=(const ZonaDoAparelho &) = delete;

private:
    QByteArray m_anterior;
    bool m_tinha;
};

} // namespace testutil
