#include "controls/DateInput.h"

#include "comum/DataHora.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "controls/Controls.h"
#include "controls/FocusRequests.h"
#include "controls/FormItemContainer.h"
#include "controls/RefusedKeys.h"
#include "controls/TextInput.h"
#include "platform/device/Device.h"
#include "platform/shell/View.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace controls {

using comum::DataHora;
using comum::language;

namespace {

constexpr int PadraoData = 63;
constexpr int PadraoDia = 231;
constexpr int PadraoMes = 232;
constexpr int PadraoAno = 233;
constexpr int FechaAposFoco = 150;
// Further than any calendar goes: a year beyond it reads as no date.
constexpr qint64 AnoMaximo = 999999;

bool ehMais(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Plus || event->text() == QLatin1String("+");
}

bool ehMenos(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Minus || event->text() == QLatin1String("-");
}

qint64 inteiro(const QString &parte)
{
    bool ok = false;
    const qint64 valor = parte.trimmed().toLongLong(&ok);
    return ok ? valor : 0;
}

bool dentro(const QWidget *area, const QWidget *widget)
{
    return area && widget && (area == widget || area->isAncestorOf(widget));
}

// A day of the device's zone written with a pattern.
QString escrita(qint64 segundos, const QString &padrao)
{
    if (segundos == 0)
        return QString();
    return DataHora::formatarPadrao(QDateTime::fromSecsSinceEpoch(segundos), padrao);
}

} // namespace

