/*
 * Turns a command line into a key check: usage builds the help text, and runBatch reads seven
 * arguments as numbers, passes them to checkBearingStress and writes either the stress or a
 * message, returning 0, 1 or 2.
 */
#include "batch.h"

#include <ostream>

#include "bearingstress.h"
#include "common/argnumber.h"
#include "common/cmdline.h"
#include "common/numtext.h"
#include "common/translate.h"

namespace keybear {

std::string usage()
{
    // The text goes through common::translate under the keybear context, so --lang changes it as
    // it changes the window's texts; the standard options text is appended after it.
    return common::translate("keybear", "键校核: 按轴传递的功率和转速校核 A、B、C 型平键的挤压应力。\n"
                                        "用法:\n"
                                        "  keybear                          打开键校核窗口\n"
                                        "  keybear --batch P n d 型式 b h L  计算挤压应力 (MPa) 并输出\n"
                                        "      P 功率(KW)  n 转速(r/min)  d 轴径(mm)  型式 1=A型 2=B型 3=C型\n"
                                        "      b 键宽(mm)  h 键高(mm)  L 键长(mm)\n"
                                        "  keybear --grab 文件.png           保存窗口图片后退出\n") +
           common::standardOptionsUsage("keybear");
}

int runBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() != 7) {
        err << usage();
        return 1;
    }
    // A script's numbers are plain decimal numbers: "10kW" or "nan" stops the run rather
    // than check a key for a 0 that nobody typed.
    const common::ArgumentNumbers numbers = common::readArgumentNumbers(
        arguments, {"P", "n", "d", common::translate("keybear", "型式").c_str(), "b", "h", "L"});
    if (!numbers.refusal.empty()) {
        err << numbers.refusal << '\n' << usage();
        return 1;
    }
    const std::vector<double>& v = numbers.values;
    // The values come back in the order the names were given (P n d form b h L), which is also the
    // field order of KeyCheckInput.
    const KeyCheckInput input{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
    const KeyCheckResult result = checkBearingStress(input);
    if (result.error != KeyCheckError::None) {
        err << errorMessage(result.error) << '\n';
        return 2;
    }
    out << stressText(result.stress) << '\n';
    return 0;
}

}  // namespace keybear
