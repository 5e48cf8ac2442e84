#include "controls/FiltroPeriodo.h"

#include "comum/ExpressaoPeriodo.h"
#include "comum/MessageDlg.h"
#include "comum/language.h"
#include "controls/Button.h"
#include "controls/DateInput.h"
#include "controls/PeriodoInput.h"
#include "controls/TextInput.h"
#include "platform/shell/Fonts.h"
#include "skins/SkinnableRadioButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace controls {

using comum::language;
using platform::Value;
namespace ExpressaoPeriodo = comum::ExpressaoPeriodo;

namespace {

constexpr int TituloData = 1553;
constexpr int TituloPeriodo = 5903;
constexpr int TituloTempo = 5900;
constexpr int PeriodoIncompleto = 5907;
constexpr int Data = 8000;

const QString ModoData = QStringLiteral("data");
const QString ModoPeriodo = QStringLiteral("periodo");
const QString ModoTempo = QStringLiteral("tempo");

} // namespace

FiltroPeriodoPop::FiltroPeriodoPop(QWidget *parent)
    : FiltroPopup(QStringLiteral("FiltroPeriodoPop"), parent)
    , m_lblTitulo(new QLabel)
    , m_edtPeriodo(new PeriodoInput)
    , m_lblInfoPeriodo(new QLabel)
{
    auto *grupo = new QButtonGroup(this);
    m_rbData = radio(language::lg(Data), "rbData", grupo);
    m_rbPeriodo = radio(QStringLiteral("Período"), "rbPeriodo", grupo);
    m_rbTempoCorrido = radio(QStringLiteral("Tempo corrido"), "rbTempoCorrido", grupo);
    m_rbData->setValue(ModoData);
    m_rbPeriodo->setValue(ModoPeriodo);
    m_rbTempoCorrido->setValue(ModoTempo);
    auto *modos = new QHBoxLayout;
    modos->setSpacing(12);
    modos->addWidget(m_rbData);
    modos->addWidget(m_rbPeriodo);
    modos->addWidget(m_rbTempoCorrido);
    modos->addStretch();
    adicionar(modos);

    m_lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    m_lblTitulo->setTextFormat(Qt::PlainText);
    m_lblTitulo->setFont(platform::Fonts::font(15, true));
    adicionar(m_lblTitulo);

    m_edtPeriodo->setObjectName(QStringLiteral("edtPeriodo"));
    m_edtPeriodo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_edtPeriodo->lblInfoPeriodo = m_lblInfoPeriodo;
    // A count of more digits would read back as a date in seconds at the next opening.
    m_edtPeriodo->edtTempoCorridoIni()->setMaxChars(ExpressaoPeriodo::MaxDigitosDias);
    m_edtPeriodo->edtTempoCorridoFim()->setMaxChars(ExpressaoPeriodo::MaxDigitosDias);
    adicionar(m_edtPeriodo);

    m_lblInfoPeriodo->setObjectName(QStringLiteral("lblInfoPeriodo"));
    m_lblInfoPeriodo->setTextFormat(Qt::PlainText);
    m_lblInfoPeriodo->setWordWrap(true);
    m_lblInfoPeriodo->setFont(platform::Fonts::font(13));
    adicionar(m_lblInfoPeriodo);

    connect(grupo, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool marcado) {
        if (marcado)
            aplicarModo();
    });
    connect(btnOk(), &QAbstractButton::clicked, this, &FiltroPeriodoPop::ok);
}

QString FiltroPeriodoPop::modo() const
{
    for (skins::SkinnableRadioButton *r : {m_rbData, m_rbPeriodo, m_rbTempoCorrido}) {
        if (r->selected())
            return r->value().toText();
    }
    return {};
}

void FiltroPeriodoPop::setModo(const QString &modo)
{
    for (skins::SkinnableRadioButton *r : {m_rbData, m_rbPeriodo, m_rbTempoCorrido}) {
        if (r->value().toText() == modo)
            r->setSelected(true);
    }
    aplicarModo();
}

void FiltroPeriodoPop::pblMostraComponente()
{
    m_edtPeriodo->setValue(0, 0);
    m_edtPeriodo->setValueTempoCorrido(QString(), QString());
    m_lblInfoPeriodo->clear();

    using Forma = ExpressaoPeriodo::Leitura::Forma;
    const ExpressaoPeriodo::Leitura lida = ExpressaoPeriodo::ler(sResultado);
    switch (lida.forma) {
    case Forma::Periodo:
        m_edtPeriodo->setValueDateTimeString(lida.primeiro, lida.segundo);
        break;
    case Forma::TempoCorrido:
        m_edtPeriodo->setValueTempoCorrido(lida.primeiro, lida.segundo);
        m_edtPeriodo->pblChangeTempoCorrido();
        break;
    case Forma::PeriodoSegundos:
        m_edtPeriodo->setValue(lida.segundosPrimeiro, lida.segundosSegundo);
        break;
    case Forma::Data:
        m_edtPeriodo->setValueDateTimeString(lida.primeiro, QString());
        break;
    case Forma::DataSegundos:
        m_edtPeriodo->setValue(lida.segundosPrimeiro, 0);
        break;
    }
    setModo(lida.modo());
}

