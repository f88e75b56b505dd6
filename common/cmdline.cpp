#include "cmdline.h"

#include <algorithm>
#include <cctype>
#include <ostream>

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
    const std::string name(program);
    return "  " + name + " --help       显示本说明后退出\n" + "  " + name + " --version    显示版本后退出\n" +
           "  另可用 Qt 的窗口选项, 如 -platform 平台名、-style 风格名、-reverse\n";
}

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
        if (i == 0 && job(argument) != program.jobs.end()) {
            const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
            // However a job reads its arguments, asking it for help shows the program's.
            if (std::any_of(rest.begin(), rest.end(), isHelp)) {
                out << program.help();
                return 0;
            }
            return job(argument)->run(rest, out, err);
        }
        if (argument.size() < 2 || argument[0] != '-' || isNegativeNumber(argument) ||
            contains(program.flags, argument))
            continue;
        if (argument == "--grab") {
            ++i;
            continue;
        }
        // Qt's options: "-style fusion", "--style fusion", "-style=fusion".
        std::string_view qt = argument;
        if (qt.starts_with("--"))
            qt.remove_prefix(1);
        const std::size_t equals = qt.find('=');
        qt = qt.substr(0, equals);
        if (contains(kQtOptionsWithValue, qt)) {
            if (equals == std::string_view::npos)
                ++i;
            continue;
        }
        if (contains(kQtFlags, qt))
            continue;
        if (job(argument) != program.jobs.end()) {
            err << name << ": " << argument << " 须是第一个参数 (用 " << name << " --help 查看用法)\n";
            return 2;
        }
        err << name << ": 不认识的选项 " << argument << " (用 " << name << " --help 查看全部选项)\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace common
