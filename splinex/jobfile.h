#pragma once
// A saved spline job (".splx", MIME type application/x-splinex-job): the accepted entries,
// the pin measured with and the designation of the spline, as UTF-8 text of "key = value"
// lines that a person can read and a script can write:
//
//     # Splinex 花键计算
//     format = splinex-job
//     version = 1
//     kind = shaft                  shaft or hub
//     teeth = 24
//     module = 2.5
//     pressure-angle = 30           30, 37.5 or 45
//     grade = 5                     4 to 7
//     class = h                     d, e, f, h, js, k (shaft); H (hub)
//     length = 30                   engagement length, mm
//     pin = 4.2                     measuring pin, mm; 0 = the pin at the pitch circle
//     designation = EXT 24z×2.5m×30R×5h GB/T 3478.1
//
// Lines beginning with "#" and blank lines are skipped; line ends may be LF or CR LF. The
// results are not stored: they are computed again when the job is opened, and the
// designation is checked against the entries so that a file edited by hand cannot say one
// spline and hold another.

#include <optional>
#include <string>
#include <string_view>

#include "parameters.h"

namespace splinex {

inline constexpr const char* kJobExtension = ".splx";
inline constexpr const char* kJobFormat = "splinex-job";
inline constexpr int kJobVersion = 1;

// The document's text for an accepted spline.
std::string JobText(const SplineParameters& p);

struct JobReading {
    std::optional<SplineParameters> params;
    std::string error;  // UTF-8, one line: why the bytes are not a job this program opens
};

// Reads a job's bytes. Anything but a complete, consistent job of a version this program
// knows is refused; the entries go through the parameter form's checks.
JobReading ReadJob(std::string_view bytes);

// The name with the job's extension, appended when it is missing.
std::string WithJobExtension(const std::string& name);

}  // namespace splinex
