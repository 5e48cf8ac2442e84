#pragma once

#include "comum/Imagens.h"
#include "platform/wire/Value.h"

#include <QNetworkReply>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class QNetworkAccessManager;

namespace comum::colaboradores {

// A co-worker photo: a picture fetched from an address, or a built-in one, drawn inside the control and cut to its
// bounds. Asked for by user code, a photo that cannot be loaded gives way to the unavailable picture of the size
// asked for. Only http and https addresses are fetched; a built-in picture is named by its resource path.
class ImageAir : public QWidget
{
    Q_OBJECT

public:
    explicit ImageAir(QWidget *parent = nullptr);
    ~ImageAir() override;

    bool autoFit = false; // after a load the picture takes the control's size (unless bFullScreen)
    bool bFullScreen = false; // the picture keeps its own size even with autoFit
    bool bCentraliza = false; // after a load the picture is centred in the control
    bool center = false; // after a load the picture's centre is put on the control's centre
    bool progress = false;

    // Shows the photo record's caminhoFoto ({caminhoFoto, nomeFoto}, see Colaborador).
    void loadFromObject(const platform::Value &foto);
    // The small and very small photos of a user code (text); a failed load shows the unavailable picture.
    void setFotoColaboradorPequena(const QString &codusuario);
    void setFotoColaboradorMuitoPequena(const QString &codusuario);
    // A large photo by file name (Colaborador::getNomeFotoGrande); a failed load shows the large unavailable picture.
    void setFotoGrande(const QString &foto);
    void pblMostraComponente() { }

    // The source shown or being fetched; the picture loaded, null before one is.
    QString source() const { return m_source; }
    QPixmap pixmap() const { return m_pixmap; }
    // Where the picture is drawn, in the control's coordinates.
    QRect areaDaImagem() const;
    // A fetch is under way.
    bool carregando() const { return m_resposta != nullptr; }

    QSize sizeHint() const override;

signals:
    // A picture has loaded and been fitted.
    void complete();
    // A load failed.
    void ioError();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void carrega(const QString &caminho, const Imagem &indisponivel);
    void recebe(QNetworkReply *resposta);
    void mostra(const QPixmap &imagem);
    void falha();

    QString m_source;
    QPixmap m_pixmap;
    // The picture that stands for a failed photo of the size asked for last; none for a photo by address alone.
    Imagem m_indisponivel;
    QNetworkAccessManager *m_rede = nullptr;
    QPointer<QNetworkReply> m_resposta;
};

} // namespace comum::colaboradores
