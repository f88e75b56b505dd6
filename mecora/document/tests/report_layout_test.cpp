/*
 * Checks where layoutReport puts a screen report's lines. Every line starts at x 8; a title line
 * sits at y 2, and the other lines follow from y 18 in steps of 16. Blank and empty lines take a
 * step like any other line.
 */
#include <gtest/gtest.h>

#include "mecora/document/reportlayout.h"

using mecora::ReportLine;
using mecora::ScreenReport;

namespace {

// Lays the report out, records a failure for any line whose x is not 8, and returns the y of each
// placed line in order.
std::vector<int> ys(const ScreenReport& report)
{
    std::vector<int> result;
    for (const mecora::PlacedLine& line : mecora::layoutReport(report)) {
        EXPECT_EQ(line.x, 8);
        result.push_back(line.y);
    }
    return result;
}

}  // namespace

TEST(ReportLayout, PlacesTheTitleAtTheRunningPositionAndEveryOtherLineBelow)
{
    const struct {
        const char* what;
        ScreenReport report;
        std::vector<int> ys;
    } cases[] = {
        {"with a title", {{"普通平键", true}, {"", false}, {"键设计参数 ( mm ) :", false}}, {2, 18, 34}},
        {"without a title", {{"键设计参数 ( mm ) :", false}, {"x", false}}, {18, 34}},
        {"blank and empty lines take their room",
         {{"a", true}, {" ", false}, {"", false}, {"b", false}},
         {2, 18, 34, 50}},
        {"nothing", {}, {}},
    };
    // Without a title, the first line still lands at 18, not 2, so a title's y is never reused by
    // an ordinary line.
    for (const auto& c : cases)
        EXPECT_EQ(ys(c.report), c.ys) << c.what;
}

TEST(ReportLayout, KeepsTheTextsAndReachesTheLongestReportsEnd)
{
    ScreenReport report{{"拉伸弹簧", true}};
    for (int i = 1; i < 87; ++i)
        report.push_back({"line " + std::to_string(i), false});
    const auto placed = mecora::layoutReport(report);
    ASSERT_EQ(placed.size(), 87u);
    EXPECT_EQ(placed.front().text, "拉伸弹簧");
    EXPECT_EQ(placed.back().text, "line 86");
    // The 86 lines after the title end at 18 + 85 × 16 = 1378, and the last one must still fit
    // inside the view.
    EXPECT_EQ(placed.back().y, 1378);
    EXPECT_LT(placed.back().y + mecora::kReportLineHeight, mecora::kViewHeight);
}
