#pragma once
// The bearing (crushing) stress on the working faces of a flat key.

#include <string>

namespace keybear {

// The seven numbers of the window, as typed. The end form is 1 (A), 2 (B) or 3 (C).
struct KeyCheckInput {
    double power = 0;          // P, kW
    double speed = 0;          // n, r/min
    double shaftDiameter = 0;  // d, mm
    double form = 0;           // 1, 2 or 3
    double width = 0;          // b, mm
    double height = 0;         // h, mm
    double length = 0;         // L, mm
};

// Why a stress cannot be given for the numbers typed.
enum class KeyCheckError {
    None,
    UnknownForm,      // the form is not 1, 2 or 3
    NegativePower,    // a negative power would give a negative stress
    NoSpeed,          // n <= 0
    NoShaftDiameter,  // d <= 0
    NoKeyHeight,      // h <= 0
    NegativeWidth,    // b < 0 would lengthen the working length beyond the key
    NoWorkingLength,  // l <= 0 for this form, width and length
    OutOfRange,       // the numbers are so large that the stress is not a finite number
};

struct KeyCheckResult {
    KeyCheckError error = KeyCheckError::None;
    double workingLength = 0;  // l, mm
    double torque = 0;         // T, N·mm
    double stress = 0;         // σ, MPa; only meaningful when error is None
};

// l by the form (A: L - b, B: L, C: L - b/2), T = 9550000 · P / n and σ = 4 · T / (d · h · l).
KeyCheckResult checkBearingStress(const KeyCheckInput& input);

// The message the program shows for an error (UTF-8), empty for None.
std::string errorMessage(KeyCheckError error);

// The stress as the result box shows it: the full-precision general form.
std::string stressText(double stress);

}  // namespace keybear
