/*
 * Builds and reads the GB/T 3478.1 designation text. FormatDesignation joins the kind, the teeth,
 * the module, the angle with its root letter, and the grade with its class, using UTF-8
 * multiplication signs, then appends the standard's number. ParseDesignation works the other way
 * in a fixed order: it trims the text, takes the kind from the leading letters, cuts off and
 * checks everything from the first "GB", and splits the rest into exactly four parts. It then
 * checks each part's form and stops at the first wrong one with a translated one-line message. The
 * helpers change case byte by byte.
 */
#include "designation.h"

#include <cctype>
#include <vector>

#include "common/numtext.h"
#include "texts.h"

namespace splinex {
namespace {

// Matched as a two-byte sequence, so splitParts must step over all of its bytes.
const std::string kTimes = "\xC3\x97";  // ×

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs count as blanks. Other whitespace, such as a line end, stays in the part
// and makes that part's check fail.
std::string trimmed(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Empty text is not digits, so a missing number before z, or on one side of a point, is refused.
bool isDigits(const std::string& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// A plain decimal number: digits with at most one point between digits.
bool isDecimal(const std::string& text)
{
    // Only the first point splits the text. "2.5" passes. "2." and ".5" fail because one side is
    // empty, and "1.2.3" fails because "2.3" is not digits.
    const size_t point = text.find('.');
    if (point == std::string::npos)
        return isDigits(text);
    return isDigits(text.substr(0, point)) && isDigits(text.substr(point + 1));
}

// The parts between the multiplication signs, blanks removed around each.
std::vector<std::string> splitParts(const std::string& text)
{
    // Starting with one empty part makes text without a separator a single part. Two separators in
    // a row, or one at an end, give an empty part, so the count or that part's check fails.
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, kTimes.size(), kTimes) == 0) {
            parts.emplace_back();
            // Skips the sign's remaining bytes; the loop's own increment steps past the last one.
            i += kTimes.size() - 1;
        } else if (text[i] == 'x' || text[i] == 'X' || text[i] == '*') {
            parts.emplace_back();
        } else {
            parts.back() += text[i];
        }
    }
    for (std::string& part : parts)
        part = trimmed(part);
    return parts;
}

// `what` and `expected` are marked texts, translated here.
DesignationReading wrong(const char* what, const std::string& part, const char* expected)
{
    return {std::nullopt, common::format(common::translate("splinex", "花键标记的%1有误: \"%2\", 应为%3"),
                                         {translated(what), part, translated(expected)})};
}

// The standard's number after the four parts: "GB/T 3478.1", optionally with a year.
bool isStandardNumber(std::string text)
{
    // Upper-casing and dropping blanks lets "gb/t 3478.1", "GB/T3478.1" and "GB / T 3478.1" all
    // match.
    text = upper(text);
    std::string compact;
    for (char c : text)
        if (!isBlank(c))
            compact += c;
    const std::string number = "GB/T3478.1";
    if (compact.compare(0, number.size(), number) != 0)
        return false;
    std::string year = compact.substr(number.size());
    if (year.empty())
        return true;
    // Only a year may follow the number: a hyphen, em dash or en dash and exactly four digits.
    // "-2008" passes, while "-08" and a bare "2008" fail.
    for (const std::string dash : {"-", "\xE2\x80\x94", "\xE2\x80\x93"})  // -, —, –
        if (year.compare(0, dash.size(), dash) == 0)
            return isDigits(year.substr(dash.size())) && year.size() - dash.size() == 4;
    return false;
}

}  // namespace

std::string FormatDesignation(const SplineParameters& p, bool flatRoot)
{
    // For a shaft with Z 24 and m 2.5 this gives "EXT 24z×2.5m×", then the angle text, the root
    // letter, the grade, the class name and " GB/T 3478.1". P is written only when flatRoot is set
    // and the angle index is 0; otherwise it is R.
    const int angle = angleIndex(p.a);
    return std::string(p.isShaft() ? "EXT " : "INT ") + common::generalForm(p.Z) + "z" + kTimes +
           common::generalForm(p.m) + "m" + kTimes + angleText(angle) + (flatRoot && angle == 0 ? "P" : "R") + kTimes +
           std::to_string(p.G) + className(p.T) + " " + kStandardNumber;
}

