#pragma once
// Reading the words and numbers of the batch modes' command lines. Every number that
// --design-key or --design-spring takes is read by readBatchNumber, so that what counts as
// a number on a command line is decided in this one place.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace mecora {

// How a command has always spelled its numbers. The two batch commands grew apart: the key
// command reads them as C++'s from_chars does (no blanks, no '+', no hexadecimal), the
// spring command as C's strtod does (leading blanks, '+' and hexadecimal allowed).
enum class BatchNumberForm {
    Whole,   // --design-key's whole numbers: an optional '-' and digits
    Real,    // --design-key's real numbers, as from_chars reads them
    CReal,   // --design-spring's numbers, as strtod reads them
};

// The number `text` spells in `form`: the whole text must be the number, and it must be
// finite and within the range of a double. Nothing otherwise.
inline std::optional<double> readBatchNumber(std::string_view text, BatchNumberForm form)
{
    if (text.empty())
        return std::nullopt;
    const char* end = text.data() + text.size();
    switch (form) {
    case BatchNumberForm::Whole: {
        long long whole = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), end, whole);
        if (ec != std::errc() || ptr != end)
            return std::nullopt;
        return static_cast<double>(whole);
    }
    case BatchNumberForm::Real: {
        double value = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (ec != std::errc() || ptr != end || !std::isfinite(value))
            return std::nullopt;
        return value;
    }
    case BatchNumberForm::CReal: {
        const std::string copy(text);  // strtod needs the terminating zero
        char* stop = nullptr;
        errno = 0;
        const double value = std::strtod(copy.c_str(), &stop);
        if (*stop != '\0' || errno == ERANGE || !std::isfinite(value))
            return std::nullopt;
        return value;
    }
    }
    return std::nullopt;
}

// A whole number of type Int spelled as BatchNumberForm::Whole; false when the text is no
// such number or the number does not fit the type.
template <class Int>
bool readBatchWhole(std::string_view text, Int& value)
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
