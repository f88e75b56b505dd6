// The results table: its rows against the report's lines, the figures of its cells worked
// out here on their own, its filters, orders and CSV text, and the train picture's
// clearances against the search's rule.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "cogalloc/results.h"
#include "cogalloc/run.h"
#include "cogalloc/trainpicture.h"

using namespace cogalloc;

namespace {

// Tests the results table against the report's lines and against figures worked out here from
// their definitions. It also covers the table's filters and sort orders, its CSV text and the CSV
// reader, the β range reader, and the train picture's clearances. Runs are built by inputOf
// through prepareRun with scripted replies, the path the window takes. tableOf feeds every
// candidate of searchCandidates into a ResultTable, then refreshes it. Expected values use
// formulas such as cos β = mn·(z1 + z2)/(2a) rather than the code under test.
struct Stage {
    const char* module;
    const char* centre;
};

// The search input of a run as the window makes it from its boxes and the replies.
SearchInput inputOf(int stages, const char* ratio, std::vector<Stage> train, const char* error = "0.03",
                    const char* band = "0.15", const char* zmin = "17")
{
    TrainData data;
    Boxes boxes;
    boxes.Text1 = band;
    boxes.Text4 = error;
    boxes.Text5 = zmin;
    // Replies are the stage count, the ratio, then a module and centre distance per stage, handed
    // out in that order; at() throws if prepareRun asks more questions than there are replies.
    std::vector<std::string> replies = {std::to_string(stages), ratio};
    for (const Stage& s : train) {
        replies.emplace_back(s.module);
        replies.emplace_back(s.centre);
    }
    size_t next = 0;
    const PreparedRun prepared = prepareRun(data, boxes, [&](const Question&) { return replies.at(next++); });
    // A refused run reports its reason, but its input is still returned.
    EXPECT_TRUE(prepared.outcome.ran()) << prepared.outcome.refusal;
    return prepared.input;
}

ResultTable tableOf(const SearchInput& in)
{
    ResultTable table(in);
    searchCandidates(in, [&](const Candidate& z) { table.add(z); });
    // Refreshed once after all rows are added, as the tests also do after each setFilter and
    // setSort.
    table.refresh();
    return table;
}

Candidate teeth(std::initializer_list<int> z)
{
    // Zero-initialised, so teeth past the list stay 0: a three-stage list fills the first six
    // places.
    Candidate c{};
    std::copy(z.begin(), z.end(), c.begin());
    return c;
}

// A greatest common divisor the slow way, so that the filter is checked against a table
// made without std::gcd.
bool shareAFactor(int a, int b)
{
    // Trial division up to the smaller number; numbers below 2 share no factor.
    for (int d = 2; d <= std::min(a, b); ++d)
        if (a % d == 0 && b % d == 0)
            return true;
    return false;
}

const Column kError{Column::Kind::Error, 0};
const Column kPpm{Column::Kind::Ppm, 0};
const Column kFit{Column::Kind::Fit, 0};
// Beta columns number stages from 1, while stageFit takes a 0-based index: beta(3) pairs with
// stageFit(in, 2, ...).
Column beta(int stage) { return {Column::Kind::Beta, stage}; }

}  // namespace

TEST(ResultTable, HasARowForEveryReportLineInTheSameOrder)
{
    const SearchInput runs[] = {
        inputOf(1, "3.5", {{"2", "90"}}),  // the guide's example
        inputOf(1, "3", {{"2", "100"}}),
        inputOf(2, "9", {{"2", "100"}, {"2.5", "120"}}),
        inputOf(3, "20", {{"2", "100"}, {"2", "130"}, {"2.5", "160"}}, "0.01"),
        inputOf(4, "40", {{"2", "100"}, {"2", "150"}, {"2", "200"}, {"2", "150"}}, "0.005"),
    };
    for (const SearchInput& in : runs) {
        std::vector<std::string> lines;
        search(in, [&](std::string_view line) { lines.emplace_back(line); });
        const ResultTable table = tableOf(in);
        ASSERT_EQ(table.found(), lines.size()) << in.n;
        EXPECT_GT(lines.size(), 0u) << in.n;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Each report line is reportText of the matching found row plus CRLF, in the same
            // order.
            ASSERT_EQ(reportText(in, table.foundRow(i)) + "\r\n", lines[i]) << in.n << " row " << i;
            // Four columns per stage plus six: 10 for one stage, 22 for four.
            EXPECT_EQ(table.columns().size(), static_cast<size_t>(4 * in.n + 6));
        }
    }
}

