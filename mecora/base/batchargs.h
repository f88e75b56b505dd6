#pragma once
// Reading the words and numbers of the batch modes' command lines. Every number that
// --design-key or --design-spring takes is read by readBatchNumber, so that what counts as
// a number on a command line is decided in this one place.

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "common/argnumber.h"

namespace mecora {

// How a command spells its numbers: whole numbers (an optional '-' and digits) where the
// record stores a whole number, real numbers elsewhere. A real number is a plain decimal
// number as every batch mode of the suite reads it (common/argnumber.h): no blanks, no
// hexadecimal, no "nan" or "inf"; a value below the smallest normal double is the zero it
// stands for, so it meets the zero's own message.
enum class BatchNumberForm {
    Whole,  // --design-key's whole numbers
    Real,   // every other number of --design-key and --design-spring
};

// The number `text` spells in `form`: the whole text must be the number, and it must be
// finite and within the range of a double. Nothing otherwise.
inline std::optional<double> readBatchNumber(std::string_view text, BatchNumberForm form)
{
    if (form == BatchNumberForm::Whole) {
        long long whole = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, whole);
        if (text.empty() || ec != std::errc() || ptr != end)
            return std::nullopt;
        return static_cast<double>(whole);
    }
    const common::ArgumentNumber number = common::readArgumentNumber(text);
    if (!number || !std::isfinite(number.value) || std::fabs(number.value) == std::numeric_limits<double>::max())
        return std::nullopt;
    return number.value;
}

// A whole number of type Int spelled as BatchNumberForm::Whole; false when the text is no
// such number or the number does not fit the type.
template <class Int> bool readBatchWhole(std::string_view text, Int& value)
{
    const auto number = readBatchNumber(text, BatchNumberForm::Whole);
    if (!number || *number < std::numeric_limits<Int>::min() || *number > std::numeric_limits<Int>::max())
        return false;
    value = static_cast<Int>(*number);
    return true;
}

// The position of `text` among `words` (exact comparison), or nothing.
inline std::optional<int> readBatchChoice(std::string_view text, std::initializer_list<const char*> words)
{
    int i = 0;
    for (const char* word : words) {
        if (text == word)
            return i;
        ++i;
    }
    return std::nullopt;
}

}  // namespace mecora
