#include "FilterSheet.h"

#include "ContactSheet.h"
#include "Staging.h"
#include "comum/MessageDlg.h"
#include "controls/Button.h"
#include "controls/DateInput.h"
#include "controls/FiltroCheckList.h"
#include "controls/FiltroPeriodo.h"
#include "controls/PeriodoInput.h"
#include "controls/TextInput.h"
#include "platform/shell/ModalPopup.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

using platform::Value;

namespace contactsheet {

namespace {

// A search form with one filter of each kind.
class TelaFiltros : public platform::View
{
public:
    TelaFiltros()
        : conteudo(new QWidget(this))
        , status(new controls::FiltroCheckList)
        , abertura(new controls::FiltroPeriodo)
    {
        setTitle(QStringLiteral("Pesquisa"));
        auto *coluna = new QVBoxLayout(conteudo);
        coluna->setContentsMargins(12, 12, 12, 12);
        coluna->addWidget(new QLabel(QStringLiteral("Status")));
        status->oItem = Value::list();
        int codigo = 1;
        for (const char *nome : {"Aberto", "Em andamento", "Aguardando cliente", "Resolvido", "Fechado"})
            status->oItem.append(Value::record({{"label", QString::fromUtf8(nome)}, {"data", codigo++}}));
        status->visibleRadioButtonE = true;
        coluna->addWidget(status);
        coluna->addWidget(new QLabel(QStringLiteral("Abertura")));
        coluna->addWidget(abertura);
        coluna->addStretch();
        for (controls::FiltroBotao *filtro : {static_cast<controls::FiltroBotao *>(status),
                                               static_cast<controls::FiltroBotao *>(abertura)})
            filtro->btnSelecionar()->setMinIntervalClick(0);
    }

    void resizeEvent(QResizeEvent *event) override
    {
        View::resizeEvent(event);
        conteudo->setGeometry(rect());
    }

    QWidget *conteudo;
    controls::FiltroCheckList *status;
    controls::FiltroPeriodo *abertura;
};

} // namespace

void addFilterSections(ContactSheet &sheet)
{
    platform::NavigatorApplication app;
    app.navigator()->registry().registerView<TelaFiltros>(QStringLiteral("TelaFiltros"));
    app.setFirstView(QStringLiteral("TelaFiltros"));
    app.start();
    app.show();
    settle(app);
    auto *tela = dynamic_cast<TelaFiltros *>(app.activeView());
    if (!tela)
        return;
    const auto foto = [&app, tela](const std::function<void()> &prepara) {
        prepara();
        settle(app);
        QApplication::processEvents();
        return ContactSheet::View{tela->grab().toImage(), kView};
    };
    const auto fechaTudo = [tela] {
        for (QWidget *popup : {static_cast<QWidget *>(tela->status->popup()),
                               static_cast<QWidget *>(tela->abertura->popup())})
            platform::ModalPopup::fechar(popup);
        for (QWidget *painel : tela->overlays()) {
            if (painel->objectName() == QLatin1String("MessageDlg"))
                painel->findChild<controls::Button *>(QStringLiteral("btnOk"))->click();
        }
    };

    sheet.addSection(QStringLiteral("FiltroCheckList and FiltroPeriodo on a search screen"));
    sheet.addCell(QStringLiteral("both empty; both holding a value (red)"),
                  {foto([] {}), foto([tela] {
                       tela->status->setSResultado(QStringLiteral("O;1;2"));
                       tela->status->pblPintarFundo();
                       tela->abertura->setSResultado(QStringLiteral("30;0"));
                       tela->abertura->pblPintarFundo();
                   })});
    sheet.addCell(QStringLiteral("check-list pop-up reopened on E;1;3\nover the dimmed screen"), {foto([tela] {
                      tela->status->setSResultado(QStringLiteral("E;1;3"));
                      tela->status->btnSelecionar()->click();
                  })});
    fechaTudo();

    const auto periodo = [tela](const QString &valor) {
        return [tela, valor] {
            tela->abertura->setSResultado(valor);
            tela->abertura->btnSelecionar()->click();
        };
    };
    sheet.addCell(QStringLiteral("period pop-up: a date, a period, elapsed days"),
                  {foto(periodo(QStringLiteral("2024/05/01 00:00:00.000"))),
                   foto([&fechaTudo, &periodo] {
                       fechaTudo();
                       periodo(QStringLiteral("2024/05/01 00:00:00.000;2024/05/31 00:00:00.000"))();
                   }),
                   foto([&fechaTudo, &periodo] {
                       fechaTudo();
                       periodo(QStringLiteral("30;0"))();
                   })});
    fechaTudo();
    sheet.addCell(QStringLiteral("elapsed days with a count missing:\nthe warning above the pop-up"), {foto([tela] {
                      tela->abertura->setSResultado(QString());
                      tela->abertura->btnSelecionar()->click();
                      controls::FiltroPeriodoPop *popup = tela->abertura->popup();
                      popup->setModo(QStringLiteral("tempo"));
                      popup->edtPeriodo()->edtTempoCorridoIni()->setText(QStringLiteral("30"));
                      popup->btnOk()->click();
                  })});
    fechaTudo();
}

} // namespace contactsheet
