// Every character of every text the programs can show is drawn: the font that Qt picks for
// it from our fall-back order has a glyph with ink for it. A font may claim a character and
// draw nothing (WenQuanYi Micro Hei and ℃), which leaves a blank on screen and on paper.
// The texts are the string literals of the programs' sources: windows, reports, messages
// and tables alike.

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/ui/app.h"

namespace {

// The string literals of a C++ source; an escaped character is kept without its backslash
// (escapes are ASCII: only whether a character has ink matters here).
std::vector<std::string> stringLiterals(const std::string& s)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 2, "//") == 0) {
            i = s.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (s.compare(i, 2, "/*") == 0) {
            i = s.find("*/", i + 2);
            if (i == std::string::npos)
                break;
            ++i;
        } else if (s[i] == '\'') {
            // A digit separator (9'550'000) or a character literal.
            if (i > 0 && std::isalnum(static_cast<unsigned char>(s[i - 1])))
                continue;
            for (++i; i < s.size() && s[i] != '\''; ++i)
                if (s[i] == '\\')
                    ++i;
        } else if (s[i] == '"') {
            if (i > 0 && s[i - 1] == 'R') {  // R"delim(...)delim"
                const std::size_t open = s.find('(', i);
                const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
                const std::size_t end = s.find(close, open);
                found.push_back(s.substr(open + 1, end - open - 1));
                i = end + close.size() - 1;
                continue;
            }
            std::string text;
            for (++i; i < s.size() && s[i] != '"'; ++i) {
                if (s[i] == '\\')
                    ++i;
                text += s[i];
            }
            found.push_back(text);
        }
    }
    return found;
}

struct Use {
    QString file;
    QString text;
};

// Every character of the literals in the programs' sources (tests and benchmarks aside),
// with one place where it is used.
std::map<char32_t, Use> charactersShown()
{
    std::map<char32_t, Use> characters;
    QDirIterator it(QStringLiteral(SUITE_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(QStringLiteral(SUITE_SOURCE_DIR).size() + 1);
        if (relative.startsWith(QStringLiteral("build")) || relative.contains(QStringLiteral("/tests/")) ||
            relative.contains(QStringLiteral("/bench/")) || relative.contains(QStringLiteral("/testing/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const std::string& literal : stringLiterals(file.readAll().toStdString())) {
            const QString text = QString::fromStdString(literal);
            for (const char32_t c : text.toUcs4())
                if (c >= 0x20 && !QChar::isSpace(c))
                    characters.try_emplace(c, Use{relative, text});
        }
    }
    return characters;
}

// Which of the families Qt draws the character with (the first that claims it), and whether
// that glyph has ink. Empty when none of them claims it.
QString drawingFamily(const std::vector<std::pair<QString, QRawFont>>& fonts, char32_t c, bool* inked)
{
    for (const auto& [family, font] : fonts) {
        if (!font.supportsCharacter(c))
            continue;
        const QString text = QString::fromUcs4(&c, 1);
        const QList<quint32> glyphs = font.glyphIndexesForString(text);
        *inked = !glyphs.isEmpty() && glyphs.first() != 0 && !font.pathForGlyph(glyphs.first()).isEmpty();
        return family;
    }
    *inked = false;
    return {};
}

}  // namespace

TEST(Glyphs, SourceLiteralsAreFoundWithTheirCharacters)
{
    // The scanner behind the test below: comments, character literals, digit separators
    // and raw strings do not confuse it.
    const std::string source = "int n = 9'550'000; // \"not a text\"\n"
                               "char q = '\"'; /* \"nor this\" */ auto a = \"推荐使用温度 (℃)\";\n"
                               "auto b = R\"(x \"y\")\"; auto c = \"a\\\"b\";";
    EXPECT_EQ(stringLiterals(source), (std::vector<std::string>{"推荐使用温度 (℃)", "x \"y\"", "a\"b"}));
    EXPECT_GT(charactersShown().count(U'℃'), 0u);
}

TEST(Glyphs, EveryCharacterTheProgramsShowHasInkInTheChosenFont)
{
    const std::map<char32_t, Use> characters = charactersShown();
    ASSERT_GT(characters.size(), 500u);  // the sources were found and read
    for (const QStringList& families : {tk::chineseFontFamilies(), tk::chineseFixedFontFamilies()}) {
        ASSERT_TRUE(QFontDatabase::hasFamily(families.first()))
            << families.first().toStdString() << " is not installed (scripts/setup.sh installs it)";
        std::vector<std::pair<QString, QRawFont>> fonts;
        for (const QString& family : families) {
            if (!QFontDatabase::hasFamily(family))
                continue;
            QFont font(family);
            font.setPixelSize(24);
            fonts.emplace_back(family, QRawFont::fromFont(font));
        }
        for (const auto& [c, use] : characters) {
            bool inked = false;
            const QString family = drawingFamily(fonts, c, &inked);
            EXPECT_TRUE(inked) << "U+" << QString::number(c, 16).toUpper().toStdString() << " "
                               << QString::fromUcs4(&c, 1).toStdString() << " is drawn "
                               << (family.isEmpty() ? std::string("by none of ") + families.join(", ").toStdString()
                                                    : "blank by " + family.toStdString())
                               << ", in \"" << use.text.toStdString() << "\" of " << use.file.toStdString();
        }
    }
}
