#pragma once
// The key job of mecora's batch mode, run from its table of options:
//   --design-key KIND D L FIT [USE] --power P --speed N ... --save FILE
//        design a key the way the key design wizard does and save it as a document

#include <iosfwd>
#include <string>
#include <vector>

namespace mecora {

// Exit status 0 saved; 1 a malformed command line (with the usage); 2 the wizard's message
// that stopped the design, or the file could not be written.
int runDesignKeyBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace mecora
