// Speed of the report: its two pages painted and written as a PDF, as "PDF に保存" and
// tarvelo-cli report make it, and one page of the window's preview. Each should stay within
// 150 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "core/analysis/analysis.h"
#include "examplesets.h"
#include "paint/reportpages.h"

using namespace tarvelo;

namespace {

// A set with something to say on every line of the report.
ReportContent FullContent() {
    InputSet set = testing::AllDifferentSet();
    set.details.customer = QStringLiteral("山田 太郎");
    set.details.registration = QStringLiteral("品川 300 あ 12-34");
    set.details.odometerKm = 42000;
    const AxleLoadValues axle{230, {91, TyreStandard::JATMA}, {87, TyreStandard::JATMA}};
    set.load = {axle, axle};
    set.work.pressureKpa = {250, 240};
    set.work.wrench = QStringLiteral("トルクレンチ");
    ReportContent content = ReportContentOf(set, AnalyseSet(set));
    content.number = QStringLiteral("20261213-001");
    return content;
}

void BM_ReportPdf(benchmark::State& state) {
    const ReportContent content = FullContent();
    for (auto _ : state) benchmark::DoNotOptimize(ReportPdf(content));
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

// One page of the preview at the window's size, painted at twice it.
void BM_ReportPreviewPage(benchmark::State& state) {
    const ReportContent content = FullContent();
    for (auto _ : state) benchmark::DoNotOptimize(ReportPageImage(content, 0, 600));
}
BENCHMARK(BM_ReportPreviewPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
