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
#include <QUrl>

namespace korvana {

using platform::Value;

namespace {

// A small photo is a few kilobytes; anything far larger is not one, and is not held in memory.
constexpr qint64 TamanhoMaximoFoto = 8 * 1024 * 1024;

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
            myFile = caminho;
            QNetworkRequest pedido(url);
            pedido.setTransferTimeout(platform::settings::transferTimeoutMs());
            resposta = cache->urlLoader->get(pedido);
            connect(resposta, &QNetworkReply::readyRead, this, [this] {
                if (resposta->bytesAvailable() > TamanhoMaximoFoto)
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
        if (!grava(terminada->readAll())) {
            termina();
            return;
        }
        ++i;
        proximo();
    }

    // Writes the photo unless its file exists (a file is never replaced, whoever wrote it); false when the device
    // does not take it, which would fail again for every photo after it.
    bool grava(const QByteArray &bytes) const
    {
        if (QFileInfo::exists(myFile))
            return true;
        if (!QDir().mkpath(storageDir()))
            return false;
        QSaveFile arquivoFoto(myFile);
        if (!arquivoFoto.open(QIODevice::WriteOnly))
            return false;
        arquivoFoto.write(bytes);
        return arquivoFoto.commit();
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
