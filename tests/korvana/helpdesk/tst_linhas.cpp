#include "comum/Imagens.h"
#include "korvana/KorvanaMobile.h"
#include "korvana/helpdesk/AlertaDetalhes.h"
#include "korvana/helpdesk/InteracaoDetalhes.h"
#include "korvana/helpdesk/TicketDetalhes.h"
#include "korvana/helpdesk/TipoTicket.h"
#include "platform/shell/RecordList.h"
#include "platform/shell/RichLabel.h"
#include "support/GuiTest.h"
#include "support/ValueTestUtils.h"

#include <QTextBlock>
#include <QTextFragment>
#include <QToolTip>
#include <QtTest/QtTest>

using comum::Imagem;
using comum::Imagens;
using korvana::helpdesk::AlertaDetalhes;
using korvana::helpdesk::InteracaoDetalhes;
using korvana::helpdesk::TicketDetalhes;
using platform::Value;
using testutil::json;

Q_DECLARE_METATYPE(comum::Imagem)

namespace {

const char *const Ramo = R"({
    "configuracoes": {"utilizarprevisao": "1", "previsaodatahoragrid": "0"},
    "departamentos": [{"coddepartamento": "3", "descricao": "Suporte"}, {"coddepartamento": 4, "descricao": "TI"}],
    "categorias": [{"codcategoria": 8, "descricao": "Impressoras"}]
})";

// A row with its fields over a base row that sets everything.
Value linha(const char *campos)
{
    Value base = json(R"({"codstatus": 1, "status": "Aberto", "codticket": 4512, "titulo": "Sem toner",
        "coddepartamento": 4, "codcategoria": "8", "nomecompleto": "Carla Menezes", "usuariode": "Diego Rocha",
        "usuario": "Ana Souza", "usuariopara": "Bruno Lima", "empresa": "Padaria Estrela", "dtabertura": 1766739600,
        "tempoalteracao": 5400, "dtprevisao": 0, "tempoprevisao": 0, "agora": 1766743200,
        "classificacao": "Hardware"})");
    const Value extra = json(campos);
    for (const platform::Member &m : extra.members())
        base.set(m.key, m.value);
    return base;
}

} // namespace

// What the rows of the service-desk lists show: ticket and request rows, interaction rows and alert rows.
class TestLinhas : public testutil::GuiTest
{
    Q_OBJECT

private slots:
    void init()
    {
        GuiTest::init();
        fx->signIn(json(R"({"codusuario": "7", "apelido": "Ana", "timezone": -10800})"));
    }

