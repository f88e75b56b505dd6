#pragma once
// Numbers typed into the entries of a wizard step, read strictly: a step goes on only with
// numbers the user can see he typed. Blanks around a number are allowed; anything else that
// is not a plain decimal number is refused with a message that names the entry, so that a
// slip of the keyboard ("12mm", "l0") never becomes a value nobody typed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// A whole number of 16 bits (-32768 to 32767), for the entries kept in 16-bit fields.
struct ShortEntry {
    std::optional<std::int16_t> value;
    std::string refusal;
};
ShortEntry readShortEntry(std::string_view text, std::string_view field);

// A real number: "12", "-0.5", "1e3" (the batch modes' plain decimal form). Its value is
// what the forgiving reading gives the same text.
struct RealEntry {
    std::optional<double> value;
    std::string refusal;
};
RealEntry readRealEntry(std::string_view text, std::string_view field);

// The message that refuses a real entry, naming it.
std::string realEntryRefusal(std::string_view field);

}  // namespace common
