#include "controls/TimeEntry.h"

#include "comum/DataHora.h"
#include "controls/TextInput.h"
#include "platform/shell/Fonts.h"
#include "skins/SkinnableNumericStepper.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cmath>

namespace controls {

namespace {

const QString Am = QStringLiteral("am");
const QString Pm = QStringLiteral("pm");
constexpr int AlturaCampo = 26;
constexpr int LarguraCampo = 30;
constexpr int LarguraStepper = 90;

QString doisDigitos(int valor)
{
    return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0'));
}

// A text with a leading "0" when it is shorter than two characters.
QString comZero(const QString &texto)
{
    return texto.size() < 2 ? QStringLiteral("0") + texto : texto;
}

int numeroDe(const QString &texto)
{
    return texto.trimmed().toInt();
}

TextInput *campoDeHora(QWidget *parent, const QString &nome)
{
    auto *campo = new TextInput(parent);
    campo->setObjectName(nome);
    campo->setFixedSize(LarguraCampo, AlturaCampo);
    campo->setRestrict(QStringLiteral("0-9"));
    campo->setMaxChars(2);
    campo->setTextAlign(Qt::AlignHCenter);
    campo->setStyle(QStringLiteral("paddingLeft"), 2);
    campo->setStyle(QStringLiteral("paddingRight"), 2);
    campo->setText(QStringLiteral("00"));
    return campo;
}

QLabel *doisPontos(QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral(":"), parent);
    label->setFont(platform::Fonts::font(14, true));
    return label;
}

} // namespace

TimeEntry::TimeEntry(QWidget *parent)
    : QWidget(parent)
    , m_timeBox(new QWidget(this))
    , m_stepper(new skins::SkinnableNumericStepper(this))
{
    m_timeBox->setObjectName(QStringLiteral("timeBox"));
    auto *row = new QHBoxLayout(m_timeBox);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_hourText = campoDeHora(m_timeBox, QStringLiteral("hourText"));
    m_minuteText = campoDeHora(m_timeBox, QStringLiteral("minuteText"));
    m_secondText = campoDeHora(m_timeBox, QStringLiteral("secondText"));
    m_amPMText = campoDeHora(m_timeBox, QStringLiteral("amPMText"));
    m_amPMText->setFixedWidth(36);
    m_amPMText->setRestrict(QString());
    m_amPMText->setText(Am);
    m_separadorSegundos = doisPontos(m_timeBox);
    row->addWidget(m_hourText);
    row->addWidget(doisPontos(m_timeBox));
    row->addWidget(m_minuteText);
    row->addWidget(m_separadorSegundos);
    row->addWidget(m_secondText);
    row->addSpacing(2);
    row->addWidget(m_amPMText);

    m_stepper->setObjectName(QStringLiteral("timeStepper"));
    m_stepper->setSkinClass(QStringLiteral("TimeEntryNumericStepper"));
    m_stepper->resize(LarguraStepper, AlturaCampo);
    connect(m_stepper, &skins::SkinnableNumericStepper::change, this, &TimeEntry::passoDoStepper);
    // The row is drawn over the stepper's value part.
    m_timeBox->raise();

    for (Campo qual : {Campo::Hora, Campo::Minuto, Campo::Segundo, Campo::AmPm}) {
        TextInput *field = campo(qual);
        field->textDisplay()->installEventFilter(this);
        if (qual == Campo::AmPm)
            continue;
        connect(field, &TextInput::change, this, [this, qual] { digitou(qual); });
        connect(field, &TextInput::valueCommit, this, &TimeEntry::valueCommit);
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *) {
        if (const std::optional<Campo> qual = campoDe(antes); qual && *qual != Campo::AmPm)
            saiu(*qual);
    });
    aplicarModo();
    completar();
}

TimeEntry::~TimeEntry()
{
    // The fields go after this object; their focus changes must not reach it.
    disconnect(qApp, nullptr, this, nullptr);
}

TextInput *TimeEntry::campo(Campo qual) const
{
    switch (qual) {
    case Campo::Hora:
        return m_hourText;
    case Campo::Minuto:
        return m_minuteText;
    case Campo::Segundo:
        return m_secondText;
    case Campo::AmPm:
        break;
    }
    return m_amPMText;
}

std::optional<TimeEntry::Campo> TimeEntry::campoDe(const QObject *display) const
{
    if (!display)
        return std::nullopt;
    for (Campo qual : {Campo::Hora, Campo::Minuto, Campo::Segundo, Campo::AmPm}) {
        if (campo(qual)->textDisplay() == display)
            return qual;
    }
    return std::nullopt;
}

TimeEntry::NumberCheck &TimeEntry::verificacao(Campo qual)
{
    return qual == Campo::Hora ? hourValidator : qual == Campo::Minuto ? minuteValidator : secondValidator;
}

TextInput *TimeEntry::focusedField() const
{
    return m_focado ? campo(*m_focado) : m_hourText;
}

int TimeEntry::numero(Campo qual) const
{
    return numeroDe(campo(qual)->text());
}

