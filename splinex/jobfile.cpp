/*
 * Writes and reads the text of a saved spline job. JobText emits the keys in a fixed order with
 * format first. ReadJob splits the bytes into trimmed key–value lines and stops at the first
 * malformed, unknown or repeated line. It then checks version, completeness and the spelling of
 * each value, and passes the texts through checkEntry. The designation line is parsed on its own
 * and must format the same as the accepted entries.
 */
#include "jobfile.h"

#include <charconv>
#include <map>

#include "common/argnumber.h"
#include "common/translate.h"
#include "designation.h"

namespace splinex {
namespace {

// A job is a few hundred bytes; anything far larger is not one.
constexpr size_t kLargestJob = 64 * 1024;

// Every key a job must hold exactly once. ReadJob refuses any other key and reports the first of
// these that is absent, in this order.
const char* const kKeys[] = {"format", "version", "kind",   "teeth", "module",     "pressure-angle",
                             "grade",  "class",   "length", "pin",   "designation"};

// The shortest text that reads back as the same value.
template <class T> std::string shortest(T x)
{
    char buffer[64];
    // With no format given, to_chars picks the fewest digits for the argument's own type, so the
    // float length 0.1f writes as "0.1" rather than the double expansion of that float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, result.ptr);
}

std::string trimmed(std::string_view text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    // Only the end also drops a carriage return, so CR LF line ends read the same as LF.
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r'))
        --end;
    return std::string(text.substr(begin, end - begin));
}

bool isKnownKey(const std::string& key)
{
    for (const char* known : kKeys)
        if (key == known)
            return true;
    return false;
}

JobReading refuse(std::string why) { return {std::nullopt, std::move(why)}; }

// Exact match only, giving the position in the list or -1, e.g. "37.5" in {"30", "37.5", "45"}
// gives 1.
int indexOf(const std::string& text, std::initializer_list<const char*> list)
{
    int i = 0;
    for (const char* item : list) {
        if (text == item)
            return i;
        ++i;
    }
    return -1;
}

}  // namespace

std::string JobText(const SplineParameters& p)
{
    std::string text = common::translate("splinex", "# Splinex 花键计算\n");
    // ReadJob refuses a file whose first non-comment item is anything but this line, so it must
    // stay first.
    text += std::string("format = ") + kJobFormat + "\n";
    text += "version = " + std::to_string(kJobVersion) + "\n";
    text += std::string("kind = ") + (p.isShaft() ? "shaft" : "hub") + "\n";
    text += "teeth = " + shortest(p.Z) + "\n";
    text += "module = " + shortest(p.m) + "\n";
    text += std::string("pressure-angle = ") + angleText(angleIndex(p.a)) + "\n";
    text += "grade = " + std::to_string(p.G) + "\n";
    // className gives the list letters that ReadJob maps back by their position.
    text += "class = " + className(p.T) + "\n";
    text += "length = " + shortest(p.l) + "\n";
    text += "pin = " + shortest(p.DDb) + "\n";
    text += "designation = " + FormatDesignation(p) + "\n";
    return text;
}

JobReading ReadJob(std::string_view bytes)
{
    // The size is checked before any parsing, so an oversized file is refused without being
    // scanned.
    if (bytes.size() > kLargestJob)
        return refuse(common::translate("splinex", "文件太大, 不是花键计算文件"));
    // A UTF-8 byte order mark would otherwise stay in front of the first key and make it fail the
    // format check.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    std::map<std::string, std::string> values;
    int lineNumber = 0;
    while (!bytes.empty()) {
        ++lineNumber;
        const size_t end = bytes.find('\n');
        const std::string line = trimmed(bytes.substr(0, end));
        // A last line without a newline is consumed whole, which ends the loop.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // This is checked after trimming, so an indented '#' also marks a comment.
        if (line.empty() || line[0] == '#')
            continue;
        // Tabs are allowed. A carriage return inside the line (not at its end) or any other
        // control byte refuses the file.
        for (unsigned char c : line)
            if (c < 0x20 && c != '\t')
                return refuse(common::format(common::translate("splinex", "第 %1 行含有控制字符, 不是花键计算文件"),
                                             {std::to_string(lineNumber)}));
        // The split is at the first '=', so a value may itself contain '='.
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            return refuse(
                common::format(common::translate("splinex", "第 %1 行不是 \"名称 = 值\" 的形式, 不是花键计算文件"),
                               {std::to_string(lineNumber)}));
        const std::string key = trimmed(std::string_view(line).substr(0, equals));
        const std::string value = trimmed(std::string_view(line).substr(equals + 1));
        // values is empty only before the first item is stored, so this demands format =
        // splinex-job as the first non-comment line.
        if (values.empty() && (key != "format" || value != kJobFormat))
            return refuse(common::translate("splinex", "不是花键计算文件 (第一项应为 format = splinex-job)"));
        if (!isKnownKey(key))
            return refuse(common::format(common::translate("splinex", "第 %1 行的名称 \"%2\" 不认识"),
                                         {std::to_string(lineNumber), key}));
        // On a repeat, emplace keeps the first value and returns false, and the file is refused
        // instead of letting the later line win.
        if (!values.emplace(key, value).second)
            return refuse(common::format(common::translate("splinex", "第 %1 行: \"%2\" 重复出现"),
                                         {std::to_string(lineNumber), key}));
    }
    if (values.empty())
        return refuse(common::translate("splinex", "文件是空的, 不是花键计算文件"));
    const auto version = values.find("version");
    if (version == values.end())
        return refuse(common::translate("splinex", "文件中缺少版本号 (version)"));
    // The version is compared as text. "1" opens, "2" is refused as newer, and "1.0", "01" or "x"
    // are refused as malformed.
    if (version->second != std::to_string(kJobVersion)) {
        const common::ArgumentNumber number = common::readArgumentNumber(version->second);
        if (number && number.value > kJobVersion)
            return refuse(common::format(common::translate("splinex", "文件的版本 %1 比本程序新, 请用新版本的程序打开"),
                                         {version->second}));
        return refuse(common::format(common::translate("splinex", "文件的版本号 \"%1\" 有误"), {version->second}));
    }
    // The operator[] lookups below rely on this check: every key is present, so none of them
    // inserts an empty value.
    for (const char* key : kKeys)
        if (!values.count(key))
            return refuse(common::format(common::translate("splinex", "文件中缺少 \"%1\" 一项"), {key}));

    ParameterEntry entry;
    const std::string& kind = values["kind"];
    if (kind != "shaft" && kind != "hub")
        return refuse(common::format(common::translate("splinex", "kind 只能是 shaft 或 hub: \"%1\""), {kind}));
    entry.styles = kind == "shaft" ? kShaft : kHub;
    // Only the exact spelling passes, so "30.0" is refused.
    entry.angle = indexOf(values["pressure-angle"], {"30", "37.5", "45"});
    if (entry.angle < 0)
        return refuse(common::format(common::translate("splinex", "pressure-angle 只能是 30、37.5 或 45: \"%1\""),
                                     {values["pressure-angle"]}));
    // Index 0 is grade 4, and checkEntry adds 4.
    entry.grade = indexOf(values["grade"], {"4", "5", "6", "7"});
    if (entry.grade < 0)
        return refuse(
            common::format(common::translate("splinex", "grade 只能是 4、5、6 或 7: \"%1\""), {values["grade"]}));
    const std::string& toleranceClass = values["class"];
    if (entry.styles == kShaft) {
        // The shaft's list index equals its ToleranceClass value, e.g. "js" is 4, which is
        // ClassJS.
        entry.toleranceClass = indexOf(toleranceClass, {"d", "e", "f", "h", "js", "k"});
        if (entry.toleranceClass < 0)
            return refuse(common::format(
                common::translate("splinex", "花键轴的 class 只能是 d、e、f、h、js 或 k: \"%1\""), {toleranceClass}));
    } else if (toleranceClass != "H") {
        return refuse(
            common::format(common::translate("splinex", "花键孔的 class 只能是 H: \"%1\""), {toleranceClass}));
    }
    // These four are only screened here so that a bad text is reported with its key. Ranges and
    // standard modules are left to checkEntry.
    for (const char* key : {"teeth", "module", "length", "pin"})
        if (const common::ArgumentNumber n = common::readArgumentNumber(values[key]); !n)
            return refuse(common::argumentRefusalMessage(key, values[key], n.refusal));
    entry.textZ = values["teeth"];
    entry.textM = values["module"];
    entry.textL = values["length"];
    entry.textDDb = values["pin"];
    // These are the parameter form's own checks, so a job cannot hold an entry the form would
    // refuse.
    const EntryCheck check = checkEntry(entry);
    if (check.refusal)
        return refuse(common::translate("splinex", "文件中的参数不符: ") + check.refusal->message);
    // The designation may name either root form of a 30° spline; the rest must be the entries'.
    const DesignationReading designation = ParseDesignation(values["designation"]);
    if (!designation.parsed)
        return refuse(designation.error);
    const ParameterEntry& named = designation.parsed->entry;
    // The parsed designation supplies kind, teeth, module, angle, grade and class, and the file's
    // length and pin complete it so it can pass checkEntry. Only the formatted designations are
    // compared, so texts that format alike agree.
    const EntryCheck namedCheck = checkEntry({named.styles, named.textZ, named.textM, named.angle, named.grade,
                                              named.toleranceClass, entry.textL, entry.textDDb});
    if (!namedCheck.accepted || FormatDesignation(*namedCheck.accepted) != FormatDesignation(*check.accepted))
        return refuse(common::translate("splinex", "文件中的花键标记与参数不一致"));
    // On success the error stays empty.
    return {check.accepted, {}};
}

std::string WithJobExtension(const std::string& name)
{
    // The comparison is case-sensitive: "job" becomes "job.splx", "job.splx" stays as it is, and
    // "job.SPLX" becomes "job.SPLX.splx".
    const std::string extension = kJobExtension;
    if (name.size() >= extension.size() &&
        name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        return name;
    return name + extension;
}

}  // namespace splinex
