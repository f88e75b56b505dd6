// Dragging C or τo in the extension spring's fine-tuning step reruns the tests, the resizing
// and the checks at every mouse step; that must stay far below a frame's time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "mecora/spring/extensiondesign.h"
#include "mecora/spring/materials.h"

using mecora::CSpring;
using namespace mecora::spring;

namespace {

// A stainless extension spring with an initial tension of 0.6·F1, both strength checks and
// the hook check on, sized by the wizard's own steps.
CSpring extensionSpring(SpringWizardState& wizard)
{
    CSpring s(kSpringMaterials[16].name, CSpring::kExtension, CSpring::kRightHand);
    applyMaterial(s, 16);
    s.m_nGrade = 2;
    s.m_bHookCheck = 1;
    DesignConditions e{1, 300, -1, 120, -1, 40};
    std::string note;
    const bool refused = applyConditions(s, wizard, 3, e, note).has_value();
    DesignConstraints limits;
    limits.D2Given = limits.DMaxGiven = limits.D1MinGiven = false;
    limits.fatigue = true;
    limits.staticCheck = true;
    // A refusal leaves no spring to tune (d = 0), and the benchmarks say so.
    if (refused || applyConstraints(s, wizard, limits))
        return CSpring();
    return s;
}

// Positions of the slider whose step passes both tests, so that every step measured resizes
// and rechecks.
std::vector<int> acceptedPositions(const CSpring& s, const ExtensionDesignState& st)
{
    std::vector<int> positions;
    for (int p = 400; p <= 900; ++p) {
        CSpring trial = s;
        ExtensionDesignState shown = st;
        if (moveIndexSlider(trial, shown, p).refreshParameters)
            positions.push_back(p);
    }
    return positions;
}

void ExtensionSliderStep(benchmark::State& state)
{
    SpringWizardState wizard;
    CSpring s = extensionSpring(wizard);
    ExtensionDesignState st = openExtensionDesign(s, wizard, 400, 900);
    const std::vector<int> positions = acceptedPositions(s, st);
    if (s.m_d == 0 || positions.size() < 2) {
        state.SkipWithError("no slider step passes the tests");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        i = (i + 1) % positions.size();
        benchmark::DoNotOptimize(moveIndexSlider(s, st, positions[i]));
    }
    state.counters["accepted"] = static_cast<double>(positions.size());
}
BENCHMARK(ExtensionSliderStep);

// The same step with what the dialog then shows: the parameter list rewritten and the
// warning list made anew.
void ExtensionSliderStepWithLists(benchmark::State& state)
{
    SpringWizardState wizard;
    CSpring s = extensionSpring(wizard);
    ExtensionDesignState st = openExtensionDesign(s, wizard, 400, 900);
    ExtensionLists lists = openExtensionLists(s, wizard);
    const std::vector<int> positions = acceptedPositions(s, st);
    if (s.m_d == 0 || positions.size() < 2) {
        state.SkipWithError("no slider step passes the tests");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        i = (i + 1) % positions.size();
        showChange(lists, moveIndexSlider(s, st, positions[i]), s, wizard);
        benchmark::DoNotOptimize(lists.warnings.data());
    }
}
BENCHMARK(ExtensionSliderStepWithLists);

// One mouse step of dragging the τo line: the chart's move and the dialog's step after it.
void ExtensionStressDragStep(benchmark::State& state)
{
    SpringWizardState wizard;
    CSpring s = extensionSpring(wizard);
    ExtensionDesignState st = openExtensionDesign(s, wizard, 400, 900);
    const StressBand band = initialStressBand(st.chart.C);
    const int top = stressToY(band.upper) + 1, bottom = stressToY(std::max(band.lower, st.chart.tauO / 2));
    if (s.m_d == 0 || pressChart(st.chart, 100, stressToY(st.chart.tauO)) != ChartPress::DragStress || top >= bottom) {
        state.SkipWithError("the τo line cannot be dragged");
        return;
    }
    int y = bottom, accepted = 0;
    for (auto _ : state) {
        y = y <= top ? bottom : y - 1;
        if (const auto moved = moveOnChart(st.chart, 100, y))
            accepted += chartStressChanged(s, st, moved->value).refreshParameters ? 1 : 0;
    }
    state.counters["accepted"] = benchmark::Counter(accepted, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ExtensionStressDragStep);

}  // namespace
