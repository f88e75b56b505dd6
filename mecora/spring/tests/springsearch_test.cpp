/*
 * Tests the spring search by building each task the way the wizard would: a material record from
 * the first listed row, the conditions and constraints applied, then seeds from makeSearchTask.
 * The parameterised test runs the fast search and the step-driven search on the same task and
 * checks that they match hit for hit with the same rejection tallies. It also checks that each
 * hit, rebuilt by hand through the fine-tuning step, gives an identical record with no warnings.
 * The remaining tests cover the asked-for mean diameter, end types, the empty-result explanation,
 * stopping through the progress callback, ranking, sorting, CSV export, end-type names and wire
 * density.
 */
#include "mecora/spring/springsearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mecora/spring/compressiondesign.h"
#include "mecora/spring/extensiondesign.h"
#include "mecora/spring/materialchoice.h"
#include "mecora/spring/materials.h"
#include "mecora/spring/springtables.h"

using mecora::CSpring;
using namespace mecora::spring;

namespace {

// A design task as the wizard collects it, up to the constraints step.
struct TaskCase {
    const char* name;
    int kind;
    int conditionClass;
    DesignConditions conditions;
    DesignConstraints constraints;
    // The material rows to search; makeTask reads rows.front() for the starting record, so every
    // case must list at least one row.
    std::vector<int> rows;
    bool hooks = false;  // the extension step's hook check on
};

// Only these three given-flags are cleared here; any other limit keeps the DesignConstraints
// default until a task builder sets it, as compressionClass2 does for HoMax.
DesignConstraints freeConstraints()
{
    DesignConstraints k;
    k.D2Given = k.DMaxGiven = k.D1MinGiven = false;
    return k;
}

// Compression, F2 and λ2 only, no limits: the textbook start.
TaskCase compressionClass0()
{
    // The condition class passed to applyConditions is a separate value from
    // conditions.classIndex, and each builder sets both.
    TaskCase t{"compression0", CSpring::kCompression, 0, {}, freeConstraints(), allMaterialRows()};
    t.conditions.classIndex = 2;
    t.conditions.F2 = 300;
    t.conditions.lambda2 = 30;
    return t;
}

// Compression, both load points, class 2, the fatigue check and room limits on D and Ho.
TaskCase compressionClass2()
{
    TaskCase t{"compression2", CSpring::kCompression, 2, {}, freeConstraints(), allMaterialRows()};
    t.conditions.classIndex = 1;
    t.conditions.F2 = 300;
    t.conditions.lambda2 = 30;
    t.conditions.F1 = 100;
    t.conditions.lambda1 = 10;
    t.constraints.DMaxGiven = true;
    t.constraints.DMax = 40;
    t.constraints.HoMaxGiven = true;
    t.constraints.HoMax = 90;
    t.constraints.fatigue = true;
    return t;
}

// Extension with the initial tension of F2 and λ2 (0.3125 F2 as the wizard sizes it).
TaskCase extensionWithTension()
{
    TaskCase t{"extension0", CSpring::kExtension, 0, {}, freeConstraints(), allMaterialRows()};
    t.conditions.classIndex = 2;
    t.conditions.F2 = 200;
    t.conditions.lambda2 = 40;
    return t;
}

// Extension, both load points (the initial tension follows from them), class 2, the hooks
// checked.
TaskCase extensionFromLoads()
{
    TaskCase t{"extension2", CSpring::kExtension, 2, {}, freeConstraints(), allMaterialRows(), true};
    t.conditions.classIndex = 1;
    t.conditions.F2 = 200;
    t.conditions.lambda2 = 40;
    t.conditions.F1 = 100;
    t.conditions.lambda1 = 15;
    return t;
}

// Compression, class 1 with its resonance data, the static check, stainless and bronze
// wires only.
TaskCase compressionClass1()
{
    // Built with no rows; the loop below adds every row from kRowFirstStainless through kRowQBe2
    // inclusive.
    TaskCase t{"compression1", CSpring::kCompression, 0, {}, freeConstraints(), {}};
    for (int row = kRowFirstStainless; row <= kRowQBe2; ++row)
        t.rows.push_back(row);
    t.conditions.classIndex = 0;
    t.conditions.F2 = 100;
    t.conditions.lambda2 = 20;
    t.constraints.staticCheck = true;
    t.constraints.nuR = 10;
    t.constraints.W = 50;
    return t;
}

// A true return from applyConditions or checkConstraints fails the test. An empty seed list
// reports the refusal text, and the hook flag is set on each seed only after makeSearchTask has
// built them.
SearchTask makeTask(const TaskCase& t)
{
    MaterialOptions options;
    options.kindRadio = t.kind == CSpring::kExtension ? 1 : 0;
    CSpring s = materialRecord(nullptr, t.rows.front(), options);
    SpringWizardState state;
    std::string note;
    EXPECT_FALSE(applyConditions(s, state, t.conditionClass, t.conditions, note)) << t.name;
    EXPECT_FALSE(checkConstraints(s, t.constraints)) << t.name;
    std::string refusal;
    SearchTask task = makeSearchTask(s, state, t.constraints, t.rows, &refusal);
    EXPECT_FALSE(task.seeds.empty()) << t.name << ": " << refusal;
    for (CSpring& seed : task.seeds)
        seed.m_bHookCheck = t.hooks ? 1 : 0;
    return task;
}

// The design set up by hand in the fine-tuning step: the wire from the list, the index
// slider a step below the index, then D2 rounded up to its series value.
struct ByHand {
    CSpring spring;
    bool clean = false;  // empty warning list, "完  成" enabled
};
ByHand setUpByHand(const CSpring& seed, const SpringWizardState& limits, const SearchHit& hit)
{
    ByHand h{seed};
    CSpring& s = h.spring;
    const double C = hit.spring.m_C;
    // Truncates the hit's index to hundredths and steps one below it: C = 7.5 gives 749, so the
    // slider sits just under the index before D2 is rounded up.
    const int slider = static_cast<int>(C * 100) - 1;
    // Extensions take this branch, which sets the hook type only when it differs from the hit,
    // then applies the wire, slider and rounding changes and shows each one into the lists. A
    // clean result needs no warnings and an enabled finish button.
    if (s.m_nKind == CSpring::kExtension) {
        const SliderRange range = openingSliderRange(s.m_d);
        ExtensionDesignState st = openExtensionDesign(s, limits, range.low, range.high);
        ExtensionLists lists = openExtensionLists(s, limits);
        if (hit.spring.m_nEndType != st.hookType)
            showChange(lists, chooseHookType(s, st, hit.spring.m_nEndType), s, limits);
        // A braced list evaluates its elements left to right, so the wire is chosen before the
        // slider moves and D2 is rounded last.
        for (const ExtensionChange& c : {chooseWireDiameter(s, st, hit.spring.m_d), moveIndexSlider(s, st, slider),
                                         roundMeanDiameter(s, st, SeriesRounding::D2Up)})
            showChange(lists, c, s, limits);
        h.clean = lists.warnings.empty() && st.finishEnabled;
        return h;
    }
    // In the compression step the wire is chosen by its list position rather than its diameter,
    // and an empty warning list alone counts as clean.
    CompressionDesignState st = openCompressionDesign(s, limits);
    if (hit.spring.m_nEndType != st.endType)
        chooseEndType(s, st, hit.spring.m_nEndType);
    chooseWire(s, st, hit.wirePosition);
    moveSlider(s, st, slider);
    roundToSeries(s, st, SeriesRounding::D2Up);
    h.clean = st.warnings.empty();
    return h;
}

// Returns the seed whose material row matches the hit, or the first seed when none matches.
const CSpring& seedOf(const SearchTask& task, int row)
{
    for (const CSpring& s : task.seeds)
        if (s.m_nMaterial == row)
            return s;
    return task.seeds.front();
}

class SearchTasks : public ::testing::TestWithParam<TaskCase (*)()> {};

// The fast search and every candidate through the step find the same springs, with the same
// tally of rejections; each spring set up by hand in the step is the same record and leaves
// the warning list empty.
TEST_P(SearchTasks, EqualsTheStepCandidateByCandidate)
{
    const TaskCase t = GetParam()();
    const SearchTask task = makeTask(t);
    const SearchResult fast = searchSprings(task);
    const SearchResult full = searchThroughStep(task);
    EXPECT_EQ(task.seeds.size(), t.rows.size());
    // The candidate space is the product of the seed count, kWireListCount and 52, and both
    // searches must report the same total.
    EXPECT_EQ(fast.space, static_cast<std::int64_t>(task.seeds.size()) * kWireListCount * 52);
    EXPECT_EQ(fast.space, full.space);
    EXPECT_EQ(fast.rejected, full.rejected);
    ASSERT_FALSE(fast.hits.empty()) << t.name;
    ASSERT_EQ(fast.hits.size(), full.hits.size()) << t.name;
    std::int64_t rejected = 0;
    for (std::int64_t n : fast.rejected)
        rejected += n;
    // Each candidate is either counted under one rejection reason or listed as a hit, so the two
    // counts together make up the whole space.
    EXPECT_EQ(rejected + static_cast<std::int64_t>(fast.hits.size()), fast.space);
    for (std::size_t i = 0; i < fast.hits.size(); ++i) {
        const SearchHit& hit = fast.hits[i];
        ASSERT_TRUE(hit.spring == full.hits[i].spring) << t.name << " hit " << i;
        EXPECT_EQ(warningList(hit.spring, task.limits).lines, std::vector<std::string>{});
        const ByHand hand = setUpByHand(seedOf(task, hit.spring.m_nMaterial), task.limits, hit);
        EXPECT_TRUE(hand.spring == hit.spring) << t.name << " by hand, d=" << hit.spring.m_d
                                               << " D2=" << hit.spring.m_D2 << " row " << hit.spring.m_nMaterial;
        EXPECT_TRUE(hand.clean) << t.name << " d=" << hit.spring.m_d << " D2=" << hit.spring.m_D2;
        // What the task asked for holds for every listed spring.
        if (task.limits.dMaxD != 0) {
            EXPECT_LE(hit.spring.m_D, task.limits.dMaxD);
        }
        if (task.limits.dMaxHo != 0) {
            EXPECT_LE(hit.spring.m_Ho, task.limits.dMaxHo);
        }
        EXPECT_GT(hit.mass, 0);
        // The working stress may exceed the allowed stress by up to one percent.
        EXPECT_LE(hit.tau2, hit.tauAllowed * 1.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Tasks, SearchTasks,
                         ::testing::Values(compressionClass0, compressionClass2, extensionWithTension,
                                           extensionFromLoads, compressionClass1));

TEST(SpringSearch, MeanDiameterAskedForKeepsTheSeriesValuesAroundIt)
{
    struct {
        double D2;
        std::vector<double> allowed;
    } cases[] = {{30, {30}}, {27, {25, 30}}, {0.3, {0.4}}};
    for (const auto& c : cases) {
        TaskCase t = compressionClass0();
        t.rows = {kRow60Si2Mn, kRowFirstStainless};
        t.constraints.D2Given = true;
        t.constraints.D2 = c.D2;
        const SearchTask task = makeTask(t);
        const SearchResult r = searchSprings(task);
        for (const SearchHit& h : r.hits) {
            // D2 is rebuilt as d times the index, so the comparison within 1e-9 also covers the
            // index's round trip.
            const double D2 = h.spring.m_d * (h.spring.m_D2 / h.spring.m_d);
            bool ok = false;
            for (double a : c.allowed)
                ok = ok || std::abs(D2 - a) < 1e-9;
            EXPECT_TRUE(ok) << "D2 ≈ " << c.D2 << " gave " << h.spring.m_D2;
        }
        // An asked-for D2 of 0.3 is served by 0.4, the lowest series value, and may yield no
        // spring; only D2 of at least 1 must find one.
        if (c.D2 >= 1) {
            EXPECT_FALSE(r.hits.empty()) << c.D2;
        }
    }
}

TEST(SpringSearch, EndTypesAreSearchedEachAndRecorded)
{
    TaskCase t = compressionClass0();
    t.rows = {kRow60Si2Mn};
    SearchTask task = makeTask(t);
    task.endTypes = {0, 2};
    const SearchResult both = searchSprings(task);
    task.endTypes = {2};
    const SearchResult one = searchSprings(task);
    // Each end type adds a full pass over the candidates, so two end types double the space.
    EXPECT_EQ(both.space, 2 * one.space);
    std::size_t withTwo = 0;
    for (const SearchHit& h : both.hits)
        withTwo += h.spring.m_nEndType == 2;
    EXPECT_EQ(withTwo, one.hits.size());
    EXPECT_EQ(searchThroughStep(task).hits.size(), one.hits.size());
}

TEST(SpringSearch, EmptyResultNamesTheLimitThatRejectedMost)
{
    TaskCase t = compressionClass0();
    t.constraints.DMaxGiven = true;
    t.constraints.DMax = 5;
    const SearchTask task = makeTask(t);
    const SearchResult r = searchSprings(task);
    ASSERT_TRUE(r.hits.empty());
    const std::string text = emptyResultExplanation(r, task);
    // rfind with position 0 is a starts-with test: the explanation must open by naming the DMax
    // limit.
    EXPECT_EQ(text.rfind("D ≤ 5 否决了 ", 0), 0u) << text;
    EXPECT_NE(text.find(" % 的候选方案"), std::string::npos) << text;
    // Nothing to explain when springs were found.
    EXPECT_EQ(emptyResultExplanation(searchSprings(makeTask(compressionClass0())), task), "");
}

TEST(SpringSearch, StopsWhenTheProgressSaysSo)
{
    const SearchTask task = makeTask(compressionClass0());
    int calls = 0;
    // The callback runs once per material with the total kMaterialCount. Returning false at done
    // == 3 stops the search after three materials, which the space count confirms.
    const SearchResult r = searchSprings(task, [&](int done, int total) {
        ++calls;
        EXPECT_EQ(total, kMaterialCount);
        return done < 3;
    });
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(r.space, 3 * kWireListCount * 52);
}

// Builds a bare hit that sets only the fields the ranking and sorting code reads: the material
// row, D, mass and margin.
SearchHit hitOf(int row, double mass, double margin, double D = 10)
{
    SearchHit h;
    h.spring.m_nMaterial = static_cast<std::int16_t>(row);
    h.spring.m_D = D;
    h.mass = mass;
    h.margin = margin;
    return h;
}

// A hit is on the front when no other hit is at most as heavy with a larger margin. Best of family
// marks the lightest hit in its family. Both stainless hits share a family, so only mass 1 is best
// there. The rolled hit at mass 4 is dominated but is still the only hit in its family.
TEST(SpringSearch, RanksMarkTheParetoFrontAndTheLightestOfEachFamily)
{
    // mass, margin: (1, .1) (2, .3) (3, .2) dominated by (2, .3), (4, .5), (4, .4) dominated.
    std::vector<SearchHit> hits = {hitOf(kRowFirstStainless, 3, .2), hitOf(0, 2, .3), hitOf(kRowQSi3_1, 4, .5),
                                   hitOf(kRowFirstStainless, 1, .1), hitOf(kRowFirstRolled, 4, .4)};
    markRanks(hits);
    const bool pareto[] = {false, true, true, true, false};
    const bool best[] = {false, true, true, true, true};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(hits[i].pareto, pareto[i]) << i;
        EXPECT_EQ(hits[i].bestOfFamily, best[i]) << i;
    }
}

TEST(SpringSearch, SortsByAnyColumnWithStableTies)
{
    std::vector<SearchHit> hits = {hitOf(0, 3, .2, 20), hitOf(1, 1, .6, 30), hitOf(2, 2, .4, 20)};
    const auto masses = [&] {
        std::vector<double> m;
        for (const SearchHit& h : hits)
            m.push_back(h.mass);
        return m;
    };
    sortHits(hits, SearchColumn::D);
    // Ascending D puts the two D = 20 hits first, with mass 2 ahead of mass 3, then D = 30.
    EXPECT_EQ(masses(), (std::vector<double>{2, 3, 1}));  // equal D: the lighter first
    sortHits(hits, SearchColumn::D, false);
    // In descending order ties still put the lighter hit first, so the D = 20 pair stays 2 then 3
    // behind the D = 30 hit.
    EXPECT_EQ(masses(), (std::vector<double>{1, 2, 3}));
    // Sorting by margin puts the largest margin first (.6, .4, .2), and sorting by mass puts the
    // lightest first. An unknown word returns false.
    ASSERT_TRUE(sortByWord(hits, "margin"));
    EXPECT_EQ(masses(), (std::vector<double>{1, 2, 3}));
    ASSERT_TRUE(sortByWord(hits, "mass"));
    EXPECT_EQ(masses(), (std::vector<double>{1, 2, 3}));
    EXPECT_FALSE(sortByWord(hits, "colour"));
}

TEST(SpringSearch, CsvHasAHeaderAndOneLinePerSpring)
{
    TaskCase t = compressionClass0();
    t.rows = {kRow60Si2Mn};
    const SearchResult r = searchSprings(makeTask(t));
    ASSERT_FALSE(r.hits.empty());
    const std::string csv = searchCsv(r.hits, CSpring::kCompression);
    EXPECT_EQ(csv.rfind("material_row,材料,端部结构,d (mm),D2 (mm),D (mm),D1 (mm),n,n1,Ho (mm),Hb (mm),", 0), 0u)
        << csv;
    // Every line, header included, ends in a bare newline, so the line count is the hit count plus
    // one.
    EXPECT_EQ(static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')), r.hits.size() + 1);
    EXPECT_EQ(csv.find('\r'), std::string::npos);
    const std::string first = csv.substr(csv.find('\n') + 1);
    // A data line begins with the row number, the material name and the end-type name as the step
    // lists it.
    EXPECT_EQ(first.rfind(std::to_string(kRow60Si2Mn) + ",60Si2Mn,两端圈并紧磨平 YⅠ,", 0), 0u) << first;
}

TEST(SpringSearch, EndTypeNamesAsTheStepListsThem)
{
    EXPECT_EQ(endTypeName(CSpring::kCompression, 4), "两端圈不并紧 YⅣ");
    EXPECT_EQ(endTypeName(CSpring::kExtension, 7), "两端有可转钩环 LⅧ");
    EXPECT_EQ(endTypeName(CSpring::kCompression, 5), "");
}

TEST(SpringSearch, DensityFollowsTheFamily)
{
    // Carbon wire and rolled stock share 7850, stainless uses 7930, and bronze rows take their
    // value from bronzeDensity.
    EXPECT_EQ(wireDensity(kRowCarbonWireI), 7850);
    EXPECT_EQ(wireDensity(kRowFirstStainless), 7930);
    EXPECT_EQ(wireDensity(kRowQSi3_1), bronzeDensity(kRowQSi3_1));
    EXPECT_EQ(wireDensity(kRowFirstRolled), 7850);
}

}  // namespace
