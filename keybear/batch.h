#pragma once
// keybear --batch P n d form b h L: the window's calculation without the window.

#include <iosfwd>
#include <string>
#include <vector>

namespace keybear {

// Reads the seven numbers as the window reads its boxes and prints what the result box
// would show. Returns the exit status: 0 with the stress on `out`, 2 with the window's
// message on `err` when the numbers are refused, 1 with the usage on `err` when the
// arguments are not seven plain decimal numbers (the first one that is not is named).
int runBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// What `keybear --help` prints.
std::string usage();

}  // namespace keybear
