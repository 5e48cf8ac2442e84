#include "korvana/Configuracoes.h"

#include "comum/Imagens.h"
#include "comum/SharedObject.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/ModuleAlerts.h"
#include "platform/device/CredentialStore.h"
#include "platform/shell/Fonts.h"
#include "platform/shell/ViewNavigator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QVBoxLayout>

namespace korvana {

using platform::Value;

namespace {

const QString &LojaLogin = KorvanaMobile::LOJA_LOGIN;
const QString &ChaveSenha = KorvanaMobile::CHAVE_SENHA;
const QString &EmpresaCentral = KorvanaMobile::EMPRESA_CENTRAL;

const QColor Fundo(0xEC, 0xEF, 0xF1);
const QColor CorTexto(0x2C, 0x3E, 0x50);
const QColor CorVersao(0x7F, 0x8C, 0x8D);
constexpr int LadoImagem = 24;
constexpr int LarguraMaxima = 560;

} // namespace

Configuracoes::Configuracoes(QWidget *parent)
    : View(parent)
{
    setObjectName(QStringLiteral("Configuracoes"));
    setTitle(QStringLiteral("Configurações"));
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Fundo);
    setPalette(fundo);

    auto *conteudo = new QWidget(this);
    conteudo->setObjectName(QStringLiteral("conteudo"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(conteudo);
    auto *coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(16, 20, 16, 16);
    coluna->setSpacing(12);

    auto *cartao = new QFrame(conteudo);
    cartao->setObjectName(QStringLiteral("grpLogout"));
    cartao->setStyleSheet(QStringLiteral("QFrame#grpLogout { background: white; border: 1px solid #D3D9DE;"
                                         " border-radius: 6px; }"));
    auto *linha = new QHBoxLayout(cartao);
    linha->setContentsMargins(16, 0, 16, 0);
    linha->setSpacing(12);
    imgLogout = new QLabel(cartao);
    imgLogout->setObjectName(QStringLiteral("imgLogout"));
    imgLogout->setPixmap(comum::Imagens::exit.pixmap(QSize(LadoImagem, LadoImagem)));
    imgLogout->setFixedSize(LadoImagem, LadoImagem);
    lblLogout = new QLabel(QStringLiteral("Sair"), cartao);
    lblLogout->setObjectName(QStringLiteral("lblLogout"));
    lblLogout->setFont(platform::Fonts::font(17));
    QPalette texto = lblLogout->palette();
    texto.setColor(QPalette::WindowText, CorTexto);
    lblLogout->setPalette(texto);
    // The label takes the whole row beside the picture, so that a tap anywhere on it reaches it.
    lblLogout->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    lblLogout->setMinimumHeight(52);
    lblLogout->setCursor(Qt::PointingHandCursor);
    lblLogout->installEventFilter(this);
    linha->addWidget(imgLogout, 0, Qt::AlignVCenter);
    linha->addWidget(lblLogout, 1);
    // On a tablet the row keeps about a phone's width, in the middle: the row takes the room first, the margins
    // what it leaves.
    cartao->setMaximumWidth(LarguraMaxima);
    cartao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *centro = new QHBoxLayout;
    centro->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    centro->addWidget(cartao);
    centro->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    coluna->addLayout(centro);

    lblVersao = new QLabel(conteudo);
    lblVersao->setObjectName(QStringLiteral("lblVersao"));
    const KorvanaMobile *app = KorvanaMobile::instance();
    const QString versao = app ? app->VERSAO : QString();
    lblVersao->setText(versao.isEmpty() ? QStringLiteral("Korvana Mobile")
                                        : QStringLiteral("Korvana Mobile %1").arg(versao));
    lblVersao->setFont(platform::Fonts::font(12));
    QPalette cinza = lblVersao->palette();
    cinza.setColor(QPalette::WindowText, CorVersao);
    lblVersao->setPalette(cinza);
    lblVersao->setAlignment(Qt::AlignHCenter);
    coluna->addWidget(lblVersao);
    coluna->addStretch(1);
}

bool Configuracoes::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblLogout && event->type() == QEvent::MouseButtonRelease) {
        const auto *toque = static_cast<QMouseEvent *>(event);
        if (toque->button() == Qt::LeftButton && lblLogout->rect().contains(toque->position().toPoint())) {
            lblLogout_clickHandler();
            return true;
        }
    }
    return View::eventFilter(watched, event);
}

void Configuracoes::lblLogout_clickHandler()
{
    KorvanaMobile *app = KorvanaMobile::instance();
    platform::ViewNavigator *nav = navigator();
    if (!app || !nav || isRetired())
        return;

    // Each write reaches the device at once; one the device refuses has shown its warning, and logout goes on.
    comum::SharedObject loginStore(LojaLogin);
    loginStore.setValorCampo(QStringLiteral("emailLogin"), QStringLiteral(""));
    // Nothing waits for the answer: the sign-in view's reading of the password comes after this removal.
    platform::CredentialStore::instance().remove(ChaveSenha, nullptr, {});
    loginStore.setValorCampo(QStringLiteral("sigla"), QStringLiteral(""));
    loginStore.setValorCampo(QStringLiteral("idioma"), QStringLiteral(""));
    loginStore.setValorCampo(QStringLiteral("autoLogin"), false);

    app->strCaminhoGateway = KorvanaMobile::caminhoGatewayPadrao();
    app->glbEmpresaLogada = EmpresaCentral;
    app->isLogado = false;
    app->alertas().pblParaAlertasModulos();
    app->pblSairSistemaApplication();

    // Nothing of the ended sign-in stays below the sign-in view.
    nav->popAll();
    static_cast<void>(nav->pushView(QStringLiteral("Login")));
}

} // namespace korvana
