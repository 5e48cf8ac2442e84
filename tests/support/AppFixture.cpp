#include "support/AppFixture.h"

#include "comum/Imagens.h"
#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/Device.h"
#include "platform/device/LocalStore.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/shell/View.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>

namespace testutil {

using platform::Value;

AppFixture::AppFixture(const QString &gateway)
{
    platform::LocalStore::setDirectory(m_dir.path());
    // Tests never reach the device's keychain unless they ask for it.
    if (!platform::CredentialStore::installed()) {
        m_credenciais = std::make_unique<platform::MemoryCredentialStore>();
        platform::CredentialStore::setInstance(m_credenciais.get());
    }
    m_app = std::make_unique<korvana::KorvanaMobile>();
    m_app->start();
    m_app->strCaminhoGateway = gateway;
}

AppFixture::~AppFixture()
{
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_credenciais)
        platform::CredentialStore::setInstance(nullptr);
    platform::LocalStore::setDirectory({});
    platform::Device::setPlatform(std::nullopt);
    platform::Device::setClock({});
    platform::Device::setMonotonicClock({});
    comum::language::idioma = QString();
}

void AppFixture::signIn(const Value &perfil)
{
    korvana::KorvanaMobile &a = *m_app;
    a.CodUsuarioLogado = perfil["codusuario"];
    a.glbEmpresaLogada = QStringLiteral("acme");
    a.idioma = QStringLiteral("pt_BR");
    a.timezone = Value("-3");
    a.ativo = true;
    a.aUserLogged = perfil;
    a.isLogado = true;
}

QList<Caixa> caixas(const platform::View *view)
{
    static const std::pair<comum::Imagem, int> tipos[] = {
        {comum::Imagens::imgAlertaAtencao, comum::MessageDlg::ATENCAO},
        {comum::Imagens::imgAlertaInformacao, comum::MessageDlg::INFORMACAO},
        {comum::Imagens::imgAlertaConfirmacao, comum::MessageDlg::CONFIRMACAO},
        {comum::Imagens::imgAlertaErro, comum::MessageDlg::ERRO},
        {comum::Imagens::imgAlertaSucesso, comum::MessageDlg::SUCESSO},
    };
    QList<Caixa> result;
    if (!view)
        return result;
    for (const QWidget *painel : view->overlays()) {
        if (painel->objectName() != QLatin1StringView("MessageDlg"))
            continue;
        Caixa caixa;
        if (const auto *rotulo = painel->findChild<QLabel *>(QStringLiteral("lblMensagem")))
            caixa.texto = rotulo->text();
        if (const auto *figura = painel->findChild<QLabel *>(QStringLiteral("imgTipo"))) {
            const QImage imagem = figura->pixmap().toImage();
            for (const auto &[modelo, tipo] : tipos) {
                if (modelo.pixmap(QSize(20, 20)).toImage() == imagem)
                    caixa.tipo = tipo;
            }
        }
        result.append(caixa);
    }
    return result;
}

namespace {

Value sorted(const Value &value)
{
    if (value.isList()) {
        Value copy = Value::list();
        for (const Value &item : value.items())
            copy.append(sorted(item));
        return copy;
    }
    if (!value.isRecord())
        return value;
    QStringList keys = value.keys();
    std::sort(keys.begin(), keys.end());
    Value copy = Value::record();
    for (const QString &key : keys)
        copy.set(key, sorted(value[key]));
    return copy;
}

} // namespace

QByteArray canonicalJson(const Value &value)
{
    return sorted(value).toJson();
}

bool sameData(const Value &a, const Value &b)
{
    return a.kind() == b.kind() && canonicalJson(a) == canonicalJson(b);
}

} // namespace testutil
