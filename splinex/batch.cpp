/*
 * Runs the spline calculation from the command line with no window. parseBatchArguments checks the
 * arguments and builds a ParameterEntry, with a designation standing in for the first six values.
 * runBatch then runs the form's own entry check and the calculation. It prints one of three
 * outputs: the result boxes, the parameter table as CSV, or an inspection verdict. It can also
 * save the results and write the table or tooth profile as DXF or SVG. Each stage exits early with
 * its own status: 1 for bad arguments, 2 for refused input, 3 for a file that cannot be written, 4
 * for a part out of tolerance.
 */
#include "batch.h"

#include <cmath>
#include <ostream>
#include <utility>

#include "common/argnumber.h"

#include "common/cmdline.h"
#include "common/drawing/dxfwriter.h"
#include "common/drawing/svgwriter.h"
#include "common/numtext.h"
#include "common/rounding.h"
#include "datatable.h"
#include "designation.h"
#include "gauging.h"
#include "profile.h"
#include "results.h"
#include "texts.h"

namespace splinex {
namespace {

// The texts of the parameter form's lists, in their order.
const std::vector<std::string> kAngles = {"30", "37.5", "45"};
// The index of a text in these lists is the value stored in the entry: grade "6" becomes 2. The
// designation path turns such an index back into its text.
const std::vector<std::string> kGrades = {"4", "5", "6", "7"};
const std::vector<std::string> kShaftClasses = {"d", "e", "f", "h", "js", "k"};

// Returns -1 when the text is absent, which callers treat as an invalid choice.
int indexOf(const std::vector<std::string>& list, const std::string& text)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == text)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

// The standard options' usage is appended to the calculation's own usage text.
std::string usage()
{
    return common::translate("splinex",
                             "花键计算: 渐开线花键轴或花键孔的基本尺寸、公差、量棒测量值和公法线长度。\n"
                             "用法:\n"
                             "  splinex                       打开花键计算窗口\n"
                             "  splinex 文件.splx             打开保存的花键计算 (见 \"保存\")\n"
                             "  splinex --batch 种类 Z M 压力角 公差等级 公差 配合长度 [量棒直径] [--save 文件]\n"
                             "                [--profile 齿形.dxf|.svg [--teeth N]]\n"
                             "      种类      shaft (渐开线花键轴) 或 hub (渐开线花键孔)\n"
                             "      Z  齿数 (10至100)     M  模数 (mm)\n"
                             "      压力角    30、37.5 或 45\n"
                             "      公差等级  4、5、6 或 7\n"
                             "      公差      花键轴 d、e、f、h、js 或 k; 花键孔 H\n"
                             "      配合长度  mm;  量棒直径  mm, 可省略\n"
                             "      输出结果窗口的每一个框: 名称<TAB>内容\n"
                             "      --save 文件  另将结果保存为 文件.txt\n"
                             "      --profile 齿形.dxf|齿形.svg [--teeth N]  另将齿形 (渐开线齿廓、齿根圆角、齿顶圆,\n"
                             "                   1:1, 误差小于 1 µm) 写成 DXF 或 SVG 文件; N 为齿数, 缺省为整圈\n"
                             "      退出码: 0 完成, 1 参数有误, 2 输入不符 (同参数输入窗口的提示), 3 文件无法保存\n"
                             "  splinex --batch --designation 标记 配合长度 [量棒直径] [选项]\n"
                             "      以花键标记代替种类至公差, 例如 --designation \"EXT 24z×2.5m×30R×5h GB/T 3478.1\"\n"
                             "  选项 (代替每一个框的输出):\n"
                             "      --table csv         输出图样上的花键参数表 (CSV, UTF-8)\n"
                             "      --table 表.dxf|表.svg  另将花键参数表写成 DXF 或 SVG 文件 (给 CAD 放到图样上)\n"
                             "      --inspect M=测量值 [pin=量棒直径]\n"
                             "                          由测得的跨棒距 (花键轴) 或棒间距 (花键孔) 求实际齿厚或齿槽宽\n"
                             "                          并判断是否合格; 量棒直径省略时用结果窗口的量棒\n"
                             "      --inspect W=测量值  由测得的公法线长度 (花键轴) 求实际齿厚并判断是否合格\n"
                             "      检测输出: 名称<TAB>数值; 退出码 0 合格, 4 不合格, 2 测量值不符\n"
                             "  splinex --grab 图片.png [种类 [Z M 压力角 公差等级 公差 配合长度 [量棒直径]]]\n"
                             "      打开窗口 (及参数输入或计算结果) 保存图片后退出\n") +
           common::standardOptionsUsage("splinex");
}

namespace {

// "NAME=NUMBER" with a plain decimal number; the message when it is not.
std::optional<double> namedNumber(const std::string& argument, const std::string& name, std::string& error)
{
    // The argument must begin with the name and '='. For example, name "pin" matches "pin=1.5",
    // which leaves "1.5" to be read.
    if (argument.compare(0, name.size() + 1, name + "=") != 0) {
        error = common::translate("splinex", "--inspect 后面应为 M=测量值 [pin=量棒直径] 或 W=测量值: ") + argument;
        return std::nullopt;
    }
    const std::string text = argument.substr(name.size() + 1);
    // The number must be a plain decimal, so "1.5mm" is refused rather than read as 1.5.
    const common::ArgumentNumber n = common::readArgumentNumber(text);
    if (!n) {
        error = common::argumentRefusalMessage(name, text, n.refusal);
        return std::nullopt;
    }
    return n.value;
}

}  // namespace

// Options may come anywhere in the list; every other argument is a positional value, kept in
// order. Checks that relate options run after the loop, and so do the count and the contents of
// the positional values.
std::optional<BatchArguments> parseBatchArguments(const std::vector<std::string>& arguments, std::string& error)
{
    BatchArguments parsed;
    std::vector<std::string> values;
    std::optional<std::string> designation;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasNext = i + 1 < arguments.size();
        if (argument == "--save") {
            if (!hasNext || arguments[i + 1].empty()) {
                error = common::translate("splinex", "--save 后面缺少文件名");
                return std::nullopt;
            }
            // The value is consumed with ++i, so the file name is not taken as a positional value.
            parsed.saveName = arguments[++i];
        } else if (argument == "--designation") {
            // A second --designation is refused rather than replacing the first.
            if (!hasNext || designation) {
                error = designation ? common::translate("splinex", "--designation 只能给一次")
                                    : common::translate("splinex", "--designation 后面缺少花键标记");
                return std::nullopt;
            }
            designation = arguments[++i];
        } else if (argument == "--table") {
            const std::string next = hasNext ? arguments[i + 1] : std::string();
            const drawing::FileKind kind = drawing::fileKindOf(next);
            if (next == "csv") {
                parsed.table = true;
            } else if (kind == drawing::FileKind::Dxf || kind == drawing::FileKind::Svg) {
                parsed.tableDrawing = next;
            } else {
                error = common::translate("splinex", "--table 后面应为 csv, 或 .dxf、.svg 文件名");
                return std::nullopt;
            }
            // The next argument is always consumed, for both csv and a drawing file name.
            ++i;
        } else if (argument == "--inspect") {
            if (!hasNext || parsed.inspection) {
                error = parsed.inspection ? common::translate("splinex", "--inspect 只能给一次")
                                          : common::translate("splinex", "--inspect 后面缺少 M=测量值 或 W=测量值");
                return std::nullopt;
            }
            BatchInspection inspection;
            const std::string& what = arguments[++i];
            // Anything not starting with "W=" is taken as over-pins. "X=3" is therefore read as M
            // and refused with the message that lists both forms.
            inspection.overPins = what.compare(0, 2, "W=") != 0;
            const std::optional<double> value = namedNumber(what, inspection.overPins ? "M" : "W", error);
            if (!value)
                return std::nullopt;
            inspection.value = *value;
            // A pin diameter is taken only after an M reading, and only when the very next
            // argument starts with "pin=". Otherwise the next argument stays for the loop.
            if (inspection.overPins && i + 1 < arguments.size() && arguments[i + 1].compare(0, 4, "pin=") == 0) {
                inspection.pin = namedNumber(arguments[++i], "pin", error);
                if (!inspection.pin)
                    return std::nullopt;
            }
            parsed.inspection = inspection;
        } else if (argument == "--profile" || argument == "--teeth") {
            if (!hasNext || arguments[i + 1].empty()) {
                error = argument == "--teeth" ? common::translate("splinex", "--teeth 后面缺少齿数")
                                              : argument + common::translate("splinex", " 后面缺少文件名");
                return std::nullopt;
            }
            const std::string& value = arguments[++i];
            if (argument == "--profile") {
                const drawing::FileKind kind = drawing::fileKindOf(value);
                if (kind != drawing::FileKind::Dxf && kind != drawing::FileKind::Svg) {
                    error = common::translate("splinex", "齿形只能写成 .dxf 或 .svg 文件: ") + value;
                    return std::nullopt;
                }
                parsed.profile = value;
            } else {
                const common::ArgumentNumber n = common::readArgumentNumber(value);
                // The tooth count must be a whole number from 1 to 100. "2.5" is refused because
                // its floor differs, and "0" is refused as below 1.
                if (!n || n.value < 1 || n.value > 100 || n.value != std::floor(n.value)) {
                    error = common::translate("splinex", "--teeth 的齿数应为 1 至 100 的整数: ") + value;
                    return std::nullopt;
                }
                parsed.teeth = static_cast<int>(n.value);
            }
        } else {
            values.push_back(argument);
        }
    }
    // --teeth only qualifies --profile, so it is refused when given alone.
    if (parsed.teeth != 0 && !parsed.profile) {
        error = common::translate("splinex", "--teeth 只与 --profile 一起使用");
        return std::nullopt;
    }
    // The table and the inspection each replace the result-box output, so only one of them may be
    // given.
    if (parsed.table && parsed.inspection) {
        error = common::translate("splinex", "--table 和 --inspect 不能同时使用");
        return std::nullopt;
    }
    // With a designation, the positional values can only be the fit length and an optional pin
    // diameter, so one or two are allowed.
    if (designation) {
        // The designation stands for the first six values.
        if (values.size() != 1 && values.size() != 2) {
            error = common::translate("splinex", "参数个数不对: --designation 标记之后应为配合长度和可省略的量棒直径");
            return std::nullopt;
        }
        const DesignationReading reading = ParseDesignation(*designation);
        if (!reading.parsed) {
            error = reading.error;
            return std::nullopt;
        }
        const ParameterEntry& named = reading.parsed->entry;
        const char* const kinds[] = {"shaft", "hub"};
        // Inserting the six texts in front gives the same layout as a fully written command. Index
        // 1 is Z, 2 is M and 6 is the fit length, so the checks below apply either way.
        values.insert(
            values.begin(),
            {kinds[named.styles == kShaft ? 0 : 1], named.textZ, named.textM, kAngles[static_cast<size_t>(named.angle)],
             kGrades[static_cast<size_t>(named.grade)],
             named.styles == kShaft ? kShaftClasses[static_cast<size_t>(named.toleranceClass)] : std::string("H")});
    }
    // Seven values are kind, Z, M, angle, grade, tolerance and fit length. An eighth is the pin
    // diameter.
    if (values.size() != 7 && values.size() != 8) {
        error = common::translate("splinex", "参数个数不对");
        return std::nullopt;
    }

