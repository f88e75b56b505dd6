// Sizing and resizing run on every slider movement of the design dialogs; they must stay
// far below a frame's time.

#include <benchmark/benchmark.h>

#include "mecora/spring/dynamicdesign.h"
#include "mecora/spring/materials.h"
#include "mecora/spring/spring.h"
#include "mecora/spring/springdesign.h"

using mecora::CSpring;
using namespace mecora::spring;

namespace {

CSpring conditions(int row)
{
    CSpring s(kSpringMaterials[static_cast<std::size_t>(row)].name, CSpring::kCompression, CSpring::kRightHand);
    applyMaterial(s, row);
    s.m_nGrade = 3;
    s.m_nClass = 2;
    applyClassAllowables(s);
    s.m_F2 = 300;
    s.m_F1 = 100;
    s.m_lambda2 = 30;
    s.m_lambda1 = 10;
    s.m_bFatigueCheck = 1;
    s.m_bStaticCheck = 1;
    s.m_nCycles = 100000;
    return s;
}

void DesignByMeanDiameterCarbonWire(benchmark::State& state)
{
    for (auto _ : state) {
        CSpring s = conditions(1);
        benchmark::DoNotOptimize(s.DesignByMeanDiameter(30));
    }
}
BENCHMARK(DesignByMeanDiameterCarbonWire);

void SliderMoveWithChecks(benchmark::State& state)
{
    CSpring s = conditions(8);
    s.DesignByLoad();
    double C = 5;
    for (auto _ : state) {
        C = C >= 9 ? 5 : C + 0.01;
        s.ResizeForIndex(C);
        runChecks(s);
        benchmark::DoNotOptimize(s.m_SFatigue);
    }
}
BENCHMARK(SliderMoveWithChecks);

// One step of the fine-tuning dialog as the slider drags: resize, the chosen inactive coils
// again, the dimension lines, the checks and the warning list with every limit set.
void FineTuningSliderStep(benchmark::State& state)
{
    CSpring s = conditions(8);
    s.DesignByLoad();
    DynamicDesignState st = openDynamicDesign(s, {40, 20, 150, 30});
    chooseInactiveCoils(s, st, 2);
    int position = 500;
    for (auto _ : state) {
        position = position >= 900 ? 500 : position + 1;
        moveSlider(s, st, position);
        benchmark::DoNotOptimize(st.warnings.data());
    }
}
BENCHMARK(FineTuningSliderStep);

// A material change rewrites the material part of the list as well; the whole list is built
// here too, as the step does when it opens.
void FineTuningMaterialStep(benchmark::State& state)
{
    CSpring s = conditions(8);
    s.DesignByLoad();
    DynamicDesignState st = openDynamicDesign(s, {40, 20, 150, 30});
    int row = kRow60Si2Mn;
    for (auto _ : state) {
        row = row == kRow60Si2Mn ? kRow50CrVA : kRow60Si2Mn;
        chooseMaterial(s, st, row);
        benchmark::DoNotOptimize(parameterList(s).data());
    }
}
BENCHMARK(FineTuningMaterialStep);

}  // namespace
