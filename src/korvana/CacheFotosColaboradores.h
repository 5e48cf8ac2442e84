#pragma once

#include "platform/wire/Value.h"

#include <QObject>
#include <QString>

class QNetworkAccessManager;

namespace korvana {

// The co-workers' small photos kept on the device, one file per co-worker named by the co-worker record's `foto`,
// holding the bytes fetched from the small-photo URL prefix followed by that name. A file, once there, is never
// overwritten. Note and forum rows show a co-worker's photo from arquivo().
//
// The application object owns the cache, so that the walk started by a sign-in runs on under the views pushed over
// the sign-in view (the navigator destroys covered views). Each walk fetches one photo at a time, in list order;
// walks of several sign-ins may run side by side.
class CacheFotosColaboradores : public QObject
{
    Q_OBJECT

public:
    explicit CacheFotosColaboradores(QObject *parent = nullptr);
    ~CacheFotosColaboradores() override;

    // The folder of the photo files: "fotos" in the app's data directory.
    static QString storageDir();
    // Whether `foto` names a file by itself (comum::FotoColaborador::nomeValido). Names come from the server and
    // must not lead anywhere outside the folder.
    static bool nomeValido(const QString &foto);
    // The photo file of a name; an empty text when the name is not valid.
    static QString arquivo(const QString &foto);

    // Starts a walk over a list of co-workers (ItemColaborador records): for each whose `foto` is a valid name, the
    // bytes of prefixo + foto are fetched and, on a 2xx answer, written to its file when that file does not exist
    // yet (atomically: a half-written photo never stands under the name). The other co-workers are skipped, and so
    // is a photo the device does not take. A fetch that fails, takes longer than the call deadline or answers
    // anything but 2xx ends the walk; files already written stay. A walk fetches at most 5000 photos and 256 MB.
    void pblBaixaFotos(const platform::Value &colaboradores, const QString &prefixo);

    // Walks that have not ended yet.
    int emAndamento() const;

signals:
    // A walk ended, at the end of its list or at a failed fetch.
    void passeioTerminado();

private:
    class Passeio;

    QNetworkAccessManager *urlLoader; // one loader for every photo of every walk
    int m_emAndamento = 0;
};

} // namespace korvana