    ParameterEntry& e = parsed.entry;
    if (values[0] == "shaft") {
        e.styles = kShaft;
    } else if (values[0] == "hub") {
        e.styles = kHub;
    } else {
        error = common::translate("splinex", "种类只能是 shaft 或 hub: ") + values[0];
        return std::nullopt;
    }
    e.textZ = values[1];
    e.textM = values[2];
    e.angle = indexOf(kAngles, values[3]);
    if (e.angle < 0) {
        error = common::translate("splinex", "压力角只能是 30、37.5 或 45: ") + values[3];
        return std::nullopt;
    }
    e.grade = indexOf(kGrades, values[4]);
    if (e.grade < 0) {
        error = common::translate("splinex", "公差等级只能是 4、5、6 或 7: ") + values[4];
        return std::nullopt;
    }
    // A shaft's class is an index into the shaft list. A hub accepts only "H" and leaves
    // toleranceClass as it is.
    if (e.styles == kShaft) {
        e.toleranceClass = indexOf(kShaftClasses, values[5]);
        if (e.toleranceClass < 0) {
            error = common::translate("splinex", "花键轴的公差只能是 d、e、f、h、js 或 k: ") + values[5];
            return std::nullopt;
        }
    } else if (values[5] != "H") {
        error = common::translate("splinex", "花键孔的公差只能是 H: ") + values[5];
        return std::nullopt;
    }
    e.textL = values[6];
    if (values.size() == 8)
        e.textDDb = values[7];
    // The numbers stay texts for the form's checks, but a script's numbers are plain
    // decimal numbers: "20mm" or "nan" is refused here rather than read as the form reads.
    const std::pair<const char*, size_t> numbers[] = {{"Z", 1},
                                                      {"M", 2},
                                                      {QT_TRANSLATE_NOOP("splinex", "配合长度"), 6},
                                                      {QT_TRANSLATE_NOOP("splinex", "量棒直径"), 7}};
    // With seven values the pin diameter at index 7 is absent and is skipped. Z and M from a
    // designation are checked here as well.
    for (const auto& [name, i] : numbers) {
        if (i >= values.size())
            continue;
        if (const common::ArgumentNumber n = common::readArgumentNumber(values[i]); !n) {
            // The name is translated only here, when the message is made. The table stores
            // untranslated source texts, marked with QT_TRANSLATE_NOOP.
            error = common::argumentRefusalMessage(translated(name), values[i], n.refusal);
            return std::nullopt;
        }
    }
    return parsed;
}