void FiltroPeriodoPop::aplicarModo()
{
    m_edtPeriodo->boxContainer()->hide();
    m_edtPeriodo->boxContainerTempoCorrido()->hide();
    m_edtPeriodo->setDataFinalVisible(false);
    const QString atual = modo();
    QWidget *foco = m_edtPeriodo->dataini()->ti();
    if (atual == ModoData) {
        m_lblTitulo->setText(language::lg(TituloData) + QLatin1Char(':'));
        m_edtPeriodo->boxContainer()->show();
    } else if (atual == ModoPeriodo) {
        m_lblTitulo->setText(language::lg(TituloPeriodo) + QLatin1Char(':'));
        m_edtPeriodo->boxContainer()->show();
        m_edtPeriodo->setDataFinalVisible(true);
    } else if (atual == ModoTempo) {
        m_lblTitulo->setText(language::lg(TituloTempo) + QLatin1Char(':'));
        m_edtPeriodo->boxContainerTempoCorrido()->show();
        foco = m_edtPeriodo->edtTempoCorridoIni();
    } else {
        return;
    }
    QTimer::singleShot(0, foco, [foco] { foco->setFocus(Qt::OtherFocusReason); });
}

void FiltroPeriodoPop::espFinalizaJanela()
{
    for (DateInput *data : {m_edtPeriodo->dataini(), m_edtPeriodo->datafim()}) {
        if (data->calendarioAberto() || data->contadorAberto())
            data->pblEscondeCalendario();
    }
}

void FiltroPeriodoPop::ok()
{
    if (modo() == ModoTempo) {
        const QString tempo = m_edtPeriodo->getValueTempoCorrido();
        if (tempo.isEmpty()) {
            comum::MessageDlg::show(language::lg(PeriodoIncompleto), comum::MessageDlg::ATENCAO);
            return;
        }
        sResultado = tempo;
    } else {
        sResultado = m_edtPeriodo->getValue();
    }
    espFinalizaJanela();
    emit isDone();
}

FiltroPeriodo::FiltroPeriodo(QWidget *parent)
    : FiltroBotao(parent)
{
    criarPopup();
}

FiltroPeriodo::~FiltroPeriodo()
{
    // An open pop-up stands on the view, not on the filter.
    delete m_popup;
}

void FiltroPeriodo::criarPopup()
{
    m_popup = new FiltroPeriodoPop(this);
    connect(m_popup, &FiltroPeriodoPop::isDone, this, &FiltroPeriodo::ok);
    connect(m_popup, &FiltroPeriodoPop::cancelado, this, [this] { fecharPopup(m_popup); });
}

bool FiltroPeriodo::emBranco() const
{
    return ExpressaoPeriodo::emBranco(m_sResultado);
}

QString FiltroPeriodo::resultado() const
{
    return ExpressaoPeriodo::resultado(m_sResultado);
}

void FiltroPeriodo::abrir()
{
    // A pop-up that went down with a view retired while it was open is made again.
    if (!m_popup)
        criarPopup();
    m_popup->sResultado = m_sResultado;
    m_popup->pblMostraComponente();
    if (abrirSobreAVista(m_popup)) {
        // The date chooser opens over the pop-up's layer, not inside the pop-up.
        m_popup->edtPeriodo()->setObjPai(m_popup->parentWidget());
    }
}

void FiltroPeriodo::ok()
{
    fecharPopup(m_popup);
    m_sResultado = m_popup->sResultado;
    pblPintarFundo();
    emit isDone();
    emit okJanela(Value::record(
        {{QStringLiteral("oCampo"), oCampo()}, {QStringLiteral("sResultado"), m_sResultado}}));
}

void FiltroPeriodo::pblLimpaSelecao()
{
    m_sResultado.clear();
    pblPintarFundo();
    if (m_popup) {
        m_popup->edtPeriodo()->setValue(0, 0);
        m_popup->edtPeriodo()->setValueTempoCorrido(QString(), QString());
    }
}

void FiltroPeriodo::pblPintarFundo()
{
    pintarBotao(ExpressaoPeriodo::temValor(m_sResultado));
}

void FiltroPeriodo::locLimpaCampos()
{
    m_sResultado.clear();
    pblPintarFundo();
}

} // namespace controls
