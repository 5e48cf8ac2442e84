// Form definitions and records as a server might send them, through the form builder and every record mode: the
// build, the fills, a value set by name, the clearing and the form data, headless (offscreen), with nothing to
// answer the server calls the pickers make. The input is a JSON record {"main", "campos", "registro", "modo"}.
#include "comum/formularios/Custom.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/LocalStore.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/wire/Value.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <memory>

using comum::formularios::Custom;
using platform::Value;

namespace {

// One application and one signed-in session for the whole run.
struct Ambiente
{
    int argc = 1;
    char nome[18] = "fuzz_formularios";
    char *argv[2] = {nome, nullptr};
    std::unique_ptr<QApplication> app;
    QTemporaryDir pasta;
    platform::MemoryCredentialStore credenciais;
    std::unique_ptr<korvana::KorvanaMobile> korvana;

    Ambiente()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        platform::LocalStore::setDirectory(pasta.path());
        platform::CredentialStore::setInstance(&credenciais);
        korvana = std::make_unique<korvana::KorvanaMobile>();
        korvana->start();
        // A port nothing listens on: every server call fails at once.
        korvana->strCaminhoGateway = QStringLiteral("http://127.0.0.1:9/gateway");
        korvana->glbEmpresaLogada = QStringLiteral("acme");
        korvana->idioma = QStringLiteral("pt_BR");
        korvana->timezone = Value("-3");
        korvana->ativo = true;
        korvana->isLogado = true;
    }
};

void roda(int vezes)
{
    for (int i = 0; i < vezes; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}

} // namespace

// Leaks inside the system libraries the toolkit loads (as tests/lsan.supp lists them for the tests).
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus-1\nleak:libglib-2.0\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Made once and never torn down: the toolkit's own statics go first at exit.
    static Ambiente &ambiente = *new Ambiente;
    const auto lido = Value::fromJson(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!lido || !lido.value().isRecord())
        return 0;
    const Value entrada = lido.value();

    Value perfil = Value::record({{QStringLiteral("codusuario"), QStringLiteral("51")},
                                  {QStringLiteral("codgrupoacesso"), QStringLiteral("7")},
                                  {QStringLiteral("apelido"), QStringLiteral("ana")},
                                  {QStringLiteral("permissoes"), entrada[u"permissoes"].toInt()}});
    Value main = entrada[u"main"].isRecord() ? entrada[u"main"] : Value::record();
    main.set(QStringLiteral("formulario"), QStringLiteral("ficha"));
    const Value definicao = Value::record({{QStringLiteral("main"), main}, {QStringLiteral("campos"), entrada[u"campos"]}});
    perfil.set(QStringLiteral("aCustom"), Value::record({{QStringLiteral("ficha"), definicao}}));
    for (const char *chave : {"usuariosunidades", "unidades", "grupos", "opcoesgerais"})
        perfil.set(QString::fromLatin1(chave), entrada[QString::fromLatin1(chave)]);
    ambiente.korvana->CodUsuarioLogado = perfil[u"codusuario"];
    ambiente.korvana->aUserLogged = perfil;

    {
        QWidget tela;
        tela.resize(400, 800);
        auto *form = new Custom(&tela);
        form->formulario = QStringLiteral("ficha");
        form->oItem = entrada[u"registro"];
        switch (entrada[u"modo"].toInt() & 3) {
        case 0: form->pblNovo(); break;
        case 1: form->pblEditar(); break;
        case 2: form->pblVisualizar(); break;
        default: form->pblFiltrar(); break;
        }
        tela.show();
        roda(4);
        form->getDadosFormulario();
        const Value valor = entrada[u"valor"];
        form->setCampoValor(entrada[u"campo"].toText(), valor, true, true);
        form->pblLimpaCampos(true);
        form->oItem = entrada[u"registro"];
        form->pblEditar();
        roda(2);
        form->getDadosFormulario();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    roda(1);
    return 0;
}
