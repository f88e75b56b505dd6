#pragma once
// The working drawing of a committed spring: the front view in the simplified form of
// GB/T 4459.4 (the end coils drawn, the middle coils by centre lines through the wire
// sections), its sizes d, D and Ho with their tolerances, the characteristic diagram of load
// against deflection with the design's loads, for a spring designed with the fatigue check its
// fatigue diagram, the technical requirements and the title block, on one A4 sheet.

#include <optional>
#include <string>

#include "common/drawing/drawing.h"

namespace mecora {

class CSpring;

// `documentName` goes into the title block as the drawing's number.
drawing::Drawing springDrawing(const CSpring& spring, const std::string& documentName);

// The page the printed report ends with for a compression spring designed with the fatigue
// check: its characteristic diagram above its fatigue diagram, on an upright A4 sheet without
// a frame, so that the printout shows the check the report's lines state in numbers. None for
// any other spring, and none for a record whose sizes cannot be drawn.
std::optional<drawing::Drawing> springDiagramPage(const CSpring& spring);

// The lines of the technical requirements block, numbered.
std::vector<std::string> springRequirements(const CSpring& spring);

}  // namespace mecora
