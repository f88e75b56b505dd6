#pragma once
// Which report a document shows: the key report when it is about its committed key design,
// else the spring report when it is about its committed spring design, else nothing.

#include "mecora/report.h"

class CMecoraDoc;

namespace mecora {

ScreenReport documentScreenReport(const CMecoraDoc& doc);

}  // namespace mecora
