#pragma once
// The tolerance zones of a sized key and its keyways, as the preview step lists them on
// request: each dimension with its basic size, its tolerance zone (where the standard gives
// one by letter and grade) and its limit deviations in millimetres.

#include <string>
#include <vector>

#include "mecora/key/jian.h"

namespace mecora {

struct ToleranceRow {
    std::string dimension;  // "键宽 b", "轴槽宽 b"
    std::string size;       // the basic size as the preview shows it: "12", "3.3"
    std::string zone;       // "h9", "N9"; empty for the keyway depths, which the tables give as deviations
    std::string upper;      // "0", "+0.200", "-0.018" (mm)
    std::string lower;
};

// The rows for a key of a known kind: the key's width, height and length (a Woodruff key's
// diameter d1 instead of its length, a tangential key's thickness t alone), then the keyway's
// widths in shaft and hub, depths and length. The keyway widths' zones follow the fit; a taper
// key's are D10. Empty for a record of no known kind.
std::vector<ToleranceRow> keyToleranceRows(const JIAN& key);

// The rows as text to copy into another program: a heading line, then one line per row, the
// columns separated by tabs.
std::string toleranceTableText(const std::vector<ToleranceRow>& rows);

}  // namespace mecora
