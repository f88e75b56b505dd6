#pragma once
// The items of the rounding menus beside D2, d and Ho (menus 131 to 133) as the roundings the
// spring design steps take: the menus speak in the command ids of the workbench, the steps in
// their own SeriesRounding, so the pure core knows nothing of menus.

#include <optional>

#include "mecora/spring/compressiondesign.h"
#include "mecora/view/ui/commandids.h"

namespace mecora {

// Nothing for an id that is no rounding item.
constexpr std::optional<spring::SeriesRounding> seriesRoundingOf(int command)
{
    using enum spring::SeriesRounding;
    switch (command) {
    case kRoundD2Up: return D2Up;
    case kRoundD2Down: return D2Down;
    case kRoundWireUp: return WireUp;
    case kRoundWireDown: return WireDown;
    case kRoundHoUp: return HoUp;
    case kRoundHoDown: return HoDown;
    default: return std::nullopt;
    }
}

}  // namespace mecora
