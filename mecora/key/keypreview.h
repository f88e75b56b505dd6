#pragma once
// What the key wizard shows about a kind before and after sizing: the kinds' names as the
// kind lists offer them, the headings of the size preview, which entries of the design input
// step a kind uses, and the size preview's lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mecora/key/jian.h"

namespace mecora {

inline constexpr int kKeyKindCount = 8;

// The kind as the kind lists show it, as written ("普通平键"); list position + 5000 is the kind code.
// Null for a code outside the eight kinds.
const char* keyKindListText(std::int32_t kind);
// The kind with its standard, as the size preview's first line ("普通平键  ( GB1095_79 )").
const char* keyKindTitle(std::int32_t kind);
// The same two in the program's language; empty for a code outside the eight kinds.
std::string keyKindName(std::int32_t kind);
std::string keyKindHeading(std::int32_t kind);

// Which entries of the design input step mean something for a kind: a Woodruff key has a
// use instead of a hub length; taper keys have no fit.
struct KeyInputEnables {
    bool use = false;
    bool hubLength = true;
    bool fit = true;
    bool operator==(const KeyInputEnables&) const = default;
};
KeyInputEnables keyInputEnables(std::int32_t kind);

// The size preview's list, line by line, for a sized key. Deviations held in micrometres are
// shown in millimetres, like the others.
std::vector<std::string> keyPreviewLines(const JIAN& key);

}  // namespace mecora

namespace mecora {

// The result dialog of a strength check, as texts: the allowed and computed stresses (the
// shear lines only for the kinds whose check computes a shear stress) and the verdict.
struct KeyCheckTexts {
    std::string allowedSigma;  // "[σ]jY = 100"
    std::string allowedTau;    // "[τ] = 90"; empty where it is not shown
    std::string sigma;         // "σ = 31.41"
    std::string tau;           // empty where it is not shown
    std::string verdict;
    bool passed = false;
};
KeyCheckTexts keyCheckTexts(const JIAN& key, int result);

}  // namespace mecora
