// Form definitions and records as a server might send them, through the form builder and every record mode: the
// build, the fills, a value set by name, the clearing and the form data, headless (offscreen), with nothing to
// answer the server calls the pickers make. Then the same form in search mode (gathering the conditions of random
// values and putting back a random earlier search) and in edit mode (random edits, which recompute the formula
// fields that read them, random values and picks in the record pickers, and the save in collect-only mode, so
// nothing is sent). The input is a JSON record {"main", "campos", "registro", "modo", "campo", "valor",
// "edicoes": [{"campo", "valor"}], "condicoes": [conditions], "seletor": [values or rows], "texto", "extra"}.
#include "comum/formularios/Component.h"
#include "comum/formularios/Custom.h"
#include "controls/Button.h"
#include "controls/NumberInput.h"
#include "controls/TextInput.h"
#include "korvana/KorvanaMobile.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/LocalStore.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/wire/Value.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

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

// The message boxes the input left open (failed checks, server calls that found nobody) are answered as the user
// would, so that they do not pile up over the run.
void fechaMensagens()
{
    for (int volta = 0; volta < 8; ++volta) {
        QList<controls::Button *> botoes;
        for (QWidget *w : QApplication::allWidgets()) {
            if (w->objectName() != QLatin1String("MessageDlg"))
                continue;
            const QList<controls::Button *> proprios = w->findChildren<controls::Button *>();
            if (!proprios.isEmpty())
                botoes << proprios.first();
        }
        if (botoes.isEmpty())
            return;
        for (controls::Button *botao : botoes)
            botao->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        roda(1);
    }
}

// At most this many items of each list of the input are used, so that one input stays quick.
constexpr std::size_t maximoItens = 48;

// The input's edits, each a value set by name with its change raised (a field a formula reads recomputes it),
// and each number given straight to the number fields too, as the user's typing would.
void edita(Custom *form, const Value &edicoes)
{
    if (!edicoes.isList())
        return;
    const std::vector<Value> &itens = edicoes.items();
    for (std::size_t i = 0; i < std::min(itens.size(), maximoItens); ++i) {
        const Value &edicao = itens.at(i);
        if (!edicao.isRecord())
            continue;
        const QString nome = edicao[u"campo"].toText();
        form->setCampoValor(nome, edicao[u"valor"], false, true);
        if (auto *numero = qobject_cast<controls::NumberInput *>(form->getCampoUI(nome)))
            numero->setValue(edicao[u"valor"]);
        form->getValorCampo(nome);
        form->getValorCampoNumber(nome);
        form->getAtributosCampo(nome);
    }
}

// The record pickers of the form given the input's values: a code or a record set as the value, a row picked,
// the text typed into the box, and the clearing.
void escolheRegistros(Custom *form, const Value &valores, const QString &texto)
{
    const std::vector<Value> nenhum;
    const std::vector<Value> &itens = valores.isList() ? valores.items() : nenhum;
    for (const Custom::Campo &campo : form->campos()) {
        auto *seletor = qobject_cast<comum::formularios::Component *>(campo.controle.data());
        if (!seletor)
            continue;
        for (std::size_t i = 0; i < std::min(itens.size(), maximoItens); ++i) {
            const Value &valor = itens.at(i);
            if (i % 2 == 0)
                seletor->setValue(valor);
            else
                seletor->selecionarItem(valor, false, false);
            seletor->textValido();
            seletor->emBranco();
        }
        seletor->edtFormulario()->setText(texto);
        roda(1);
        seletor->codRegistro();
        seletor->atributos();
    }
}

// Search mode: an earlier search kept before the build and put back after it, the conditions of random values,
// and the form's own conditions put back again.
void pesquisa(const Value &entrada)
{
    QWidget tela;
    tela.resize(400, 800);
    auto *form = new Custom(&tela);
    form->formulario = QStringLiteral("ficha");
    form->relatorio = (entrada[u"modo"].toInt() & 4) != 0;
    form->pblRestaurarPesquisa(entrada[u"condicoes"]);
    form->pblFiltrar();
    tela.show();
    roda(4);
    const bool escolhidos = (entrada[u"modo"].toInt() & 8) != 0;
    const bool expandir = (entrada[u"modo"].toInt() & 16) != 0;
    form->locArrayFiltro(escolhidos, expandir);
    edita(form, entrada[u"edicoes"]);
    const Value proprias = form->locArrayFiltro(escolhidos, expandir);
    form->pblRestaurarPesquisa(entrada[u"condicoes"]);
    form->locArrayFiltro(!escolhidos, expandir);
    for (const Custom::Campo &campo : form->campos())
        form->locGetItemFiltro(entrada[u"condicoes"], campo.def[u"nomecampo"].toText(), true);
    form->pblRestaurarPesquisa(proprias);
    form->pblFiltrar();
    roda(2);
    form->locArrayFiltro(escolhidos, !expandir);
}

// Edit (or new) mode: random edits, the record pickers, and the save collecting only.
void edicao(const Value &entrada)
{
    QWidget tela;
    tela.resize(400, 800);
    auto *form = new Custom(&tela);
    form->formulario = QStringLiteral("ficha");
    form->oItem = entrada[u"registro"];
    if (entrada[u"modo"].toInt() & 32)
        form->pblNovo();
    else
        form->pblEditar();
    tela.show();
    roda(4);
    edita(form, entrada[u"edicoes"]);
    escolheRegistros(form, entrada[u"seletor"], entrada[u"texto"].toText());
    form->bRetornaCamposGravarDados = true;
    form->pblGravarDados(entrada[u"extra"]);
    form->pblValidarDados();
    form->getDadosFormulario();
    roda(2);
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
    pesquisa(entrada);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    edicao(entrada);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    roda(1);
    fechaMensagens();
    return 0;
}