TEST(ResultTable, CellsGiveTheHelixAngleTheErrorAndWhetherTheStageFits)
{
    // Module 2 at 100 mm: 96 teeth fit at cos β = 2·96/200 = 0.96, β = 16.2602047°.
    const SearchInput one = inputOf(1, "3", {{"2", "100"}});
    // Three stages, the last too tight for its teeth: 2.5·(19 + 55)/(2·90) = 1.0278.
    const SearchInput three = inputOf(3, "20", {{"2", "100"}, {"2", "130"}, {"2.5", "90"}});
    const struct {
        const SearchInput& in;
        Candidate z;
        Column column;
        const char* text;
    } cases[] = {
        {one, teeth({24, 72}), beta(1), "16°15′37″"},
        {one, teeth({24, 72}), {Column::Kind::StageRatio, 1}, "3"},
        {one, teeth({24, 73}), {Column::Kind::StageRatio, 1}, "3.04166666666667"},
        // (73/24 - 3) / 3 = 1/72
        {one, teeth({24, 73}), kError, "0.01388889"},
        {one, teeth({24, 73}), kPpm, "13888.889"},
        {one, teeth({24, 71}), kPpm, "-13888.889"},
        {one, teeth({24, 72}), kPpm, "0.000"},
        {one, teeth({24, 72}), kError, "0"},
        {one, teeth({24, 72}), kFit, "可以"},
        {one, teeth({24, 72}), {Column::Kind::Hunting, 0}, "否"},
        {one, teeth({23, 73}), {Column::Kind::Hunting, 0}, "是"},
        {one, teeth({23, 73}), {Column::Kind::Teeth, 0}, "96"},
        {three, teeth({20, 56, 20, 80, 19, 55}), beta(3), "cosβ>1"},
        {three, teeth({20, 56, 20, 80, 19, 55}), kFit, "第3级无法装配"},
        {three, teeth({20, 56, 20, 80, 19, 55}), {Column::Kind::Overall, 0}, "32.4210526315789"},
        // 2·(20 + 80)/260: β = 39.7151°
        {three, teeth({20, 56, 20, 80, 19, 55}), beta(2), "39°42′54″"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellText(c.in, c.z, c.column), c.text) << columnKey(c.column);

    // β and the error worked out here from their definitions.
    const double cosBeta = 2.0 * 96 / (2 * 100);
    EXPECT_NEAR(stageFit(one, 0, teeth({24, 72})).degrees(), std::acos(cosBeta) * 180 / std::numbers::pi, 1e-12);
    // The relative error is (overall − ratio)/ratio: 246400/7600 = 32.421 against the asked 20.
    EXPECT_NEAR(relativeError(three, teeth({20, 56, 20, 80, 19, 55})), (56.0 * 80 * 55 / (20 * 20 * 19) - 20) / 20,
                1e-15);
}

TEST(ResultTable, AnglesAreShownToTheNearestSecond)
{
    const struct {
        double degrees;
        const char* text;
    } cases[] = {
        {0, "0°00′00″"},        {8.5, "8°30′00″"},   {15, "15°00′00″"},
        {14.9999, "15°00′00″"},  // 0.36″ short of 15°: rounds up, carrying into minutes and degrees
        {7.9998, "7°59′59″"},   {-1.5, "-1°30′00″"},
    };
    // 7.9998° is 28799.28″, which rounds to 28799″, shown as 7°59′59″.
    for (const auto& c : cases)
        EXPECT_EQ(dmsText(c.degrees), c.text) << c.degrees;
}

TEST(ResultTable, FiltersKeepExactlyTheRowsThatPass)
{
    const SearchInput in = inputOf(2, "9", {{"2", "100"}, {"2.5", "120"}}, "0.02");
    ResultTable table = tableOf(in);
    // There are enough rows for the filter to drop some and keep others.
    ASSERT_GT(table.found(), 20u);

    // Hunting teeth, against a table of common factors made here.
    RowFilter hunting;
    hunting.hunting = true;
    table.setFilter(hunting);
    table.refresh();
    size_t hunted = 0;
    for (size_t i = 0; i < table.found(); ++i) {
        const Candidate& z = table.foundRow(i);
        // A row hunts when neither stage's pinion and wheel share a factor: teeth 0 with 1, and 2
        // with 3.
        hunted += !shareAFactor(z[0], z[1]) && !shareAFactor(z[2], z[3]);
    }
    EXPECT_EQ(table.shown(), hunted);
    EXPECT_GT(hunted, 0u);
    // The filter must both drop rows and keep rows, or the count proves nothing.
    EXPECT_LT(hunted, table.found());
    for (size_t i = 0; i < table.shown(); ++i)
        EXPECT_FALSE(shareAFactor(table.shownRow(i)[0], table.shownRow(i)[1]) ||
                     shareAFactor(table.shownRow(i)[2], table.shownRow(i)[3]));

    // An error bound and a β range, both ends inclusive, combined with hunting.
    RowFilter narrow;
    narrow.hunting = true;
    narrow.maxError = 0.005;
    narrow.betaMin = 8;
    narrow.betaMax = 20;
    table.setFilter(narrow);
    table.refresh();
    size_t kept = 0;
    for (size_t i = 0; i < table.found(); ++i) {
        const Candidate& z = table.foundRow(i);
        bool pass =
            !shareAFactor(z[0], z[1]) && !shareAFactor(z[2], z[3]) && std::fabs(overallRatio(in, z) / 9 - 1) <= 0.005;
        for (int k = 0; k < 2; ++k) {
            // This is cos β of stage k. Above 1 the stage cannot fit, and the row fails.
            const double c =
                in.mn[static_cast<size_t>(k)] * (z[2 * k] + z[2 * k + 1]) / (2 * in.a[static_cast<size_t>(k)]);
            pass = pass && c <= 1 && std::acos(c) * 180 / std::numbers::pi >= 8 &&
                   std::acos(c) * 180 / std::numbers::pi <= 20;
        }
        kept += pass;
    }
    EXPECT_EQ(table.shown(), kept);

    // A bound that is met exactly keeps the row; a stage that cannot fit fails any β range.
    const Candidate exact = teeth({24, 72});
    const SearchInput one = inputOf(1, "3", {{"2", "100"}});
    RowFilter at;
    at.maxError = 0;
    // Zero error and a range of a single point at the row's own angle: the row passes only because
    // both ends are inclusive.
    at.betaMin = stageFit(one, 0, exact).degrees();
    at.betaMax = at.betaMin;
    EXPECT_TRUE(passes(one, at, exact));
    RowFilter open;
    open.betaMax = 90;
    // At 40 mm with module 2: 2·(10 + 31)/80 = 1.025. There is no angle, so the row fails even a
    // range open up to 90°.
    const SearchInput tight = inputOf(1, "3", {{"2", "40"}});
    EXPECT_FALSE(passes(tight, open, teeth({10, 31})));
}

TEST(ResultTable, SortsByTheErrorsMagnitudeThenTheTeethOrByAnyColumnKeepingTheSearchOrderOfTies)
{
    const SearchInput in = inputOf(3, "20", {{"2", "100"}, {"2", "130"}, {"2.5", "160"}}, "0.01");
    ResultTable table = tableOf(in);
    ASSERT_GT(table.found(), 50u);
    // Asserts that each adjacent pair of shown rows, taken as found indices, satisfies the order
    // given.
    const auto check = [&](auto before, const char* what) {
        for (size_t i = 1; i < table.shown(); ++i)
            ASSERT_TRUE(before(table.shownIndex(i - 1), table.shownIndex(i))) << what << " row " << i;
    };
    const auto error = [&](size_t i) { return std::fabs(relativeError(in, table.foundRow(i))); };
    const auto total = [&](size_t i) { return totalTeeth(in, table.foundRow(i)); };
    // Default order: smallest |error| first, then fewer total teeth, then search order.
    check(
        [&](size_t a, size_t b) {
            return error(a) < error(b) ||
                   (error(a) == error(b) && (total(a) < total(b) || (total(a) == total(b) && a < b)));
        },
        "default");

    // Wheel column 1 is z[1]; true sorts descending, and ties keep search order.
    table.setSort({Column{Column::Kind::Wheel, 1}, true});
    table.refresh();
    check(
        [&](size_t a, size_t b) {
            const int wa = table.foundRow(a)[1], wb = table.foundRow(b)[1];
            return wa > wb || (wa == wb && a < b);
        },
        "z2 descending");

    // Stage 3's β ascending, checked through stageFit index 2.
    table.setSort({beta(3), false});
    table.refresh();
    check(
        [&](size_t a, size_t b) {
            const double ba = stageFit(in, 2, table.foundRow(a)).degrees(),
                         bb = stageFit(in, 2, table.foundRow(b)).degrees();
            return ba < bb || (ba == bb && a < b);
        },
        "beta3");
}

TEST(ResultTable, CsvTextReadsBackAsTheCellsOfTheTable)
{
    const SearchInput in = inputOf(4, "40", {{"2", "100"}, {"2", "150"}, {"2", "200"}, {"2", "150"}}, "0.005");
    ResultTable table = tableOf(in);
    RowFilter hunting;
    hunting.hunting = true;
    table.setFilter(hunting);
    table.refresh();
    // Checked for all found rows and for only the rows the hunting filter shows.
    for (RowSet set : {RowSet::All, RowSet::Shown}) {
        const std::string csv = csvText(table, set);
        std::string why;
        const auto rows = readCsv(csv, why);
        ASSERT_TRUE(rows) << why;
        const size_t count = set == RowSet::All ? table.found() : table.shown();
        // A header row plus one row per table row.
        ASSERT_EQ(rows->size(), count + 1);
        ASSERT_EQ((*rows)[0].size(), table.columns().size());
        EXPECT_EQ((*rows)[0][0], "第1级小齿轮齿数");
        for (size_t i = 0; i < count; ++i) {
            const Candidate& z = set == RowSet::All ? table.foundRow(i) : table.shownRow(i);
            for (size_t c = 0; c < table.columns().size(); ++c)
                ASSERT_EQ((*rows)[i + 1][c], cellText(in, z, table.columns()[c])) << i << ", " << c;
            // The tooth counts read back as the combination.
            for (size_t k = 0; k < 4; ++k) {
                // Columns 4k and 4k+1 hold stage k+1's pinion and wheel teeth, so the combination
                // reads back from the CSV.
                EXPECT_EQ(std::stoi((*rows)[i + 1][4 * k]), z[2 * k]);
                EXPECT_EQ(std::stoi((*rows)[i + 1][4 * k + 1]), z[2 * k + 1]);
            }
        }
        // The text ends with a CRLF row end.
        EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
    }
}

TEST(Csv, ReadsQuotedFieldsAndRefusesAnEndlessQuote)
{
    std::string why;
    // Doubled quotes inside a quoted field become one quote. Commas and CRLF inside quotes stay in
    // the field. A bare LF ends a row like CRLF. A final "" is one empty field.
    const auto rows = readCsv("a,\"b,\"\"c\"\"\",\"d\r\ne\"\r\n,x\n\"\"", why);
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, (std::vector<std::vector<std::string>>{{"a", "b,\"c\"", "d\r\ne"}, {"", "x"}, {""}}));
    // Empty text gives no rows, not one empty row.
    EXPECT_EQ(readCsv("", why)->size(), 0u);
    // A quote that never closes is refused, and its reason is filled in.
    EXPECT_FALSE(readCsv("a,\"b\n", why));
    EXPECT_FALSE(why.empty());
}

