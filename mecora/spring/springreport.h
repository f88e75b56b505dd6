#pragma once
// The spring report in its two forms: the lines the view draws and prints, and the lines of
// the text file that 生成弹簧设计报告 writes.

#include <string>

#include "mecora/report.h"

namespace mecora {

class CSpring;

struct SpringReport {
    ScreenReport screen;
    FileReport file;
};

// Both forms at once.
SpringReport springReport(const CSpring& spring);
ScreenReport springScreenReport(const CSpring& spring);
FileReport springFileReport(const CSpring& spring);

// Writes the file form in GBK with CR LF, replacing `path` only when the whole file is
// written. False, and nothing written, without a record or when the file cannot be written.
bool exportSpringReport(const CSpring* spring, const std::string& path);

}  // namespace mecora
