#pragma once
// printf-style formatting into a std::string. Always uses the "C" conventions for numbers
// (a point before the decimals), whatever locale the program runs in, so that "%.2f"
// prints 3.14 on every desktop.

#include <string>

namespace common {

std::string strprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace common
