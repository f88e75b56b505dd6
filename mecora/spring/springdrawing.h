#pragma once
// The working drawing of a committed spring: the front view in the simplified form of
// GB/T 4459.4 (the end coils drawn, the middle coils by centre lines through the wire
// sections), its sizes d, D and Ho with their tolerances, the characteristic diagram of load
// against deflection with the design's loads, for a spring designed with the fatigue check its
// fatigue diagram, the technical requirements and the title block, on one A4 sheet.

#include <string>

#include "common/drawing/drawing.h"

namespace mecora {

class CSpring;

// `documentName` goes into the title block as the drawing's number.
drawing::Drawing springDrawing(const CSpring& spring, const std::string& documentName);

// The lines of the technical requirements block, numbered.
std::vector<std::string> springRequirements(const CSpring& spring);

}  // namespace mecora
