#include "controls/FiltroBotao.h"

#include "comum/language.h"
#include "controls/Button.h"
#include "platform/shell/ModalPopup.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/View.h"
#include "skins/SkinGroup.h"
#include "skins/SkinnableRadioButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace controls {

namespace {
const QString Vermelho = QStringLiteral("TDrsButtonVermelho");
constexpr int LarguraPopup = 300;
constexpr int AlturaBotao = 36;
} // namespace

FiltroPopup::FiltroPopup(const QString &nome, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(nome);
    setFixedWidth(LarguraPopup);
    auto *caixa = new skins::SkinGroup(Qt::white, this);
    caixa->setBorder(QColor(0xAA, 0xAA, 0xAA));
    caixa->setRadius(4);
    delete caixa->layout();
    auto *fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(caixa);

    m_coluna = new QVBoxLayout(caixa);
    m_coluna->setContentsMargins(10, 10, 10, 10);
    m_coluna->setSpacing(8);
    m_btnOk = botao(comum::language::lg(8245), "btnOk", QStringLiteral("TDrsButton"));
    m_btnCancelar = botao(comum::language::lg(205), "btnCancelar", Vermelho);
    auto *fim = new QHBoxLayout;
    fim->setSpacing(1);
    fim->addWidget(m_btnOk);
    fim->addWidget(m_btnCancelar);
    m_coluna->addLayout(fim);
    connect(m_btnCancelar, &QAbstractButton::clicked, this, &FiltroPopup::cancelado);
    hide();
}

void FiltroPopup::adicionar(QWidget *widget)
{
    m_coluna->insertWidget(m_coluna->count() - 1, widget);
}

void FiltroPopup::adicionar(QLayout *layout)
{
    m_coluna->insertLayout(m_coluna->count() - 1, layout);
}

skins::SkinnableRadioButton *FiltroPopup::radio(const QString &legenda, const char *nome, QButtonGroup *grupo)
{
    auto *r = new skins::SkinnableRadioButton;
    r->setObjectName(QString::fromLatin1(nome));
    r->setLabel(legenda);
    grupo->addButton(r);
    return r;
}

Button *FiltroPopup::botao(const QString &legenda, const char *nome, const QString &look)
{
    auto *b = new Button(legenda);
    b->setObjectName(QString::fromLatin1(nome));
    b->setHeight(AlturaBotao);
    // A pop-up's buttons answer every tap; the filter's own button keeps the usual guard against double taps.
    b->setMinIntervalClick(0);
    if (!look.isEmpty())
        b->setSkinClass(look);
    return b;
}

FiltroBotao::FiltroBotao(QWidget *parent)
    : QWidget(parent)
    , m_btnSelecionar(new Button(QStringLiteral("Selecionar")))
{
    m_btnSelecionar->setObjectName(QStringLiteral("btnSelecionar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_btnSelecionar);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_btnSelecionar, &QAbstractButton::clicked, this, [this] { abrir(); });
}

void FiltroBotao::pintarBotao(bool comValor)
{
    const QString atual = m_btnSelecionar->skinClass();
    if (comValor && atual != Vermelho) {
        m_lookNormal = atual;
        m_btnSelecionar->setSkinClass(Vermelho);
    } else if (!comValor && atual == Vermelho && !m_lookNormal.isEmpty()) {
        m_btnSelecionar->setSkinClass(m_lookNormal);
    }
}

platform::View *FiltroBotao::dparent() const
{
    return m_dparent;
}

bool FiltroBotao::abrirSobreAVista(QWidget *popup)
{
    const platform::NavigatorApplication *app = platform::NavigatorApplication::current();
    platform::View *view = app ? app->activeView() : nullptr;
    if (!view)
        return false;
    m_dparent = view;
    platform::ModalPopup::abrir(popup, view);
    return true;
}

void FiltroBotao::fecharPopup(QWidget *popup)
{
    platform::ModalPopup::fechar(popup);
}

} // namespace controls
