// Speed of the moves a user makes between and inside the windows, offscreen; run by hand:
//   build/bench/tarvelo_bench_moves
// Each move is timed up to the point where the new window has been laid out and painted.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "core/analysis/analysis.h"
#include "core/files/resultfile.h"
#include "examplesets.h"
#include "gui/input/form2.h"
#include "gui/kit/fonts.h"
#include "gui/kit/qtplatform.h"
#include "gui/results/form4.h"
#include "gui/results/form7.h"
#include "gui/shell/form1.h"
#include "gui/shell/shellnavigation.h"

using namespace tarvelo;

namespace {

// Runs what a move left behind: showing, laying out and painting the new window.
void Settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CloseAll() {
    QApplication::closeAllWindows();
    Settle();
}

QWidget* Shown(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1StringView(name)) return w;
    return nullptr;
}

void Pick(QWidget* form, const char* list, const char* item) {
    auto* combo = form->findChild<QComboBox*>(QLatin1StringView(list));
    combo->setCurrentIndex(combo->findText(QString::fromUtf8(item)));
}

void FillComplete(QWidget* form) {
    const std::pair<const char*, const char*> lists[] = {
        {"Combo11", "15"},  {"Combo12", "6.5"}, {"Combo1", "＋"},   {"Combo14", "195"},
        {"Combo15", "55"},  {"Combo16", "16"},  {"Combo17", "7"},   {"Combo2", "－"},
        {"Combo19", "205"}, {"Combo20", "50"},  {"Combo21", "17"},  {"Combo22", "7.5"},
        {"Combo3", "±"},    {"Combo24", "215"}, {"Combo25", "45"},  {"Combo26", "18"},
        {"Combo27", "8.5"}, {"Combo4", "＋"},   {"Combo29", "225"}, {"Combo30", "40"}};
    for (const auto& [list, item] : lists) Pick(form, list, item);
    const std::pair<const char*, const char*> boxes[] = {{"Text13", "45"},
                                                         {"Text18", "8"},
                                                         {"Text28", "35"},
                                                         {"F2_FC_FL_Hikikomi_Old_TXT", "12.5"},
                                                         {"F2_FC_FR_Hikikomi_Old_TXT", "10"},
                                                         {"F2_FC_RL_Hikikomi_Old_TXT", "0.5"},
                                                         {"F2_FC_RR_Hikikomi_Old_TXT", "7"}};
    for (const auto& [box, text] : boxes)
        form->findChild<QLineEdit*>(QLatin1StringView(box))->setText(QString::fromUtf8(text));
}

// "O K" on the top menu with input mode chosen: the menu goes, an empty input form comes.
void BM_TopMenuToInputForm(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto* menu = new Form1();
        menu->ShowLoaded();
        Settle();
        menu->findChild<QRadioButton*>(QStringLiteral("Option1_1"))->setChecked(true);
        auto* ok = menu->findChild<QPushButton*>(QStringLiteral("Command1"));
        state.ResumeTiming();

        ok->click();
        Settle();

        state.PauseTiming();
        if (Shown("Form2") == nullptr) state.SkipWithError("no input form");
        CloseAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TopMenuToInputForm)->Unit(benchmark::kMillisecond);

// "O K" on a complete input form: the analysis runs and the result sheet takes over.
void BM_AnalysisToResultSheet(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto* form = new Form2();
        form->show();
        Settle();
        FillComplete(form);
        auto* ok = form->findChild<QPushButton*>(QStringLiteral("Command1"));
        state.ResumeTiming();

        ok->click();
        Settle();

        state.PauseTiming();
        if (Shown("Form4") == nullptr) state.SkipWithError("no result sheet");
        CloseAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AnalysisToResultSheet)->Unit(benchmark::kMillisecond);

// The viewer reads a result file and works its judgements out again.
void BM_ViewerOpensResultFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("car.rdw"));
    if (!SaveResultFile(path, *AnalyseSet(tarvelo::testing::AllDifferentSet()).sheet).isEmpty()) {
        state.SkipWithError("cannot write the result file");
        return;
    }
    auto* viewer = new Form7();
    viewer->show();
    Settle();
    for (auto _ : state) {
        viewer->OpenResultFile(path);
        Settle();
    }
    CloseAll();
}
BENCHMARK(BM_ViewerOpensResultFile)->Unit(benchmark::kMillisecond);

// Ctrl+I on the result sheet: the fitment view of its sheet is made, shown and painted.
void BM_SheetOpensFitmentView(benchmark::State& state) {
    auto* sheet = new Form4();
    sheet->ShowResults(*AnalyseSet(tarvelo::testing::AllDifferentSet()).sheet);
    sheet->show();
    Settle();
    auto* item = sheet->findChild<QAction*>(QStringLiteral("mnuFitment"));
    for (auto _ : state) {
        item->trigger();
        Settle();

        state.PauseTiming();
        QWidget* view = Shown("frmFitment");
        if (view == nullptr) state.SkipWithError("no fitment view");
        if (view != nullptr) view->close();
        Settle();
        state.ResumeTiming();
    }
    CloseAll();
}
BENCHMARK(BM_SheetOpensFitmentView)->Unit(benchmark::kMillisecond);

// Moving between a wheel field and a tyre field: the guidance and its figures change.
void BM_FocusSwapsGuidanceFigure(benchmark::State& state) {
    auto* form = new Form2();
    form->show();
    form->activateWindow();
    QApplication::setActiveWindow(form);
    Settle();
    QWidget* fields[] = {form->findChild<QWidget*>(QStringLiteral("Combo12")),
                         form->findChild<QWidget*>(QStringLiteral("Combo14"))};
    int next = 0;
    for (auto _ : state) {
        fields[next]->setFocus(Qt::TabFocusReason);
        Settle();
        next = 1 - next;
    }
    CloseAll();
}
BENCHMARK(BM_FocusSwapsGuidanceFigure)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The input form keeps its last entries when it closes: never in the user's own state.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
    QtPlatform platform;
    SetCurrentPlatform(&platform);
    InstallShellNavigation();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
