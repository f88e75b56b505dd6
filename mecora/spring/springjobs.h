#pragma once
// The spring jobs of mecora's batch mode, run from its table of options:
//   --design-spring KEY=VALUE ... --save FILE   design a spring headless and save it
//   --report FILE                               print the report the view shows
//   --export-spring-report FILE OUT             write the spring report's text file

#include <iosfwd>
#include <string>
#include <vector>

namespace mecora {

int runDesignSpringBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int runReportBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
int runExportSpringReportBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace mecora
