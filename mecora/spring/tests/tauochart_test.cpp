/*
 * Checks the τo chart helpers against worked numbers: the band of allowed initial stress over the
 * spring index C, the relation between initial tension and stress, the mapping between values and
 * the chart's pixels, the fixed picture of grid, curves and labels, and the press, move and
 * release sequence that drags the C line or the τo line. The drag tests call pressChart, then
 * moveOnChart, then releaseChart on one TauOChart, whose drag field carries the state from call to
 * call. chartAt gives every case a slider range of C1 = 4 to C2 = 9, and that range bounds how far
 * the C line can move.
 */
#include "mecora/spring/tauochart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mecora::spring;
namespace chart = mecora::spring::tauo_chart;

namespace {

// A chart at the given C and τo, with the slider range C1 = 4 to C2 = 9 that the index drag is
// held to; every other field keeps its default.
TauOChart chartAt(double C, double tauO)
{
    TauOChart c;
    c.C = C;
    c.tauO = tauO;
    c.C1 = 4;
    c.C2 = 9;
    return c;
}

}  // namespace

TEST(InitialStressBand, InterpolatesAndHoldsItsEnds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Between table points both ends are linear. 12.99 lies 0.49 past 12.5, so lower = 13.5 −
    // 0.49·3 = 12.03 and upper = 71 − 0.49·6 = 68.06. Values below 3, negative values and NaN all
    // give the C = 3 ends (103, 205). Values of 13 and above, up to 1e300, give the C = 13 ends
    // (12, 68).
    const struct {
        double C, lower, upper;
    } cases[] = {
        {3, 103, 205},  {4.5, 82, 174.5}, {7, 53, 133},    {12.5, 13.5, 71}, {12.99, 12.03, 68.06}, {13, 12, 68},
        {13.5, 12, 68}, {14, 12, 68},     {2.5, 103, 205}, {-1, 103, 205},   {nan, 103, 205},       {1e300, 12, 68},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.C);
        const StressBand band = initialStressBand(c.C);
        EXPECT_NEAR(band.lower, c.lower, 1e-9);
        EXPECT_NEAR(band.upper, c.upper, 1e-9);
    }
}

TEST(InitialStressBand, TensionAndStressAreOneRelation)
{
    // π d² τo / (8 C) with π = 3.1415926: d = 2, C = 8, τo = 100 gives 19.634954 N.
    EXPECT_NEAR(initialTensionFromStress(2, 8, 100), 19.634954, 1e-6);
    // The inverse relation brings the 19.634954 N back to 100, within 1e-5.
    EXPECT_NEAR(initialStressFromTension(2, 8, 19.634954), 100, 1e-5);
    EXPECT_EQ(initialTensionFromStress(2, 8, 0), 0);
}

TEST(TauOChart, PixelsOfValues)
{
    // x = 24 + 20·(C − 3), cut down to a whole pixel: 7.04 gives 104.8 and lands on 104, while
    // 7.06 gives 105.2 and lands on 105.
    const struct {
        double C;
        int x;
    } xs[] = {{3, 24}, {4.5, 54}, {13, 224}, {7.04, 104}, {7.06, 105}};
    for (const auto& c : xs)
        EXPECT_EQ(indexToX(c.C), c.x) << c.C;
    // y = 220 − τo, cut down to the row: 100.4 gives 119.6 and 100.6 gives 119.4, and both fall in
    // row 119.
    const struct {
        double tau;
        int y;
    } ys[] = {{0, 220}, {100, 120}, {100.4, 119}, {100.6, 119}, {220, 0}};
    for (const auto& c : ys)
        EXPECT_EQ(stressToY(c.tau), c.y) << c.tau;
    // On whole pixels the inverse maps are exact: x 54 is C 4.5, and y 46 is τo 174.
    EXPECT_DOUBLE_EQ(xToIndex(54), 4.5);
    EXPECT_DOUBLE_EQ(yToStress(46), 174);
}

