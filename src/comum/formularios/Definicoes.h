#pragma once

#include "platform/wire/Value.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace comum::formularios {

// The codes of a company form's definition as the server sends them, and the small readings every part of the
// forms engine makes of a definition record. A definition is a plain record {main, campos}; nothing here copies it.

namespace tipos {
// Field kinds (`tipocampo`), held as the server's code text.
inline const QString CP_TEXTINPUT = QStringLiteral("1");
inline const QString CP_COMBOBOX = QStringLiteral("2");
inline const QString CP_TEXTAREA = QStringLiteral("3");
inline const QString CP_PASSWORD = QStringLiteral("4");
inline const QString CP_PASSWORDCONFIRM = QStringLiteral("5");
inline const QString CP_CONFIRMACAO = QStringLiteral("6");
inline const QString CP_CHECKLIST = QStringLiteral("8");
inline const QString CP_CHECKBOX = QStringLiteral("9");
inline const QString CP_DATA = QStringLiteral("10");
inline const QString CP_NUMBERINPUT = QStringLiteral("11");
inline const QString CP_RADIOLIST = QStringLiteral("12");
inline const QString CP_EMPRESA = QStringLiteral("13");
inline const QString CP_USUARIO = QStringLiteral("14");
inline const QString CP_PRODUTO = QStringLiteral("20");
inline const QString CP_CUSTOM = QStringLiteral("21");
inline const QString CP_PERIODO = QStringLiteral("22");
inline const QString CP_DIVISOR = QStringLiteral("23");
inline const QString CP_CHECKLISTCOMBOS = QStringLiteral("24");
inline const QString CP_INTEGERNUMBERINPUT = QStringLiteral("27");
inline const QString CP_NUMBERINPUT4DEC = QStringLiteral("28");
inline const QString CP_MESANO = QStringLiteral("29");
inline const QString CP_REFERENCIAPERIODO = QStringLiteral("30");
inline const QString CP_COMBOBOX_GRUPO = QStringLiteral("41");
inline const QString CP_COMBOBOX_COLABORADOR = QStringLiteral("42");
inline const QString CP_TELEFONE = QStringLiteral("44");
inline const QString CP_DATA_HORA = QStringLiteral("47");
inline const QString CP_FORMULARIO = QStringLiteral("48");
inline const QString CP_DATA_DATETIME = QStringLiteral("49");
inline const QString CP_DATAGRID = QStringLiteral("51");
inline const QString CP_LABEL = QStringLiteral("53");
inline const QString CP_COMBOBOX_EDITABLE = QStringLiteral("54");
inline const QString CP_VALORMONETARIO = QStringLiteral("55");
inline const QString CP_BUTTON = QStringLiteral("56");
inline const QString CP_STARLIST = QStringLiteral("57");
inline const QString CP_CUSTOM_INCORPORADO = QStringLiteral("58");
inline const QString CP_COLORPICKER = QStringLiteral("59");
inline const QString CP_RECURSO = QStringLiteral("60");
inline const QString CP_DATA_HORA_DATETIME = QStringLiteral("61");

// Field flags (`propriedades`).
constexpr quint32 PR_CAMPO_INVISIVEL = 2;
constexpr quint32 PR_CAMPO_EDITAVEL_COM_SENHAMAGICA = 4;
constexpr quint32 PR_FORCAR_GRAVACAO_DO_CAMPO = 8;
constexpr quint32 PR_CAMPO_INVISIVEL_SE_NAO_TIVER_VALOR = 16;
constexpr quint32 PR_DISPATCH_CHANGE_AO_LIMPAR_CAMPO_METODO_FILTRO = 32;
constexpr quint32 PR_CAMPOLARGURA_ALTERA_APENAS_CAMPO = 64;
constexpr quint32 PR_CAMPO_SERA_IGNORADO_NO_FILTRO = 128;
constexpr quint32 PR_MOSTRAR_CAMPO_NA_INCLUSAO = 256;

// Kind-specific flags (`propriedadestipocampo`); each applies to the kinds its name gives.
constexpr quint32 CP_LABEL_SPACER_PARA_TITULO = 2;
constexpr quint32 CP_TEXTINPUT_MOSTRAR_BOTAO_NAVIGATETOURL = 2;
constexpr quint32 CP_TEXTINPUT_CEP = 4;
constexpr quint32 CP_TEXTINPUT_FORMATAR_CPF_CNPJ = 8;
constexpr quint32 CP_TEXTINPUT_IGNORAR_SALVAR = 16;
constexpr quint32 CP_TEXTAREA_IGNORAR_SALVAR = 2;
constexpr quint32 CP_COMBOBOX_PERMANECE_COMBOBOX_NO_FILTRO = 2;
constexpr quint32 CP_CHECKBOX_IGNORAR_SPACER_PARA_TITULO = 2;
constexpr quint32 CP_CHECKBOX_NEGRITO = 4;
constexpr quint32 CP_NUMBERINPUT_PERMITE_EDITAR_QUANDO_ZERO = 2;
constexpr quint32 CP_NUMBERINPUT_MOSTRAR_CAMPO_SE_TIVER_VALOR_IGUAL_A_ZERO = 4;
constexpr quint32 CP_RADIOLIST_LAYOUT_HORIZONTAL = 2;
constexpr quint32 CP_INTEGERNUMBERINPUT_PERMITE_EDITAR_QUANDO_ZERO = 2;
constexpr quint32 CP_INTEGERNUMBERINPUT_NAO_USAR_FORMATACAO = 4;
constexpr quint32 CP_INTEGERNUMBERINPUT_MOSTRAR_CAMPO_SE_TIVER_VALOR_IGUAL_A_ZERO = 8;
constexpr quint32 CP_DATA_HORA_EXIBIRHORADATA_INICIO = 2;
constexpr quint32 CP_DATA_HORA_EXIBIRHORADATA_FINAL = 4;
constexpr quint32 CP_DATA_HORA_EXIBIRHORADATA_AMBOS = 8;
constexpr quint32 CP_DATA_HORA_OCULTARPERIODOFINAL = 16;
constexpr quint32 CP_DATA_HORA_IGNORAR_SALVAR = 32;
constexpr quint32 CP_DATA_HORA_OCULTARHORA_AMBOS = 64;
constexpr quint32 CP_DATA_DATETIME_IGNORAR_SALVAR = 2;
constexpr quint32 CP_FORMULARIO_PERMITE_SELECIONAR_TODOS_OS_REGISTROS = 2;
constexpr quint32 CP_FORMULARIO_PERMITE_PESQUISAR_QUALQUER_PARTE_DO_CAMPO = 4;
constexpr quint32 CP_FORMULARIO_PERMITE_PESQUISAR_AO_DIGITAR_3_CARACTERES = 8;
constexpr quint32 CP_FORMULARIO_NAO_MOSTRAR_BOTAO_INFORMACAO = 16;
constexpr quint32 CP_FORMULARIO_PERMITE_PESQUISAR_AO_DIGITAR_2_CARACTERES = 32;
constexpr quint32 CP_FORMULARIO_NAO_MOSTRAR_BOTAO_BUSCAR = 64;
constexpr quint32 CP_VALORMONETARIO_PERMITE_EDITAR_QUANDO_ZERO = 2;
constexpr quint32 CP_VALORMONETARIO_MOSTRAR_CAMPO_SE_TIVER_VALOR_IGUAL_A_ZERO = 4;
constexpr quint32 CP_VALORMONETARIO_MOSTRAR_BOTAO_PERSONALIZADO_DIREITA = 8;
constexpr quint32 CP_DATAGRID_MOSTRA_COMO_TABNAVIGATOR = 2;
constexpr quint32 CP_DATAGRID_NAO_MOSTRAR_BOTAO_ADICIONAR = 4;
constexpr quint32 CP_DATAGRID_NAO_MOSTRAR_BOTAO_EXCLUIR = 8;
constexpr quint32 CP_DATAGRID_NAO_MOSTRAR_BOTAO_EDITAR = 16;
constexpr quint32 CP_BUTTON_IGNORAR_SPACER_PARA_TITULO = 2;
constexpr quint32 CP_BUTTON_SELECTEDRED = 4;
constexpr quint32 CP_RECURSO_PERMITE_SELECIONAR_TODOS_OS_REGISTROS = 2;

// Validator kinds (`validator`).
inline const QString VL_STRING = QStringLiteral("1");
inline const QString VL_EMAIL = QStringLiteral("2");
inline const QString VL_CONFIRMA = QStringLiteral("3");
inline const QString VL_COMPONENT = QStringLiteral("4");
inline const QString VL_CPF = QStringLiteral("5");
inline const QString VL_CNPJ = QStringLiteral("6");
inline const QString VL_CPFCNPJ = QStringLiteral("7");
inline const QString VL_DIA = QStringLiteral("8");
} // namespace tipos

