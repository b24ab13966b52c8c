// Speed of the size finder: the whole search for both axles over every rim diameter.
#include <benchmark/benchmark.h>

#include "core/analysis/analysis.h"
#include "core/analysis/sizefinder.h"
#include "examplesets.h"

using namespace tarvelo;
using tarvelo::testing::MeasuredCar;

namespace {

// The window's own limits: every size within 3 % and the 2007 rule.
void BM_FindSizesBothAxles(benchmark::State& state) {
    const InputSet set = MeasuredCar();
    const SizeLimits limits;
    for (auto _ : state) benchmark::DoNotOptimize(FindSizes(AnalyseSet(set), limits));
}
BENCHMARK(BM_FindSizesBothAxles)->Unit(benchmark::kMillisecond);

// The window's own limits with a rim width for each axle, as the window presets them from
// the input form: every size's rim fit decides before its offsets are searched.
void BM_FindSizesRimWidthBothAxles(benchmark::State& state) {
    const InputSet set = MeasuredCar();
    SizeLimits limits;
    limits.rimWidthFrontInch = 7;
    limits.rimWidthRearInch = 8;
    for (auto _ : state) benchmark::DoNotOptimize(FindSizes(AnalyseSet(set), limits));
}
BENCHMARK(BM_FindSizesRimWidthBothAxles)->Unit(benchmark::kMillisecond);

// Every size kept: each of the 1870 sizes per axle gets both edges of its offset window.
void BM_FindSizesEverySizeKept(benchmark::State& state) {
    const InputSet set = MeasuredCar();
    SizeLimits limits;
    limits.maxMeterErrorPct = 1000;
    limits.require2007Rule = false;
    limits.minClearanceMm = -9999;
    limits.maxInwardMm = 9999;
    for (auto _ : state) benchmark::DoNotOptimize(FindSizes(AnalyseSet(set), limits));
}
BENCHMARK(BM_FindSizesEverySizeKept)->Unit(benchmark::kMillisecond);

}  // namespace
