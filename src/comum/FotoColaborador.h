#pragma once

#include <QString>
#include <QUrl>

namespace comum {

// Where a co-worker photo comes from. The server names each photo by the co-worker record's `foto`, a bare file name
// that the sign-in's photo prefixes are followed by; the photo cache of the device stores it under that name. A name
// from the server must lead nowhere else: not outside the cache's folder, not to another host, not to another kind
// of address.
class FotoColaborador
{
public:
    FotoColaborador() = delete;

    // Whether `foto` names a file by itself: not empty, no "/", "\" or ":", not "." or "..", no leading dot, no NUL.
    static bool nomeValido(const QString &foto);
    // The photo's address: the prefix followed by the name as one encoded path segment (a "?" or "#" in it stays
    // part of the name). An empty address when the name is not valid, or when the result is not a valid http or
    // https address.
    static QUrl endereco(const QString &prefixo, const QString &foto);
};

} // namespace comum
