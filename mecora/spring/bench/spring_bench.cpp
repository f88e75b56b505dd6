// Sizing and resizing run on every slider movement of the design dialogs; they must stay
// far below a frame's time.

#include <benchmark/benchmark.h>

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

}  // namespace
