// The number forms of the result form and the results file.

#include <gtest/gtest.h>

#include "common/textfile.h"
#include "splinex/batch.h"
#include "splinex/results.h"
#include "splinex/tests/folder.h"

using namespace splinex;
using splinex_testing::Folder;

namespace {

// Parses batch arguments, checks them and calculates. The arguments must be accepted, since
// neither the parse result nor the accepted set is checked before use.
SplineCalculation calculate(const std::vector<std::string>& arguments)
{
    std::string error;
    const auto parsed = parseBatchArguments(arguments, error);
    const EntryCheck check = checkEntry(parsed->entry);
    return Calculate(*check.accepted);
}

// A read that fails is recorded as a test failure instead of stopping the test, so the comparisons
// after it still run.
std::string bytesOf(const std::string& path)
{
    std::string bytes;
    EXPECT_TRUE(common::readWholeFile(path, bytes)) << path;
    return bytes;
}

}  // namespace

TEST(FormatDeviation, SignsAndLeadingZeros)
{
    // With isSigned, a positive value gets a "+" and zero a leading space. A negative value gets
    // "-" in both modes. Decimals are shown without trailing zeros, up to the eight of the last
    // cases.
    const struct {
        double x;
        bool isSigned;
        const char* text;
    } cases[] = {
        {0, true, " 0"},
        {0, false, "0"},
        {-48, true, "-48"},
        {24, true, "+24"},
        {0.024, true, "+0.024"},
        {-0.05, true, "-0.05"},
        {-0.05, false, "-0.05"},
        {0.4, false, "0.4"},
        {1, true, "+1"},
        {1, false, "1"},
        {-1, false, "-1"},
        {1.5, true, "+1.5"},
        {-1.5, true, "-1.5"},
        {3.14159265, false, "3.14159265"},
        {-21.66987298, false, "-21.66987298"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDeviation(c.x, c.isSigned), c.text) << c.x << (c.isSigned ? " signed" : "");
}

// A shaft of module 0.5 with class js and a length that single precision does not hold
// exactly; a hub of 37.5° with a pin of the user's.
TEST(ResultsFile, HoldsTheLinesOfAShaftAndOfAHub)
{
    const struct {
        std::vector<std::string> arguments;
        const char* golden;
    } cases[] = {
        {{"shaft", "20", "0.5", "30", "6", "js", "20.1"}, "tests/data/shaft.txt"},
        {{"hub", "21", "3", "37.5", "6", "H", "40", "5"}, "tests/data/hub.txt"},
    };
    // A scratch folder whose names() lists what the saves left in it.
    Folder folder;
    for (const auto& c : cases) {
        const SplineCalculation calculation = calculate(c.arguments);
        // gbkTextLines turns the result lines into the bytes of the results file, which must match
        // the golden file exactly.
        EXPECT_EQ(common::gbkTextLines(ResultsFileLines(calculation)), bytesOf(c.golden)) << c.golden;

        // ".txt" is appended to whatever name was chosen, an existing ".txt" included.
        ASSERT_TRUE(SaveResults(folder / "results.txt", calculation));
        // Saving to "results.txt" produces "results.txt.txt", with the same bytes as the lines
        // compared above.
        EXPECT_EQ(bytesOf(folder / "results.txt.txt"), bytesOf(c.golden));
    }
    // Both cases save under the same name, so the second overwrites the first and only one file
    // remains.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"results.txt.txt"});
}

TEST(ResultsFile, AFailedSaveSaysSoAndLeavesNothing)
{
    Folder folder;
    const SplineCalculation calculation = calculate({"shaft", "20", "2", "30", "6", "h", "20"});
    // The subfolder does not exist, so the save must report failure and create nothing in the
    // folder.
    EXPECT_FALSE(SaveResults(folder / "missing/results", calculation));
    EXPECT_TRUE(folder.names().empty());
}

TEST(ResultBoxes, AnotherPinChangesOnlyTheMeasurement)
{
    const std::vector<std::string> splines[] = {{"shaft", "24", "1.5", "30", "6", "h", "30"},
                                                {"hub", "24", "1.5", "30", "6", "H", "30"}};
    for (const auto& arguments : splines) {
        const std::string& kind = arguments[0];
        SplineCalculation calculation = calculate(arguments);
        const std::vector<ResultBox> before = ResultBoxes(calculation);
        // Without a pin of the user's, the box for the entered pin is empty.
        EXPECT_EQ(BoxText(before, "LabinputDDB"), "");

        // ChangePin stores the new diameter and remeasures. M1 must then equal a direct MeasurePin
        // with the same pin, and stay below M2.
        ChangePin(calculation, 2.5);
        const std::vector<ResultBox> after = ResultBoxes(calculation);
        EXPECT_EQ(calculation.params.DDb, 2.5);
        EXPECT_LT(calculation.measurement.M.M1, calculation.measurement.M.M2) << kind;
        EXPECT_EQ(calculation.measurement.M.M1, MeasurePin(calculation.params, calculation.result, 2.5).M1);
        // Boxes are compared by index, so ResultBoxes must list the same boxes in the same order
        // before and after. Only the entered pin and the two measurement limits may differ.
        for (size_t i = 0; i < after.size(); ++i) {
            const std::string name = after[i].name;
            if (name == "LabinputDDB")
                EXPECT_EQ(after[i].text, "2.5");
            else if (name == "LabDDBmin" || name == "LabDDBmax")
                EXPECT_NE(after[i].text, before[i].text) << kind << ' ' << name;
            else
                EXPECT_EQ(after[i].text, before[i].text) << kind << ' ' << name;  // LabDDb keeps dp0
        }
    }
}
