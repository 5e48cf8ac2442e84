#include "korvana/CacheFotosColaboradores.h"

#include "comum/FotoColaborador.h"
#include "platform/device/LocalStore.h"
#include "platform/wire/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

namespace korvana {

using platform::Value;

namespace {

// A small photo is a few kilobytes; anything far larger is not one, and is not held in memory.
constexpr qint64 TamanhoMaximoFoto = 8 * 1024 * 1024;
// What one sign-in's walk fetches at most, whatever the server's list holds.
constexpr int FotosPorPasseio = 5000;
constexpr qint64 BytesPorPasseio = 256 * 1024 * 1024;

} // namespace

// One walk over one list: the position `i`, the file of the photo being fetched and the one fetch running.
class CacheFotosColaboradores::Passeio : public QObject
{
public:
    Passeio(CacheFotosColaboradores *cache, Value colaboradores, QString prefixo)
        : QObject(cache)
        , cache(cache)
        , colaboradores(std::move(colaboradores))
        , prefixo(std::move(prefixo))
    {
        ++cache->m_emAndamento;
    }

    void proximo()
    {
        while (i < colaboradores.size()) {
            const QString foto = colaboradores.at(i)[u"foto"].toText();
            const QString caminho = arquivo(foto);
            const QUrl url = caminho.isEmpty() ? QUrl() : comum::FotoColaborador::endereco(prefixo, foto);
            if (!url.isValid()) {
                ++i;
                continue;
            }
            if (buscadas >= FotosPorPasseio || recebidos >= BytesPorPasseio)
                break;
            myFile = caminho;
            ++buscadas;
            QNetworkRequest pedido(url);
            pedido.setTransferTimeout(platform::settings::transferTimeoutMs());
            resposta = cache->urlLoader->get(pedido);
            // A photo that trickles in past the deadline fails like one that does not come.
            QTimer::singleShot(platform::settings::callDeadlineMs(), resposta, &QNetworkReply::abort);
            connect(resposta, &QNetworkReply::readyRead, this, [this] {
                if (resposta->bytesAvailable() > TamanhoMaximoFoto
                    || recebidos + resposta->bytesAvailable() > BytesPorPasseio)
                    resposta->abort();
            });
            connect(resposta, &QNetworkReply::finished, this, &Passeio::lisCompleto);
            return;
        }
        termina();
    }

private:
    void lisCompleto()
    {
        QNetworkReply *terminada = resposta;
        resposta = nullptr;
        terminada->deleteLater();
        const int status = terminada->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (terminada->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            termina();
            return;
        }
        const QByteArray bytes = terminada->readAll();
        recebidos += bytes.size();
        // Without the folder no photo can be kept; a photo the device refuses (a name too long for it, say) is
        // skipped and the walk goes on.
        if (!QDir().mkpath(storageDir())) {
            termina();
            return;
        }
        grava(bytes);
        ++i;
        proximo();
    }

    // Writes the photo unless its file exists (a file is never replaced, whoever wrote it).
    void grava(const QByteArray &bytes) const
    {
        if (QFileInfo::exists(myFile))
            return;
        QSaveFile arquivoFoto(myFile);
        if (!arquivoFoto.open(QIODevice::WriteOnly))
            return;
        arquivoFoto.write(bytes);
        static_cast<void>(arquivoFoto.commit());
    }

    void termina()
    {
        --cache->m_emAndamento;
        emit cache->passeioTerminado();
        deleteLater();
    }

    CacheFotosColaboradores *cache;
    const Value colaboradores;
    const QString prefixo;
    qsizetype i = 0;
    int buscadas = 0; // photos asked for
    qint64 recebidos = 0; // bytes received
    QString myFile;
    QNetworkReply *resposta = nullptr;
};

CacheFotosColaboradores::CacheFotosColaboradores(QObject *parent)
    : QObject(parent)
    , urlLoader(new QNetworkAccessManager(this))
{ }

CacheFotosColaboradores::~CacheFotosColaboradores()
{
    // The walks go before the loader, so that no fetch ending with it reaches a walk.
    const QObjectList filhos = children();
    for (QObject *filho : filhos)
        delete dynamic_cast<Passeio *>(filho);
}

QString CacheFotosColaboradores::storageDir()
{
    // A folder of their own, so that a photo's name never meets a store file.
    return QDir(platform::LocalStore::directory()).filePath(QStringLiteral("fotos"));
}

bool CacheFotosColaboradores::nomeValido(const QString &foto)
{
    return comum::FotoColaborador::nomeValido(foto);
}

QString CacheFotosColaboradores::arquivo(const QString &foto)
{
    return nomeValido(foto) ? QDir(storageDir()).filePath(foto) : QString();
}

void CacheFotosColaboradores::pblBaixaFotos(const Value &colaboradores, const QString &prefixo)
{
    if (!colaboradores.isList() || colaboradores.isEmptyList())
        return;
    auto *passeio = new Passeio(this, colaboradores, prefixo);
    passeio->proximo();
}

int CacheFotosColaboradores::emAndamento() const
{
    return m_emAndamento;
}

} // namespace korvana
