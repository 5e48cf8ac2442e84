#include "controls/DateTimeInput.h"

#include "comum/StringUtil.h"
#include "comum/Utils.h"
#include "comum/language.h"
#include "controls/FocusRequests.h"
#include "controls/TimeEntry.h"
#include "platform/shell/Fonts.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>

namespace controls {

using platform::Value;

namespace {

constexpr int Ate = 9514;
constexpr int LarguraData = 105;
constexpr int TamanhoParte = 5; // a bare "HH:MM" with no day

// A day as seconds, or as year-month-day text ("-" or "/" between); 0 for none. The date fields show an instant in
// the profile's zone, so a day given as text becomes its midnight there, whatever the device's zone.
qint64 segundosDoDia(const Value &dia)
{
    if (dia.isNumber())
        return dia.toInt();
    const QString texto = dia.toText().left(10);
    const QStringList partes = texto.split(texto.contains(QLatin1Char('-')) ? QLatin1Char('-') : QLatin1Char('/'));
    const QDate data(partes.value(0).trimmed().toInt(), partes.value(1).trimmed().toInt(),
                     partes.value(2).trimmed().toInt());
    if (!data.isValid())
        return 0;
    qint64 segundos = 0;
    if (qSubOverflow(data.startOfDay(Qt::UTC).toSecsSinceEpoch(),
                     comum::Utils::userLogged()["timezone"].toInt(), &segundos))
        return 0;
    return segundos;
}

TimeEntry *horas(QWidget *parent)
{
    auto *entry = new TimeEntry(parent);
    entry->setIs24Hour(true);
    entry->setShowSeconds(false);
    return entry;
}

QString parte(const DateInput *data, const TimeEntry *hora)
{
    const QString texto = comum::StringUtil::trim(data->getValueString() + QLatin1Char(' ') + hora->getHourMinute());
    return texto.size() == TamanhoParte ? QString() : texto;
}

} // namespace

DateTimeInput::DateTimeInput(QWidget *parent)
    : QWidget(parent)
    , m_dataini(new DateInput(this))
    , m_teHoraInicio(horas(this))
    , m_caption(new QLabel(this))
    , m_datafim(new DateInput(this))
    , m_teHoraFinal(horas(this))
{
    ignoreFocusRequests(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_dataini->setObjectName(QStringLiteral("dataini"));
    m_datafim->setObjectName(QStringLiteral("datafim"));
    m_teHoraInicio->setObjectName(QStringLiteral("teHoraInicio"));
    m_teHoraFinal->setObjectName(QStringLiteral("teHoraFinal"));
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setFont(platform::Fonts::font(14));
    m_caption->setText(comum::language::lg(Ate));
    for (QWidget *part :
         {static_cast<QWidget *>(m_dataini), static_cast<QWidget *>(m_teHoraInicio), static_cast<QWidget *>(m_caption),
          static_cast<QWidget *>(m_datafim), static_cast<QWidget *>(m_teHoraFinal)})
        row->addWidget(part, 0, Qt::AlignVCenter);
    row->addStretch();
    for (DateInput *data : {m_dataini, m_datafim}) {
        data->setFixedWidth(LarguraData);
        connect(data, &DateInput::dateChooserOpen, this, &DateTimeInput::dateChooserOpen);
        connect(data, &DateInput::dateChooserClose, this, &DateTimeInput::dateChooserClose);
    }
}

void DateTimeInput::setValue(qint64 dataInicio, const QString &horaInicio, const QString &minutoInicio, qint64 dataFim,
                             const QString &horaFim, const QString &minutoFim)
{
    m_dataini->setValue(dataInicio);
    m_teHoraInicio->setHourMinuteString(horaInicio, minutoInicio);
    m_datafim->setValue(dataFim);
    m_teHoraFinal->setHourMinuteString(horaFim, minutoFim);
}

void DateTimeInput::setValue(qint64 dataInicio, const QString &tempoInicio, qint64 dataFim, const QString &tempoFim)
{
    setValue(dataInicio, tempoInicio.section(QLatin1Char(':'), 0, 0), tempoInicio.section(QLatin1Char(':'), 1, 1),
             dataFim, tempoFim.section(QLatin1Char(':'), 0, 0), tempoFim.section(QLatin1Char(':'), 1, 1));
}

void DateTimeInput::setValue(const Value &itens)
{
    if (!itens.isList())
        return;
    if (itens.size() == 4) {
        setValue(segundosDoDia(itens.at(0)), itens.at(1).toText(), segundosDoDia(itens.at(2)), itens.at(3).toText());
    } else if (itens.size() == 2) {
        const QString inicio = itens.at(0).toText();
        const QString fim = itens.at(1).toText();
        setValue(segundosDoDia(inicio.left(10)), inicio.mid(11, 5), segundosDoDia(fim.left(10)), fim.mid(11, 5));
    }
}

QString DateTimeInput::getValue() const
{
    return parte(m_dataini, m_teHoraInicio) + QLatin1Char(';') + parte(m_datafim, m_teHoraFinal);
}

QString DateTimeInput::text() const
{
    const QString inicio = m_dataini->getValueDateTimeString();
    const QString fim = m_datafim->getValueDateTimeString();
    return inicio.isEmpty() && fim.isEmpty() ? QStringLiteral("") : inicio + fim;
}

void DateTimeInput::setCurrentState(const QString &state)
{
    static const QStringList Estados{QString(), QStringLiteral("exibirHoraDataInicio"),
                                     QStringLiteral("exibirHoraDataFinal"), QStringLiteral("exibirHoraDataAmbos")};
    if (!Estados.contains(state))
        return;
    m_state = state;
    aplicarVisibilidade();
}

void DateTimeInput::setOcultarPeriodoFinal(bool hide)
{
    m_ocultarPeriodoFinal = hide;
    aplicarVisibilidade();
}

void DateTimeInput::setOcultarHoraAmbos(bool hide)
{
    m_ocultarHoraAmbos = hide;
    aplicarVisibilidade();
}

void DateTimeInput::setPermiteEdicao(bool allow)
{
    m_permiteEdicao = allow;
    m_dataini->setEditable(allow);
    m_datafim->setEditable(allow);
    m_teHoraInicio->setEditable(allow);
    m_teHoraFinal->setEditable(allow);
}

void DateTimeInput::aplicarVisibilidade()
{
    const bool inicio = m_state != QLatin1String("exibirHoraDataFinal");
    const bool fim = m_state != QLatin1String("exibirHoraDataInicio");
    m_teHoraInicio->setVisible(inicio && !m_ocultarHoraAmbos);
    m_caption->setVisible(!m_ocultarPeriodoFinal);
    m_datafim->setVisible(!m_ocultarPeriodoFinal);
    m_teHoraFinal->setVisible(fim && !m_ocultarHoraAmbos && !m_ocultarPeriodoFinal);
}

} // namespace controls
