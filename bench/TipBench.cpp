// What resting the pointer on a field costs: the tips load MassTable.dat
// (and, for the MeV difference, the reaction-energy files of its edition)
// through the engine's loader every time, so that a table changed on disk
// counts at once. Measured alone and through the real windows, headless,
// from the tooltip event to the shown tip.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <memory>

#include "BenchSupport.h"
#include "ui/Application.h"
#include "ui/TipTable.h"
#include "ui/frmDetail.h"
#include "ui/frmMain.h"

namespace nuk::bench {
namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "nuk_ui_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto created = std::make_unique<QApplication>(argc, argv);
        SetUpApplication(*created);
        return created;
    }();
    return *app;
}

void LoadTipTable(benchmark::State& state) {
    const auto energies = state.range(0) != 0 ? nuk::data::TableEnergies::OfItsEdition
                                              : nuk::data::TableEnergies::None;
    std::size_t files = 0;
    for (auto _ : state) {
        auto loaded = nuk::LoadTipTable(ProgramFolder(), energies);
        if (!loaded) {
            state.SkipWithError("cannot load MassTable.dat");
            return;
        }
        files = loaded->table.provenance().files.size();
        benchmark::DoNotOptimize(loaded->table.entries().data());
    }
    state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(LoadTipTable)->ArgName("energies")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

template <class Control>
Control* Child(QWidget& window, const char* name) {
    return window.findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void Enter(QWidget& window, const char* field, const char* text) {
    Child<QLineEdit>(window, field)->setText(QString::fromLatin1(text));
}

// The tooltip event of the pointer resting on the field, to the shown tip.
void Hover(benchmark::State& state, QLineEdit& field) {
    const QPoint inside = field.rect().center();
    for (auto _ : state) {
        QHelpEvent hover(QEvent::ToolTip, inside, field.mapToGlobal(inside));
        QCoreApplication::sendEvent(&field, &hover);
        if (!QToolTip::isVisible()) {
            state.SkipWithError("no tip");
            return;
        }
    }
    QToolTip::hideText();
}

// 7Li(p,n)7Be: Q from the beta-decay column, both thresholds.
void HoverMevDifference(benchmark::State& state) {
    App();
    SilentMessages messages;
    frmMain window(ProgramFolder(), messages, [] {});
    window.show();
    Enter(window, "txtZinit(0)", "Li");
    Enter(window, "txtAinit(0)", "7");
    Child<QPushButton>(window, "cmdSetinit(0)")->click();
    Enter(window, "txtZinit(1)", "p");
    Child<QPushButton>(window, "cmdSetinit(1)")->click();
    Enter(window, "txtZfinal(0)", "n");
    Child<QPushButton>(window, "cmdSetfinal(0)")->click();
    Child<QPushButton>(window, "cmdSetfinal(4)")->click();
    if (messages.shown != 0) {
        state.SkipWithError("the reaction was not entered");
        return;
    }
    Hover(state, *Child<QLineEdit>(window, "txtEdiff"));
}
BENCHMARK(HoverMevDifference)->Unit(benchmark::kMillisecond);

void HoverDetailValue(benchmark::State& state) {
    App();
    DetailSelection selection;
    selection.DetailName = "Li";
    selection.DetailZ = 3;
    selection.DetailA = 7;
    frmDetail window(selection, ProgramFolder());
    window.show();
    Hover(state, *Child<QLineEdit>(window, "txtValue(0)"));
}
BENCHMARK(HoverDetailValue)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuk::bench
