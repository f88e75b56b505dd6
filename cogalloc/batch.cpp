/*
 * Runs the allocator once from command-line options instead of the window. `parse` turns the
 * arguments into `Options`, checking that each number is plain decimal and that table-only options
 * come with `--table csv`. `runBatch` then types each value into the window's boxes through
 * `type`, which applies the window's own refusal, and answers the run's questions from the options
 * through an `Ask` callback. It writes either the report lines or the CSV table to `out`. A
 * `WriteWatch` shared with the search ends it once `out` fails or enough lines or rows have come,
 * and the exit status separates usage errors (1), refused values (2) and failed output (3).
 */
#include "batch.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <ostream>

#include "cogalloc/results.h"
#include "cogalloc/run.h"
#include "common/argnumber.h"
#include "common/cmdline.h"
#include "common/numtext.h"
#include "common/translate.h"

namespace cogalloc {
namespace {

using common::format;
using common::translate;

// A command line that is not understood: the reason goes before the usage.
struct UsageError {
    std::string what;
};

// What `parse` gathers: every number is kept as the text given, already checked to be plain
// decimal, so a box later receives exactly what was typed.
struct Options {
    // Each of these names may appear once; a second `--band` is a usage error rather than an
    // override.
    std::map<std::string, std::string> single;                // --stages, --ratio, --band, ... by name
    // Module and centre distance texts, split at the first comma; the K-th entry answers stage K's
    // questions.
    std::vector<std::pair<std::string, std::string>> stages;  // --stage MN,A in order
    // Stage number 1 to 4 with its text; repeats are kept and typed in order, so the last one
    // given for a stage ends in its box.
    std::vector<std::pair<int, std::string>> sums;            // --sum K=ZS
    // Stage number 1 to 3 with its text, typed in order like the sums.
    std::vector<std::pair<int, std::string>> ratios;          // --stage-ratio K=R
    bool table = false;                                       // --table csv
    bool hunting = false;                                     // --hunting
    std::optional<std::string> sort;                          // --sort [-]KEY
    std::optional<double> maxError;                           // --max-error E
    RowFilter beta;                                           // --beta MIN..MAX
    // Names of the table-only options in the order given, so that report mode can name the first
    // one it refuses.
    std::vector<std::string> tableOnly;                       // the table's options given
};

// A script's numbers are plain decimal numbers; the window's boxes read "12mm" as 12 and
// "x" as a refusal that names the box, but a command line names no box.
const std::string& number(const std::string& name, const std::string& text)
{
    // Only checks the text; the text itself is returned, not the number read from it.
    if (const common::ArgumentNumber n = common::readArgumentNumber(text); !n)
        throw UsageError{common::argumentRefusalMessage(name, text, n.refusal)};
    return text;
}

// Splits "K=value" for `--sum` and `--stage-ratio`: "2=60" gives {2, "60"}. The key must be one
// digit from 1 to `maxKey`, so "12=60", "=60" and a value with no '=' are usage errors.
std::pair<int, std::string> keyed(const std::string& option, const std::string& value, int maxKey)
{
    const size_t eq = value.find('=');
    const std::string key = value.substr(0, eq);
    if (eq == std::string::npos || key.size() != 1 || key[0] < '1' || key[0] > '0' + maxKey)
        throw UsageError{option + " " + value + ": " +
                         format(translate("cogalloc", "应写成 K=值, K 为 1 到 %1"), {std::to_string(maxKey)})};
    // A refused number is named by the option with its key, such as "--sum 2".
    return {key[0] - '0', number(option + " " + key, value.substr(eq + 1))};
}

// Reads the arguments as name/value pairs, stepping two at a time; `--hunting` is the only flag
// without a value.
Options parse(const std::vector<std::string>& arguments)
{
    static const char* const singles[] = {"--stages", "--ratio", "--band", "--tooth-dev", "--error", "--zmin"};
    Options o;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        if (name == "--hunting") {
            o.hunting = true;
            o.tableOnly.push_back(name);
            // Together with the loop's `+= 2`, this moves on by one argument.
            --i;  // a flag, without a value
            continue;
        }
        // A name left last with no value after it.
        if (i + 1 >= arguments.size())
            throw UsageError{format(translate("cogalloc", "%1 后缺少值"), {name})};
        const std::string& value = arguments[i + 1];
        if (name == "--table") {
            if (value != "csv")
                throw UsageError{"--table " + value + ": " + translate("cogalloc", "只能是 csv")};
            o.table = true;
        } else if (name == "--sort") {
            o.sort = value;
            o.tableOnly.push_back(name);
        } else if (name == "--max-error") {
            o.maxError = common::readNumber(number(name, value));
            o.tableOnly.push_back(name);
        } else if (name == "--beta") {
            std::string why;
            const std::optional<RowFilter> range = readBetaRange(value, why);
            if (!range)
                throw UsageError{"--beta " + value + ": " + why};
            o.beta = *range;
            o.tableOnly.push_back(name);
        } else if (name == "--stage") {
            const size_t comma = value.find(',');
            if (comma == std::string::npos)
                throw UsageError{"--stage " + value + ": " + translate("cogalloc", "应写成 模数,中心距")};
            // "2,100" gives module "2" and centre distance "100"; both texts must be plain decimal
            // numbers.
            o.stages.emplace_back(number(translate("cogalloc", "--stage 的模数"), value.substr(0, comma)),
                                  number(translate("cogalloc", "--stage 的中心距"), value.substr(comma + 1)));
        } else if (name == "--sum") {
            o.sums.push_back(keyed(name, value, 4));
        } else if (name == "--stage-ratio") {
            o.ratios.push_back(keyed(name, value, 3));
        } else if (std::find(std::begin(singles), std::end(singles), name) != std::end(singles)) {
            // `emplace` keeps the first entry, so a repeated name is caught here.
            if (!o.single.emplace(name, number(name, value)).second)
                throw UsageError{format(translate("cogalloc", "%1 只能给一次"), {name})};
        } else {
            throw UsageError{format(translate("cogalloc", "未知的选项 %1"), {name})};
        }
    }
    for (const char* required : {"--stages", "--ratio"})
        if (!o.single.count(required))
            throw UsageError{format(translate("cogalloc", "缺少 %1"), {required})};
    // `--table` is not itself in `tableOnly`, so only the options that need it are refused here.
    if (!o.table && !o.tableOnly.empty())
        throw UsageError{format(translate("cogalloc", "%1 只用于 --table csv"), {o.tableOnly.front()})};
    return o;
}

// Puts a typed value into a box as the window's click on it would; a refusal is thrown.
struct Refusal {
    std::string why;
};

// `boxTip(boxNumber)` gives `replyRefusal` the rules of that window box, and a non-empty reason is
// thrown, leaving the box unchanged. The numbers used here are 1 band, 3 tooth deviation, 4 error,
// 5 minimum teeth, 6 to 9 the stage totals (5 + K) and 10 to 12 the stage ratios (9 + K).
void type(std::string& box, const std::string& value, int boxNumber)
{
    if (std::string why = replyRefusal(value, boxTip(boxNumber), false); !why.empty())
        throw Refusal{why};
    box = value;
}

// Ends the search when the output fails, or when the run has given as many lines as it
// may.
struct WriteWatch : SearchMonitor {
    // The search asks this before going on; false ends it. `lines` is counted by the callers in
    // `runBatch`, and `maxLines` is set there.
    bool proceed(double) override { return !failed && lines < maxLines; }
    bool failed = false;
    int error = 0;
    // Report lines by their line ends, or table rows as they are added before any filter.
    size_t lines = 0;
    size_t maxLines = 0;
};

// The table's sort order from --sort [-]KEY.
SortOrder sortOrder(const std::optional<std::string>& text, int n)
{
    // With no `--sort`, `column` stays empty, and the table's refresh uses its default order.
    SortOrder order;
    if (!text)
        return order;
    std::string_view key = *text;
    // "-teeth" gives descending order by the teeth column.
    if (!key.empty() && key.front() == '-') {
        order.descending = true;
        key.remove_prefix(1);
    }
    // Only the keys of an n-stage table count: "z7" is refused for three stages, whose last column
    // of teeth is "z6".
    order.column = columnOfKey(key, n);
    if (!order.column)
        throw Refusal{"--sort " + *text + ": " +
                      format(translate("cogalloc", "%1 级传动的表里没有这一列"), {std::to_string(n)})};
    return order;
}

}  // namespace

