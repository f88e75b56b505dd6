#pragma once
// mecora --drawing OUT.dxf|.svg|.pdf FILE: the drawing of the design FILE shows, without a
// window.

#include <iosfwd>
#include <string>
#include <vector>

namespace mecora {

// Needs the application object (PDF). 0 written; 1 wrong use (an extension other than
// .dxf, .svg or .pdf); 2 FILE cannot be opened, holds no design, or OUT cannot be written.
int runDrawingBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace mecora
