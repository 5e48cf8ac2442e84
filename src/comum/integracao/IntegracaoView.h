#pragma once

#include "platform/shell/View.h"

namespace platform {
class RecordList;
}

namespace comum::integracao {

// The integration links of one record, pushed with {dataProvider: the record's links}: one row per link, in the
// record's order. The list only shows; a row does nothing when tapped.
class IntegracaoView : public platform::View
{
    Q_OBJECT

public:
    explicit IntegracaoView(QWidget *parent = nullptr);

    platform::RecordList *listIntegracao() const { return m_listIntegracao; }

protected:
    void creationComplete() override;

private:
    platform::RecordList *m_listIntegracao;
};

} // namespace comum::integracao
