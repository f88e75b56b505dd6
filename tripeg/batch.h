#pragma once
// tripeg --batch d P EXT INT: the window's calculation without the window.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "threadcalc.h"

namespace tripeg {

// The classes by the names the window's option buttons carry: "6f", "6g", "6h" and "5H", "6H", "7H".
std::optional<ExternalClass> externalClass(std::string_view name);
std::optional<InternalClass> internalClass(std::string_view name);

// Reads d and P as the window reads its boxes and prints one line per result box, in the
// window's order, as the box's name, a tab and the text the box shows. Returns the exit
// status: 0 with the lines on `out`; 2 with the window's message on `err` when the numbers
// are refused; 1 with the reason and the usage on `err` when the arguments are not four,
// d or P is not a plain decimal number, or a class is unknown.
int runBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// What `tripeg --help` prints.
std::string usage();

}  // namespace tripeg
