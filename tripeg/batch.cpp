/*
 * Runs tripeg's thread calculation from command-line arguments, for scripts. runBatch checks the
 * checks in a fixed order: the argument count, d and P as numbers, then the two tolerance class
 * names through fixed name tables. It then calculates and prints every result box as name, tab and
 * shown text. Only the first problem found is reported. A wrong use gets the reason and the usage
 * with status 1; a calculation refusal gets its message with status 2.
 */
#include "batch.h"

#include <ostream>
#include <utility>

#include "common/argnumber.h"
#include "common/cmdline.h"
#include "common/numtext.h"
#include "common/translate.h"
#include "resultboxes.h"

namespace tripeg {

namespace {

// A linear search over a small table. The match is exact and case-sensitive, so "6G" finds nothing
// and gives nullopt.
template <typename Class, size_t N>
std::optional<Class> byName(const std::pair<std::string_view, Class> (&classes)[N], std::string_view name)
{
    for (const auto& [className, value] : classes)
        if (className == name)
            return value;
    return std::nullopt;
}

}  // namespace

std::optional<ExternalClass> externalClass(std::string_view name)
{
    static constexpr std::pair<std::string_view, ExternalClass> kClasses[] = {
        {"6f", ExternalClass::Class6f}, {"6g", ExternalClass::Class6g}, {"6h", ExternalClass::Class6h}};
    return byName(kClasses, name);
}

std::optional<InternalClass> internalClass(std::string_view name)
{
    static constexpr std::pair<std::string_view, InternalClass> kClasses[] = {
        {"5H", InternalClass::Class5H}, {"6H", InternalClass::Class6H}, {"7H", InternalClass::Class7H}};
    return byName(kClasses, name);
}

// The translated help text, followed by the options every suite program shares.
std::string usage()
{
    return common::translate("tripeg", "螺纹计算: 普通螺纹的极限尺寸、三针测量值和螺纹塞规尺寸。\n"
                                       "用法:\n"
                                       "  tripeg                            打开螺纹计算窗口\n"
                                       "  tripeg --batch d P 外螺纹 内螺纹    计算并输出每个结果框 (名称<TAB>内容)\n"
                                       "      d 公称直径(mm)  P 螺距(mm)\n"
                                       "      外螺纹公差带 6f、6g 或 6h  内螺纹公差带 5H、6H 或 7H\n"
                                       "  tripeg --grab 文件.png             保存窗口图片后退出\n") +
           common::standardOptionsUsage("tripeg");
}

int runBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    // Exactly four arguments: d, P, the external class and the internal class.
    if (arguments.size() != 4) {
        err << usage();
        return 1;
    }
    // A script's numbers are plain decimal numbers, refused by name when they are not.
    const common::ArgumentNumbers numbers = common::readArgumentNumbers(arguments, {"d", "P"});
    // A non-empty refusal names which of d or P was not a plain number.
    if (!numbers.refusal.empty()) {
        err << numbers.refusal << '\n' << usage();
        return 1;
    }
    const auto external = externalClass(arguments[2]);
    if (!external) {
        err << common::translate("tripeg", "外螺纹公差带只能是 6f、6g 或 6h: ") << arguments[2] << '\n' << usage();
        return 1;
    }
    const auto internal = internalClass(arguments[3]);
    if (!internal) {
        err << common::translate("tripeg", "内螺纹公差带只能是 5H、6H 或 7H: ") << arguments[3] << '\n' << usage();
        return 1;
    }
    // values[0] is d and values[1] is P, in the order of the names given to readArgumentNumbers.
    const ThreadInput input{toSingle(numbers.values[0]), toSingle(numbers.values[1]), *external, *internal};
    const ThreadResult result = calculate(input);
    // Status 2 sets a refused calculation apart from a wrong use, so no usage is printed here.
    if (result.error != ThreadError::None) {
        err << errorMessage(result.error) << '\n';
        return 2;
    }
    // shownTexts follows the window's box order and each box's pattern, so each line holds what
    // that box would display.
    for (const BoxText& box : shownTexts(result))
        out << box.name << '\t' << box.text << '\n';
    return 0;
}

}  // namespace tripeg
