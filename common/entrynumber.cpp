/*
 * Reads entry text strictly. Each reader trims spaces and tabs, then returns either a value with
 * an empty refusal, or no value with a translated message naming the field. Whole numbers go
 * through from_chars and a 16-bit range check, while real numbers go through readArgumentNumber.
 * realEntryRefusal builds the real-number message on its own so other callers can use it.
 */
#include "entrynumber.h"

#include <charconv>

#include "argnumber.h"
#include "translate.h"

namespace common {

namespace {

std::string_view trimBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

ShortEntry readShortEntry(std::string_view text, std::string_view field)
{
    text = trimBlanks(text);
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // ptr == end refuses trailing text: "12mm" stops at 'm'. "40000" parses as a long but fails
    // the range check. from_chars takes no '+', so "+5" is refused.
    if (!text.empty() && ec == std::errc() && ptr == end && value >= INT16_MIN && value <= INT16_MAX)
        return {static_cast<std::int16_t>(value), {}};
    return {std::nullopt, format(translate("common", "“%1”应为 -32768 到 32767 之间的整数!"), {field})};
}

RealEntry readRealEntry(std::string_view text, std::string_view field)
{
    if (const ArgumentNumber number = readArgumentNumber(trimBlanks(text)))
        return {number.value, {}};
    return {std::nullopt, realEntryRefusal(field)};
}

std::string realEntryRefusal(std::string_view field)
{
    return format(translate("common", "“%1”应为一个数 (如 12 或 2.5)!"), {field});
}

}  // namespace common
