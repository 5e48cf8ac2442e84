#pragma once

#include "comum/Imagens.h"
#include "platform/shell/ItemRenderer.h"
#include "platform/wire/Value.h"

#include <QString>

namespace comum::integracao {

// One row of a record's integration links: the icon and the caption of the linked item's kind (its `source`
// letter). A row is painted from its link alone, so a reused row never shows what an earlier link showed.
class IntegracaoDetalhes : public platform::ItemRenderer
{
    Q_OBJECT

public:
    explicit IntegracaoDetalhes(QObject *parent = nullptr);

    // What a link shows: its caption ("" for none) and its icon (no image for none).
    static QString legenda(const platform::Value &vinculo);
    static Imagem icone(const platform::Value &vinculo);
    // A link shows its own name: a non-empty `nome` on a direct link.
    static bool mostraNome(const platform::Value &vinculo);
    // `descricao` of an attached file, percent-decoded as UTF-8; the text as it stands when it is not validly
    // encoded.
    static QString nomeArquivo(const QString &descricao);

protected:
    void paintRecord(QPainter *painter, const QRect &rect, const platform::Value &record,
                     const QStyleOptionViewItem &option) const override;
};

} // namespace comum::integracao