TEST(BetaRange, ReadsEitherEndAndRefusesWhatIsNotARange)
{
    const struct {
        const char* text;
        std::optional<double> min, max;
        bool ok;
    } cases[] = {
        {"8..15", 8, 15, true},   {"8..", 8, std::nullopt, true}, {"..15.5", std::nullopt, 15.5, true},
        {"10..10", 10, 10, true}, {"15..8", {}, {}, false},       {"8-15", {}, {}, false},
        {"a..3", {}, {}, false},  {"8 ..15", {}, {}, false},
    };
    for (const auto& c : cases) {
        std::string why;
        // Reads min..max with either end optional; reversed ends, another separator, a non-number
        // or a space are refused with a reason.
        const auto range = readBetaRange(c.text, why);
        ASSERT_EQ(range.has_value(), c.ok) << c.text;
        if (range) {
            EXPECT_EQ(range->betaMin, c.min) << c.text;
            EXPECT_EQ(range->betaMax, c.max) << c.text;
        } else {
            EXPECT_FALSE(why.empty()) << c.text;
        }
    }
}

TEST(TrainPicture, ClearancesAreWhatTheRuleLeavesOverAndNegativeWhereItFails)
{
    // Stage 1's wheel of 76 teeth and stage 3's pinion of 20, module 2: the rule needs
    // ((76 + 4)·2 + (20 + 4)·2) / 2 + 5 = 109 mm of 0.99·a2.
    const Candidate z = teeth({20, 76, 20, 60, 20, 70});
    const struct {
        const char* a2;
        double margin;
    } cases[] = {{"150", 0.99 * 150 - 109}, {"100", 0.99 * 100 - 109}};
    for (const auto& c : cases) {
        const SearchInput in = inputOf(3, "20", {{"2", "100"}, {"2", c.a2}, {"2", "100"}});
        const TrainPicture picture = trainPicture(in, z);
        ASSERT_EQ(picture.clearances.size(), 1u);
        const TrainPicture::Clearance& gap = picture.clearances[0];
        EXPECT_DOUBLE_EQ(gap.margin, c.margin) << c.a2;
        // The picture's sign agrees with the search's own clearance check.
        EXPECT_EQ(gap.negative(), !clearance(in, 2, 76, 20).ok()) << c.a2;
        EXPECT_EQ(gap.margin, clearance(in, 2, 76, 20).margin());
        // 80 = (76 + 4)·2/2 and 24 = (20 + 4)·2/2, the radii that go into the rule.
        EXPECT_DOUBLE_EQ(gap.wheelR, 80);
        EXPECT_DOUBLE_EQ(gap.pinionR, 24);
        // The stage 1 wheel and stage 3 pinion centres are a2 apart, on stage 2's shafts.
        EXPECT_DOUBLE_EQ(gap.pinionX - gap.wheelX, std::stod(c.a2));
        // Pitch circles at the fitting helix angle touch: their radii add up to the
        // centre distance.
        for (size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(picture.pitchCircles[2 * k].radius + picture.pitchCircles[2 * k + 1].radius, in.a[k], 1e-9);
        // Three stages turn on four shafts.
        EXPECT_EQ(picture.shafts.size(), 4u);
    }
    // With a2 = 100 the label carries the −10 mm margin to two decimals.
    EXPECT_EQ(
        clearanceText(trainPicture(inputOf(3, "20", {{"2", "100"}, {"2", "100"}, {"2", "100"}}), z).clearances[0]),
        "第1级大齿轮与第3级小齿轮 间隙余量 -10.00 mm");

    // Four stages have two clearances; a stage that cannot fit is drawn at β = 0 and named.
    const SearchInput four = inputOf(4, "40", {{"2", "100"}, {"2", "150"}, {"2", "200"}, {"2", "30"}});
    // Stage 4: 2·(10 + 30)/(2·30) = 1.33 > 1, so it cannot fit; drawn at β = 0, its pinion's pitch
    // radius is 2·10/2 = 10.
    const TrainPicture picture = trainPicture(four, teeth({20, 76, 20, 60, 20, 70, 10, 30}));
    ASSERT_EQ(picture.clearances.size(), 2u);
    EXPECT_EQ(picture.clearances[1].wheelStage, 2);
    // The second clearance pairs stage 2's wheel of 60 with stage 4's pinion of 10.
    EXPECT_EQ(picture.clearances[1].margin, clearance(four, 3, 60, 10).margin());
    EXPECT_EQ(picture.unfit, std::vector<int>{4});
    EXPECT_DOUBLE_EQ(picture.pitchCircles[6].radius, 10);
}
