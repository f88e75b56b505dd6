#pragma once
// Which report a document shows: the key report when it is about its committed key design,
// else the spring report when it is about its committed spring design, else nothing.

#include "mecora/base/report.h"

namespace mecora {

class CMecoraDoc;

ScreenReport documentScreenReport(const CMecoraDoc& doc);

// The same choice, in the form of the report's text file.
FileReport documentFileReport(const CMecoraDoc& doc);

// Both forms at once, for whoever needs both: the spring report makes them together.
struct DocumentReport {
    ScreenReport screen;
    FileReport file;
};
DocumentReport documentReport(const CMecoraDoc& doc);

}  // namespace mecora
