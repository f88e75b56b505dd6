// Sizing and resizing run on every slider movement of the design dialogs; they must stay
// far below a frame's time. One step of the compression spring's index slider reruns the
// resize, the checks, the 41 trial sizings of the material list and the C–d chart.

#include <benchmark/benchmark.h>

#include "mecora/spring/cdchart.h"
#include "mecora/spring/compressiondesign.h"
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
    CompressionDesignState st = openCompressionDesign(s, {40, 20, 150, 30});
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
    CompressionDesignState st = openCompressionDesign(s, {40, 20, 150, 30});
    int row = kRow60Si2Mn;
    for (auto _ : state) {
        row = row == kRow60Si2Mn ? kRow50CrVA : kRow60Si2Mn;
        chooseMaterial(s, st, row);
        benchmark::DoNotOptimize(parameterList(s).data());
    }
}
BENCHMARK(FineTuningMaterialStep);
SpringWizardState allLimits()
{
    SpringWizardState limits;
    limits.dMaxD = 40;
    limits.dMinD1 = 20;
    limits.dMaxHo = 120;
    limits.dMinHo = 60;
    return limits;
}

CSpring sizedForChart()
{
    CSpring s = conditions(kRow60Si2Mn);
    s.DesignByMeanDiameter(30);
    return s;
}

void CdChartAlone(benchmark::State& state)
{
    const CdInputs in = cdInputs(sizedForChart(), allLimits());
    for (auto _ : state)
        benchmark::DoNotOptimize(cdChart(in, 360, 240));
}
BENCHMARK(CdChartAlone);

void MaterialMarksAlone(benchmark::State& state)
{
    const CSpring s = sizedForChart();
    const SpringWizardState limits = allLimits();
    for (auto _ : state)
        benchmark::DoNotOptimize(materialMarks(s, limits));
}
BENCHMARK(MaterialMarksAlone);

// The whole step of a slider drag: the resize with the dialog's recheck and lists, the
// material marks and the chart.
void CompressionSliderStep(benchmark::State& state)
{
    CSpring s = sizedForChart();
    const SpringWizardState limits = allLimits();
    CompressionDesignState st = openCompressionDesign(s, limits);
    int position = 400;
    for (auto _ : state) {
        position = position >= 900 ? 400 : position + 1;
        moveSlider(s, st, position);
        benchmark::DoNotOptimize(materialMarks(s, limits));
        benchmark::DoNotOptimize(cdChart(cdInputs(s, limits), 360, 240));
    }
}
BENCHMARK(CompressionSliderStep)->Unit(benchmark::kMicrosecond);

}  // namespace
