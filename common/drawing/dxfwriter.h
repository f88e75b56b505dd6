#pragma once
// The drawing as a DXF file for CAD programs, written through the dime library.
//
// The file is DXF R12 (AC1009) in ASCII: the version every CAD program reads, and the one
// dime writes entities for (polylines as POLYLINE with VERTEX entities). Texts are GBK with
// the header's $DWGCODEPAGE ANSI_936, the code page CAD programs of the Chinese market write
// R12 files in, and which LibreCAD, FreeCAD's importer and ezdxf decode; a character GBK
// lacks is written as the \U+XXXX escape that AutoCAD and LibreCAD read. Layers carry their
// line types (CONTINUOUS, CENTER) and colours; dimensions are DIMENSION entities, with the
// size as printed in their text; hatching is written as its lines, since R12 has no hatch.

#include <string>

#include "drawing.h"

namespace drawing {

// Writes `drawing` to `path`, replacing an existing file only once the new one is complete.
// False, the file unchanged, when it cannot be written.
bool writeDxf(const Drawing& drawing, const std::string& path);

// A text as the DXF file holds it: GBK, with \U+XXXX for what GBK cannot hold.
std::string dxfText(const std::string& utf8);

}  // namespace drawing
