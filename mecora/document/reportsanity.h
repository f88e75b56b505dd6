#pragma once
// Whether a document's report reads as the report of a design. The archive refuses numbers
// that are not finite, but a damaged file can hold finite ones no design ever has: a power
// of 1e300 prints as a line of 309 digits, a helix angle of 1e308 overflows to "inf" once
// turned into degrees, a tolerance of 1e307 times a load to "inf" as well. Opening such a
// file would show nonsense on the screen, in print and in the exported text, so it is
// refused as damaged instead.

#include <string_view>

namespace mecora {

class CMecoraDoc;

// The most digits in a row that a design's report prints. Every design step refuses a
// number from 1e13 on as too large for the report, and the report's forms write at most
// three decimals after the point: 13 digits before it.
inline constexpr std::size_t kLongestReportDigits = 13;

// A line with no "inf" or "nan" (as printf writes an infinity or a NaN, a word of its own)
// and no run of digits longer than kLongestReportDigits.
bool isSensibleReportLine(std::string_view line);

// Every line of the report the document shows, in its screen and its file form.
bool reportIsSensible(const CMecoraDoc& doc);

}  // namespace mecora