namespace definicao {

// A flag as the server writes one: a number, "0"/"1" (or any number as text), a boolean. Absent, null, "", "0",
// "false" and 0 are false.
bool flag(const platform::Value &valor);
// A bit set member read as an unsigned number (absent or unreadable: 0).
quint32 bits(const platform::Value &valor);
// The field's kind code as text ("" when absent).
QString tipoCampo(const platform::Value &campo);
// The items of a ";"-list member; an absent member is the empty list. Empty items are kept.
QStringList lista(const platform::Value &valor);
// A group rule: with `naoFlag` 1 the list names the groups that lose the right (the rule hits when `grupo` is one
// of them); with any other value it names the only groups that keep it (it hits when `grupo` is none of them).
bool regraGrupo(const platform::Value &lista, const platform::Value &naoFlag, const QString &grupo);
// The member is set and is not the empty text.
bool preenchido(const platform::Value &valor);
// A value that says something: set and not empty, 0 or false (the text "0" says something); a list that is not
// empty; any record.
bool informado(const platform::Value &valor);

// A record's `codunidade` names a unit: set, not the empty text and not the number 0. The text "0" does name one:
// it is how the server marks a record kept without unit.
bool unidadeInformada(const platform::Value &codunidade);

// The layout element kinds of `tipo` that are not ordinary fields.
bool tipoLayout(const QString &tipo);

// "[custom(name)]" and "[dadosformulario(name)]", any letter case, every occurrence.
const QRegularExpression &regExpCustom();
const QRegularExpression &regExpDadosFormulario();

} // namespace definicao

} // namespace comum::formularios
