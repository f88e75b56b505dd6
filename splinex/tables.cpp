/*
 * Holds the fixed lookup tables that the spline computation reads by diameter step, module band,
 * tolerance class, grade and pressure angle. DiameterRange turns a diameter into a step row and
 * ModuleBand turns a module into a band from 1 to 3, or 0. The shaft and hub diameter tables
 * cover, for each band, only a run of consecutive rows starting at firstRow. Those lookups return
 * nullopt for an out-of-range band, row or class, while GradeTable and PressureAngleTable clamp
 * their index instead.
 */
#include "tables.h"

#include <array>
#include <vector>

#include "parameters.h"

namespace splinex {
namespace {

// Upper bounds of the diameter steps 0 to 13; step 14 has none.
constexpr double kStepBounds[] = {6, 10, 18, 30, 50, 80, 120, 180, 250, 315, 400, 500, 630, 800};

// Columns d, e, f; 15 rows.
constexpr int kFundamental[15][3] = {
    {-30, -20, -10},   {-40, -25, -13},   {-50, -32, -16},   {-65, -40, -20},   {-80, -50, -25},
    {-100, -60, -30},  {-120, -72, -36},  {-145, -85, -43},  {-170, -100, -50}, {-190, -110, -56},
    {-210, -125, -62}, {-230, -135, -68}, {-260, -145, -76}, {-290, -160, -80}, {-320, -170, -86},
};

// rows[i] belongs to step row firstRow + i, and each row's entries line up with `classes` column
// for column.
struct ShaftBand {
    int firstRow;
    std::vector<std::int16_t> classes;  // the columns the band holds
    std::vector<std::vector<DiameterDeviation>> rows;
};

// Band 3 gives class h as 0 / -t and js as +t/2 / -t/2.
std::vector<DiameterDeviation> hjs(int t) { return {{0, -t}, {t / 2, -t / 2}}; }

// A function-local static built on the first call, so the vectors, including those from hjs, are
// made once and shared by every lookup.
const std::array<ShaftBand, 3>& shaftBands()
{
    static const std::array<ShaftBand, 3> bands = {{
        {0,
         {ClassD, ClassE, ClassH, ClassJS},
         {
             {{-30, -78}, {-20, -68}, {0, -48}, {24, -24}},
             {{-40, -98}, {-25, -83}, {0, -58}, {29, -29}},
             {{-50, -120}, {-32, -102}, {0, -70}, {35, -35}},
             {{-65, -149}, {-40, -124}, {0, -84}, {42, -42}},
             {{-80, -180}, {-50, -150}, {0, -100}, {50, -50}},
             {{-100, -220}, {-60, -180}, {0, -120}, {60, -60}},
         }},
        {2,
         {ClassD, ClassH, ClassJS},
         {
             {{-50, -160}, {0, -110}, {55, -55}},
             {{-65, -195}, {0, -130}, {65, -65}},
             {{-80, -240}, {0, -160}, {80, -80}},
             {{-100, -290}, {0, -190}, {95, -95}},
             {{-120, -340}, {0, -220}, {110, -110}},
             {{-145, -395}, {0, -250}, {125, -125}},
         }},
        {3,
         {ClassH, ClassJS},
         {hjs(210), hjs(250), hjs(300), hjs(350), hjs(400), hjs(460), hjs(520), hjs(570), hjs(630), hjs(700), hjs(800),
          hjs(900)}},
    }};
    return bands;
}

// t[i] belongs to step row firstRow + i and is returned as the deviation pair {t, 0}.
struct HubBand {
    int firstRow;
    std::vector<int> t;
};

// Band 1 covers rows 0–5, band 2 rows 1–7 and band 3 rows 2–14; the shaft bands cover rows 0–5,
// 2–7 and 3–14.
const std::array<HubBand, 3> kHubBands = {{
    {0, {48, 58, 70, 84, 100, 120}},
    {1, {90, 110, 130, 160, 190, 220, 250}},
    {2, {180, 210, 250, 300, 350, 400, 460, 520, 570, 630, 700, 800, 900}},
}};

// Indexed only through GradeTable, one row per grade from 4 to 7.
constexpr GradeCoefficients kGrades[4] = {
    {40, 10, 2.5, 6.3, 1.6, 10, 0.8, 4},
    {64, 16, 3.55, 9, 2.5, 16, 1, 5},
    {100, 25, 5, 12.5, 4, 25, 1.25, 6.3},
    {160, 40, 7.1, 18, 6.3, 40, 2, 10},
};

// One row per pressure angle index 0 to 2, read through PressureAngleTable; entries that are
// nullopt have no value for that angle.
const std::array<PressureAngleRow, 3> kAngles = {{
    {0.6, 1, -1.8, -1.5, 1, 6, 1.8, 1.5, 1, 0.2, 0.4},
    {0.55, 0.9, -1.4, std::nullopt, 1.25, 6, 1.4, std::nullopt, 0.9, std::nullopt, 0.3},
    {0.5, 0.8, -1.2, std::nullopt, 0.25, 1, 1.2, std::nullopt, 0.8, std::nullopt, 0.25},
}};

}  // namespace

// Each bound is inclusive: 18 falls in row 2 and 18.1 in row 3. Anything above 800 gives row 14,
// and so does NaN, because every comparison with it is false.
int DiameterRange(double x)
{
    int row = 0;
    for (double bound : kStepBounds) {
        if (x <= bound)
            return row;
        ++row;
    }
    return row;
}

// Only rows 0–14 and classes from ClassD to ClassF are accepted; anything else gives nullopt.
std::optional<int> FundamentalDeviationTable(int row, std::int16_t toleranceClass)
{
    if (row < 0 || row >= 15 || toleranceClass < ClassD || toleranceClass > ClassF)
        return std::nullopt;
    return kFundamental[row][toleranceClass];
}

// The bands leave gaps: 0.8, 1.9 and 12 all give 0, which the diameter tables then reject as an
// invalid band.
int ModuleBand(double m)
{
    if (m >= 0.5 && m <= 0.75)
        return 1;
    if (m >= 1 && m <= 1.75)
        return 2;
    if (m >= 2 && m <= 10)
        return 3;
    return 0;
}

// Band 2, row 4 gives i = 2, so ClassD reads {-80, -240}. A class the band does not hold, such as
// ClassE in band 2, gives nullopt.
std::optional<DiameterDeviation> ShaftMajorDiameterTable(int band, int row, std::int16_t toleranceClass)
{
    if (band < 1 || band > 3)
        return std::nullopt;
    const ShaftBand& b = shaftBands()[static_cast<size_t>(band - 1)];
    const int i = row - b.firstRow;
    if (i < 0 || i >= static_cast<int>(b.rows.size()))
        return std::nullopt;
    for (size_t column = 0; column < b.classes.size(); ++column)
        if (b.classes[column] == toleranceClass)
            return b.rows[static_cast<size_t>(i)][column];
    return std::nullopt;
}

// Band 3, row 2 gives i = 0, which returns {180, 0}; row 1 lies before that band and gives
// nullopt.
std::optional<DiameterDeviation> HubMinorDiameterTable(int band, int row)
{
    if (band < 1 || band > 3)
        return std::nullopt;
    const HubBand& b = kHubBands[static_cast<size_t>(band - 1)];
    const int i = row - b.firstRow;
    if (i < 0 || i >= static_cast<int>(b.t.size()))
        return std::nullopt;
    return DiameterDeviation{b.t[static_cast<size_t>(i)], 0};
}

// G is clamped to 4–7 rather than rejected: G = 6 reads kGrades[2], while G = 2 reads row 0 and G
// = 9 reads row 3.
const GradeCoefficients& GradeTable(int G)
{
    const int i = G < 4 ? 0 : G > 7 ? 3 : G - 4;
    return kGrades[i];
}

// The index is clamped to 0–2, so any angle index outside that range still gets a row.
const PressureAngleRow& PressureAngleTable(int angle)
{
    return kAngles[static_cast<size_t>(angle < 0 ? 0 : angle > 2 ? 2 : angle)];
}

}  // namespace splinex
