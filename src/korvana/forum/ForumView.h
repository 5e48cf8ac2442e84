#pragma once

#include "korvana/conhecimento/LinhaAlternada.h"
#include "korvana/helpdesk/TelaServico.h"

namespace controls {
class TextInput;
}

namespace korvana::forum {

// The forum topics the server offers the logged user, in the server's order, with a search field whose enter key
// asks the server for the topics that match (an empty text asks for them all again). A tap on a topic opens its
// interactions. With no topic found a notice stands in place of the list, until a later reply brings topics.
class ForumView : public helpdesk::TelaServico
{
    Q_OBJECT

public:
    explicit ForumView(QWidget *parent = nullptr);

    // The request of the whole list: the user, and null keyword and search text.
    static platform::Value pedidoCompleto();

    void pblCarregaForum();
    void doSearch();

protected:
    void creationComplete() override;

private:
    void lisGetResultados(const platform::Value &data);
    void locabrirTopico(const platform::Value &topico);

    controls::TextInput *searchTxt;
    QLabel *lblNenhumForum;
    platform::RecordList *forumList;
};

// A topic row: the new-item marker of a topic with unread interactions, its title (bold while unread), the number of
// its interactions and the date of its last change.
class ForumDetalhes : public conhecimento::LinhaAlternada
{
    Q_OBJECT

public:
    explicit ForumDetalhes(QObject *parent = nullptr);

    static bool negrito(const platform::Value &topico); // naolido set, as a truth value ("0" counts)
    static bool novo(const platform::Value &topico); // naolido loosely true
    static QString lblInteracoes(const platform::Value &topico);
    static QString lblData(const platform::Value &topico);
    // The widest a title may be in a row that wide: less room in portrait than in landscape.
    static int larguraTitulo(int larguraLinha);

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
};

} // namespace korvana::forum
