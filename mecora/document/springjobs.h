#pragma once
// The spring job of mecora's batch mode, run from its table of options:
//   --design-spring KEY=VALUE ... --save FILE   design a spring headless and save it
//   --search-spring KEY=VALUE ... [--sort W] [--limit N] [--csv FILE] [--json FILE]
//                                               every admissible spring of the task

#include <iosfwd>
#include <string>
#include <vector>

namespace mecora {

int runSearchSpringBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int runDesignSpringBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace mecora
