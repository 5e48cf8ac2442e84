#include "controls/PeriodoInput.h"

#include "comum/DataHora.h"
#include "comum/language.h"
#include "controls/FocusRequests.h"
#include "controls/TextInput.h"
#include "platform/shell/Fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace controls {

using comum::language;

namespace {

constexpr int De = 5682;
constexpr int Ate = 9514;
constexpr int Dias = 191;
constexpr int Data = 8000;
constexpr int PeriodoEntre = 5902;
constexpr int A = 169;
constexpr int PadraoData = 63;

QLabel *legenda(const QString &texto, QWidget *parent)
{
    auto *label = new QLabel(texto, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(platform::Fonts::font(14));
    return label;
}

TextInput *contagem(const QString &nome, QWidget *parent)
{
    auto *campo = new TextInput(parent);
    campo->setObjectName(nome);
    campo->setFixedWidth(60);
    campo->setRestrict(QStringLiteral("0-9"));
    return campo;
}

void guardaLugar(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

PeriodoInput::PeriodoInput(QWidget *parent)
    : QWidget(parent)
    , m_box(new QWidget(this))
    , m_dataini(new DateInput(m_box))
    , m_separador(legenda(language::lg(Ate), m_box))
    , m_datafim(new DateInput(m_box))
    , m_boxTempo(new QWidget(this))
    , m_tempoIni(contagem(QStringLiteral("edtTempoCorridoIni"), m_boxTempo))
    , m_tempoFim(contagem(QStringLiteral("edtTempoCorridoFim"), m_boxTempo))
{
    ignoreFocusRequests(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_box->setObjectName(QStringLiteral("boxContainer"));
    auto *datas = new QVBoxLayout(m_box);
    datas->setContentsMargins(0, 0, 0, 0);
    datas->setSpacing(4);
    m_dataini->setObjectName(QStringLiteral("dataini"));
    m_datafim->setObjectName(QStringLiteral("datafim"));
    m_separador->setObjectName(QStringLiteral("separador"));
    guardaLugar(m_separador);
    guardaLugar(m_datafim);
    datas->addWidget(m_dataini);
    datas->addWidget(m_separador);
    datas->addWidget(m_datafim);
    layout->addWidget(m_box);
    for (DateInput *data : {m_dataini, m_datafim}) {
        connect(data, &DateInput::dateChooserOpen, this, &PeriodoInput::dateChooserOpen);
        connect(data, &DateInput::dateChooserClose, this, &PeriodoInput::dateChooserClose);
    }

    m_boxTempo->setObjectName(QStringLiteral("boxContainerTempoCorrido"));
    auto *tempo = new QHBoxLayout(m_boxTempo);
    tempo->setContentsMargins(0, 0, 0, 0);
    tempo->setSpacing(6);
    tempo->addWidget(legenda(language::lg(De), m_boxTempo));
    tempo->addWidget(m_tempoIni);
    tempo->addWidget(legenda(language::lg(Ate), m_boxTempo));
    tempo->addWidget(m_tempoFim);
    tempo->addWidget(legenda(language::lg(Dias).trimmed(), m_boxTempo));
    tempo->addStretch();
    layout->addWidget(m_boxTempo);
    m_boxTempo->hide();
    layout->addStretch();
    for (TextInput *campo : {m_tempoIni, m_tempoFim})
        connect(campo, &TextInput::change, this, &PeriodoInput::pblChangeTempoCorrido);
}

void PeriodoInput::setValue(qint64 inicio, qint64 fim)
{
    m_dataini->setValue(inicio);
    m_datafim->setValue(fim);
}

void PeriodoInput::setValueDateTimeString(const platform::Value &inicio, const platform::Value &fim)
{
    m_dataini->setValueDateTimeString(inicio, QStringLiteral("/"));
    m_datafim->setValueDateTimeString(fim, QStringLiteral("/"));
}

QString PeriodoInput::getValue() const
{
    const QString inicio = m_dataini->getValueDateTimeString();
    return m_dataFinalVisible ? inicio + QLatin1Char(';') + m_datafim->getValueDateTimeString() : inicio;
}

QString PeriodoInput::getValueNumber() const
{
    const QString inicio = QString::number(m_dataini->getValue());
    return m_dataFinalVisible ? inicio + QLatin1Char(';') + QString::number(m_datafim->getValue()) : inicio;
}

QString PeriodoInput::getValueStringFormatado() const
{
    const QChar branco(QLatin1Char(' '));
    if (!m_dataFinalVisible)
        return language::lg(Data) + QStringLiteral(": ") + m_dataini->textValido();
    return language::lg(De) + branco + m_dataini->textValido() + branco + language::lg(Ate) + branco
        + m_datafim->textValido();
}

QString PeriodoInput::text() const
{
    const QString inicio = m_dataini->getValueDateTimeString();
    return m_dataFinalVisible ? inicio + m_datafim->getValueDateTimeString() : inicio;
}

void PeriodoInput::setValueTempoCorrido(const QString &inicio, const QString &fim)
{
    m_tempoIni->setText(inicio);
    m_tempoFim->setText(fim);
}

QString PeriodoInput::getValueTempoCorrido() const
{
    if (m_tempoIni->text().isEmpty() || m_tempoFim->text().isEmpty())
        return QStringLiteral("");
    return m_tempoIni->text() + QLatin1Char(';') + m_tempoFim->text();
}

void PeriodoInput::pblChangeTempoCorrido()
{
    QString texto;
    if (!m_tempoIni->text().isEmpty() && !m_tempoFim->text().isEmpty()) {
        const qint64 a = m_tempoIni->text().toLongLong();
        const qint64 b = m_tempoFim->text().toLongLong();
        const QDate hoje = comum::DataHora::getRealDateServer(true).date();
        const QString padrao = language::lg(PadraoData);
        const auto dia = [&](qint64 atras) {
            return comum::DataHora::formatarPadrao(hoje.addDays(-atras).startOfDay(), padrao);
        };
        texto = language::lg(PeriodoEntre) + QStringLiteral(": ") + dia(qMax(a, b)) + QLatin1Char(' ') + language::lg(A)
            + QLatin1Char(' ') + dia(qMin(a, b));
    }
    m_infoPeriodo = texto;
    if (lblInfoPeriodo)
        lblInfoPeriodo->setText(texto);
    emit infoPeriodoChanged(texto);
}

void PeriodoInput::setEditable(bool editable)
{
    m_dataini->setEditable(editable);
    m_datafim->setEditable(editable);
}

void PeriodoInput::setDataFinalVisible(bool visible)
{
    m_dataFinalVisible = visible;
    m_datafim->setVisible(visible);
    m_separador->setVisible(visible);
}

void PeriodoInput::mostrarTempoCorrido(bool tempoCorrido)
{
    m_box->setVisible(!tempoCorrido);
    m_boxTempo->setVisible(tempoCorrido);
}

} // namespace controls
