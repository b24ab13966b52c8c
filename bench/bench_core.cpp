// Speed of the engine and of reading an input file; run by hand:
//   build/bench/tarvelo_bench
#include <benchmark/benchmark.h>

#include "core/analysis/analysis.h"
#include "core/files/inputfile.h"
#include "examplesets.h"

using namespace tarvelo;
using tarvelo::testing::AllDifferentSet;

namespace {

void BM_AnalyseSet(benchmark::State& state) {
    const InputSet set = AllDifferentSet();
    for (auto _ : state) benchmark::DoNotOptimize(AnalyseSet(set));
}
BENCHMARK(BM_AnalyseSet);

void BM_ReadInputFileIntoSet(benchmark::State& state) {
    const QByteArray bytes = InputFileBytes(AllDifferentSet());
    for (auto _ : state) {
        benchmark::DoNotOptimize(ApplyInputFile(ParseInputFile(bytes), InputSet{}));
    }
}
BENCHMARK(BM_ReadInputFileIntoSet);

}  // namespace

BENCHMARK_MAIN();
