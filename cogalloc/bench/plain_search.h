#pragma once
// The allocator's search written as plain nested loops: every pinion and wheel of every
// stage's window is tried and only the complete candidate is tested. Slow, but plainly
// right, so the fast search is measured and checked against it.

#include <functional>
#include <string_view>

#include "cogalloc/search.h"

namespace cogalloc {

void plainSearch(const SearchInput& in, const std::function<void(std::string_view)>& line);

}  // namespace cogalloc
