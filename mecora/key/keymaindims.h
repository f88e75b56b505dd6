#pragma once
// What the main dimensions step of the key wizard (键主要设计尺寸) decides and shows, apart
// from its dialog: the track bar's range and texts by kind and end form, which controls a
// kind uses, the notes, the values, the running strength check with its verdict, and the
// floor below which the track bar may not go while the key fails.
//
// Each operation changes the key in place and returns everything the dialog shows, so the
// dialog only copies texts and switches into its controls.

#include <array>
#include <optional>
#include <string>

#include "mecora/key/jian.h"

namespace mecora {

// One of the four computed values of the check (σ, τ, a1, a2): its text, empty when the
// last check computed nothing for it, and whether it is the value that failed.
struct KeyMainValue {
    std::string text;
    bool red = false;
    bool operator==(const KeyMainValue&) const = default;
};

struct KeyMainView {
    // 动态设计键长: the group with its end labels, and the track bar on its own (a key
    // without standard lengths to choose between keeps the group but not the bar).
    bool lengthEnabled = true;
    bool trackBarEnabled = true;
    std::string minText, maxText;  // "min" and "max" under the bar's ends
    int rangeMin = 0, rangeMax = 0, position = 0;
    std::string lengthNote;  // under the bar
    bool hubEnabled = true;  // 轮毂长 L: and its value

    // 键主要尺寸 and 设计参数.
    std::string heightCaption;  // "键高 h :", or "键厚 t :" for tangential keys
    std::string lengthText, widthText, heightText;
    std::string shaftText, hubText;

    // 键类型: which of A, B, C can be chosen, and the one chosen (0 … 2, −1 none).
    std::array<bool, 3> formEnabled{};
    int form = -1;

    // 强度校核: the shear fields only for the kinds whose check computes a shear stress.
    bool shearEnabled = true;
    std::string allowedSigma, allowedTau;
    KeyMainValue sigma, tau, safetySigma, safetyTau;
    std::string verdict;
    std::string frictionNote;
    bool nextEnabled = false;  // 下一步, only while the key passes

    // What the check would tell the user in a message box.
    KeyMessages messages;

    bool operator==(const KeyMainView&) const = default;
};

// The step's working state: the key it changes (not owned), the floor (the longest failing
// length tried, −1 = none) and what the last check found.
struct KeyMainState {
    explicit KeyMainState(JIAN& k) : key(&k) {}
    JIAN* key;
    int floor = -1;
    int result = 0;
    KeyMessages messages;
    // Which of σ, τ, a1, a2 the last check computed; a check that stopped early leaves
    // the record's earlier values, which belong to another length or form.
    std::array<bool, 4> computed{};
};

// Opening: the check runs once on the key as the earlier steps left it.
KeyMainView openMainDimensions(KeyMainState& state);
// The track bar at `position`: the key takes that length (a guide key the nearest standard
// one below, never below the floor) and is checked again.
KeyMainView moveTrackBar(KeyMainState& state, int position);
// End form 300, 301 or 302 chosen; a form the kind does not have changes nothing.
KeyMainView chooseEndForm(KeyMainState& state, std::int32_t form);
// What the dialog shows for the state as it is, without checking again.
KeyMainView keyMainView(const KeyMainState& state);

// The hub length marker above the track bar: its x in pixels from the bar's left edge for a
// bar `barWidth` pixels wide, or nothing where no marker is shown (a Woodruff key, a hub not
// shorter than the longest key, a hub outside the bar's range).
std::optional<int> hubMarkerX(const JIAN& key, int barWidth);
// Where the label "轮毂长度" (labelWidth wide) goes so that it stays above the bar.
int hubLabelX(int markerX, int labelWidth, int barWidth);
// Where the hub length's number goes beside the marker line: right of it, else left of it,
// or nothing when neither side has room.
std::optional<int> hubNumberX(int markerX, int numberWidth, int barWidth);

}  // namespace mecora
