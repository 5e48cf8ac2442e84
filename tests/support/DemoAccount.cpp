#include "support/DemoAccount.h"

#include "platform/wire/Digest.h"

#include <QFile>
#include <QRegularExpression>

namespace testutil {

DemoAccount demoAccount()
{
    QFile arquivo(QStringLiteral(KORVANA_SOURCE_DIR "/scripts/demo-account"));
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    const QString texto = QString::fromUtf8(arquivo.readAll());
    const auto campo = [&texto](const char *nome) {
        const QRegularExpression linha(QStringLiteral("^demo_%1=\"([^\"]*)\"$").arg(QString::fromLatin1(nome)),
                                       QRegularExpression::MultilineOption);
        return linha.match(texto).captured(1);
    };
    DemoAccount conta{campo("email"), campo("password"), campo("sigla"), QString(), campo("fms_email")};
    if (!conta.senha.isEmpty())
        conta.senhaMd5 = platform::Digest::md5Hex(conta.senha);
    return conta;
}

} // namespace testutil
