#include "DialogSheet.h"

#include "ContactSheet.h"
#include "Staging.h"
#include "comum/InputDlg.h"
#include "comum/Sessao.h"
#include "controls/Button.h"
#include "platform/shell/NavigatorApplication.h"
#include "platform/shell/View.h"
#include "platform/shell/ViewNavigator.h"
#include "platform/wire/Value.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

using platform::Value;

namespace contactsheet {

namespace {

// A screen with something to lay the dialog over.
class TelaHistorico : public platform::View
{
public:
    TelaHistorico()
        : conteudo(new QWidget(this))
    {
        setTitle(QStringLiteral("Histórico"));
        auto *coluna = new QVBoxLayout(conteudo);
        coluna->setContentsMargins(12, 12, 12, 12);
        for (const char *linha : {"Atendimento 1021 - Acme Indústria", "Atendimento 1019 - Padaria Central",
                                  "Atendimento 1002 - Acme Indústria"})
            coluna->addWidget(new QLabel(QString::fromUtf8(linha)));
        coluna->addStretch();
    }

    void resizeEvent(QResizeEvent *event) override
    {
        View::resizeEvent(event);
        conteudo->setGeometry(rect());
    }

    QWidget *conteudo;
};

} // namespace

void addDialogSections(ContactSheet &sheet)
{
    QObject dono;
    auto *sessao = new comum::Sessao(&dono);
    sessao->aUserLogged = Value::record({{"codusuario", 7}, {"apelido", "Ana Souza"}});

    platform::NavigatorApplication app;
    app.navigator()->registry().registerView<TelaHistorico>(QStringLiteral("TelaHistorico"));
    app.setFirstView(QStringLiteral("TelaHistorico"));
    app.start();
    app.show();
    settle(app);
    platform::View *tela = app.activeView();
    if (!tela)
        return;
    const auto foto = [&app, tela](const Value &opcoes, int altura) {
        QWidget *painel = comum::InputDlg::show(opcoes, 390, altura);
        settle(app);
        QApplication::processEvents();
        const QImage imagem = tela->grab().toImage();
        if (painel)
            painel->findChild<controls::Button *>(QStringLiteral("btnCancel"))->click();
        settle(app);
        return ContactSheet::View{imagem, kView};
    };

    sheet.addSection(QStringLiteral("InputDlg over a screen"));
    sheet.addCell(QStringLiteral("a one-line text of at most 45 characters\nwith a hint"),
                  {foto(Value::record({{"inputText", true},
                                       {"texto", ""},
                                       {"maxChars", 45},
                                       {"width", 320},
                                       {"pergunta", "Nome ou e-mail do cliente:"},
                                       {"dica", "Digite parte do nome ou do e-mail."}}),
                        135)});
    sheet.addCell(QStringLiteral("a co-worker and a period;\nradio buttons and a check box"),
                  {foto(Value::record({{"colaborador", true},
                                       {"periodo", true},
                                       {"periodoLabel", "Período:"},
                                       {"pergunta", "Escolha o operador:"}}),
                        240),
                   foto(Value::record({{"radioGroup", true},
                                       {"dataProvider",
                                        Value::list({Value::record({{"label", "Abertos"}, {"value", 1}}),
                                                     Value::record({{"label", "Fechados"}, {"value", 2}}),
                                                     Value::record({{"label", "Arquivados"},
                                                                    {"value", 3},
                                                                    {"enabled", false}})})},
                                       {"valorDefault", 1},
                                       {"checkBox", true},
                                       {"label", "Somente os meus"},
                                       {"noImage", true},
                                       {"pergunta", "Quais atendimentos?"}}),
                        180)});
}

} // namespace contactsheet
