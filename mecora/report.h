#pragma once
// A design report in its screen form: the lines the view draws one under the other, after
// their conditions were applied and their formats filled in. The file form of a report is a
// plain list of lines (std::vector<std::string>), written as GBK with CR LF.

#include <string>
#include <vector>

namespace mecora {

struct ReportLine {
    std::string text;    // UTF-8; may be empty or a single space, both take a line's room
    bool title = false;  // the report's title: drawn at the running position itself
};

using ScreenReport = std::vector<ReportLine>;
using FileReport = std::vector<std::string>;

}  // namespace mecora
