/*
 * Checks every line of the document's report, screen and file form alike, for a standalone "inf"
 * or "nan" and for too long a run of digits. hasWord counts a match only where no ASCII letter
 * touches either end.
 */
#include "reportsanity.h"

#include "mecora/document/docreport.h"

namespace mecora {
namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether `word` stands in the line on its own, not inside a longer word such as a
// material's name.
bool hasWord(std::string_view line, std::string_view word)
{
    // Each match is tried in turn, searching again from one past it. In "info inf", the match at 0
    // fails on the 'o' and the one at 5 ends the line, so it counts.
    for (std::size_t at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1)) {
        const bool startsWord = at == 0 || !isAsciiLetter(line[at - 1]);
        const std::size_t end = at + word.size();
        const bool endsWord = end == line.size() || !isAsciiLetter(line[end]);
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

}  // namespace

bool isSensibleReportLine(std::string_view line)
{
    if (hasWord(line, "inf") || hasWord(line, "nan"))
        return false;
    std::size_t run = 0;
    for (char c : line) {
        // Any non-digit, the decimal point included, restarts the count: "12345.678" counts 5,
        // then 3.
        run = c >= '0' && c <= '9' ? run + 1 : 0;
        if (run > kLongestReportDigits)
            return false;
    }
    return true;
}

bool reportIsSensible(const CMecoraDoc& doc)
{
    const DocumentReport report = documentReport(doc);
    for (const ReportLine& line : report.screen)
        if (!isSensibleReportLine(line.text))
            return false;
    for (const std::string& line : report.file)
        if (!isSensibleReportLine(line))
            return false;
    return true;
}

}  // namespace mecora
