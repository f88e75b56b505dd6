/*
 * Places a screen report's lines. A title followed by two lines lands at y 2, 18 and 34, all at x
 * 8.
 */
#include "reportlayout.h"

namespace mecora {

std::vector<PlacedLine> layoutReport(const ScreenReport& report)
{
    std::vector<PlacedLine> placed;
    placed.reserve(report.size());
    int y = kReportTop;
    for (const ReportLine& line : report) {
        if (!line.title)
            y += kReportLineHeight;
        placed.push_back({kReportLeft, y, line.text});
    }
    return placed;
}

}  // namespace mecora