void TimeEntry::mostra(Campo qual, int valor)
{
    if (qual == Campo::Hora && !m_is24Hour && valor > 12)
        valor %= 12;
    campo(qual)->setText(doisDigitos(valor));
}

void TimeEntry::setHour(int hour)
{
    if (hour == m_hour)
        return;
    m_hour = hour;
    mostra(Campo::Hora, hour);
    emit hourChanged(hour);
}

void TimeEntry::setMinute(int minute)
{
    if (minute == m_minute)
        return;
    m_minute = minute;
    mostra(Campo::Minuto, minute);
    emit minuteChanged(minute);
}

void TimeEntry::setSecond(int second)
{
    if (second == m_second)
        return;
    m_second = second;
    mostra(Campo::Segundo, second);
    emit secondChanged(second);
}

void TimeEntry::setAm_pm(const QString &amPm)
{
    if (amPm == m_amPm)
        return;
    m_amPm = amPm;
    m_amPMText->setText(amPm);
    emit am_pmChanged(amPm);
}

void TimeEntry::setIs24Hour(bool is24Hour)
{
    if (is24Hour == m_is24Hour)
        return;
    m_is24Hour = is24Hour;
    aplicarModo();
    emit is24HourChanged(is24Hour);
}

void TimeEntry::setShowSeconds(bool show)
{
    if (show == m_showSeconds)
        return;
    m_showSeconds = show;
    aplicarModo();
    emit showSecondsChanged(show);
}

void TimeEntry::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    for (Campo qual : {Campo::Hora, Campo::Minuto, Campo::Segundo, Campo::AmPm})
        campo(qual)->setEditable(editable);
    m_stepper->setEnabled(editable);
    emit editableChanged(editable);
}

void TimeEntry::aplicarModo()
{
    m_secondText->setVisible(m_showSeconds);
    m_separadorSegundos->setVisible(m_showSeconds);
    m_amPMText->setVisible(!m_is24Hour);
    hourValidator = {lowestHour(), highestHour()};
    minuteValidator = {0, 59};
    secondValidator = {0, 59};
    posicionar();
}

void TimeEntry::posicionar()
{
    m_timeBox->adjustSize();
    m_timeBox->move(0, 0);
    // The stepper overlaps the row's right end, which leaves its buttons uncovered.
    const double coberta = m_is24Hour ? 0.82 : 0.74;
    const int x = int(std::lround(m_timeBox->width() - coberta * m_stepper->width()));
    m_stepper->setGeometry(x, 0, LarguraStepper, m_timeBox->height());
    updateGeometry();
}

void TimeEntry::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    posicionar();
}

QSize TimeEntry::sizeHint() const
{
    const QSize box = m_timeBox->sizeHint();
    const double coberta = m_is24Hour ? 0.82 : 0.74;
    const int direita = int(std::lround(box.width() + (1 - coberta) * LarguraStepper));
    return {qMax(box.width(), direita), box.height()};
}

void TimeEntry::limitesDoStepper()
{
    if (m_amPmTocado) {
        m_stepper->setMinimum(-99);
        m_stepper->setMaximum(99);
        return;
    }
    // One step past each end of the range, so that a step there can wrap.
    const Campo qual = m_focado.value_or(Campo::Hora);
    const int menor = qual == Campo::Hora ? lowestHour() : 0;
    const int maior = qual == Campo::Hora ? highestHour() : 59;
    m_stepper->setMinimum(menor - 1);
    m_stepper->setMaximum(maior + 1);
}

void TimeEntry::completar()
{
    if (m_hour == 0) {
        m_hour = numero(Campo::Hora);
    } else if (defaultHour && *defaultHour != 0) {
        m_hourText->setText(*defaultHour < 10 ? comZero(QString::number(*defaultHour)) : QString::number(*defaultHour));
    } else {
        m_hourText->setText(m_is24Hour ? QStringLiteral("12") : QStringLiteral("1"));
    }
    if (m_minute == 0) {
        m_minuteText->setText(doisDigitos(defaultMinute));
        m_minute = defaultMinute;
    }
    if (m_second == 0) {
        m_secondText->setText(doisDigitos(defaultSecond));
        m_second = defaultSecond;
    }
    if (m_amPm.isEmpty())
        setAm_pm(m_is24Hour ? Pm : Am);
    hourValidator = {lowestHour(), highestHour()};
    if (!m_focado) {
        m_focado = Campo::Hora;
        m_stepValue = numero(Campo::Hora);
        limitesDoStepper();
        m_stepper->setValue(m_stepValue);
    }
}

void TimeEntry::setHourMinuteString(const QString &hora, const QString &minuto, const QString &segundo)
{
    const int h = numeroDe(hora);
    const int m = numeroDe(minuto);
    const int s = numeroDe(segundo);
    setHour(h);
    setMinute(m);
    setSecond(s);
    defaultHour = h;
    defaultMinute = m;
    defaultSecond = s;
    m_hourText->setText(comZero(hora));
    m_minuteText->setText(comZero(minuto));
    m_secondText->setText(comZero(segundo));
    completar();
}

