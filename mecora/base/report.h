#pragma once
// A design report in its screen form: the lines the view draws one under the other, after
// their conditions were applied and their formats filled in. The file form of a report is a
// plain list of lines (std::vector<std::string>), written as GBK with CR LF.

#include <cmath>
#include <string>
#include <vector>

namespace mecora {

struct ReportLine {
    std::string text;    // UTF-8; may be empty or a single space, both take a line's room
    bool title = false;  // the report's title: drawn at the running position itself
};

using ScreenReport = std::vector<ReportLine>;
using FileReport = std::vector<std::string>;

// Whether a report can show a number: one below 1e13 in size. The reports write numbers
// with one or two decimals, and from 1e13 on that is a long run of digits that no double
// holds (1e300 prints 301 of them). The wizards and batch modes refuse entries and results
// beyond it.
inline bool isShownInReport(double value) { return std::fabs(value) < 1e13; }

}  // namespace mecora