DateInput::DateInput(QWidget *parent)
    : QWidget(parent)
    , m_ti(new TextInput(this))
{
    setFixedHeight(40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ignoreFocusRequests(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_ti->setObjectName(QStringLiteral("ti"));
    m_ti->setFixedSize(105, 40);
    m_ti->setRestrict(QStringLiteral("0-9/"));
    row->addWidget(m_ti);
    row->addStretch();
    connect(m_ti, &TextInput::valueCommit, this, &DateInput::valueCommit);
    m_ti->textDisplay()->installEventFilter(this);

    // The calendar is made when it first opens: a form holds many date fields, and most are never opened.
    tiAdd();

    m_fechar.setSingleShot(true);
    m_fechar.setInterval(FechaAposFoco);
    connect(&m_fechar, &QTimer::timeout, this, [this] {
        if (m_objPai)
            fecharOverlays(true);
    });
    connect(qApp, &QApplication::focusChanged, this, &DateInput::focoMudou);
    atualizarEstilo();
}

DateInput::~DateInput()
{
    // The fields go after this object; their focus changes must not reach it.
    disconnect(qApp, nullptr, this, nullptr);
    // An overlay still open on the overlay parent goes with the control.
    for (QWidget *overlay : {m_dc.data(), m_tiAdd.data()}) {
        if (overlay && overlay->parentWidget() != this)
            delete overlay;
    }
}

QCalendarWidget *DateInput::dc()
{
    if (QCalendarWidget *feito = calendario())
        return feito;
    auto *novo = new QCalendarWidget(this);
    m_dc = novo;
    novo->setObjectName(QStringLiteral("dc"));
    novo->hide();
    novo->setSelectedDate(QDateTime::fromMSecsSinceEpoch(platform::Device::clockMs()).date());
    novo->setFixedSize(novo->sizeHint());
    if (QWidget *vista = novo->focusProxy())
        vista->installEventFilter(this);
    novo->installEventFilter(this);
    connect(novo, &QCalendarWidget::selectionChanged, this, [this] {
        if (calendarioAberto())
            escreveDia(calendario()->selectedDate().startOfDay().toSecsSinceEpoch());
    });
    connect(novo, &QCalendarWidget::clicked, this, [this] { calendarioEscolheu(); });
    return novo;
}

TextInput *DateInput::tiAdd()
{
    if (TextInput *feito = contador())
        return feito;
    auto *novo = new TextInput(this);
    m_tiAdd = novo;
    novo->setObjectName(QStringLiteral("tiAdd"));
    novo->setFixedSize(35, 22);
    novo->setRestrict(QStringLiteral("0-9"));
    novo->setMaxChars(3);
    novo->hide();
    novo->textDisplay()->installEventFilter(this);
    connect(novo, &TextInput::change, this, [this] {
        if (TextInput *campo = contador(); campo && !campo->text().trimmed().isEmpty())
            m_count = int(inteiro(campo->text()));
    });
    return novo;
}

bool DateInput::calendarioAberto() const
{
    return m_dc && m_dc->isVisible() && m_dc->parentWidget() != this;
}

bool DateInput::contadorAberto() const
{
    return m_tiAdd && m_tiAdd->isVisible() && m_tiAdd->parentWidget() != this;
}

void DateInput::setValue(qint64 seconds)
{
    m_ti->setText(seconds == 0 ? QString() : DataHora::formatarData(platform::Value(seconds), 15));
}

bool DateInput::partes(Partes *saida) const
{
    const QStringList partes = m_ti->text().split(QLatin1Char('/'));
    if (partes.size() < 2)
        return false;
    const bool mesPrimeiro = language::lg(PadraoData).startsWith(QLatin1String("MM"));
    saida->dia = partes.at(mesPrimeiro ? 1 : 0);
    saida->mes = partes.at(mesPrimeiro ? 0 : 1);
    saida->ano = partes.value(2);
    return true;
}

qint64 DateInput::getValue() const
{
    Partes lidas;
    if (!partes(&lidas))
        return 0;
    const qint64 ano = inteiro(lidas.ano);
    const qint64 mes = inteiro(lidas.mes);
    const qint64 dia = inteiro(lidas.dia);
    if (ano <= 0 || ano > AnoMaximo || qAbs(mes) > AnoMaximo * 12)
        return 0;
    // Months and days beyond their range roll over into the next month or year, as a calendar date built from them.
    const qint64 meses = mes - 1;
    const qint64 anoReal = ano + (meses >= 0 ? meses / 12 : (meses - 11) / 12);
    const int mesReal = int(meses - (anoReal - ano) * 12) + 1;
    if (anoReal < 1 || anoReal > AnoMaximo)
        return 0;
    const QDate data = QDate(int(anoReal), mesReal, 1).addDays(dia - 1);
    if (!data.isValid() || data.year() < 1)
        return 0;
    const QDateTime meiaNoite = data.startOfDay();
    return meiaNoite.isValid() ? meiaNoite.toSecsSinceEpoch() : 0;
}

QString DateInput::getValueDateTimeString(const QString &separador, bool comHora) const
{
    Partes lidas;
    if (!partes(&lidas))
        return QStringLiteral("");
    QString texto = lidas.ano + separador + lidas.mes + separador + lidas.dia;
    if (comHora)
        texto += QStringLiteral(" 00:00:00.000");
    return texto;
}

void DateInput::setValueDateTimeString(const platform::Value &value, const QString &separador)
{
    if (value.isNullish()) {
        m_ti->setText(QString());
        return;
    }
    QString texto = value.toText();
    const qsizetype branco = texto.indexOf(QLatin1Char(' '));
    if (branco > 0)
        texto.truncate(branco);
    const QStringList partes = separador.isEmpty() ? QStringList() : texto.split(separador);
    if (partes.size() != 3) {
        m_ti->setText(QString());
        return;
    }
    const QString &ano = partes.at(0);
    const QString &mes = partes.at(1);
    const QString &dia = partes.at(2);
    const bool ingles = comum::Utils::idioma() == QLatin1String("en_US");
    const QChar barra(QLatin1Char('/'));
    m_ti->setText(ingles ? mes + barra + dia + barra + ano : dia + barra + mes + barra + ano);
}

QString DateInput::getDia() const
{
    return escrita(getValue(), language::lg(PadraoDia));
}

QString DateInput::getMes() const
{
    return escrita(getValue(), language::lg(PadraoMes));
}

QString DateInput::getAno() const
{
    return escrita(getValue(), language::lg(PadraoAno));
}

QString DateInput::getValueString() const
{
    return escrita(getValue(), DataHora::padrao(12));
}

void DateInput::setValueString(const QString &text)
{
    m_ti->setText(text);
}

QString DateInput::textValido() const
{
    return m_ti->text();
}

void DateInput::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    m_ti->setEditable(editable);
    atualizarEstilo();
    emit editableChanged(editable);
}

void DateInput::atualizarEstilo()
{
    const QString nome = m_editable && isEnabled() ? QString() : QStringLiteral("TextInputNotEditable");
    if (m_ti->getStyle(QStringLiteral("styleName")).toString() != nome || !m_ti->hasStyle(QStringLiteral("styleName")))
        m_ti->setStyle(QStringLiteral("styleName"), nome);
}

void DateInput::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        atualizarEstilo();
}