void TimeEntry::setHourMinute(int hora, int minuto, int segundo)
{
    setHourMinuteString(QString::number(hora), QString::number(minuto), QString::number(segundo));
}

void TimeEntry::setFromValue(qint64 seconds)
{
    const QString texto = comum::DataHora::formatarData(platform::Value(seconds), 14);
    setHourMinuteString(texto.mid(11, 2), texto.mid(14, 2), texto.mid(17, 2));
}

QString TimeEntry::getHourMinute() const
{
    return m_hourText->text() + QLatin1Char(':') + m_minuteText->text();
}

QString TimeEntry::getHoraCompleta(const QString &separador) const
{
    return m_hourText->text() + separador + m_minuteText->text() + separador + m_secondText->text();
}

platform::Value TimeEntry::timeValue() const
{
    return platform::Value::record({{"hour", m_hour}, {"minute", m_minute}, {"second", m_second}});
}

void TimeEntry::updateVariables()
{
    setHour(numero(Campo::Hora));
    setMinute(numero(Campo::Minuto));
    setSecond(numero(Campo::Segundo));
}

void TimeEntry::limpar()
{
    setHour(0);
    setMinute(0);
    setSecond(0);
    defaultHour = 0;
    defaultMinute = 0;
    defaultSecond = 0;
    // What was typed and never taken goes too.
    m_hourText->setText(doisDigitos(0));
    completar();
}

void TimeEntry::tocar(Campo qual)
{
    m_focado = qual;
    TextInput *field = campo(qual);
    // After the field's own handling of the touch, and only while the field still holds the focus.
    QTimer::singleShot(0, field, [field] {
        if (field->textDisplay() && field->textDisplay()->hasFocus())
            field->setSelection(0, qMin<int>(2, int(field->text().size())));
    });
    if (qual == Campo::AmPm) {
        m_amPmTocado = true;
        limitesDoStepper();
        return;
    }
    limitesDoStepper();
    m_stepValue = numero(qual);
    m_stepper->setValue(m_stepValue);
}

int TimeEntry::embrulha(Campo qual, int valor) const
{
    const int menor = qual == Campo::Hora ? lowestHour() : 0;
    const int maior = qual == Campo::Hora ? highestHour() : 59;
    if (valor > maior)
        return menor;
    if (valor < menor)
        return maior;
    return valor;
}

void TimeEntry::passoDoStepper()
{
    if (!m_editable)
        return;
    const Campo qual = m_focado.value_or(Campo::Hora);
    if (qual == Campo::AmPm) {
        trocaAmPm();
    } else {
        const int valor = embrulha(qual, int(m_stepper->value()));
        m_stepper->setValue(valor);
        m_stepValue = valor;
        if (qual == Campo::Hora)
            setHour(valor);
        else if (qual == Campo::Minuto)
            setMinute(valor);
        else
            setSecond(valor);
        // The value may be the one held already while the field shows something else.
        mostra(qual, valor);
    }
    campo(qual)->textDisplay()->setFocus(Qt::OtherFocusReason);
}

void TimeEntry::setaDoTeclado(Campo qual, int direcao)
{
    m_stepValue = embrulha(qual, int(m_stepValue) + direcao);
    m_stepper->setValue(m_stepValue);
}

void TimeEntry::trocaAmPm()
{
    setAm_pm(m_amPm == Am ? Pm : Am);
    m_amPMText->setText(m_amPm);
}

void TimeEntry::saiu(Campo qual)
{
    TextInput *field = campo(qual);
    if (!(qual == Campo::Hora && !m_is24Hour))
        field->setText(comZero(field->text()));
    if (qual == Campo::Hora)
        setHour(numero(Campo::Hora));
    else if (qual == Campo::Minuto)
        setMinute(int(m_stepper->value()));
    else
        setSecond(int(m_stepper->value()));
}

void TimeEntry::digitou(Campo qual)
{
    TextInput *field = campo(qual);
    if (!verificacao(qual).accepts(numero(qual))) {
        field->setText(qual == Campo::Hora ? QString::number(highestHour()) : QStringLiteral("59"));
        field->setCursorPosition(int(field->text().size()));
        if (qual == Campo::Hora)
            field->setErrorString(QString());
    }
    m_stepper->setValue(numero(qual));
}

bool TimeEntry::eventFilter(QObject *watched, QEvent *event)
{
    const std::optional<Campo> qual = campoDe(watched);
    if (!qual)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        tocar(*qual);
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool seta = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Left
            || key->key() == Qt::Key_Right;
        if (*qual == Campo::AmPm) {
            if (seta && m_editable)
                trocaAmPm();
            // The am/pm field is switched, never typed into.
            if (seta || !key->text().isEmpty())
                return true;
            break;
        }
        if (seta && m_editable)
            setaDoTeclado(*qual, key->key() == Qt::Key_Right || key->key() == Qt::Key_Up ? 1 : -1);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace controls
