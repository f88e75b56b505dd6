// How long each program takes to start, against the baseline window: every program opens its
// window offscreen, paints it once and quits (--grab), as a whole process, and the median
// wall time of its runs is divided by the median of the baseline's. Each run of a program
// follows a run of the baseline, so that the load of a shared machine weighs on both alike.
// The processor time (user and system) is shown beside it: on a busy machine a process waits
// for a processor longer than it runs, and this ratio shows what the program itself costs.
//   startup_bench [--runs N] BASELINE PROGRAM...

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// One run, in milliseconds.
struct Times {
    double wall = 0;
    double processor = 0;
};

struct Program {
    std::string path;
    std::string name;
    std::vector<Times> runs;
    std::vector<Times> baselineRuns;  // the baseline's runs just before each of them
};

// Runs `path --grab <folder>/<name>.png` with its output in <folder>/<name>.log; nothing
// when the program failed.
std::optional<Times> timedRun(const std::string& path, const std::string& name, const fs::path& folder)
{
    const std::string picture = (folder / (name + ".png")).string();
    const std::string log = (folder / (name + ".log")).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> arguments = {path, "--grab", picture};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid)
        return std::nullopt;
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !fs::exists(picture))
        return std::nullopt;
    fs::remove(picture);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return Times{elapsed.count(), ms(usage.ru_utime) + ms(usage.ru_stime)};
}

double median(const std::vector<Times>& runs, double Times::*which)
{
    std::vector<double> values;
    for (const Times& t : runs)
        values.push_back(t.*which);
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string logOf(const fs::path& folder, const std::string& name)
{
    std::ifstream in(folder / (name + ".log"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    int runs = 15;
    if (arguments.size() >= 2 && arguments[0] == "--runs") {
        runs = std::atoi(arguments[1].c_str());
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (runs < 1 || arguments.size() < 2) {
        std::cerr << "usage: startup_bench [--runs N] BASELINE PROGRAM...\n";
        return 2;
    }
    // Every program draws offscreen, whatever display the caller has.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::string folderTemplate = (fs::temp_directory_path() / "startup-bench-XXXXXX").string();
    if (!mkdtemp(folderTemplate.data())) {
        std::perror("startup_bench");
        return 1;
    }
    const fs::path folder = folderTemplate;

    const std::string baseline = arguments[0];
    std::vector<Program> programs;
    for (auto i = arguments.begin() + 1; i != arguments.end(); ++i)
        programs.push_back({*i, fs::path(*i).filename().string(), {}, {}});

    // Once each untimed: the first start reads the libraries and fonts from disk.
    bool failed = !timedRun(baseline, "baseline", folder);
    for (const Program& p : programs)
        failed = failed || !timedRun(p.path, p.name, folder);
    for (int run = 0; run < runs && !failed; ++run)
        for (Program& p : programs) {
            const auto base = timedRun(baseline, "baseline", folder);
            const auto own = base ? timedRun(p.path, p.name, folder) : std::nullopt;
            if (!own) {
                failed = true;
                break;
            }
            p.baselineRuns.push_back(*base);
            p.runs.push_back(*own);
        }
    if (failed) {
        std::cerr << "startup_bench: a program did not take its picture; what the programs wrote:\n";
        std::cerr << "--- baseline\n" << logOf(folder, "baseline");
        for (const Program& p : programs)
            std::cerr << "--- " << p.name << '\n' << logOf(folder, p.name);
        fs::remove_all(folder);
        return 1;
    }
    fs::remove_all(folder);

    std::printf("Start-up to the first picture (--grab, offscreen), median of %d runs each, in ms\n", runs);
    int width = 10;
    for (const Program& p : programs)
        width = std::max(width, static_cast<int>(p.name.size()));
    std::printf("%-*s %8s %9s %6s   %10s %9s %6s\n", width, "program", "wall", "baseline", "ratio", "processor",
                "baseline", "ratio");
    for (const Program& p : programs) {
        const double wall = median(p.runs, &Times::wall), wallBase = median(p.baselineRuns, &Times::wall);
        const double cpu = median(p.runs, &Times::processor), cpuBase = median(p.baselineRuns, &Times::processor);
        std::printf("%-*s %8.1f %9.1f %6.2f   %10.1f %9.1f %6.2f\n", width, p.name.c_str(), wall, wallBase,
                    wall / wallBase, cpu, cpuBase, cpu / cpuBase);
    }
    return 0;
}
