// One step of the main dimensions dialog's track bar: the key takes the new length, is
// checked again, and everything the dialog shows is built. It runs at every position of a
// drag and must stay far below a frame's time (16 ms).

#include <benchmark/benchmark.h>

#include "mecora/key/keymaindims.h"
#include "mecora/key/keys.h"
#include "mecora/key/keywizard.h"

using namespace mecora;

namespace {

std::unique_ptr<JIAN> key(std::int32_t kind, std::int16_t d, std::int16_t hub)
{
    std::unique_ptr<JIAN> k = createKey(kind);
    k->m_nKeyForm = kFormA;
    k->DesignKey(d, hub, kFitNormal);
    KeyConditions conditions;
    conditions.power = 40;
    conditions.speed = 955;
    applyKeyConditions(*k, conditions);
    return k;
}

// Drags over the whole bar back and forth, so that lengths that fail (and set the floor)
// and lengths that pass alternate as they do under the user's hand.
void TrackBarStep(benchmark::State& state, std::int32_t kind, std::int16_t d)
{
    auto k = key(kind, d, 60);
    KeyMainState s(*k);
    openMainDimensions(s);
    const auto range = keyLengthRange(*k);
    int position = range->min;
    int step = 1;
    for (auto _ : state) {
        if (position >= range->max || position <= range->min)
            step = -step;
        position += step;
        if (position <= range->min + 1)
            s.floor = -1;  // start the next sweep from the bottom again
        benchmark::DoNotOptimize(moveTrackBar(s, position));
    }
}
BENCHMARK_CAPTURE(TrackBarStep, FlatKey, kKindFlat, 40);
BENCHMARK_CAPTURE(TrackBarStep, GuideKey, kKindGuide, 60);

}  // namespace