qint64 DateInput::hoje() const
{
    return DataHora::getRealDateServer(true).toSecsSinceEpoch();
}

void DateInput::escreveDia(qint64 segundos)
{
    m_ti->setText(escrita(segundos, language::lg(PadraoData)));
}

QWidget *DateInput::acharObjPai()
{
    if (m_objPai)
        return m_objPai;
    const QWidget *de = this;
    for (QWidget *acima = parentWidget(); acima; acima = acima->parentWidget()) {
        if (auto *host = dynamic_cast<DateInputHost *>(acima)) {
            if (QWidget *pai = host->overlayParent())
                return m_objPai = pai;
            de = acima;
            break;
        }
    }
    QWidget *dono = de->parentWidget();
    const auto dentroDeLinha = [](const QWidget *widget) {
        if (qobject_cast<const FormItem *>(widget) || qobject_cast<const FormItemContainer *>(widget))
            return true;
        const auto *container = qobject_cast<const FormItemContainer *>(widget->parentWidget());
        return container && (widget == container->container1() || widget == container->ajudaTexto());
    };
    while (dono && dentroDeLinha(dono))
        dono = dono->parentWidget();
    m_objPai = dono && !qobject_cast<platform::View *>(dono) ? dono : Controls::getPai(this);
    return m_objPai;
}

void DateInput::abrirContador(int count, const QString &mode)
{
    const qint64 valor = getValue();
    m_baseDate = valor != 0 ? valor : hoje();
    escreveDia(m_baseDate);
    m_count = count;
    m_countMode = mode;
    QWidget *pai = acharObjPai();
    if (!pai)
        return;
    TextInput *contador = tiAdd();
    QPoint lugar = pai->mapFromGlobal(m_ti->mapToGlobal(QPoint(35, 22)));
    lugar.setY(qMax(0, qMin(lugar.y(), pai->height() - contador->height())));
    contador->setParent(pai);
    contador->move(lugar);
    contador->setText(QString::number(count));
    contador->show();
    contador->raise();
    contador->textDisplay()->setFocus(Qt::OtherFocusReason);
    contador->textDisplay()->selectAll();
}

void DateInput::abrirCalendario()
{
    QWidget *pai = acharObjPai();
    if (!pai)
        return;
    QCalendarWidget *calendario = dc();
    const QPoint abaixo = pai->mapFromGlobal(m_ti->mapToGlobal(QPoint(0, m_ti->height())));
    const int x = qMax(0, (pai->width() - calendario->width()) / 2);
    const int y = qMax(0, qMin(abaixo.y(), pai->height() - calendario->height()));
    calendario->setParent(pai);
    calendario->move(x, y);
    calendario->show();
    calendario->raise();
    emit dateChooserOpen();
    calendario->setFocus(Qt::OtherFocusReason);
}