std::string usage()
{
    return common::translate("cogalloc",
                             "齿轮传动比分配: 为一到四级齿轮传动找出总传动比在误差范围内的齿数组合。\n"
                             "用法:\n"
                             "  cogalloc                       打开齿轮传动比分配窗口\n"
                             "  cogalloc --batch --stages N --ratio I --stage MN,A [--stage MN,A ...] [选项]\n"
                             "                                 分配一次, 输出报告文本 (UTF-8, CR LF)\n"
                             "      --stages N        传动级数 (1 到 4)\n"
                             "      --ratio I         总传动比\n"
                             "      --stage MN,A      第 1, 2, ... 级的模数和中心距, 每级一次, 按级的顺序\n"
                             "      --band B          单级传动比波动范围 (相对值, 默认 0.15)\n"
                             "      --tooth-dev F     大齿轮波动齿数 (默认 1; 给出 --sum 时为 0)\n"
                             "      --error E         总传动比误差 (相对值, 默认 0.03)\n"
                             "      --zmin Z          小齿轮最小齿数 (默认 17)\n"
                             "      --sum K=ZS        第 K 级总齿数 (不给时由模数和中心距算出)\n"
                             "      --stage-ratio K=R 第 K 级传动比 (K 为 1 到 3)\n"
                             "      --table csv       不输出报告, 改为输出结果表 (CSV, UTF-8, 表头一行, CR LF),\n"
                             "                        按误差绝对值、再按总齿数排序; 以下选项只用于结果表:\n"
                             "      --sort [-]列      按这一列排序 (加 - 为从大到小): z1..z8, i1..i4,\n"
                             "                        beta1..beta4, ratio, error, ppm, teeth, hunting, fit\n"
                             "      --hunting         只列各级大小齿轮齿数互质的组合\n"
                             "      --max-error E     只列相对误差绝对值不大于 E 的组合\n"
                             "      --beta MIN..MAX   只列各级螺旋角都在 MIN 到 MAX 度之间的组合 (一端可空)\n"
                             "  cogalloc --grab 文件.png       保存窗口图片后退出\n") +
           common::standardOptionsUsage("cogalloc");
}

int runBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    // The largest `size_t` sets no practical limit on the lines.
    return runBatch(arguments, out, err, std::numeric_limits<size_t>::max());
}

int runBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, size_t maxLines)
{
    Options options;
    try {
        // Anything not understood exits with 1 before any box is touched.
        options = parse(arguments);
    } catch (const UsageError& e) {
        err << e.what << "\n" << usage();
        return 1;
    }

    TrainData train;
    Boxes boxes;
    try {
        // The stage count decides how many stages the other options may name.
        const double stages = std::trunc(common::readNumber(options.single["--stages"]));
        // An out-of-range count is not refused here: the run refuses it later with the window's
        // own message.
        if (stages >= 1 && stages <= kMaxStages) {
            // Exactly one `--stage` per stage, so every stage's module and centre distance have an
            // answer.
            if (options.stages.size() != static_cast<size_t>(stages))
                throw Refusal{
                    format(translate("cogalloc", "--stage 应给出 %1 次, 每级一次"), {common::generalForm(stages)})};
            for (const auto& [k, value] : options.sums)
                if (k > stages)
                    throw Refusal{"--sum " + std::to_string(k) + ": " +
                                  format(translate("cogalloc", "传动只有 %1 级"), {common::generalForm(stages)})};
            for (const auto& [k, value] : options.ratios)
                if (k > stages)
                    throw Refusal{"--stage-ratio " + std::to_string(k) + ": " +
                                  format(translate("cogalloc", "传动只有 %1 级"), {common::generalForm(stages)})};
        }
        if (options.single.count("--band"))
            type(boxes.Text1, options.single["--band"], 1);
        if (options.single.count("--error"))
            type(boxes.Text4, options.single["--error"], 4);
        if (options.single.count("--zmin"))
            type(boxes.Text5, options.single["--zmin"], 5);
        // Each typed total also sets the tooth deviation to "0"; `--tooth-dev` is typed
        // afterwards, so an explicit deviation still wins.
        for (const auto& [k, value] : options.sums) {
            type(boxes.totals[static_cast<size_t>(k - 1)], value, 5 + k);
            boxes.Text3 = "0";  // a typed total is to be met exactly
        }
        if (options.single.count("--tooth-dev"))
            type(boxes.Text3, options.single["--tooth-dev"], 3);
        for (const auto& [k, value] : options.ratios) {
            type(boxes.ratios[static_cast<size_t>(k - 1)], value, 9 + k);
            // `ownRatio(k)` is set for stage k alongside its typed box.
            train.ownRatio(k) = true;
        }
    } catch (const Refusal& r) {
        err << r.why << '\n';
        return 2;
    }

    // The run's questions are answered from the options: a stage's from its --stage, the
    // K-th given. The run writes nothing before every question is answered and every value
    // is checked.
    const Ask ask = [&](const Question& question) -> std::string {
        // `question.stage` counts from 1; a stage beyond the `--stage` options given gets an empty
        // answer, which is left for the run to refuse.
        const auto stage = static_cast<size_t>(question.stage - 1);
        switch (question.kind) {
        case Question::Kind::Stages: return options.single["--stages"];
        case Question::Kind::Ratio: return options.single["--ratio"];
        case Question::Kind::Module: return stage < options.stages.size() ? options.stages[stage].first : "";
        case Question::Kind::Centre: return stage < options.stages.size() ? options.stages[stage].second : "";
        }
        // Reached only by a kind not listed above.
        return {};
    };
    // Once the output can take no more, the search ends: a reader that has seen enough
    // (`cogalloc --batch ... | head`) closes its end, and there is no point going on.
    WriteWatch watch;
    watch.maxLines = maxLines;
    // Keeps only the first failure and its `errno`, which decides between a quiet end and exit 3.
    const auto check = [&] {
        // `!out` is true once the stream has its fail or bad bit set.
        if (!out && !watch.failed) {
            watch.failed = true;
            watch.error = errno;
        }
    };
    const auto write = [&](std::string_view block) {
        // After a failure nothing more is written, though the search may still be finishing.
        if (watch.failed)
            return;
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
        check();
    };
    if (options.table) {
        // The same run, its accepted combinations gathered into the table instead of
        // written as report lines.
        const PreparedRun prepared = prepareRun(train, boxes, ask);
        // A refused value exits with 2 and the run's message, and nothing is written to `out`.
        if (!prepared.outcome.ran()) {
            err << prepared.outcome.refusal << '\n';
            return 2;
        }
        ResultTable table(prepared.input);
        try {
            table.setSort(sortOrder(options.sort, prepared.input.n));
        } catch (const Refusal& r) {
            err << r.why << '\n';
            return 2;
        }
        // `--beta` gives the angle bounds; hunting and the maximum error are added from their own
        // options.
        RowFilter filter = options.beta;
        filter.hunting = options.hunting;
        filter.maxError = options.maxError;
        table.setFilter(filter);
        searchCandidates(
            prepared.input,
            [&](const Candidate& z) {
                table.add(z);
                // Every candidate found counts toward `maxLines`, whether or not the filter later
                // shows it.
                ++watch.lines;
            },
            &watch);
        // Sorts and filters the gathered rows in one pass; only the shown rows are written.
        table.refresh();
        writeCsv(table, RowSet::Shown, write);
    } else {
        ReportOutput output([&](std::string_view block) {
            write(block);
            // A block may hold several lines, so its line ends are counted instead of the calls.
            watch.lines += static_cast<size_t>(std::count(block.begin(), block.end(), '\n'));
        });
        const RunOutcome outcome = run(train, boxes, ask, output, &watch);
        if (!outcome.ran()) {
            err << outcome.refusal << '\n';
            return 2;
        }
    }
    // The flush can itself fail on buffered text, so `check` runs again.
    out.flush();
    check();
    // A closed pipe (EPIPE) means the reader stopped early and still exits 0.
    if (watch.failed && watch.error != EPIPE) {
        err << translate("cogalloc", "无法写出报告！") << '\n';
        return 3;
    }
    return 0;
}

}  // namespace cogalloc
