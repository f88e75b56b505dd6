#pragma once
// The key jobs of mecora's batch mode, run from its table of options:
//   --design-key KIND D L FIT [USE] --power P --speed N ... --save FILE
//        design a key the way the key design wizard does and save it as a document
//   --export-key-report FILE OUT
//        write the key report's text file, as 生成键设计报告 writes it

#include <iosfwd>
#include <string>
#include <vector>

namespace mecora {

// Exit status 0 saved; 1 a malformed command line (with the usage); 2 the wizard's message
// that stopped the design, or the file could not be written.
int runDesignKeyBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// Exit status 0 written; 2 when FILE cannot be opened, holds no key design, or OUT cannot
// be written.
int runExportKeyReportBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace mecora
