#include "bench/support/fixture_cache.h"
#include "bench/support/quick_run.h"
#include "bench/tabs/shown_strips.h"
#include "bench/tabs/tab_cases.h"

#include "controls/tabstrip/tab_layout.h"
#include "controls/tabstrip/tab_model.h"
#include "tests/support/listed_lengths.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>

namespace bench {
namespace {

// The layout class alone, with each tab's length measured once beforehand: what the
// geometry costs per tab as the strip grows.
class LayoutInputs {
public:
    LayoutInputs(bool multiLine, int count) : input_(controls::TabMetrics()) {
        const QFontMetricsF metrics(QGuiApplication::font());
        input_.stripSize = stripSize(Edge::Top, false);
        input_.rowThickness = 22;
        input_.style.multiLine = multiLine;
        input_.selected = 0;
        std::vector<int> lengths;
        lengths.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i)
            lengths.push_back(32 + int(std::ceil(metrics.horizontalAdvance(tabCaption(i)))));
        input_.lengths = testing::listedLengths(lengths);
    }
    const controls::TabLayoutInput& input() const { return input_; }

private:
    controls::TabLayoutInput input_;
};

void layoutGrowth(benchmark::State& state, bool multiLine) {
    const auto& inputs = cachedFixture<LayoutInputs>(multiLine, int(state.range(0)));
    for (auto _ : state) {
        controls::TabLayout layout(inputs.input());
        benchmark::DoNotOptimize(layout.clientRect());
    }
    state.SetComplexityN(state.range(0));
    state.counters["per_tab"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// The model alone, keyed tabs inserted one by one at the end: no widget, no layout,
// no paint. Not what AddTab costs a user; see AddTabOneByOne for that.
void modelInsertGrowth(benchmark::State& state) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        controls::TabModel model;
        for (int i = 0; i < count; ++i) {
            controls::Tab tab;
            tab.caption = tabCaption(i);
            tab.imageIndex = tabImageIndex(i);
            tab.key = QStringLiteral("K") + QString::number(i);
            model.insert(std::move(tab), std::nullopt);
        }
        benchmark::DoNotOptimize(model.count());
    }
    state.SetComplexityN(state.range(0));
}

// Keyed AddTab calls through dispatch on a shown strip. One by one: each add followed
// by the event loop's turn that lays the strip out and paints it, as a user meets it.
// Otherwise N calls in one go, as a handler that adds many tabs makes them, and the one
// turn that shows the result.
void addTabGrowth(benchmark::State& state, bool turnAfterEach) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto strip = std::make_unique<ShownStrip>(0);
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            strip->addTab();
            if (turnAfterEach)
                turnEventLoop();
        }
        if (!turnAfterEach)
            turnEventLoop();
        state.PauseTiming();
        strip.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

const bool registered = [] {
    for (bool multiLine : {false, true}) {
        benchmark::RegisterBenchmark(multiLine ? "Growth/TabLayout/multi"
                                               : "Growth/TabLayout/single",
                                     layoutGrowth, multiLine)
            ->RangeMultiplier(10)
            ->Range(10, quickRun() ? 1000 : 100000)
            ->Unit(benchmark::kMicrosecond)
            ->Complexity();
    }
    const int largest = quickRun() ? 1000 : 100000;
    benchmark::RegisterBenchmark("Growth/ModelInsertOneByOne", modelInsertGrowth)
        ->RangeMultiplier(10)
        ->Range(10, largest)
        ->Unit(benchmark::kMillisecond)
        ->Complexity();
    benchmark::RegisterBenchmark("Growth/AddTabOneByOne", addTabGrowth, true)
        ->RangeMultiplier(10)
        ->Range(10, quickRun() ? 100 : 10000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->Complexity();
    benchmark::RegisterBenchmark("Growth/AddTabBuild", addTabGrowth, false)
        ->RangeMultiplier(10)
        ->Range(10, largest)
        ->Unit(benchmark::kMillisecond)
        ->Complexity();
    return true;
}();

} // namespace
} // namespace bench
