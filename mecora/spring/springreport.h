#pragma once
// The spring report in its two forms: the lines the view draws and prints, and the lines of
// the text file that 生成弹簧设计报告 writes.

#include <string>
#include <vector>

#include "mecora/base/report.h"

namespace mecora {

class CSpring;

struct SpringReport {
    ScreenReport screen;
    FileReport file;
};

// The texts of the material block in one of its forms (the report's screen and file, the
// design step's parameter list): they differ only in their indents.
struct MaterialLineFormats {
    const char* tauP;             // τp in MPa
    const char* tauPFraction;     // τp as a fraction of σb
    const char* noBending;        // class 1: no allowable bending stress
    const char* sigmaBP;          // σBP in MPa
    const char* sigmaBPFraction;  // σBP as a fraction of σb
    const char* G;
    const char* E;
    const char* hardnessRange;     // "%d～%d"
    const char* noHardness;        // no recommended hardness
    const char* temperatureRange;  // "%d～%d"
};

// The material block from the grade to the temperature range, filled in for the record.
std::vector<std::string> materialLines(const CSpring& spring, const MaterialLineFormats& form);

// Both forms at once.
SpringReport springReport(const CSpring& spring);
ScreenReport springScreenReport(const CSpring& spring);
FileReport springFileReport(const CSpring& spring);

// Writes the file form in GBK with CR LF, replacing `path` only when the whole file is
// written. False, and nothing written, without a record or when the file cannot be written.
bool exportSpringReport(const CSpring* spring, const std::string& path);

}  // namespace mecora
