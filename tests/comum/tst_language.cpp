/*
 * Checks the text lookup language::lg against fixed expectations, small hand-made tables and a
 * tab-separated data file. The class under test is static, so the tests share its stored language
 * code, its application-language supplier and its tables. init() puts all three back before each
 * test, and before each row of a data-driven one. The lookups pass a code outright, let the
 * supplier give one, or rely on the code stored by an earlier call. Texts are compared exactly,
 * blanks and line breaks included.
 */
#include "comum/language.h"

#include <QFile>
#include <QtTest/QtTest>

using comum::language;
using namespace std::string_view_literals;
using namespace Qt::StringLiterals;

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The supplier goes as well as the stored code, because lg() asks it on each call and
        // would store its answer again.
        language::idioma.clear();
        language::setIdiomaAplicacao({});
        language::restauraTabelas();
    }
    // init() runs before a test and not after it, so the last test needs this call to leave the
    // static state as it was found.
    void cleanupTestCase() { init(); }

    void textsByLanguage_data()
    {
        QTest::addColumn<int>("chave");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("203 pt_BR") << 203 << "pt_BR" << u"Sim"_s;
        QTest::newRow("203 en_US") << 203 << "en_US" << u"Yes"_s;
        QTest::newRow("203 es_MX") << 203 << "es_MX" << u"Sí"_s;
        QTest::newRow("code in any case") << 203 << "EN_us" << u"Yes"_s;
        // A code without a table of its own falls back to the Portuguese text, and so does an
        // empty code.
        QTest::newRow("unknown code") << 203 << "fr_FR" << u"Sim"_s;
        QTest::newRow("empty code") << 203 << "" << u"Sim"_s;
        // The outer blanks are part of the text, since callers join it to a field name without
        // adding any.
        QTest::newRow("blank at each end") << 197 << "pt_BR" << u" caracteres no campo "_s;
        QTest::newRow("two blanks at the end") << 194 << "en_US" << u"Confirmation does not match field  "_s;
        QTest::newRow("line breaks") << 1753 << "pt_BR"
                                     << u" lhe convidou para participar de uma conversa.\n\nDeseja aceitar?"_s;
        QTest::newRow("ends in a line break")
            << 10083 << "es_MX" << u"Este correo electrónico no tiene una cuenta registrada en el sistema.\n"_s;
        QTest::newRow("month first in en_US only") << 63 << "en_US" << u"MM/DD/YYYY"_s;
        QTest::newRow("day first in es_MX") << 63 << "es_MX" << u"DD/MM/YYYY"_s;
        QTest::newRow("non-ASCII") << 1753 << "es_MX" << u" lo invitó a participar de una conversación. \n\n¿Acepta?"_s;
    }
    void textsByLanguage()
    {
        QFETCH(int, chave);
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        QCOMPARE(language::lg(chave, codigo), texto);
    }

    void fieldNameJoinsWithOneBlankEachSide()
    {
        for (const char *codigo : {"pt_BR", "en_US", "es_MX"}) {
            const QString mensagem = language::lg(10111, codigo) + u"Nome"_s + language::lg(10114, codigo);
            QVERIFY2(mensagem.contains(u" Nome "_s) && !mensagem.contains(u"  "_s), qPrintable(mensagem));
        }
    }

    void keysOutsideTheCatalogueGiveNoText_data()
    {
        QTest::addColumn<int>("chave");
        // The list mixes zero, a negative number and both int limits with ordinary positive
        // numbers that have no entry, such as 7644 and 7646.
        for (int chave : {0, -1, 227, 290414, 7644, 7646, 7667, 90147, INT_MIN, INT_MAX})
            QTest::newRow(qPrintable(QString::number(chave))) << chave;
    }
    void keysOutsideTheCatalogueGiveNoText()
    {
        QFETCH(int, chave);
        // A missing key must give a null string, which isNull() tells apart from an entry whose
        // text is empty.
        for (const char *codigo : {"pt_BR", "en_US", "es_MX"})
            QVERIFY(language::lg(chave, codigo).isNull());
    }

    // Every row of the data file comes out of the built-in tables unchanged, in every language.
    void builtInTablesHoldTheDataFile()
    {
        // The environment variable replaces the source directory compiled in, so the test can run
        // where the source tree is elsewhere.
        QFile arquivo(qEnvironmentVariable("KORVANA_TEST_DATA", QStringLiteral(KORVANA_SOURCE_DIR))
                      + u"/data/catalogue.tsv"_s);
        QVERIFY2(arquivo.open(QIODevice::ReadOnly), qPrintable(arquivo.fileName()));
        int linhas = 0;
        const QList<QByteArray> conteudo = arquivo.readAll().split('\n');
        for (const QByteArray &linha : conteudo) {
            if (linha.isEmpty() || linha.startsWith('#'))
                continue;
            const QStringList celulas = QString::fromUtf8(linha).split(u'\t');
            // A row is the key and three texts. A failed QCOMPARE returns from the test, so the
            // indexes up to 3 below stay in range.
            QCOMPARE(celulas.size(), 4);
            const int chave = celulas[0].toInt();
            const char *codigos[] = {"pt_BR", "en_US", "es_MX"};
            for (int l = 0; l < 3; ++l) {
                // The file keeps one entry per line, so a line break inside a text is written as a
                // backslash and an n and is turned back here.
                const QString esperado = QString(celulas[1 + l]).replace(u"\\n"_s, u"\n"_s);
                QCOMPARE(language::lg(chave, codigos[l]), esperado);
            }
            ++linhas;
        }
        // Without the count, a file that is empty or cut short would pass with few or no
        // comparisons made.
        QCOMPARE(linhas, 201);
    }

    void followsTheApplicationLanguage()
    {
        QString aplicacao = u"en_US"_s;
        // The supplier captures the local by reference, so each new value is seen by the next lg()
        // call. init() replaces it before another test looks up a text.
        language::setIdiomaAplicacao([&aplicacao] { return aplicacao; });
        QCOMPARE(language::lg(203), u"Yes"_s);
        QCOMPARE(language::idioma, u"en_us"_s);

        // An empty application language keeps the last one.
        aplicacao.clear();
        QCOMPARE(language::lg(204), u"No"_s);
        QCOMPARE(language::idioma, u"en_us"_s);

        aplicacao = u"es_MX"_s;
        QCOMPARE(language::lg(205), u"Cancelar"_s);

        aplicacao = u"de_DE"_s;
        QCOMPARE(language::lg(204), u"Não"_s);
        // The unknown code is stored in lower case even though the text came from the Portuguese
        // table.
        QCOMPARE(language::idioma, u"de_de"_s);
    }

    void codeGivenWinsButApplicationLanguageIsStillTaken()
    {
        language::setIdiomaAplicacao([] { return u"ES_MX"_s; });
        // The argument picks the text of this one call. The supplier's code is still stored, so
        // the next call without an argument answers in Spanish.
        QCOMPARE(language::lg(203, u"en_US"_s), u"Yes"_s);
        QCOMPARE(language::idioma, u"es_mx"_s);
        QCOMPARE(language::lg(203), u"Sí"_s);
    }

    void withoutApplicationObjectKeepsItsOwnLanguage()
    {
        QCOMPARE(language::lg(203), u"Sim"_s);
        QCOMPARE(language::idioma, QString());
        language::idioma = u"en_us"_s;
        QCOMPARE(language::lg(203), u"Yes"_s);
    }

    // The built-in catalogue has every key in all three languages, so the missing and empty entries that a table may
    // hold are shown with small tables.
    void noFallbackBetweenTables()
    {
        // English lacks key 2 and has an empty text for key 3, while Spanish has key 2 alone. That
        // covers both a missing and an empty entry.
        static constexpr language::Entrada pt[] = {{1, u"um"sv}, {2, u"dois"sv}, {3, u"três"sv}};
        static constexpr language::Entrada en[] = {{1, u"one"sv}, {3, u""sv}};
        static constexpr language::Entrada es[] = {{2, u"dos"sv}};
        language::setTabelas(pt, en, es);

        QCOMPARE(language::lg(1, u"en_US"_s), u"one"_s);
        // Key 2 exists in Portuguese, yet a known language with no entry for it gives null. The
        // fallback chooses a table by code, not a text by key.
        QVERIFY(language::lg(2, u"en_US"_s).isNull());
        const QString vazio = language::lg(3, u"en_US"_s);
        QVERIFY(!vazio.isNull());
        QVERIFY(vazio.isEmpty());
        QVERIFY(language::lg(1, u"es_MX"_s).isNull());
        QCOMPARE(language::lg(3, u"xx"_s), u"três"_s);
        QVERIFY(language::lg(4, u"pt_BR"_s).isNull());

        // The lookup of 203 proves that the built-in tables are back, as the small ones have no
        // such key.
        language::restauraTabelas();
        QCOMPARE(language::lg(203, u"en_US"_s), u"Yes"_s);
    }

    void languagesList()
    {
        QCOMPARE(language::languages().toJson(),
                 QByteArray(R"([{"label":"pt_BR","data":"pt_BR"},{"label":"en_US","data":"en_US"},)"
                            R"({"label":"es_MX","data":"es_MX"}])"));
    }
};

// The lookup needs no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
