#pragma once
// The drawing of the design a document shows (the spring's working drawing or the key's
// section), the files it is written to, and mecora --drawing's pure part.

#include <optional>
#include <string>

#include "common/drawing/drawing.h"

namespace mecora {

class CMecoraDoc;

// The drawing of the committed record of the design the document is about; none when it is
// about no design yet, or when the record's sizes cannot be drawn (a damaged file's). `name` is the document's name,
// for the title block.
std::optional<drawing::Drawing> documentDrawing(const CMecoraDoc& doc, const std::string& name);

// The page the printed report adds after its lines: the diagrams of a compression spring
// designed with the fatigue check (springDiagramPage); none for any other document.
std::optional<drawing::Drawing> reportDiagramPage(const CMecoraDoc& doc);

// What mecora --drawing says when the document holds no design to draw.
std::string noDrawingMessage(const std::string& path);

}  // namespace mecora
