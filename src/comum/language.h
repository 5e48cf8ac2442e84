#pragma once

#include "platform/wire/Value.h"

#include <QString>

#include <functional>
#include <span>
#include <string_view>

namespace comum {

// The message catalogue and its lookup: the user-visible texts by integer key in Brazilian Portuguese, US English
// and Mexican Spanish. The tables are built into the app from data/catalogue.tsv and never change at run time.
class language
{
public:
    language() = delete;

    // One text of a table. Tables are sorted by key.
    struct Entrada
    {
        int chave;
        std::u16string_view texto;
    };
    using Tabela = std::span<const Entrada>;

    // The current language code, lower-cased; "" until a lookup is made while the application's language is set.
    static inline QString idioma;

    // The three languages in the order pt_BR, en_US, es_MX, each a record with `label` and `data` set to the code.
    static platform::Value languages();

    // The text of a key in the current language, or in the language given (any letter case; a code that is none of
    // the three means Brazilian Portuguese). There is no fallback between languages: an empty entry gives the
    // empty text, and a key that the chosen table lacks gives a null QString.
    static QString lg(int chave);
    static QString lg(int chave, const QString &codigo);

    // Where the lookup reads the application's language. The application object installs a reader of its `idioma`
    // when it is created and removes it (an empty function) when it goes; without a reader the lookup keeps its own
    // `idioma`, as it does while the application's language is empty.
    static void setIdiomaAplicacao(std::function<QString()> leitor);

    // Replaces the built-in tables, so that tests can look up in small tables of their own;
    // restauraTabelas() puts the built-in ones back.
    static void setTabelas(Tabela ptBr, Tabela enUs, Tabela esMx);
    static void restauraTabelas();

private:
    // Defined in the source generated from data/catalogue.tsv.
    static const Tabela pt_BR;
    static const Tabela en_US;
    static const Tabela es_MX;

    static void atualizaIdioma();
    // The key's text in the table of a lower-cased language code.
    static QString texto(const QString &codigo, int chave);
};

} // namespace comum
