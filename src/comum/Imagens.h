#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <span>

namespace comum {

// One built-in picture: a vector drawing compiled into the app, drawn at whatever size a screen asks for. A
// default-made Imagem is "no image": it has no name and draws an empty pixmap.
class Imagem
{
public:
    constexpr Imagem() = default;
    constexpr Imagem(const char *nome, const char *caminho)
        : m_nome(nome)
        , m_caminho(caminho)
    { }

    bool isNull() const { return !m_nome; }
    QString nome() const { return QString::fromLatin1(m_nome); }
    // The resource path of the drawing (":/..."), "" for no image.
    QString caminho() const { return QString::fromLatin1(m_caminho); }
    // The size the drawing was made for, in layout units; empty for no image.
    QSize tamanho() const;
    // The picture at the given size (its own size when none is given); a null pixmap for no image.
    QPixmap pixmap(const QSize &tamanho = QSize()) const;

    bool operator==(const Imagem &other) const { return nome() == other.nome(); }

private:
    const char *m_nome = nullptr;
    const char *m_caminho = nullptr;
};

// clang-format off
// The entries, by group; X(name) for each.
#define KORVANA_IMAGENS(X) \
    /* Message box kinds */ \
    X(imgAlertaAtencao) X(imgAlertaInformacao) X(imgAlertaConfirmacao) X(imgAlertaErro) X(imgAlertaSucesso) \
    /* Chat message marks: received, sent, delivered, waiting, not sent */ \
    X(imgSetaEsquerdaLaranja10) X(imgCheck10ci) X(imgChecks10ci) X(imgSend10ci) X(imgError10ci) \
    /* Help-desk tickets */ \
    X(imgHelpDesk24) X(imgHelpDesk24concluido) \
    /* Internal requests */ \
    X(imgSolicitacao24) X(imgSolicitacao24concluida) X(imgSolicitacao16) \
    /* Tasks */ \
    X(imgTarefa24) X(imgTarefa24concluida) X(imgTarefa24delete) X(imgNovaTarefa16) X(imgTarefa16add) \
    /* Knowledge base, by kind of item */ \
    X(imgGCInformacao24) X(imgGCInformacaoHtml24) X(imgGCPerguntasRespostas24) X(imgGCListaPendencias24) \
    X(imgGCCentralArquivos24) \
    /* Knowledge base, by kind of content */ \
    X(imgInformation16) X(imgPerguntasRespostas16) X(imgPendencias16) X(imgCentralArquivos16) X(imgCalendario16) \
    X(imgExterno16) X(imgFotosVideos16) X(imgContatos16) \
    /* Other modules */ \
    X(imgRecados24) X(imgForum24) X(imgClientes24) X(imgUsuarios24) X(imgMessages24) X(imgTelephone24) \
    X(imgCalendar24) X(imgFormulario24) \
    /* Attachments */ \
    X(imgAnexos24) X(imgAnexosLink24) X(imgAtalhoAnexo24) X(imgAnexos16) X(imgClip16) \
    /* Alert reasons */ \
    X(imgSelecionar) X(imgAlarm16) X(imgDelete) X(imgCalendar16) \
    /* Status flags */ \
    X(imgFlagVermelha) X(imgFlagAzul) X(imgFlagVerde) \
    /* Interactions: by a co-worker, by someone else, private */ \
    X(imgOperador16) X(imgUsuarios16) X(imgNote16) \
    /* Checks */ \
    X(imgCheck16) \
    /* No photo */ \
    X(imgIndisponivelLarge) X(imgIndisponivelSmall) X(imgIndisponivelVerySmall) \
    /* Form field buttons, enabled and grey */ \
    X(imgCorreios) X(imgCorreiosCinza) X(imgDocumentView16) X(imgDocumentView16cinza) \
    /* Default */ \
    X(iconDefault) \
    /* Search and editing */ \
    X(imgLupa12) X(imgLupa16) X(imgBorracha16) X(imgAdicionar) X(imgExcluir) X(imgEditar) X(maisfiltro) \
    /* Records */ \
    X(imgCliente16) X(imgFicha16) X(imgFormulario16) X(imgCalendar) X(imgTelephoneCadastro16) \
    X(imgTelephoneCall16) \
    /* Navigation and chat state */ \
    X(settings) X(back) X(chatOn) X(chatOff) X(exit)
// clang-format on

// Announces a replaced entry of the registry to displays bound to it. Entries never change while the app runs, so
// it never emits; a display binds to it like to any other source of pictures.
class ImagensDispatcher : public QObject
{
    Q_OBJECT

signals:
    void entradaAlterada(const QString &nome);
};

// The app's registry of named built-in pictures: icons, status marks and placeholders. Screens take an entry by
// its name; a form definition names one by text, through img(). Entries never change while the app runs.
class Imagens
{
public:
    Imagens() = delete;

#define KORVANA_IMAGEM(nome) static constexpr Imagem nome{#nome, ":/comum/imagens/" #nome ".svg"};
    KORVANA_IMAGENS(KORVANA_IMAGEM)
#undef KORVANA_IMAGEM

    // Every entry, in the order above.
    static std::span<const Imagem> entradas();

    // The entry of that name, or no image when the registry has no picture of that name.
    static Imagem img(const QString &nome);

    // Extensions, lower case: those for which a thumbnail is named, and those of picture files.
    static inline const QStringList extensoesThumb{"jpg", "jpeg", "jpe", "gif", "png"};
    static inline const QStringList extensoesImagens{"jpg", "jpeg", "jpe", "gif", "png", "bmp", "tif", "tiff"};

    // The thumbnail's name of a picture file or address: the name up to its last ".", then "_thumb." and the
    // extension in lower case; "" when the name is empty or its extension has no thumbnails.
    static QString getUrlThumb(const QString &arquivo);

    // The registry's change dispatcher, one for the app's life.
    static ImagensDispatcher *staticEventDispatcher();
};

} // namespace comum
