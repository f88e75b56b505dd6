// cogalloc --batch --table csv: the run's results table, ranked and narrowed as in the window.

#include <gtest/gtest.h>

#include <sstream>

#include "cogalloc/batch.h"
#include "cogalloc/results.h"
#include "cogalloc/run.h"
#include "common/testing/process.h"

using namespace cogalloc;
using testing_support::runProgram;

namespace {

// A two-stage run with overall ratio 9. Its numbers, in the same order, are the replies that
// twoStageTable feeds to prepareRun.
const std::vector<std::string> kTwoStages = {"--batch", "--stages", "2",       "--ratio", "9",
                                             "--stage", "2,100",    "--stage", "2.5,120"};

// The base arguments are taken by value, so each case appends its options to a fresh copy of
// kTwoStages.
std::vector<std::string> with(std::vector<std::string> arguments, const std::vector<std::string>& more)
{
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The table of the same two-stage run, made here from the search.
ResultTable twoStageTable(const RowFilter& filter, const SortOrder& order = {})
{
    TrainData train;
    Boxes boxes;
    const std::vector<std::string> replies = {"2", "9", "2", "100", "2.5", "120"};
    // Questions are answered in the order they come. at() throws if prepareRun asks more than the
    // six replies given.
    size_t next = 0;
    const PreparedRun prepared = prepareRun(train, boxes, [&](const Question&) { return replies.at(next++); });
    ResultTable table(prepared.input);
    // With no monitor the search runs to its end, and every accepted candidate is added before any
    // filter or sort is set.
    searchCandidates(prepared.input, [&](const Candidate& z) { table.add(z); });
    table.setFilter(filter);
    table.setSort(order);
    table.refresh();
    return table;
}

}  // namespace

TEST(CogallocTable, PrintsTheRankedAndFilteredRowsAsTheWindowsExportDoes)
{
    RowFilter hunting;
    hunting.hunting = true;
    // The numbers match the options of the third case: an error of at most 0.005 and beta from 16
    // to 17.
    RowFilter narrow;
    narrow.maxError = 0.005;
    narrow.betaMin = 16;
    narrow.betaMax = 17;
    const struct {
        std::vector<std::string> options;
        ResultTable table;
    } cases[] = {
        {{"--table", "csv"}, twoStageTable({})},
        {{"--table", "csv", "--hunting"}, twoStageTable(hunting)},
        {{"--max-error", "0.005", "--beta", "16..17", "--table", "csv"}, twoStageTable(narrow)},
        {{"--table", "csv", "--sort", "-teeth"}, twoStageTable({}, {Column{Column::Kind::Teeth, 0}, true})},
        {{"--table", "csv", "--sort", "beta2"}, twoStageTable({}, {Column{Column::Kind::Beta, 2}, false})},
    };
    // Each case runs the real program, which must print exactly the CSV of the rows the matching
    // table shows.
    for (const auto& c : cases) {
        const auto run = runProgram(COGALLOC_PROGRAM, with(kTwoStages, c.options));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        // Checked so that a filter leaving no rows cannot pass by comparing two empty outputs.
        EXPECT_GT(c.table.shown(), 0u) << c.options.back();
        EXPECT_EQ(run.out, csvText(c.table, RowSet::Shown)) << c.options.back();
    }
    // Unsorted, the rows are the report's lines: the default run prints them in that order.
    const ResultTable all = twoStageTable({});
    const auto report = runProgram(COGALLOC_PROGRAM, kTwoStages);
    std::istringstream lines(report.out);
    std::string line;
    // The report's first three lines are header lines, not rows.
    for (int header = 0; header < 3; ++header)
        std::getline(lines, line);
    for (size_t i = 0; i < all.found(); ++i) {
        ASSERT_TRUE(std::getline(lines, line));
        // getline strips '\n' but keeps the '\r' of each CR LF line ending, so it is added to the
        // expected text.
        EXPECT_EQ(line, reportText(all.input(), all.foundRow(i)) + "\r");
    }
    // No extra line may follow the last row.
    EXPECT_FALSE(std::getline(lines, line));
}

TEST(CogallocTable, RefusesTableOptionsItCannotUse)
{
    const struct {
        std::vector<std::string> options;
        int exitCode;
        const char* firstLine;
    } cases[] = {
        {{"--hunting"}, 1, "--hunting 只用于 --table csv"},
        {{"--beta", "8..15"}, 1, "--beta 只用于 --table csv"},
        {{"--table", "json"}, 1, "--table json: 只能是 csv"},
        {{"--table", "csv", "--beta", "15..8"}, 1, "--beta 15..8: 最小值大于最大值"},
        {{"--table", "csv", "--max-error", "x"}, 1, "--max-error 应为一个十进制数 (如 12、-0.5 或 2.5e3), “x”不是"},
        {{"--table", "csv", "--sort", "z7"}, 2, "--sort z7: 2 级传动的表里没有这一列"},
        {{"--table", "csv", "--sort", "size"}, 2, "--sort size: 2 级传动的表里没有这一列"},
    };
    // Every refusal prints nothing on stdout. Exit code 2 marks a sort column the two-stage table
    // lacks, and 1 marks the other refusals listed here.
    for (const auto& c : cases) {
        const auto run = runProgram(COGALLOC_PROGRAM, with(kTwoStages, c.options));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.firstLine;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
    }
}

TEST(CogallocBatch, ALineBudgetEndsTheRunEarlyInBothForms)
{
    // 2.4 million lines without a budget.
    const std::vector<std::string> huge = {"--stages", "3",       "--ratio", "40",   "--stage",       "2,80",
                                           "--stage",  "2.4,100", "--stage", "3,56", "--stage-ratio", "2=4",
                                           "--band",   "1.0",     "--error", "1.02", "--zmin",        "10"};
    // runBatch is called in the same process with a budget of 1000 lines, once for the report and
    // once for the CSV table.
    for (const bool table : {false, true}) {
        std::ostringstream out, err;
        std::vector<std::string> arguments = huge;
        if (table)
            arguments.insert(arguments.end(), {"--table", "csv"});
        EXPECT_EQ(runBatch(arguments, out, err, 1000), 0) << err.str();
        const std::string text = out.str();
        const auto lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
        // The run must reach the budget and stop well short of its full 2.4 million lines.
        EXPECT_GE(lines, 1000u) << table;
        EXPECT_LT(lines, 5000u) << table;
        // Even a run cut short ends on a complete CR LF line.
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    }
}
