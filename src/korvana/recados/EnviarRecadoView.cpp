#include "korvana/recados/EnviarRecadoView.h"

#include "comum/AMF.h"
#include "comum/Html.h"
#include "comum/Utils.h"
#include "controls/Button.h"
#include "controls/TextArea.h"
#include "korvana/recados/Partes.h"
#include "platform/shell/ViewNavigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStringList>
#include <QVBoxLayout>

namespace korvana::recados {

using comum::AMF;
using platform::Value;

EnviarRecadoView::EnviarRecadoView(QWidget *parent)
    : View(parent)
    , bi(barraOcupado(this))
    , vExterno(new QWidget(this))
    , lblPara(rotulo(QStringLiteral("lblPara"), 14, false, vExterno))
    , txtRecado(new controls::TextArea(vExterno))
    , inserirBtn(
          botao(QStringLiteral("inserirBtn"), QStringLiteral("Enviar"), QStringLiteral("ButtonEnviar"), vExterno))
    , btnPrivado(botao(QStringLiteral("btnPrivado"), QStringLiteral("Enviar privado"),
                       QStringLiteral("ButtonEnviarPrivado"), vExterno))
{
    vExterno->setObjectName(QStringLiteral("vExterno"));
    lblPara->setStyleSheet(QStringLiteral("color: #516270;"));
    txtRecado->setObjectName(QStringLiteral("txtRecado"));
    txtRecado->setTextPrompt(QStringLiteral("Escreva o recado"));

    auto *botoes = new QHBoxLayout;
    botoes->setSpacing(8);
    botoes->addStretch(1);
    botoes->addWidget(inserirBtn);
    botoes->addWidget(btnPrivado);

    auto *conteudo = new QVBoxLayout(vExterno);
    conteudo->setContentsMargins(12, 12, 12, 12);
    conteudo->setSpacing(10);
    conteudo->addWidget(lblPara);
    conteudo->addWidget(txtRecado, 1);
    conteudo->addLayout(botoes);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bi);
    layout->addWidget(vExterno, 1);
    fundoBranco(this);

    connect(inserirBtn, &controls::Button::clicked, this, [this] { locSetRecados(QStringLiteral("0")); });
    connect(btnPrivado, &controls::Button::clicked, this, [this] { locSetRecados(QStringLiteral("1")); });
}

bool EnviarRecadoView::resposta() const
{
    return data()[QStringLiteral("tipo")].toText() != QLatin1StringView("novo");
}

void EnviarRecadoView::creationComplete()
{
    const Value dados = data();
    if (resposta()) {
        setTitle(QStringLiteral("Responder recado"));
        lblPara->setText(QStringLiteral("Resposta a ") + dados[QStringLiteral("apelido")].toText());
        // A private note is answered privately only.
        inserirBtn->setVisible(dados[QStringLiteral("privado")].looseEquals(Value("0")));
    } else {
        setTitle(QStringLiteral("Novo recado"));
        QStringList nomes;
        const Value colaboradores = dados[QStringLiteral("colaboradores")];
        for (const Value &colaborador : colaboradores.items())
            nomes << colaborador[QStringLiteral("apelido")].toText();
        lblPara->setText(QStringLiteral("Para: ") + nomes.join(QStringLiteral(", ")));
    }
    txtRecado->setFocus();
}

void EnviarRecadoView::locSetRecados(const QString &privado)
{
    bi->show();
    vExterno->setEnabled(false);
    const Value dados = data();
    const Value usuario = comum::Utils::CodUsuarioLogado();
    const QString texto = comum::Html::desabilitarTags(txtRecado->text());

    AMF::Opcoes opcoes;
    opcoes.getError = [this](const Value &) {
        libera();
    };
    if (!resposta()) {
        AMF::send(
            this, QStringLiteral("recados"), QStringLiteral("setRecadosLote"),
            [this](const Value &) { lisSetRecados(); },
            Value::record({{QStringLiteral("privado"), privado},
                           {QStringLiteral("recado"), texto},
                           {QStringLiteral("fromresposta"), 0},
                           {QStringLiteral("colaboradores"), dados[QStringLiteral("colaboradores")]},
                           {QStringLiteral("codusuario"), usuario},
                           {QStringLiteral("integracao"), Value::null()}}),
            opcoes);
        return;
    }
    const Value produto = dados[QStringLiteral("codproduto")];
    AMF::send(
        this, QStringLiteral("recados"), QStringLiteral("setRecados"), [this](const Value &) { lisSetRecados(); },
        Value::record({{QStringLiteral("codusuario"), usuario},
                       {QStringLiteral("codperfil"), dados[QStringLiteral("codremetente")]},
                       {QStringLiteral("privado"), privado},
                       {QStringLiteral("recado"), texto},
                       {QStringLiteral("codproduto"), produto.isNullish() ? Value(0) : produto},
                       {QStringLiteral("fromresposta"), dados[QStringLiteral("codrecado")]}}),
        opcoes);
}

void EnviarRecadoView::lisSetRecados()
{
    // A fresh notes list above the main menu: back from it leads home.
    platform::ViewNavigator *nav = navigator();
    if (!nav)
        return;
    nav->popAll();
    static_cast<void>(nav->pushView(QStringLiteral("MenuView")));
    static_cast<void>(nav->pushView(QStringLiteral("RecadosView")));
}

void EnviarRecadoView::libera()
{
    bi->hide();
    vExterno->setEnabled(true);
    txtRecado->setFocus();
}

} // namespace korvana::recados
