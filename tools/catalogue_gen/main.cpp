// Turns the message catalogue (data/catalogue.tsv) into the C++ source of the three text tables of
// comum::language. Run by the build; the tables it writes are sorted by key for the lookup's binary search.
//
// Input: one text per line as key TAB pt_BR TAB en_US TAB es_MX, UTF-8. Lines starting with "#" and empty lines are
// skipped. The two characters backslash and "n" stand for one line break; every other character, blanks at either
// end included, belongs to the text. Anything that does not fit (a bad key, a duplicate key, a wrong number of
// cells, invalid UTF-8, a carriage return) stops the build with the line number, so a damaged file never turns
// into quietly wrong texts.
//
// Usage: catalogue_gen <catalogue.tsv> <output.cpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kLanguages = 3;
const char *const kTableNames[kLanguages] = {"pt_BR", "en_US", "es_MX"};

struct Row
{
    long key = 0;
    int line = 0;
    std::u16string texts[kLanguages];
};

struct Failure
{
    int line;
    std::string what;
};

std::vector<std::string> splitTabs(const std::string &line)
{
    std::vector<std::string> cells;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return cells;
        start = tab + 1;
    }
}

// Strict UTF-8 to UTF-16: overlong forms, surrogates and code points past U+10FFFF are refused.
std::optional<std::u16string> toUtf16(const std::string &bytes)
{
    std::u16string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        char32_t cp = 0;
        int extra = 0;
        char32_t min = 0;
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            cp = b0 & 0x1F;
            extra = 1;
            min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            cp = b0 & 0x0F;
            extra = 2;
            min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            cp = b0 & 0x07;
            extra = 3;
            min = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + extra >= bytes.size() && extra > 0)
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if ((b & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += 1 + extra;
    }
    return out;
}

std::string unescape(const std::string &cell)
{
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(cell[i]);
        }
    }
    return out;
}

std::optional<long> parseKey(const std::string &cell)
{
    if (cell.empty() || cell.size() > 9
        || !std::all_of(cell.begin(), cell.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const long key = std::stol(cell);
    if (key <= 0)
        return std::nullopt;
    return key;
}

std::optional<Failure> readCatalogue(std::istream &in, std::vector<Row> &rows)
{
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        if (line.empty() || line[0] == '#')
            continue;
        if (line.find('\r') != std::string::npos)
            return Failure{number, "carriage return (save the file with plain line feeds)"};
        const auto cells = splitTabs(line);
        if (cells.size() != 1 + kLanguages)
            return Failure{number, "expected 4 tab-separated cells, found " + std::to_string(cells.size())};
        const auto key = parseKey(cells[0]);
        if (!key)
            return Failure{number, "the key \"" + cells[0] + "\" is not a positive integer"};
        Row row;
        row.key = *key;
        row.line = number;
        for (int l = 0; l < kLanguages; ++l) {
            auto text = toUtf16(unescape(cells[1 + l]));
            if (!text)
                return Failure{number, std::string("invalid UTF-8 in the ") + kTableNames[l] + " text"};
            row.texts[l] = std::move(*text);
        }
        rows.push_back(std::move(row));
    }
    if (in.bad())
        return Failure{number, "read error"};
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.key < b.key; });
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].key == rows[i - 1].key)
            return Failure{rows[i].line,
                           "key " + std::to_string(rows[i].key) + " already given on line "
                               + std::to_string(rows[i - 1].line)};
    }
    return std::nullopt;
}

// A u"" literal that the compiler reads back as exactly these code units, whatever the source encoding: printable
// ASCII as is, everything else as an escape of fixed length so that no following character is taken into it.
std::string literal(const std::u16string &text)
{
    std::string out = "u\"";
    char buffer[16];
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'"' || c == u'\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x80) {
            std::snprintf(buffer, sizeof buffer, "\\%03o", static_cast<unsigned>(c));
            out += buffer;
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            const char32_t cp = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            std::snprintf(buffer, sizeof buffer, "\\U%08X", static_cast<unsigned>(cp));
            out += buffer;
            ++i;
        } else {
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    out += "\"sv";
    return out;
}

std::string generate(const std::vector<Row> &rows)
{
    std::ostringstream out;
    out << "// Generated by catalogue_gen from data/catalogue.tsv. Do not edit: change the data file.\n"
           "#include \"comum/language.h\"\n\n"
           "#include <string_view>\n\n"
           "using namespace std::string_view_literals;\n\n"
           "namespace comum {\n\n";
    if (!rows.empty()) {
        out << "namespace {\n\n";
        for (int l = 0; l < kLanguages; ++l) {
            out << "constexpr language::Entrada textos_" << kTableNames[l] << "[] = {\n";
            for (const Row &row : rows)
                out << "    {" << row.key << ", " << literal(row.texts[l]) << "},\n";
            out << "};\n\n";
        }
        out << "} // namespace\n\n";
    }
    for (int l = 0; l < kLanguages; ++l) {
        out << "constinit const language::Tabela language::" << kTableNames[l] << "{";
        if (!rows.empty())
            out << "textos_" << kTableNames[l];
        out << "};\n";
    }
    out << "\n} // namespace comum\n";
    return out.str();
}

// Writes through a temporary file, so that a failed run leaves no half-written source behind.
bool writeFile(const std::string &path, const std::string &text)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: catalogue_gen <catalogue.tsv> <output.cpp>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot open\n";
        return 1;
    }
    std::vector<Row> rows;
    if (const auto failure = readCatalogue(in, rows)) {
        std::cerr << argv[1] << ":" << failure->line << ": " << failure->what << "\n";
        return 1;
    }
    if (!writeFile(argv[2], generate(rows))) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
