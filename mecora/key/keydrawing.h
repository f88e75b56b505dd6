#pragma once
// The drawing of a designed key in its keyways: the section across the shaft and hub with
// the key in place, the shaft's and the hub's keyway sizes with their tolerances, and beside
// it the key by itself (its top view, or the Woodruff key's segment and the taper keys' side
// with their slope), with the title block, on one A4 sheet.

#include <string>

#include "common/drawing/drawing.h"

namespace mecora {

class JIAN;

drawing::Drawing keyDrawing(const JIAN& key, const std::string& documentName);

}  // namespace mecora
