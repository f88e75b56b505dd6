#pragma once
// The drawing as an SVG file: one group per layer (id the layer's DXF name), lengths in the
// sheet's millimetres (the viewBox is the sheet, y downwards as SVG has it), texts as text
// elements in UTF-8, so that browsers, Inkscape and scripts read the same layers and words
// as the DXF file holds.

#include <string>

#include "drawing.h"

namespace drawing {

// The whole file's text.
std::string svgText(const Drawing& drawing);

// Writes it to `path`, replacing an existing file only once the new one is complete.
bool writeSvg(const Drawing& drawing, const std::string& path);

}  // namespace drawing
