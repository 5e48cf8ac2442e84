#include "korvana/StandInView.h"

#include "platform/shell/ViewRegistry.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korvana {

StandInView::StandInView(QWidget *parent)
    : View(parent)
    , lblConteudo(new QLabel(this))
{
    lblConteudo->setObjectName(QStringLiteral("lblConteudo"));
    lblConteudo->setTextFormat(Qt::PlainText);
    lblConteudo->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblConteudo, 0, Qt::AlignTop);
}

void StandInView::registerAll(platform::ViewRegistry &registry, const QStringList &classNames)
{
    for (const QString &name : classNames)
        registry.registerView<StandInView>(name);
}

void StandInView::creationComplete()
{
    setTitle(className());
    lblConteudo->setText(className() + u'\n' + data().debugText());
}

} // namespace korvana