TEST(TauOChart, PictureHasGridNumbersAndBand)
{
    const ChartPicture& p = chartPicture();
    // 23 grid lines, as many as the number labels counted below.
    EXPECT_EQ(p.grid.size(), 11u + 12u);
    ASSERT_EQ(p.upperCurve.size(), 11u);
    ASSERT_EQ(p.lowerCurve.size(), 11u);
    // The upper curve starts at C = 3 with τo 205, which is x 24 and y 220 − 205 = 15. The lower
    // curve ends at C = 13 with τo 12, which is x 224 and y 208.
    EXPECT_EQ(p.upperCurve.front(), (ChartPoint{24, 15}));
    EXPECT_EQ(p.lowerCurve.back(), (ChartPoint{224, 208}));
    // The band is the upper curve followed by the lower curve walked backwards, so its twelfth
    // point is the lower curve's C = 13 end.
    EXPECT_EQ(p.band.size(), 22u);
    EXPECT_EQ(p.band[11], p.lowerCurve.back());
    int numbers = 0;
    bool letter = false;
    // Every label, the letter C included, lies inside the chart's kWidth by kHeight.
    for (const ChartLabel& l : p.labels) {
        EXPECT_GE(l.x, 0);
        EXPECT_GE(l.y, 0);
        EXPECT_LE(l.x + l.width, chart::kWidth) << l.text;
        EXPECT_LE(l.y + l.height, chart::kHeight) << l.text;
        letter = letter || l.text == "C";
        numbers += l.text != "C";
    }
    EXPECT_TRUE(letter);
    EXPECT_EQ(numbers, 11 + 12);
    // Grid ends stay within the plot: x from 24 to 224 (C 3 to 13) and y from 0 to 220 (τo 220 to
    // 0).
    for (const ChartLine& line : p.grid)
        for (const ChartPoint& pt : {line.from, line.to}) {
            EXPECT_TRUE(pt.x >= 24 && pt.x <= 224 && pt.y >= 0 && pt.y <= 220);
        }
}

TEST(TauOChart, MarkersOnlyForValuesOnTheChart)
{
    // C 4.5 and τo 100.4 are drawn at x 54 and in row 119, and each line spans the whole plot.
    ChartMarkers m = chartMarkers(chartAt(4.5, 100.4));
    ASSERT_TRUE(m.index && m.stress);
    EXPECT_EQ(*m.index, (ChartLine{{54, 0}, {54, 220}}));
    EXPECT_EQ(*m.stress, (ChartLine{{24, 119}, {224, 119}}));
    // C = 3 and τo = 0 lie on the chart's left and bottom edges, and neither gets a marker.
    m = chartMarkers(chartAt(3, 0));
    EXPECT_FALSE(m.index);
    EXPECT_FALSE(m.stress);
}

// A fractional τo is drawn in the pixel row it falls in; a press within 7 pixels of that
// row takes the line on both sides, one at 8 pixels does not.
TEST(TauOChart, LineIsTakenWhereItIsDrawn)
{
    // The values of τo and C are both whole and fractional, so the 7-pixel tolerance is measured
    // from the drawn pixel and not from the exact value.
    for (double tau : {100.0, 100.4, 99.5, 150.9}) {
        for (double C : {4.5, 7.03}) {
            SCOPED_TRACE(testing::Message() << "τo " << tau << " C " << C);
            const ChartMarkers m = chartMarkers(chartAt(C, tau));
            const int y = m.stress->from.y;
            const int x = m.index->from.x;
            const struct {
                int x, y;
                ChartPress press;
            } presses[] = {
                {200, y - 7, ChartPress::DragStress}, {200, y + 7, ChartPress::DragStress},
                {200, y - 8, ChartPress::None},       {200, y + 8, ChartPress::None},
                {x - 7, 10, ChartPress::DragIndex},   {x + 7, 10, ChartPress::DragIndex},
                {x - 8, 10, ChartPress::None},        {x + 8, 10, ChartPress::None},
                {x, y, ChartPress::DragStress},  // the τo line comes first where they cross
            };
            // Each press gets a fresh chart, because a press that takes a line leaves drag set.
            for (const auto& p : presses) {
                TauOChart c = chartAt(C, tau);
                EXPECT_EQ(pressChart(c, p.x, p.y), p.press) << p.x << "," << p.y;
                // A press that takes a line also sets drag to the matching line. A press that
                // takes nothing leaves drag unset.
                EXPECT_EQ(c.drag == TauOChart::Drag::Stress, p.press == ChartPress::DragStress);
                EXPECT_EQ(c.drag == TauOChart::Drag::Index, p.press == ChartPress::DragIndex);
            }
        }
    }
}

