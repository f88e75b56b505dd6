#pragma once
// Where the view puts the lines of a report: one text run per line at x = 8, the first at
// y = 2 when it is the report's title, every other line 16 units below the one before. The
// screen, printing and print preview all place the lines with this one function.

#include <string>
#include <vector>

#include "mecora/base/report.h"

namespace mecora {

// The report view's scrollable area and its scroll steps, in view units.
inline constexpr int kViewWidth = 1000;
inline constexpr int kViewHeight = 1500;
inline constexpr int kPageStepX = 500;
inline constexpr int kPageStepY = 750;
inline constexpr int kLineStepX = 10;
inline constexpr int kLineStepY = 15;

inline constexpr int kReportLeft = 8;
inline constexpr int kReportTop = 2;
inline constexpr int kReportLineHeight = 16;

struct PlacedLine {
    int x = 0;
    int y = 0;  // top of the text run
    std::string text;
};

// A title is drawn at the running position itself; any other line first moves the running
// position one line down. Empty and single-space lines take their room like the others.
std::vector<PlacedLine> layoutReport(const ScreenReport& report);

}  // namespace mecora