    // The status look, the look-ups in the kind's branch, the dates and the forecast rule.
    void ticketRow_data()
    {
        QTest::addColumn<bool>("interno");
        QTest::addColumn<QByteArray>("campos");
        QTest::addColumn<QByteArray>("ramo"); // empty: the fixture's
        QTest::addColumn<Imagem>("flag");
        QTest::addColumn<QColor>("corStatus");
        QTest::addColumn<QString>("setor");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("criado");
        QTest::addColumn<QString>("alterado");
        QTest::addColumn<QString>("previsao");
        QTest::addColumn<QColor>("corPrevisao");

        const QColor vermelho(0xFF3903), azul(0x177DE3), verde(0x079F05), preto(Qt::black);
        const QString criado = QStringLiteral("26/12/25 06:00");
        QTest::newRow("open ticket") << false << QByteArray("{}") << QByteArray() << Imagens::imgFlagVermelha
                                     << vermelho << "TI"
                                     << "Impressoras" << criado << "1 h 30 min "
                                     << "" << preto;
        QTest::newRow("status 5 as text") << false << QByteArray(R"({"codstatus": "5"})") << QByteArray()
                                          << Imagens::imgFlagVermelha << vermelho << "TI"
                                          << "Impressoras" << criado << "1 h 30 min "
                                          << "" << preto;
        QTest::newRow("status 2") << false << QByteArray(R"({"codstatus": "2"})") << QByteArray()
                                  << Imagens::imgFlagAzul << azul << "TI"
                                  << "Impressoras" << criado << "1 h 30 min "
                                  << "" << preto;
        QTest::newRow("status 3 hides a forecast")
            << true << QByteArray(R"({"codstatus": 3, "dtprevisao": 1766746800, "tempoprevisao": 3600})")
            << QByteArray() << Imagens::imgFlagVerde << verde << "TI"
            << "Impressoras" << criado << "1 h 30 min "
            << "" << preto;
        QTest::newRow("forecast ahead, as a span")
            << false << QByteArray(R"({"dtprevisao": 1766746800, "tempoprevisao": 3600})") << QByteArray()
            << Imagens::imgFlagVermelha << vermelho << "TI"
            << "Impressoras" << criado << "1 h 30 min "
            << "60 min " << QColor(0x0000FF);
        QTest::newRow("forecast now is overdue")
            << false << QByteArray(R"({"dtprevisao": 1766743200, "tempoprevisao": 3600})") << QByteArray()
            << Imagens::imgFlagVermelha << vermelho << "TI"
            << "Impressoras" << criado << "1 h 30 min "
            << "60 min " << QColor(0xFF0000);
        QTest::newRow("forecast as a date")
            << true << QByteArray(R"({"dtprevisao": "1766746800", "tempoprevisao": "3600"})")
            << QByteArray(R"({"configuracoes": {"previsaodatahoragrid": "1"}})") << Imagens::imgFlagVermelha << vermelho
            << ""
            << "" << criado << "1 h 30 min "
            << "26/12/25 08:00" << QColor(0x0000FF);
        QTest::newRow("no span, no forecast")
            << false << QByteArray(R"({"dtprevisao": 1766746800, "tempoprevisao": 0})") << QByteArray()
            << Imagens::imgFlagVermelha << vermelho << "TI"
            << "Impressoras" << criado << "1 h 30 min "
            << "" << preto;
        QTest::newRow("department by text code, unknown category")
            << false << QByteArray(R"({"coddepartamento": 3, "codcategoria": 9})") << QByteArray()
            << Imagens::imgFlagVermelha << vermelho << "Suporte"
            << "" << criado << "1 h 30 min "
            << "" << preto;
        QTest::newRow("branch lists marked vazio")
            << false << QByteArray("{}")
            << QByteArray(R"({"departamentos": {"vazio": true}, "categorias": {"vazio": true}})")
            << Imagens::imgFlagVermelha << vermelho << ""
            << "" << criado << "1 h 30 min "
            << "" << preto;
        QTest::newRow("no dates") << false << QByteArray(R"({"dtabertura": 0, "tempoalteracao": 0})") << QByteArray()
                                  << Imagens::imgFlagVermelha << vermelho << "TI"
                                  << "Impressoras"
                                  << " - "
                                  << ""
                                  << "" << preto;
        QTest::newRow("empty creation") << false << QByteArray(R"({"dtabertura": ""})") << QByteArray()
                                        << Imagens::imgFlagVermelha << vermelho << "TI"
                                        << "Impressoras"
                                        << " - "
                                        << "1 h 30 min "
                                        << "" << preto;
        QTest::newRow("negative creation") << false << QByteArray(R"({"dtabertura": -5})") << QByteArray()
                                           << Imagens::imgFlagVermelha << vermelho << "TI"
                                           << "Impressoras"
                                           << " - "
                                           << "1 h 30 min "
                                           << "" << preto;
    }
    void ticketRow()
    {
        QFETCH(bool, interno);
        QFETCH(QByteArray, campos);
        QFETCH(QByteArray, ramo);
        QFETCH(Imagem, flag);
        QFETCH(QColor, corStatus);
        QFETCH(QString, setor);
        QFETCH(QString, categoria);
        QFETCH(QString, criado);
        QFETCH(QString, alterado);
        QFETCH(QString, previsao);
        QFETCH(QColor, corPrevisao);

        const TicketDetalhes::Rotulos r = TicketDetalhes::rotulos(
            linha(campos.constData()), json(ramo.isEmpty() ? Ramo : ramo.constData()), interno);
        QCOMPARE(r.imgStatus.nome(), flag.nome());
        QCOMPARE(r.corStatus, corStatus);
        QCOMPARE(r.lblSetor, setor);
        QCOMPARE(r.lblCategoria, categoria);
        QCOMPARE(r.dtCriado, criado);
        QCOMPARE(r.dtAlterado, alterado);
        QCOMPARE(r.lblPrevisao, previsao);
        QCOMPARE(r.corPrevisao, corPrevisao);
    }

    // The people of a row by kind: a ticket's customer and operator, a request's sender and addressee.
    void peopleByKind()
    {
        const Value l = linha("{}");
        const TicketDetalhes::Rotulos ticket = TicketDetalhes::rotulos(l, json(Ramo), false);
        QCOMPARE(ticket.lblUsuario, QString("Carla Menezes"));
        QCOMPARE(ticket.dtOperador, QString("Ana Souza"));
        const TicketDetalhes::Rotulos pedido = TicketDetalhes::rotulos(l, json(Ramo), true);
        QCOMPARE(pedido.lblUsuario, QString("Diego Rocha"));
        QCOMPARE(pedido.dtOperador, QString("Bruno Lima"));
        for (const auto &r : {ticket, pedido}) {
            QCOMPARE(r.lblTicket, QString("4512"));
            QCOMPARE(r.lblTitulo, QString("Sem toner"));
            QCOMPARE(r.lblStatus, QString("Aberto"));
            QCOMPARE(r.lblEmpresa, QString("Padaria Estrela"));
            QCOMPARE(r.lblClassificacao, QString("Hardware"));
        }
    }

