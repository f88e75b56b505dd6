/*
 * Walks every pinion and wheel of each stage's `pairWindow` depth first, filling one `Candidate`
 * in place and testing only complete candidates with `accepted`.
 */
#include "plain_search.h"

namespace cogalloc {
namespace {

void walk(const SearchInput& in, int stage, double r, Candidate& z, const std::function<void(std::string_view)>& line)
{
    const auto k = static_cast<size_t>(stage);
    const PairWindow w = pairWindow(r, in.Zs[k], in.b, in.f);
    for (int pinion = w.pmin; pinion <= w.pmax; ++pinion) {
        for (int wheel = w.wmin; wheel <= w.wmax; ++wheel) {
            // Stage k's pinion sits at 2k and its wheel at 2k + 1; deeper stages overwrite only
            // their own slots, so `z` can be reused.
            z[2 * k] = pinion;
            z[2 * k + 1] = wheel;
            if (stage == in.n - 1) {
                if (accepted(in, z))
                    line(reportLine(in, z));
            } else {
                // The next stage's ratio comes from `nominalRatio` with the teeth chosen so far.
                walk(in, stage + 1, nominalRatio(in, stage + 2, z), z, line);
            }
        }
    }
}

}  // namespace

void plainSearch(const SearchInput& in, const std::function<void(std::string_view)>& line)
{
    Candidate z{};
    walk(in, 0, in.i1, z, line);
}

}  // namespace cogalloc
