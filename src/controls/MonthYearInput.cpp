#include "controls/MonthYearInput.h"

#include "comum/DataHora.h"
#include "comum/StringUtil.h"
#include "controls/RefusedKeys.h"
#include "controls/TextInput.h"
#include "skins/SkinnableNumericStepper.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace controls {

namespace {

constexpr int LarguraCampo = 72;
constexpr int Altura = 22;

// This month of this year on the device, as YYYYMM.
int esteMes()
{
    return comum::DataHora::getFullData().left(6).toInt();
}

} // namespace

MonthYearInput::MonthYearInput(QWidget *parent)
    : QWidget(parent)
    , m_ti(new TextInput(this))
    , m_ns(new skins::SkinnableNumericStepper(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_ti->setObjectName(QStringLiteral("ti"));
    m_ti->setFixedSize(LarguraCampo, Altura);
    m_ti->setRestrict(QStringLiteral("0-9/"));
    m_ti->setStyle(QStringLiteral("paddingLeft"), 3);
    m_ti->setStyle(QStringLiteral("paddingRight"), 3);
    m_ti->setStyle(QStringLiteral("paddingTop"), 1);
    m_ti->setStyle(QStringLiteral("paddingBottom"), 1);
    m_ti->textDisplay()->installEventFilter(this);
    connect(m_ti, &TextInput::valueCommit, this, &MonthYearInput::valueCommit);
    row->addWidget(m_ti);

    m_ns->setObjectName(QStringLiteral("ns"));
    // A month as YYYYMM, and room for a step past either end of a year.
    m_ns->setMinimum(0);
    m_ns->setMaximum(999999);
    m_ns->setFixedSize(16, Altura);
    m_ns->setValue(esteMes());
    connect(m_ns, &skins::SkinnableNumericStepper::change, this, &MonthYearInput::passo);
    connect(m_ns, &skins::SkinnableNumericStepper::buttonPressed, this,
            [this] { m_ti->textDisplay()->setFocus(Qt::OtherFocusReason); });
    row->addWidget(m_ns);
}

std::optional<MonthYearInput::MesAno> MonthYearInput::ler(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (!text.contains(QLatin1Char('/'))) {
        if (text.size() != 6)
            return std::nullopt;
        return MesAno{text.left(2), text.right(4)};
    }
    const QStringList partes = text.split(QLatin1Char('/'));
    QString mes = comum::StringUtil::getNumeros(partes.at(0));
    if (mes.size() == 1)
        mes.prepend(QLatin1Char('0'));
    QString ano = comum::StringUtil::getNumeros(partes.value(1));
    if (ano.size() == 2)
        ano.prepend(QStringLiteral("20"));
    const bool mesConta = mes.size() == 2 && mes >= QLatin1String("01") && mes <= QLatin1String("12");
    const bool anoConta = ano.size() == 4 && ano >= QLatin1String("2000") && ano <= QLatin1String("2050");
    if (!mesConta || !anoConta)
        return std::nullopt;
    return MesAno{mes, ano};
}

void MonthYearInput::setValue(const QString &text)
{
    const std::optional<MesAno> lido = ler(text);
    if (!lido)
        return;
    m_ti->setText(lido->mes + QLatin1Char('/') + lido->ano);
    m_ns->setValue((lido->ano + lido->mes).toInt());
}

QString MonthYearInput::getValue() const
{
    const std::optional<MesAno> lido = ler(m_ti->text());
    return lido ? lido->mes + QLatin1Char('/') + lido->ano : QString();
}

QString MonthYearInput::getMonth() const
{
    const std::optional<MesAno> lido = ler(m_ti->text());
    return lido ? lido->mes : QString();
}

QString MonthYearInput::getYear() const
{
    const std::optional<MesAno> lido = ler(m_ti->text());
    return lido ? lido->ano : QString();
}

void MonthYearInput::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    m_editable = editable;
    m_ti->setEditable(editable);
    m_ns->setEnabled(editable);
    emit editableChanged(editable);
}

void MonthYearInput::passo()
{
    const int valor = int(m_ns->value());
    if (valor < 100000 || valor > 999999)
        return;
    int mes = valor % 100;
    int ano = valor / 100;
    if (mes == 0) {
        mes = 12;
        --ano;
    } else if (mes == 13) {
        mes = 1;
        ++ano;
    }
    const QString antes = m_ti->text();
    setValue(QStringLiteral("%1/%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano, 4, 10, QLatin1Char('0')));
    // A month refused leaves the stepper on the month shown, so that the next step starts from it.
    if (m_ti->text() == antes) {
        if (const std::optional<MesAno> lido = ler(antes))
            m_ns->setValue((lido->ano + lido->mes).toInt());
    }
}

void MonthYearInput::passoPara(double value)
{
    m_ns->setValue(value);
    passo();
}

void MonthYearInput::tecla(const QKeyEvent *event)
{
    if (!m_editable)
        return;
    const double atual = m_ns->value();
    const int ano = esteMes() / 100;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        passoPara(atual + 1);
        return;
    case Qt::Key_Down:
        passoPara(atual - 1);
        return;
    case Qt::Key_PageUp:
        passoPara(atual + 100);
        return;
    case Qt::Key_PageDown:
        passoPara(atual - 100);
        return;
    case Qt::Key_H:
    case Qt::Key_T:
        passoPara(esteMes());
        return;
    case Qt::Key_P:
        passoPara(ano * 100 + 1);
        return;
    case Qt::Key_U:
        passoPara(ano * 100 + 12);
        return;
    default:
        break;
    }
    if (event->key() == Qt::Key_Plus || event->text() == QLatin1String("+"))
        passoPara(atual + (ctrl ? 100 : 1));
    else if (event->key() == Qt::Key_Minus || event->text() == QLatin1String("-"))
        passoPara(atual - (ctrl ? 100 : 1));
}

bool MonthYearInput::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched == m_ti->textDisplay()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (event->type() == QEvent::KeyRelease)
            tecla(key);
        else if (typesOnlyRefused(key, m_ti))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace controls
