#pragma once
// Limits of size of a metric 60° screw thread, its three-wire measurement values and the
// sizes of its GO and NO-GO plug gauges.
//
// The nominal diameter, the pitch and the diameter step value are single-precision numbers,
// as the window holds them; every formula is then worked in double precision and each
// result is rounded to single precision once, as the value that a result box shows.

#include <optional>
#include <string>

namespace tripeg {

enum class ExternalClass { Class6f, Class6g, Class6h };
enum class InternalClass { Class5H, Class6H, Class7H };

struct ThreadInput {
    float d = 0;  // nominal diameter, mm
    float P = 0;  // pitch, mm
    ExternalClass external = ExternalClass::Class6f;
    InternalClass internal = InternalClass::Class5H;
};

// Why no sizes can be given for the numbers typed.
enum class ThreadError {
    None,
    NoDiameter,        // d <= 0
    DiameterTooLarge,  // d so large that single precision no longer carries the 0.01 mm digit
    NoPitch,           // P <= 0
    UnknownPitch,      // P is not a pitch of the wire table
    DiameterTooSmall,  // the minor diameter D1 = d - 1.0825 P is not above 0
};

// The largest nominal diameter taken: below 10000 mm a single-precision value of the
// sizes keeps two decimals and one digit more in its seven significant digits.
inline constexpr float kLargestDiameter = 10000.0F;

// One row of the wire table; a pitch without a second-choice wire has dw2 = 0.
struct WireRow {
    float P;
    double dw;
    double dw2;
};

// Every number of the calculation. Sizes and deviations are in mm as the boxes show them,
// rounded to single precision; the tolerances in µm and the gauge table values are kept
// as worked, for checking.
struct ThreadResult {
    ThreadError error = ThreadError::None;

    // Basic sizes and the diameter step value.
    float d = 0;
    float d2 = 0;  // also the internal pitch diameter D2
    float D1 = 0;
    float dm = 0;

    // Tolerances and the fundamental deviation, in µm.
    double es = 0, Td = 0, Td2 = 0, TD2 = 0, TD1 = 0;

    // External thread: upper deviation es of both diameters, lower deviations.
    float esMm = 0;
    float majorLower = 0;  // es - Td
    float pitchLower = 0;  // es - Td2

    // Internal thread: upper deviations (the lower ones are 0).
    float TD2Mm = 0;
    float TD1Mm = 0;

    // Three wires.
    float dw = 0;
    bool hasSecondWire = false;
    float dw2 = 0;
    float M = 0;
    float M2 = 0;

    // Plug gauges.
    double Z = 0, T = 0;   // mm, from the gauge table by TD2
    float gaugeLower = 0;  // -T
    float d2GO = 0, MGO = 0;
    float d2NOGO = 0, MNOGO = 0;
};

// The diameter step value for a nominal diameter; the ranges are read as contiguous, so a
// diameter between two standard ranges takes the step of the range above.
float diameterStep(float d);

// The wire table's row for a pitch, or nothing when the pitch is not listed.
std::optional<WireRow> wireRow(float P);

// Position Z and tolerance T (mm) of the plug gauges for the internal pitch diameter
// tolerance TD2 (mm); 0 and 0 outside the table and at the ends of its ranges.
struct GaugeRow {
    double Z;
    double T;
};
GaugeRow gaugeRow(double TD2);

// The whole calculation. When the error is not None, nothing else in the result is set.
ThreadResult calculate(const ThreadInput& input);

// A typed number as the window holds it: in single precision, where a value beyond the
// range of single precision becomes an infinity of its sign (and is then refused).
float toSingle(double value);

// The message the program shows for an error (UTF-8), empty for None.
std::string errorMessage(ThreadError error);

}  // namespace tripeg
