#include "comum/StringUtil.h"

#include <QtTest/QtTest>

using comum::StringUtil;
using platform::Value;
using namespace Qt::StringLiterals;

class TestStringUtil : public QObject
{
    Q_OBJECT

private slots:
    void retirarAcentos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("Ação") << u"Ação"_s << u"Acao"_s;
        QTest::newRow("ÚLTIMO") << u"ÚLTIMO"_s << u"ULTIMO"_s;
        QTest::newRow("capital Û") << u"Û"_s << u"U"_s;
        QTest::newRow("Pêssego") << u"Pêssego"_s << u"Pessego"_s;
        QTest::newRow("ñ and Ñ stay") << u"Ñandú"_s << u"Ñandu"_s;
        QTest::newRow("whole table, lower") << u"áàâãä éèêë íìîï óòôõö úùûü ç"_s << u"aaaaa eeee iiii ooooo uuuu c"_s;
        QTest::newRow("whole table, upper") << u"ÁÀÂÃÄ ÉÈÊË ÍÌÎÏ ÓÒÔÕÖ ÚÙÛÜ Ç"_s << u"AAAAA EEEE IIII OOOOO UUUU C"_s;
        QTest::newRow("outside the table") << u"ýåßÿ"_s << u"ýåßÿ"_s;
        // A letter followed by a combining accent is left alone, so the length still holds.
        QTest::newRow("decomposed") << u"a\u0301"_s << u"a\u0301"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void retirarAcentos()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        const QString resultado = StringUtil::retirarAcentos(texto);
        QCOMPARE(resultado, esperado);
        QCOMPARE(resultado.size(), texto.size());
    }

    void replacements_data()
    {
        // operacao: A = replaceAll(procura, substitui, texto), L = replaceAllLimit(..., limite), R = replace(texto,
        // procura, substitui), X = remove(texto, procura).
        QTest::addColumn<QChar>("operacao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("procura");
        QTest::addColumn<QString>("substitui");
        QTest::addColumn<int>("limite");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("all: every hyphen") << QChar(u'A') << u"1-2-3-"_s << u"-"_s << QString() << 0 << u"123"_s;
        QTest::newRow("all: empty sought between characters")
            << QChar(u'A') << u"xyz"_s << QString() << u"-"_s << 0 << u"x-y-z"_s;
        QTest::newRow("all: empty sought, one character")
            << QChar(u'A') << u"x"_s << QString() << u"-"_s << 0 << u"x"_s;
        QTest::newRow("all: no overlap") << QChar(u'A') << u"aaaa"_s << u"aa"_s << u"b"_s << 0 << u"bb"_s;
        QTest::newRow("all: left to right") << QChar(u'A') << u"aaa"_s << u"aa"_s << u"b"_s << 0 << u"ba"_s;
        QTest::newRow("limit: 12,5") << QChar(u'L') << u"12,5"_s << u","_s << u"."_s << 2 << u"12.5"_s;
        QTest::newRow("limit: 1,2,3") << QChar(u'L') << u"1,2,3"_s << u","_s << u"."_s << 2 << u"1.2"_s;
        QTest::newRow("limit: 125") << QChar(u'L') << u"125"_s << u","_s << u"."_s << 2 << u"125"_s;
        QTest::newRow("limit: 0") << QChar(u'L') << u"1,2"_s << u","_s << u"."_s << 0 << QString();
        QTest::newRow("limit: empty sought") << QChar(u'L') << u"abcd"_s << QString() << u"-"_s << 3 << u"a-b-c"_s;
        QTest::newRow("replace: empty sought") << QChar(u'R') << u"abc"_s << QString() << u"-"_s << 0 << u"abc"_s;
        QTest::newRow("replace: each occurrence")
            << QChar(u'R') << u"a&lt;br&gt;b&lt;br&gt;&lt;br&gt;"_s << u"&lt;br&gt;"_s << u"\r"_s << 0 << u"a\rb\r\r"_s;
        QTest::newRow("replace: not found") << QChar(u'R') << u"abc"_s << u"d"_s << u"x"_s << 0 << u"abc"_s;
        QTest::newRow("remove") << QChar(u'X') << u"[Link]a[Link]"_s << u"[Link]"_s << QString() << 0 << u"a"_s;
    }
    void replacements()
    {
        QFETCH(QChar, operacao);
        QFETCH(QString, texto);
        QFETCH(QString, procura);
        QFETCH(QString, substitui);
        QFETCH(int, limite);
        QFETCH(QString, esperado);
        QString resultado;
        switch (operacao.unicode()) {
        case u'A':
            resultado = StringUtil::replaceAll(procura, substitui, texto);
            break;
        case u'L':
            resultado = StringUtil::replaceAllLimit(procura, substitui, texto, limite);
            break;
        case u'R':
            resultado = StringUtil::replace(texto, procura, substitui);
            break;
        default:
            resultado = StringUtil::remove(texto, procura);
        }
        QCOMPARE(resultado, esperado);
    }

    void padding_data()
    {
        QTest::addColumn<Value>("valor");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<QString>("preenche");
        QTest::addColumn<QString>("esquerda");
        QTest::addColumn<QString>("direita");
        QTest::newRow("7 to 2") << Value(7) << 2 << u"0"_s << u"07"_s << u"70"_s;
        QTest::newRow("never cut") << Value(123) << 2 << u"0"_s << u"123"_s << u"123"_s;
        QTest::newRow("longer fill added whole") << Value(5) << 4 << u"ab"_s << u"abab5"_s << u"5abab"_s;
        QTest::newRow("empty fill") << Value(5) << 4 << QString() << u"5"_s << u"5"_s;
        QTest::newRow("text") << Value("9") << 3 << u" "_s << u"  9"_s << u"9  "_s;
        QTest::newRow("default width") << Value(1) << 12 << u"0"_s << u"000000000001"_s << u"100000000000"_s;
    }
    void padding()
    {
        QFETCH(Value, valor);
        QFETCH(int, tamanho);
        QFETCH(QString, preenche);
        QFETCH(QString, esquerda);
        QFETCH(QString, direita);
        QCOMPARE(StringUtil::padLeft(valor, tamanho, preenche), esquerda);
        QCOMPARE(StringUtil::charLeft(valor.toText(), tamanho, preenche), esquerda);
        QCOMPARE(StringUtil::padRight(valor, tamanho, preenche), direita);
        if (tamanho == 12 && preenche == u"0") {
            QCOMPARE(StringUtil::padLeft(valor), esquerda);
            QCOMPARE(StringUtil::padRight(valor), direita);
        }
    }

    void trimming_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("ltrim");
        QTest::addColumn<QString>("rtrim");
        QTest::addColumn<QString>("trim");
        QTest::newRow("blanks, tabs and line breaks only") << u" \t\r\n "_s << QString() << QString() << QString();
        QTest::newRow("both ends") << u"\t a b \n"_s << u"a b \n"_s << u"\t a b"_s << u"a b"_s;
        QTest::newRow("control characters") << u"\u0001x\u001f"_s << u"x\u001f"_s << u"\u0001x"_s << u"x"_s;
        QTest::newRow("leading no-break space stays") << u"\u00a0x "_s << u"\u00a0x "_s << u"\u00a0x"_s << u"\u00a0x"_s;
        QTest::newRow("empty") << QString() << QString() << QString() << QString();
    }
    void trimming()
    {
        QFETCH(QString, texto);
        QFETCH(QString, ltrim);
        QFETCH(QString, rtrim);
        QFETCH(QString, trim);
        QCOMPARE(StringUtil::ltrim(texto), ltrim);
        QCOMPARE(StringUtil::rtrim(texto), rtrim);
        QCOMPARE(StringUtil::trim(texto), trim);
    }

    void pickingOut()
    {
        QCOMPARE(StringUtil::getNumeros(u"(11) 9876-5432 ramal ²"_s), u"1198765432"_s);
        QCOMPARE(StringUtil::getNumeros(u"abc"_s), QString());
    }

    void getExtensao_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<bool>("minusculo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("lower-cased") << u"foto.JPG"_s << true << u"jpg"_s;
        QTest::newRow("as it is") << u"foto.JPG"_s << false << u"JPG"_s;
        QTest::newRow("no dot") << u"arquivo"_s << true << QString();
        QTest::newRow("ends with the dot") << u"arquivo."_s << true << QString();
        QTest::newRow("last dot") << u"a.b.c"_s << true << u"c"_s;
    }
    void getExtensao()
    {
        QFETCH(QString, arquivo);
        QFETCH(bool, minusculo);
        QFETCH(QString, esperado);
        QCOMPARE(StringUtil::getExtensao(arquivo, minusculo), esperado);
    }

    void getEncodeURI_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("report name") << u"Relatório Final (2).pdf"_s << u"Relatorio_Final_2.pdf"_s;
        QTest::newRow("kept characters") << u"a-b.c_D9"_s << u"a-b.c_D9"_s;
        QTest::newRow("dropped characters") << u"ñ/\\?#%&é"_s << u"e"_s;
        QTest::newRow("run of ten underscores") << u"a"_s + QString(10, u'_') + u"b"_s << u"a_b"_s;
        QTest::newRow("run of three blanks") << u"a   b"_s << u"a_b"_s;
        QTest::newRow("run of eleven is left as two") << u"a"_s + QString(11, u'_') + u"b"_s << u"a__b"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void getEncodeURI()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(StringUtil::getEncodeURI(texto), esperado);
    }

    void encode_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("unreserved kept") << u"Az09-_.!~*()"_s << u"Az09-_.!~*()"_s;
        QTest::newRow("apostrophe") << u"d'água"_s << u"d%27%C3%A1gua"_s;
        QTest::newRow("reserved") << u"a b/c?d=e&f"_s << u"a%20b%2Fc%3Fd%3De%26f"_s;
        QTest::newRow("outside the BMP") << u"\U0001F600"_s << u"%F0%9F%98%80"_s;
    }
    void encode()
    {
        QFETCH(QString, texto);
        QFETCH(QString, esperado);
        QCOMPARE(StringUtil::encode(texto), esperado);
    }

    void getTextFormat()
    {
        QCOMPARE(StringUtil::getTextFormat({"{1} de {0}, {1}", 3, "página"}), u"página de 3, {1}"_s);
        QCOMPARE(StringUtil::getTextFormat({"Olá {0}", Value::null()}), u"Olá "_s);
        // Without "{0}" in the first value, all texts are joined.
        QCOMPARE(StringUtil::getTextFormat({"a{1}", "b", 2, Value::null(), true}), u"a{1}b2true"_s);
        QCOMPARE(StringUtil::getTextFormat({5, "x"}), u"5x"_s);
        QCOMPARE(StringUtil::getTextFormat({}), QString());
        QVERIFY(StringUtil::getTextFormat({"r:", Value::record({{"a", 1}})}).contains(u"\"a\""_s));
    }

    void getColorPickerHexa()
    {
        QCOMPARE(StringUtil::getColorPickerHexa(u"ff"_s), u"0000FF"_s);
        QCOMPARE(StringUtil::getColorPickerHexa(u"a1b2c3"_s), u"A1B2C3"_s);
        QCOMPARE(StringUtil::getColorPickerHexa(u"ffaabb00"_s), u"FFAABB00"_s);
    }

    void comparisons()
    {
        QVERIFY(StringUtil::stringsAreEqual(u"Ação"_s, u"Ação"_s, true));
        QVERIFY(!StringUtil::stringsAreEqual(u"ação"_s, u"AÇÃO"_s, true));
        QVERIFY(StringUtil::stringsAreEqual(u"ação"_s, u"AÇÃO"_s, false));

        QVERIFY(StringUtil::beginsWith(u"abc"_s, u"ab"_s));
        QVERIFY(!StringUtil::beginsWith(u"abc"_s, u"b"_s));
        QVERIFY(!StringUtil::beginsWith(u"ab"_s, u"abc"_s));
        QVERIFY(StringUtil::beginsWith(u"abc"_s, QString()));
        QVERIFY(StringUtil::beginsWith(QString(), QString()));

        QVERIFY(StringUtil::endsWith(u"abc"_s, u"bc"_s));
        QVERIFY(!StringUtil::endsWith(u"abc"_s, u"b"_s));
        QVERIFY(!StringUtil::endsWith(u"bc"_s, u"abc"_s));
        QVERIFY(StringUtil::endsWith(u"abc"_s, QString()));
        QVERIFY(StringUtil::endsWith(QString(), u""_s));
    }
};

QTEST_GUILESS_MAIN(TestStringUtil)
#include "tst_stringutil.moc"
