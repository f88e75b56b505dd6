/*
 * Reads the command line: runCommandLine settles --help, --version and batch jobs, lets through
 * what Qt and the program read themselves, and refuses any other option, returning an exit code or
 * none when the program should go on. takeLanguageOption removes each --lang and its value from
 * the list it is given and returns the last value, or refuses a bad one.
 */
#include "cmdline.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "guide.h"
#include "translate.h"

#ifndef SUITE_VERSION
#define SUITE_VERSION "0.0.0"
#endif

namespace common {

namespace {

// Qt reads these itself, with one dash or two (QGuiApplication and its X11 platform).
constexpr std::string_view kQtOptionsWithValue[] = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",     "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-style",         "-stylesheet", "-session",
    "-display",     "-geometry",           "-name",          "-title",
};
constexpr std::string_view kQtFlags[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

bool contains(const auto& list, std::string_view name)
{
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// Only reached once the first character is a dash: "-5" and "-.5" count as numbers and are passed
// over like plain arguments, while "-x" does not.
bool isNegativeNumber(const std::string& argument)
{
    return argument.size() > 1 && (std::isdigit(static_cast<unsigned char>(argument[1])) || argument[1] == '.');
}

}  // namespace

std::string_view suiteVersion() { return SUITE_VERSION; }

std::string versionLine(std::string_view program)
{
    std::string line(program);
    line += ' ';
    line += suiteVersion();
    return line;
}

std::string standardOptionsUsage(std::string_view program)
{
    return format(translate("common", "  %1 --help       显示本说明后退出\n"
                                      "  %1 --version    显示版本后退出\n"
                                      "  %1 --lang en    界面、提示和输出用英文 (English)\n"
                                      "  另可用 Qt 的窗口选项, 如 -platform 平台名、-style 风格名、-reverse\n"
                                      "用户指南: %2 (在程序中按 F1 打开)\n"),
                  {program, runningProgramGuide()});
}

// Scans left to right, so help or version before any unknown option ends with 0, an unknown option
// or a misplaced job ends with 2, and reaching the end returns nullopt.
std::optional<int> runCommandLine(const ProgramCommandLine& program, const std::vector<std::string>& arguments,
                                  std::ostream& out, std::ostream& err)
{
    const auto isHelp = [](const std::string& argument) { return argument == "--help" || argument == "-h"; };
    const auto job = [&](const std::string& option) {
        return std::find_if(program.jobs.begin(), program.jobs.end(),
                            [&](const BatchJob& j) { return j.option == option; });
    };
    const std::string& name = program.name;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (isHelp(argument)) {
            out << program.help();
            return 0;
        }
        if (argument == "--version") {
            out << versionLine(name) << '\n';
            return 0;
        }
        // A job counts only as the first argument and receives every later one, so nothing after
        // it is checked here except for help.
        if (i == 0 && job(argument) != program.jobs.end()) {
            const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
            // However a job reads its arguments, asking it for help shows the program's.
            if (std::any_of(rest.begin(), rest.end(), isHelp)) {
                out << program.help();
                return 0;
            }
            return job(argument)->run(rest, out, err);
        }
        // Plain arguments, a lone dash, negative numbers and the program's own flags are left for
        // others to read.
        if (argument.size() < 2 || argument[0] != '-' || isNegativeNumber(argument) ||
            contains(program.flags, argument))
            continue;
        // --grab takes the next argument with it, so that value is skipped too.
        if (argument == "--grab") {
            ++i;
            continue;
        }
        // Qt's options: "-style fusion", "--style fusion", "-style=fusion".
        std::string_view qt = argument;
        // One dash is dropped so "--style" matches the table, and the text from "=" on is cut off,
        // so "--style=fusion" becomes "-style".
        if (qt.starts_with("--"))
            qt.remove_prefix(1);
        const std::size_t equals = qt.find('=');
        qt = qt.substr(0, equals);
        if (contains(kQtOptionsWithValue, qt)) {
            // With an inline value nothing more is skipped; otherwise the next argument is the
            // value, as in "-style fusion".
            if (equals == std::string_view::npos)
                ++i;
            continue;
        }
        if (contains(kQtFlags, qt))
            continue;
        if (job(argument) != program.jobs.end()) {
            err << format(translate("common", "%1: %2 须是第一个参数 (用 %1 --help 查看用法)\n"), {name, argument});
            return 2;
        }
        err << format(translate("common", "%1: 不认识的选项 %2 (用 %1 --help 查看全部选项)\n"), {name, argument});
        return 2;
    }
    return std::nullopt;
}

std::optional<std::string> takeLanguageOption(std::vector<std::string>& arguments, std::string& refusal)
{
    std::optional<std::string> language;
    // i advances only past other arguments: after an erase the next argument has moved into
    // position i.
    for (std::size_t i = 0; i < arguments.size();) {
        const std::string& argument = arguments[i];
        std::optional<std::string> value;
        std::size_t taken = 1;
        // "--lang" as the last argument has no value and is refused; a later --lang overrides an
        // earlier one, and each one taken is erased.
        if (argument == "--lang") {
            if (i + 1 < arguments.size())
                value = arguments[i + 1];
            taken = 2;
        } else if (argument.starts_with("--lang=")) {
            value = argument.substr(7);
        } else {
            ++i;
            continue;
        }
        if (!value || (*value != "zh" && *value != "en")) {
            refusal = "--lang 后应为 zh (中文) 或 en (English)";
            if (value)
                refusal += ": " + *value;
            return std::nullopt;
        }
        language = value;
        arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                        arguments.begin() + static_cast<std::ptrdiff_t>(std::min(i + taken, arguments.size())));
    }
    return language;
}

}  // namespace common
