#pragma once
// The spring job of mecora's batch mode, run from its table of options:
//   --design-spring KEY=VALUE ... --save FILE   design a spring headless and save it

#include <iosfwd>
#include <string>
#include <vector>

namespace mecora {

int runDesignSpringBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace mecora
