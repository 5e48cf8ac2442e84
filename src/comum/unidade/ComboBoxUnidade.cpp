#include "comum/unidade/ComboBoxUnidade.h"

#include "comum/Utils.h"
#include "comum/colaboradores/ComboBoxGrupo.h"
#include "comum/colaboradores/Seleciona.h"
#include "comum/unidade/ComboBox.h"
#include "comum/unidade/PickerHD.h"

namespace comum::unidade {

using platform::Value;

namespace {
const QString Marcas = QStringLiteral("unidadescarregadas");
}

ComboBoxUnidade::ComboBoxUnidade(QWidget *parent)
    : QWidget(parent)
{
    setVisible(false);
    setAttribute(Qt::WA_DontShowOnScreen);
    setFixedSize(0, 0);
    QSizePolicy politica(QSizePolicy::Ignored, QSizePolicy::Ignored);
    politica.setRetainSizeWhenHidden(false);
    setSizePolicy(politica);
}

void ComboBoxUnidade::setCbxUnidade(ComboBox *picker)
{
    m_unidade = picker;
    if (picker)
        connect(picker, &ComboBox::change, this, &ComboBoxUnidade::trocouUnidade);
}

ComboBox *ComboBoxUnidade::cbxUnidade() const
{
    return m_unidade;
}

void ComboBoxUnidade::setCbxDepartamento(PickerHD *picker)
{
    m_departamento = picker;
    if (picker) {
        connect(picker, &PickerHD::change, this, &ComboBoxUnidade::trocouDepartamento);
        connect(picker, &PickerHD::listaMostrada, this, &ComboBoxUnidade::trocouDepartamento);
    }
}

void ComboBoxUnidade::setCbxCategoria(PickerHD *picker)
{
    m_categoria = picker;
    if (picker) {
        connect(picker, &PickerHD::change, this, &ComboBoxUnidade::trocouCategoria);
        connect(picker, &PickerHD::listaMostrada, this, [this] {
            if (cbxClassificacao)
                cbxClassificacao->pblMostraComponente();
        });
    }
}

void ComboBoxUnidade::trocouUnidade()
{
    // Each picker that must fetch sends its request at once; the replies come back in any order.
    for (PickerHD *picker : {m_departamento.data(), m_categoria.data(), cbxClassificacao.data(), cbxStatus.data()})
        if (picker)
            picker->pblTrocouUnidade();
    for (colaboradores::Seleciona *selecao : {selColaborador.data(), selColaboradorItem.data()})
        if (selecao)
            selecao->pblTrocouUnidade();
    if (cbxGrupo)
        cbxGrupo->pblTrocouUnidade();
}

void ComboBoxUnidade::trocouDepartamento()
{
    // The classifications after the categories: they are filtered by the category selection the re-show left.
    if (m_categoria)
        m_categoria->pblMostraComponente();
    if (cbxClassificacao)
        cbxClassificacao->pblMostraComponente();
}

void ComboBoxUnidade::trocouCategoria()
{
    if (cbxClassificacao)
        cbxClassificacao->pblMostraComponente();
    if (!setColaboradorOnChangeCategoria || !selColaborador || !m_categoria)
        return;
    const Value item = m_categoria->itemSelecionado();
    if (item.isRecord())
        selColaborador->setColaborador(item[u"codusuario"].toInt());
}

Value ComboBoxUnidade::infHD(Value perfil)
{
    if (!perfil.isRecord())
        return Value::null();
    Value inf = perfil[u"inf_hd"];
    if (!inf.isRecord()) {
        inf = Value::record();
        perfil.set(QStringLiteral("inf_hd"), inf);
    }
    return inf;
}

bool ComboBoxUnidade::unidadeEstaCarregada(qint64 codunidade, const QString &metodo)
{
    const Value marcas = Utils::userLogged()[u"inf_hd"][Marcas];
    for (const Value &marca : marcas.items())
        if (marca[u"codunidade"].looseEquals(Value(codunidade)) && marca[u"metodo"].toText() == metodo)
            return true;
    return false;
}

void ComboBoxUnidade::carregouUnidade(qint64 codunidade, const QString &metodo)
{
    Value inf = infHD(Utils::userLogged());
    if (inf.isNull())
        return;
    Value marcas = inf[Marcas];
    if (!marcas.isList()) {
        marcas = Value::list();
        inf.set(Marcas, marcas);
    }
    marcas.append(Value::record({{QStringLiteral("codunidade"), codunidade}, {QStringLiteral("metodo"), metodo}}));
}

} // namespace comum::unidade
