#include "korvana/tarefas/ControlesProvisorios.h"

#include "comum/DataHora.h"
#include "korvana/tarefas/TelaTarefas.h"
#include "platform/shell/Fonts.h"

namespace korvana::tarefas {

CheckBox::CheckBox(const QString &label, QWidget *parent)
    : QCheckBox(label, parent)
{
    setFont(platform::Fonts::font(14));
    QPalette cores = palette();
    cores.setColor(QPalette::WindowText, tela::Tinta);
    setPalette(cores);
}

DateInput::DateInput(QWidget *parent)
    : controls::TextInput(parent)
{
    setRestrict(QStringLiteral("0-9/"));
    setMaxChars(10);
    setPrompt(comum::DataHora::padrao(15));
}

void DateInput::setValue(const platform::Value &segundos)
{
    setText(segundos.toInt() == 0 ? QString() : comum::DataHora::formatarData(segundos, 15));
}

} // namespace korvana::tarefas