namespace {

// The inspection's lines; returns 0 within the limits, 4 outside them, 2 refused.
int printInspection(const SplineCalculation& c, const BatchInspection& what, std::ostream& out, std::ostream& err)
{
    // A pin given on the command line takes precedence over the one the calculation chose for its
    // measurement.
    const double pin = what.pin.value_or(c.measurement.pin);
    const InspectionReading reading =
        what.overPins ? InspectOverPins(c, pin, what.value) : InspectBaseTangent(c, what.value);
    if (!reading.inspection) {
        err << reading.error << '\n';
        return 2;
    }
    const Inspection& i = *reading.inspection;
    // Sizes are rounded half-even to 8 decimals before printing, so binary noise in the last
    // digits does not show.
    const auto size = [](double x) { return common::generalForm(common::roundHalfEven(x, 8)); };
    out << "designation\t" << FormatDesignation(c.params) << '\n';
    if (what.overPins)
        out << "pin\t" << size(pin) << '\n' << "M\t" << size(what.value) << '\n';
    else
        out << "K\t" << common::generalForm(c.result.K) << '\n' << "W\t" << size(what.value) << '\n';
    out << (c.params.isShaft() ? "thickness\t" : "space_width\t") << size(i.actual) << '\n'
        << "min\t" << size(i.low) << '\n'
        << "max\t" << size(i.high) << '\n'
        << "margin_um\t" << common::generalForm(common::roundHalfEven(i.marginMicrons, 1)) << '\n'
        << "verdict\t" << (i.good ? "good" : "not_good") << '\n';
    // Status 4 still lets runBatch go on to save and write files. Only a refused reading (2) stops
    // it there.
    return i.good ? 0 : 4;
}

// A drawing as DXF or SVG by the file's extension; false, with the message, when it cannot be written.
bool writeDrawing(const drawing::Drawing& d, const std::string& path, std::ostream& err)
{
    // A path that is not DXF is written as SVG. Parsing has already limited these paths to the two
    // kinds.
    const bool written =
        drawing::fileKindOf(path) == drawing::FileKind::Dxf ? drawing::writeDxf(d, path) : drawing::writeSvg(d, path);
    if (!written)
        err << common::translate("splinex", "splinex: 无法写入文件 ") << path << '\n';
    return written;
}

}  // namespace

int runBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    std::string error;
    const std::optional<BatchArguments> parsed = parseBatchArguments(arguments, error);
    // A parse error prints the reason followed by the full usage.
    if (!parsed) {
        err << "splinex: " << error << "\n\n" << usage();
        return 1;
    }
    // The form's own check runs on the parsed texts, so batch input is refused exactly as the
    // window refuses it.
    const EntryCheck check = checkEntry(parsed->entry);
    if (check.refusal) {
        err << check.refusal->message << '\n';
        return 2;
    }
    const SplineCalculation calculation = Calculate(*check.accepted);
    int status = 0;
    // The output is the table, the inspection or the result boxes, in that order of precedence;
    // parsing has already ruled out table and inspection together.
    if (parsed->table) {
        out << DataTableCsv(DataTable(calculation));
    } else if (parsed->inspection) {
        status = printInspection(calculation, *parsed->inspection, out, err);
        // A refused measurement ends the run before any file is saved. A not-good verdict does
        // not.
        if (status == 2)
            return status;
    } else {
        for (const ResultBox& box : ResultBoxes(calculation))
            out << box.name << '\t' << box.text << '\n';
    }
    // The message names the path SaveResults writes to, taken from ResultsFilePath, rather than
    // the name as typed.
    if (parsed->saveName && !SaveResults(*parsed->saveName, calculation)) {
        err << common::translate("splinex", "splinex: 无法写入文件 ") << ResultsFilePath(*parsed->saveName) << '\n';
        return 3;
    }
    if (parsed->tableDrawing &&
        !writeDrawing(DataTableDrawing(DataTable(calculation), FormatDesignation(calculation.params)),
                      *parsed->tableDrawing, err))
        return 3;
    if (parsed->profile) {
        // parsed->teeth is 0 unless --teeth was given.
        if (!writeDrawing(profileDrawing(calculation.params, calculation.result, parsed->teeth), *parsed->profile, err))
            return 3;
    }
    // Every file has been written by now, so the status is the inspection's verdict, or 0 for the
    // other outputs.
    return status;
}

}  // namespace splinex
