#pragma once
// The stand-alone key strength check (键校核): the user types a key's dimensions and the
// conditions it works under, and the key is checked without being designed. What the dialog
// enables for each kind, how it reads what was typed, and what "校核" refuses, builds and
// checks live here; the dialog only shows them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "mecora/base/step.h"
#include "mecora/key/jian.h"
#include "mecora/key/keypreview.h"

namespace mecora {

// The entries of the check dialog by their control ids: the refusals point at them.
namespace key_check_entry {
inline constexpr int kB = 1020;
inline constexpr int kH = 1021;
inline constexpr int kL = 1023;
inline constexpr int kT = 1025;
inline constexpr int kC = 1026;
inline constexpr int kF = 1027;
inline constexpr int kPower = 1006;
inline constexpr int kSpeed = 1008;
inline constexpr int kShaftD = 1001;
inline constexpr int kJoint = 1019;
inline constexpr int kOwnSigma = 1022;
inline constexpr int kOwnTau = 1024;
}  // namespace key_check_entry

// Which dimensions and end forms mean something for a kind. The key length L is used by
// every kind and always open.
struct KeyCheckEnables {
    bool t = false, f = false, c = false, b = true, h = true;
    bool formA = true, formB = true, formC = true;
    bool selectsFormA = false;  // the form the dialog shows is moved to A (the guide key has no C)
    bool operator==(const KeyCheckEnables&) const = default;
};
KeyCheckEnables keyCheckEnables(std::int32_t kind);

// What the check dialog holds when "校核" is pressed: the kind, the texts of its entries as
// typed, the end form's radio (0, 1, 2 for A, B, C) and the combos' positions (load 静载,
// 轻微冲击, 冲击; material 钢, 铸铁; connection 静联接, 动联接).
struct KeyCheckEntries {
    std::int32_t kind = kKindFlat;
    std::string b = "0", h = "0", L = "0", t = "0", c = "0", f = "0";
    int form = 0;
    std::string power = "0", speed = "0", shaftD = "0";
    int load = 0, material = 0, joint = 0;
    bool ownSigmaOn = false;
    std::string ownSigma = "0";
    bool ownTauOn = false;
    std::string ownTau = "0";
};

// One press of "校核": the refusal, or the record of the kind's class built from the entries
// and checked, with CheckStrength's result and what the check would tell the user.
struct KeyCheckRun {
    StepResult refusal;
    std::unique_ptr<JIAN> key;  // null when refused
    int result = 0;             // 1: the key passes
    KeyMessages messages;

    // Whether the result dialog has something to show. A key too strong for its safety
    // factor to be shown has been told so; a failing verdict would say the opposite.
    bool showsResult() const;
};
KeyCheckRun checkTypedKey(const KeyCheckEntries& entries);

}  // namespace mecora