void DateInput::fecharOverlays(bool manterFoco)
{
    m_fechar.stop();
    acharObjPai();
    if (calendarioAberto()) {
        m_dc->hide();
        m_dc->setParent(this);
        m_dc->hide();
        emit dateChooserClose();
    }
    if (contadorAberto()) {
        m_tiAdd->hide();
        m_tiAdd->setParent(this);
        m_tiAdd->hide();
    }
    if (!manterFoco)
        m_ti->textDisplay()->setFocus(Qt::OtherFocusReason);
}

void DateInput::pblEscondeCalendario()
{
    fecharOverlays(false);
}

void DateInput::calendarioEscolheu()
{
    escreveDia(dc()->selectedDate().startOfDay().toSecsSinceEpoch());
    fecharOverlays(false);
}

void DateInput::aplicarContador()
{
    if (!tiAdd()->text().trimmed().isEmpty())
        m_count = int(inteiro(tiAdd()->text()));
    const QDateTime base = QDateTime::fromSecsSinceEpoch(m_baseDate);
    const bool meses = m_countMode == QLatin1String("PU") || m_countMode == QLatin1String("PD");
    const QDate dia = meses ? base.date().addMonths(m_count) : base.date().addDays(m_count);
    escreveDia(dia.startOfDay().toSecsSinceEpoch());
    fecharOverlays(false);
}

void DateInput::teclaNoCampo(QKeyEvent *event)
{
    if (!m_editable)
        return;
    fecharOverlays(true);
    const int key = event->key();
    if (key == Qt::Key_H || key == Qt::Key_T)
        escreveDia(hoje());
    else if (key == Qt::Key_L)
        m_ti->setText(QString());
    else if (key == Qt::Key_PageUp || ehMais(event))
        abrirContador(1, key == Qt::Key_PageUp ? QStringLiteral("PU") : QStringLiteral("+"));
    else if (key == Qt::Key_PageDown || ehMenos(event))
        abrirContador(-1, key == Qt::Key_PageDown ? QStringLiteral("PD") : QStringLiteral("-"));
    else if (key == Qt::Key_Up || key == Qt::Key_Down)
        abrirCalendario();
}

void DateInput::teclaNoContador(QKeyEvent *event)
{
    const qint64 valor = getValue();
    m_baseDate = valor != 0 ? valor : hoje();
    const int key = event->key();
    if (key == Qt::Key_PageUp || ehMais(event))
        tiAdd()->setText(QString::number(++m_count));
    else if (key == Qt::Key_PageDown || ehMenos(event))
        tiAdd()->setText(QString::number(--m_count));
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        aplicarContador();
}

bool DateInput::teclaNoCalendario(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        calendarioEscolheu();
        return true;
    case Qt::Key_Escape:
        fecharOverlays(false);
        return true;
    default:
        return false;
    }
}

void DateInput::focoMudou(QWidget *antes, QWidget *agora)
{
    if (agora && agora == m_ti->textDisplay()) {
        if (calendarioAberto() || contadorAberto())
            fecharOverlays(true);
        return;
    }
    const bool saiu
        = (dentro(m_dc, antes) && !dentro(m_dc, agora)) || (dentro(m_tiAdd, antes) && !dentro(m_tiAdd, agora));
    if (saiu && !dentro(m_dc, agora) && !dentro(m_tiAdd, agora))
        m_fechar.start();
}

bool DateInput::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyRelease && type != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (type == QEvent::KeyPress) {
        if (watched == m_ti->textDisplay() && typesOnlyRefused(key, m_ti))
            return true;
        if (contador() && watched == contador()->textDisplay() && typesOnlyRefused(key, contador()))
            return true;
    }
    if (watched == m_ti->textDisplay() && type == QEvent::KeyRelease)
        teclaNoCampo(key);
    else if (contador() && watched == contador()->textDisplay() && type == QEvent::KeyRelease)
        teclaNoContador(key);
    else if (calendario() && (watched == m_dc || watched == m_dc->focusProxy()) && type == QEvent::KeyPress
             && teclaNoCalendario(key))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace controls