    // Resting on a row's status shows the status, and on an interaction its date, as a tooltip; elsewhere on the
    // ticket row nothing shows.
    void toolTips()
    {
        const auto dica = [](platform::RecordList &lista, QPoint ponto) {
            QHelpEvent evento(QEvent::ToolTip, ponto, lista.viewport()->mapToGlobal(ponto));
            QCoreApplication::sendEvent(lista.viewport(), &evento);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };

        platform::RecordList tickets;
        tickets.setItemRenderer(new TicketDetalhes(korvana::helpdesk::TipoTicket::helpDesk()));
        tickets.resize(360, 300);
        tickets.setList(Value::list({linha(R"({"status": "Em andamento"})")}));
        tickets.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tickets));
        const QRect ticket = tickets.visualRect(tickets.model()->index(0, 0));
        QCOMPARE(dica(tickets, QPoint(ticket.center().x(), ticket.top() + 40)), QString()); // the title
        QCOMPARE(dica(tickets, QPoint(ticket.right() - 20, ticket.top() + 18)), QString("Em andamento"));
        tickets.hide();

        platform::RecordList interacoes;
        interacoes.setItemRenderer(new InteracaoDetalhes(true));
        interacoes.resize(360, 300);
        interacoes.setList(Value::list({json(R"({"dtitem": 1766739600, "nomeoperador": "Ana", "descricao": "ok"})")}));
        interacoes.show();
        QVERIFY(QTest::qWaitForWindowExposed(&interacoes));
        const QRect interacao = interacoes.visualRect(interacoes.model()->index(0, 0));
        QCOMPARE(dica(interacoes, interacao.center()), QString("26/12/25 06:00"));
    }

    // An interaction's author, icon and marks: a ticket's customer by code 0, a request's own by the user's code.
    void interactionRow_data()
    {
        QTest::addColumn<bool>("interno");
        QTest::addColumn<QByteArray>("interacao");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Imagem>("icone");
        QTest::addColumn<Imagem>("privado");
        QTest::addColumn<Imagem>("anexo");
        const Imagem nenhuma;
        QTest::newRow("ticket, operator")
            << false << QByteArray(R"({"codusuario": 8, "nomeoperador": "Bruno", "nomecliente": "Carla"})") << "Bruno"
            << Imagens::imgOperador16 << nenhuma << nenhuma;
        QTest::newRow("ticket, customer as text 0")
            << false << QByteArray(R"({"codusuario": "0", "nomeoperador": "Bruno", "nomecliente": "Carla"})") << "Carla"
            << Imagens::imgUsuarios16 << nenhuma << nenhuma;
        QTest::newRow("ticket, customer without nomecliente")
            << false << QByteArray(R"({"codusuario": 0, "nomeoperador": "", "nomecompleto": "Carla Menezes"})")
            << "Carla Menezes" << Imagens::imgUsuarios16 << nenhuma << nenhuma;
        QTest::newRow("request, own, private")
            << true << QByteArray(R"({"codusuario": 7, "nomeoperador": "Ana", "privado": "1", "arquivoanexo": 0})")
            << "Ana" << Imagens::imgOperador16 << Imagens::imgNote16 << nenhuma;
        QTest::newRow("request, another's, with a file")
            << true << QByteArray(R"({"codusuario": "9", "nomeoperador": "Carla", "arquivoanexo": "1"})") << "Carla"
            << Imagens::imgUsuarios16 << nenhuma << Imagens::imgClip16;
    }
    void interactionRow()
    {
        QFETCH(bool, interno);
        QFETCH(QByteArray, interacao);
        QFETCH(QString, nome);
        QFETCH(Imagem, icone);
        QFETCH(Imagem, privado);
        QFETCH(Imagem, anexo);
        const InteracaoDetalhes::Rotulos r = InteracaoDetalhes::rotulos(json(interacao.constData()), interno);
        QCOMPARE(r.lblNome, nome);
        QCOMPARE(r.imgUsuario.nome(), icone.nome());
        QCOMPARE(r.imgPrivado.nome(), privado.nome());
        QCOMPARE(r.imgAnexo.nome(), anexo.nome());
    }

    // The text of an interaction: its escaped line breaks restored, the subset formatted, nothing loaded.
    void interactionText()
    {
        const InteracaoDetalhes::Rotulos r = InteracaoDetalhes::rotulos(json(R"({"dtitem": 1766739600, "descricao":
                "Toner <b>trocado</b>&lt;br&gt;ok<img src='file:///etc/passwd'><script>x()</script>"})"),
                                                                        false);
        QCOMPARE(r.lblData, QString("26/12/25 06:00"));
        platform::RichTextDocument documento;
        documento.setRichText(r.rtText);
        QCOMPARE(documento.toPlainText(), QString("Toner trocado\nok"));
        bool negrito = false;
        bool imagem = false;
        for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next()) {
            for (auto it = bloco.begin(); !it.atEnd(); ++it) {
                const QTextFragment pedaco = it.fragment();
                imagem = imagem || pedaco.charFormat().isImageFormat();
                if (pedaco.text() == QStringLiteral("trocado"))
                    negrito = pedaco.charFormat().fontWeight() == QFont::Bold;
            }
        }
        QVERIFY(negrito);
        QVERIFY(!imagem);

        // No text, no date.
        const InteracaoDetalhes::Rotulos vazia = InteracaoDetalhes::rotulos(json(R"({"descricao": null})"), true);
        QVERIFY(vazia.rtText.isEmpty());
        QCOMPARE(vazia.lblData, QString());
    }

    // An alert's reason by kind and type, its date, and the lines it has.
    void alertRow_data()
    {
        QTest::addColumn<bool>("interno");
        QTest::addColumn<QByteArray>("alerta");
        QTest::addColumn<Imagem>("icone");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("linhaCliente");
        QTest::addColumn<QString>("alterado");
        const Imagem nenhuma;
        QTest::newRow("ticket unread") << false
                                       << QByteArray(R"({"tipo": "2", "data": 1766739600, "nomeempresa": "Acme",
                                                         "tempoalteracao": 5400})")
                                       << Imagens::imgAlarm16 << "Não lido"
                                       << "26/12/25 06:00" << true << "1 h 30 min ";
        QTest::newRow("ticket modified") << false << QByteArray(R"({"tipo": 3, "data": "1766739600"})")
                                         << Imagens::imgInformation16 << "Modificado"
                                         << "26/12/25 06:00" << false << "";
        QTest::newRow("new ticket, no icon")
            << false << QByteArray(R"({"tipo": "5", "nomeempresa": null})") << nenhuma << "Novo Ticket"
            << " - " << false << "";
        QTest::newRow("ticket type 4 shows nothing")
            << false << QByteArray(R"({"tipo": "4", "data": 0, "tempoalteracao": 0})") << nenhuma << ""
            << " - " << false << "";
        QTest::newRow("request done") << true << QByteArray(R"({"tipo": "1", "nomeprojeto": "Rede"})")
                                      << Imagens::imgSelecionar << "Concluída"
                                      << " - " << true << "";
        QTest::newRow("request interaction")
            << true << QByteArray(R"({"tipo": "4"})") << Imagens::imgSolicitacao16 << "Interação"
            << " - " << false << "";
        QTest::newRow("new request") << true << QByteArray(R"({"tipo": "5", "nomeprojeto": null})")
                                     << Imagens::imgNovaTarefa16 << "Nova Solicitação"
                                     << " - " << false << "";
        QTest::newRow("scheduled request")
            << true << QByteArray(R"({"tipo": 99})") << Imagens::imgCalendar16 << "Agendado"
            << " - " << false << "";
        QTest::newRow("request type 6") << true << QByteArray(R"({"tipo": "6"})") << nenhuma << ""
                                        << " - " << false << "";
    }
    void alertRow()
    {
        QFETCH(bool, interno);
        QFETCH(QByteArray, alerta);
        QFETCH(Imagem, icone);
        QFETCH(QString, motivo);
        QFETCH(QString, data);
        QFETCH(bool, linhaCliente);
        QFETCH(QString, alterado);
        const AlertaDetalhes::Rotulos r = AlertaDetalhes::rotulos(json(alerta.constData()), interno);
        QCOMPARE(r.imgMotivo.nome(), icone.nome());
        QCOMPARE(r.lblMotivo, motivo);
        QCOMPARE(r.lblData, data);
        QCOMPARE(r.linhaCliente, linhaCliente);
        QCOMPARE(r.lblAlterado, alterado);

        // A row with the company or project line is that much higher.
        platform::RecordList lista;
        lista.setItemRenderer(new AlertaDetalhes(interno));
        Value comLinha = json(alerta.constData());
        comLinha.set(interno ? "nomeprojeto" : "nomeempresa", "Algo");
        Value semLinha = json(alerta.constData());
        semLinha.set(interno ? "nomeprojeto" : "nomeempresa", nullptr);
        lista.setList(Value::list({comLinha, semLinha}));
        QVERIFY(lista.sizeHintForRow(0) > lista.sizeHintForRow(1));
    }
};

QTEST_MAIN(TestLinhas)
#include "tst_linhas.moc"
