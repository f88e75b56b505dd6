#pragma once
// cogalloc --batch: one run of the window with its values given on the command line.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace cogalloc {

// Runs one run as if the options had been typed into the window (the rest at the window's
// defaults) and prints exactly the text the run appends to the report, CR LF line ends
// included. Returns the exit status: 0 after a run, 2 with the window's message on `err`
// when a value is refused, 1 with the usage on `err` when the options are not understood
// or a value is not a plain decimal number (named before the usage).
// When `out` fails the search ends there: a closed pipe (EPIPE; the caller ignores SIGPIPE)
// means the reader has seen enough and still gives 0, any other failure 3 with a message.
// With --table csv the run prints its results table instead (see usage()).
int runBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
// The same, ending the search once `maxLines` report lines or table rows have been found,
// as a reader that has had enough would: the fuzz target keeps its runs short this way.
int runBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, size_t maxLines);

// What `cogalloc --help` prints.
std::string usage();

}  // namespace cogalloc
