#pragma once
// mecora --pdf FILE OUT.pdf: the page that printing FILE gives, written into a PDF file.

#include <iosfwd>
#include <string>
#include <vector>

namespace mecora {

// Needs the application object. Exit status 0 done; 2 with the open-failure message on
// `err` when FILE cannot be opened, or with a message when OUT.pdf cannot be written.
int runPdfBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace mecora
