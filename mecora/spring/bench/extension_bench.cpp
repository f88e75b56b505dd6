// Dragging C or τo in the extension spring's fine-tuning step reruns the tests, the resizing
// and the checks at every mouse step; that must stay far below a frame's time.

#include <benchmark/benchmark.h>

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
    applyConditions(s, wizard, 3, e, note);
    DesignConstraints limits;
    limits.D2Given = limits.DMaxGiven = limits.D1MinGiven = false;
    limits.fatigue = true;
    limits.staticCheck = true;
    applyConstraints(s, wizard, limits);
    return s;
}

void ExtensionSliderStep(benchmark::State& state)
{
    SpringWizardState wizard;
    CSpring s = extensionSpring(wizard);
    ExtensionDesignState st = openExtensionDesign(s, wizard, 400, 900);
    int position = 500;
    for (auto _ : state) {
        position = position >= 900 ? 400 : position + 1;
        benchmark::DoNotOptimize(moveIndexSlider(s, st, position));
    }
}
BENCHMARK(ExtensionSliderStep);

void ExtensionStressDragStep(benchmark::State& state)
{
    SpringWizardState wizard;
    CSpring s = extensionSpring(wizard);
    ExtensionDesignState st = openExtensionDesign(s, wizard, 400, 900);
    pressChart(st.chart, 100, stressToY(st.chart.tauO));
    int y = stressToY(st.chart.tauO);
    const int top = y - 20, bottom = y + 20;
    for (auto _ : state) {
        y = y >= bottom ? top : y + 1;
        if (const auto moved = moveOnChart(st.chart, 100, y))
            benchmark::DoNotOptimize(chartStressChanged(s, st, moved->value));
    }
}
BENCHMARK(ExtensionStressDragStep);

}  // namespace