DesignationReading ParseDesignation(const std::string& typed)
{
    const std::string text = trimmed(typed);
    if (text.empty())
        return {std::nullopt, common::translate("splinex", "请输入花键标记, 例如 EXT 24z×2.5m×30R×5h GB/T 3478.1")};

    // The kind: the letters (and a slash, for a fit) before the first digit or blank.
    size_t i = 0;
    // The slash is taken in so that a fit such as "INT/EXT" gets its own message instead of the
    // wrong-kind one.
    while (i < text.size() && (std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == '/'))
        ++i;
    const std::string kind = upper(text.substr(0, i));
    ParsedDesignation out;
    if (kind == "EXT") {
        out.entry.styles = kShaft;
    } else if (kind == "INT") {
        out.entry.styles = kHub;
    } else if (kind.find('/') != std::string::npos) {
        return {std::nullopt,
                common::translate("splinex", "花键标记一次只能给一个花键: INT (内花键) 或 EXT (外花键), 不能是配合 ") +
                    kind};
    } else {
        return wrong(QT_TRANSLATE_NOOP("splinex", "种类"), text.substr(0, i),
                     QT_TRANSLATE_NOOP("splinex", " INT (内花键) 或 EXT (外花键)"));
    }

    // The standard's number, where it begins.
    std::string rest = text.substr(i);
    // Everything from the first "GB" in any case must be the standard's number; without one, the
    // designation is read as it is. For example, "ext 24z x 2.5m*30R×5h gb/t 3478.1-2008" gives
    // kind EXT. Its standard part passes, and " 24z x 2.5m*30R×5h" splits into 24z, 2.5m, 30R and
    // 5h.
    const size_t standard = upper(rest).find("GB");
    if (standard != std::string::npos) {
        if (!isStandardNumber(rest.substr(standard)))
            return wrong(QT_TRANSLATE_NOOP("splinex", "标准号"), trimmed(rest.substr(standard)), " GB/T 3478.1");
        rest = rest.substr(0, standard);
    }

    const std::vector<std::string> parts = splitParts(rest);
    if (parts.size() != 4)
        return {std::nullopt,
                common::translate("splinex", "花键标记应由齿数、模数、压力角和公差四部分组成, 以 × 分开, 例如 "
                                             "EXT 24z×2.5m×30R×5h GB/T 3478.1")};
    // The unit letter is compared in small letters, so "24Z" and "2.5M" are taken too.
    const auto endsWith = [](const std::string& part, char letter) {
        return !part.empty() && std::tolower(static_cast<unsigned char>(part.back())) == letter;
    };

    const std::string& teeth = parts[0];
    if (!endsWith(teeth, 'z') || !isDigits(teeth.substr(0, teeth.size() - 1)))
        return wrong(QT_TRANSLATE_NOOP("splinex", "齿数部分"), teeth,
                     QT_TRANSLATE_NOOP("splinex", "齿数后跟 z, 例如 24z"));
    // Only the number's text is kept; the parameter form checks its value.
    out.entry.textZ = teeth.substr(0, teeth.size() - 1);

    const std::string& module = parts[1];
    if (!endsWith(module, 'm') || !isDecimal(module.substr(0, module.size() - 1)))
        return wrong(QT_TRANSLATE_NOOP("splinex", "模数部分"), module,
                     QT_TRANSLATE_NOOP("splinex", "模数后跟 m, 例如 2.5m"));
    out.entry.textM = module.substr(0, module.size() - 1);

    const std::string& angle = parts[2];
    // The root letter is upper-cased, so "30r" and "30p" are read like "30R" and "30P".
    const char root = angle.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(angle.back())));
    // -1 means no angle text matched. The index stored is the one angleText was called with.
    out.entry.angle = -1;
    if (root == 'P' || root == 'R')
        for (int a = 0; a < 3; ++a)
            if (angle.substr(0, angle.size() - 1) == angleText(a))
                out.entry.angle = a;
    if (out.entry.angle < 0)
        return wrong(
            QT_TRANSLATE_NOOP("splinex", "压力角部分"), angle,
            QT_TRANSLATE_NOOP("splinex", "30、37.5 或 45 后跟齿根形式 R (圆齿根) 或 P (平齿根, 仅 30°), 例如 30R"));
    out.flatRoot = root == 'P';
    // A flat root is accepted only with angle index 0, the same case in which FormatDesignation
    // writes P.
    if (out.flatRoot && out.entry.angle != 0)
        return wrong(QT_TRANSLATE_NOOP("splinex", "压力角部分"), angle,
                     QT_TRANSLATE_NOOP("splinex", "圆齿根 R: 37.5° 和 45° 的花键只有圆齿根"));

    const std::string& tolerance = parts[3];
    // Only the first character is the grade, mapped from '4'..'7' to 0..3; for example, "5h" gives
    // grade 1.
    const char grade = tolerance.empty() ? '\0' : tolerance[0];
    if (grade < '4' || grade > '7')
        return wrong(QT_TRANSLATE_NOOP("splinex", "公差部分"), tolerance,
                     QT_TRANSLATE_NOOP("splinex", "公差等级 4、5、6 或 7 后跟公差, 例如 5h"));
    out.entry.grade = grade - '4';
    const std::string letters = tolerance.substr(1);
    // The class letters are compared case by case. A hub takes only "H", so "5h" on a hub is
    // refused. A shaft's letters must equal one of className's six texts.
    if (out.entry.styles == kHub) {
        if (letters != "H")
            return wrong(QT_TRANSLATE_NOOP("splinex", "公差部分"), tolerance,
                         QT_TRANSLATE_NOOP("splinex", "公差等级后跟 H (内花键只有 H), 例如 5H"));
        out.entry.toleranceClass = 0;
    } else {
        out.entry.toleranceClass = -1;
        for (int c = 0; c < 6; ++c)
            if (letters == className(static_cast<std::int16_t>(c)))
                out.entry.toleranceClass = c;
        if (out.entry.toleranceClass < 0)
            return wrong(QT_TRANSLATE_NOOP("splinex", "公差部分"), tolerance,
                         QT_TRANSLATE_NOOP("splinex", "公差等级后跟 d、e、f、h、js 或 k (外花键), 例如 5h"));
    }
    // A successful reading carries an empty error.
    return {out, {}};
}

}  // namespace splinex
