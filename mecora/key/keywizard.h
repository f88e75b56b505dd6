#pragma once
// The decisions of the key design wizard, apart from its dialogs: what the design input and
// the design conditions are checked against (and the message that refuses them, in the
// order the user meets them), and how a chosen key length and end form change the key.
// The dialogs and `mecora --design-key` share them.

#include <memory>
#include <optional>

#include "mecora/base/step.h"
#include "mecora/key/jian.h"

namespace mecora {

// The entries of the design input step (dialog 130) that a refusal gives the focus to, by
// their control ids.
namespace key_input_entry {
inline constexpr int kShaftD = 1001;
inline constexpr int kHubL = 1002;
}  // namespace key_input_entry

// The entries of the design conditions step (dialog 131) that a refusal gives the focus to.
namespace key_conditions_entry {
inline constexpr int kPower = 1006;
inline constexpr int kSpeed = 1008;
inline constexpr int kOwnSigma = 1013;
inline constexpr int kOwnTau = 1014;
}  // namespace key_conditions_entry

// The entries of the design input step: the kind, shaft diameter d and hub length L, the fit
// (0 loose, 1 normal, 2 tight) and, for a Woodruff key, its use (0 transmits torque, 1 locates).
struct KeyDesignInput {
    std::int32_t kind = kKindFlat;
    std::int16_t d = 0;
    std::int16_t L = 0;
    std::int32_t fit = kFitLoose;
    std::int32_t use = 0;
    bool operator==(const KeyDesignInput&) const = default;
};

// What the design input step offers when it opens: the committed key's entries, so that a
// second run starts from the design the document holds, or an empty form.
KeyDesignInput designInputOf(const JIAN* committed);

// Shaft diameter d and hub length L as typed for a key kind (5000 … 5007): the message
// that refuses them, pointing at the entry it is about. A Woodruff key uses no hub length:
// it counts as 1.
StepResult checkDesignInput(std::int32_t kind, std::int16_t d, std::int16_t L);

// Sizes a key whose input passed checkDesignInput: the refusal of the tables (a hub not
// longer than the key is wide) points at the hub length.
StepResult sizeKey(JIAN& key, std::int16_t d, std::int16_t L, std::int32_t fit);

// "下一步" of the design input step: the entries checked, then a new key of the kind, sized.
// On a refusal `key` is left as it was.
StepResult startKeyDesign(const KeyDesignInput& input, std::unique_ptr<JIAN>& key);

// The design conditions: part material, connection and load as codes, power and speed,
// and the user's own allowed stresses with their switches.
struct KeyConditions {
    std::int32_t material = kMaterialSteel;
    std::int32_t joint = kJointStatic;
    std::int32_t load = kLoadSteady;
    double power = 0;  // kW
    double speed = 0;  // r/min
    bool ownSigmaOn = false;
    std::int16_t ownSigma = 0;
    bool ownTauOn = false;
    std::int16_t ownTau = 0;
};

// The conditions a run offers when it starts from a committed key: the key's material,
// connection, load, power and speed over the remembered conditions, whose own allowed
// stresses stay.
KeyConditions keyConditionsOf(const JIAN& committed, KeyConditions remembered);

// The message that refuses the conditions. A power or speed that is not a positive number
// counts as missing: a negative one would give stresses that pass. One too large for the
// report to show is refused too.
StepResult checkKeyConditions(const KeyConditions& conditions);

// Writes accepted conditions into the key: the codes, P and n, and the allowed stresses
// (the user's own where switched on and not 0, else from the tables).
void applyKeyConditions(JIAN& key, const KeyConditions& conditions, KeyMessages* messages = nullptr);

// The key lengths the main dimensions step offers for the key's kind and end form; none
// for a Woodruff key, whose length is that of its table row, nor where the row's longest
// length is below the shortest the form allows.
struct KeyLengthRange {
    int min, max;
};
std::optional<KeyLengthRange> keyLengthRange(const JIAN& key);

// Whether the end form (300, 301, 302) can be chosen for the key: flat keys and the
// ordinary taper key, but no C form for the guide key.
bool endFormSelectable(const JIAN& key, std::int32_t form);

// Sets the key and keyway length to a track bar position and what follows from it: a guide
// key snaps to its length series and takes that length's L1, L2, L3; every kind but the
// tangential ones takes the length deviations. Returns the length stored.
std::int16_t setKeyLength(JIAN& key, int position);

// The main dimensions step's check of a key: its own allowed stresses and the default
// friction coefficient.
int checkKeyStrength(JIAN& key, KeyMessages* messages = nullptr);

}  // namespace mecora
