/*
 * Pairs each fuzz target's name with its check function, in one table that every caller of
 * targets() reads.
 */
#include "checks.h"

namespace fuzzing {

std::span<const Target> targets()
{
    // Static, so the span returned below points at storage that outlives each call; reordering
    // entries changes the run order.
    static const Target kTargets[] = {
        {"document", checkDocument},
        {"gbk", checkGbk},
        {"numbers", checkNumbers},
        {"keybear_batch", checkKeybearBatch},
        {"tripeg_batch", checkTripegBatch},
        {"splinex_batch", checkSplinexBatch},
        {"cogalloc_batch", checkCogallocBatch},
        {"cogalloc_table", checkCogallocTable},
        {"design_key", checkDesignKeyBatch},
        {"design_spring", checkDesignSpringBatch},
        {"search_spring", checkSearchSpringBatch},
        {"splinex_job", checkSplinexJob},
        {"splinex_text", checkSplinexText},
        {"guide", checkGuide},
    };
    return kTargets;
}

}  // namespace fuzzing
