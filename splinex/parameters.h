#pragma once
// The spline the user entered: the values the parameter form accepts and the result form
// computes from, and the checks that decide whether the typed entries are accepted.

#include <cstdint>
#include <optional>
#include <string>

namespace splinex {

// The program's value of pi. Every figure the program prints was worked out with this
// 15-digit value, not with the full double, so results agree to the last shown digit.
inline constexpr double kPi = 3.14159265358979;

// The three pressure angles, in radians, exactly as they are stored.
inline constexpr double kAngle30 = kPi / 6;
inline constexpr double kAngle37_5 = 117.80972450961713 / 180;
inline constexpr double kAngle45 = 0.7853981633974475;

// `styles`: which of the two mating parts is computed.
inline constexpr std::uint8_t kShaft = 1;  // external spline
inline constexpr std::uint8_t kHub = 2;    // internal spline

// `T`: the tolerance class. The shaft classes are the indices of their list; a hub is always H.
enum ToleranceClass : std::int16_t {
    ClassD = 0,
    ClassE = 1,
    ClassF = 2,
    ClassH = 3,
    ClassJS = 4,
    ClassK = 5,
    ClassHubH = 10
};

// The accepted entry.
struct SplineParameters {
    std::uint8_t styles = kShaft;
    double Z = 0;        // number of teeth
    double m = 0;        // module, mm
    double a = 0;        // pressure angle, rad: kAngle30, kAngle37_5 or kAngle45
    int G = 0;           // tolerance grade 4..7
    std::int16_t T = 0;  // ToleranceClass
    double DDb = 0;      // measuring-pin diameter chosen by the user, mm; 0 = none
    float l = 0;         // engagement length, mm (kept in single precision)

    bool isShaft() const { return styles == kShaft; }
};

// The pressure angle's position in the list (0 = 30°, 1 = 37.5°, 2 = 45°).
int angleIndex(double a);
double angleOfIndex(int index);
// The angle of a list position in degrees, as designations and files write it: "30", "37.5", "45".
std::string angleText(int index);

// The class's letters as the lists show them: "d", "e", "f", "h", "js", "k" or "H".
std::string className(std::int16_t T);

// The entries of the parameter form as the user left them.
struct ParameterEntry {
    std::uint8_t styles = kShaft;
    std::string textZ, textM;
    int angle = 0;           // index in the pressure-angle list
    int grade = 2;           // index in the grade list (0 = grade 4)
    int toleranceClass = 3;  // index in the class list (shaft); ignored for a hub
    std::string textL, textDDb;
};

// Which entry box a refusal points at, and whether its text is selected before it takes
// the focus.
enum class EntryBox { TextZ, TextM, TextL, TextDDb };

struct Refusal {
    std::string message;  // UTF-8, shown with the caption "注意"
    EntryBox box = EntryBox::TextZ;
    bool selectText = true;
};

struct EntryCheck {
    std::optional<SplineParameters> accepted;  // set when every entry passed
    std::optional<Refusal> refusal;            // the first entry that did not
};

// Checks the entries in the order the form states its rules, stopping at the first one
// refused.
EntryCheck checkEntry(const ParameterEntry& entry);

// A pin diameter typed by the user, as both the parameter form and the result form's pin
// command read it: an empty text or one that reads as 0 means no pin.
struct PinReading {
    enum Kind { NoPin, Pin, OutOfRange } kind = NoPin;
    double value = 0;
};
PinReading readPin(const std::string& text);

// What the program says of a pin outside the range the tables and the measurement cover.
std::string pinRangeMessage();

}  // namespace splinex