TEST(TauOChart, FixedTensionRefusesTheStressLineButNotTheIndexLine)
{
    // With fixed tension, τo is tied to Fo = 20 N and d = 2 mm.
    TauOChart c = chartAt(7, 60);
    c.fixedTension = true;
    c.fixedFo = 20;
    c.fixedD = 2;
    // A press on the τo line only reports the message. No drag starts, so a later move changes
    // nothing.
    EXPECT_EQ(pressChart(c, 200, stressToY(60)), ChartPress::Message);
    EXPECT_EQ(c.drag, TauOChart::Drag::None);
    EXPECT_EQ(std::string(kFixedTensionMessage), "当前的初拉力是固定的, \n请不要随意改变τ0");
    EXPECT_EQ(moveOnChart(c, 200, 50), std::nullopt);

    ASSERT_EQ(pressChart(c, indexToX(7), 10), ChartPress::DragIndex);
    // Moving to x = indexToX(5) sets C to 5. τo becomes 800 / 12.5663704 ≈ 63.66.
    const auto moved = moveOnChart(c, indexToX(5), 10);
    ASSERT_TRUE(moved);
    EXPECT_EQ(*moved, (ChartResult{ChartResult::Kind::Index, 5}));
    // The τo line follows C along τo = 8·C·Fo/(π·d²).
    EXPECT_NEAR(c.tauO, 8 * 5 * 20 / (3.1415926 * 4), 1e-9);
    // The first release ends the drag and reports that it did. The second release finds no drag.
    EXPECT_TRUE(releaseChart(c));
    EXPECT_FALSE(releaseChart(c));
}

TEST(TauOChart, IndexLineStaysInTheSliderRange)
{
    TauOChart c = chartAt(6, 100);
    ASSERT_EQ(pressChart(c, indexToX(6), 10), ChartPress::DragIndex);
    // x 44 is C = 4 and x 144 is C = 9, the two slider ends. One pixel past either end is refused,
    // and C keeps its last taken value. x 91 gives 3 + 67/20 = 6.35, which is not rounded to a
    // slider step.
    const struct {
        int x;
        bool taken;
        double C;
    } moves[] = {{44, true, 4}, {43, false, 4}, {144, true, 9}, {145, false, 9}, {91, true, 6.35}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.x);
        const auto r = moveOnChart(c, m.x, 10);
        EXPECT_EQ(r.has_value(), m.taken);
        EXPECT_DOUBLE_EQ(c.C, m.C);
        EXPECT_EQ(c.tauO, 100);  // no fixed tension: τo stays
    }
}

// At C = 4.5 the band is 82 to 174.5; the dragged line takes only values strictly inside.
TEST(TauOChart, StressLineStaysStrictlyInsideTheBand)
{
    // At C = 5 the refused 165 and 75 and the taken 164 and 76 bound the band's ends. C2 = 14 lets
    // C reach the stretch where the band is held at 12 to 68.
    const struct {
        double C;
        double tau;
        bool taken;
    } moves[] = {{4.5, 174, true}, {4.5, 175, false}, {4.5, 83, true}, {4.5, 82, false},
                 {5, 165, false},  {5, 164, true},    {5, 75, false},  {5, 76, true},
                 {14, 67, true},   {14, 68, false},   {14, 13, true},  {14, 12, false}};
    for (const auto& m : moves) {
        SCOPED_TRACE(testing::Message() << m.C << " " << m.tau);
        TauOChart c = chartAt(m.C, 120);
        c.C2 = 14;
        ASSERT_EQ(pressChart(c, 200, stressToY(120)), ChartPress::DragStress);
        const auto r = moveOnChart(c, 200, stressToY(m.tau));
        EXPECT_EQ(r.has_value(), m.taken);
        if (r) {
            EXPECT_EQ(*r, (ChartResult{ChartResult::Kind::Stress, m.tau}));
        }
        // A refused move leaves τo at the 120 it was pressed at.
        EXPECT_EQ(c.tauO, m.taken ? m.tau : 120);
    }
}

TEST(TauOChart, NothingMovesWithoutADrag)
{
    TauOChart c = chartAt(6, 100);
    // x 150 and y 200 are far from both lines, which sit at x 84 and row 120 for C 6 and τo 100.
    // The press takes nothing, and the move after it is ignored.
    EXPECT_EQ(pressChart(c, 150, 200), ChartPress::None);
    EXPECT_EQ(moveOnChart(c, 60, 60), std::nullopt);
    EXPECT_EQ(c.C, 6);
    EXPECT_EQ(c.tauO, 100);
}
