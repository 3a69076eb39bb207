#include "bench/support/fixture_cache.h"
#include "bench/tabs/tab_cases.h"

#include "controls/tabstrip/tab_layout.h"
#include "controls/tabstrip/tab_strip_widget.h"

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
        input_.tabLengths.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i)
            input_.tabLengths.push_back(32 +
                                        int(std::ceil(metrics.horizontalAdvance(tabCaption(i)))));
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

// Adding N tabs one at a time, as AddTab does: the model insert and the strip's
// tabsChanged after each. Linear per tab means quadratic in total.
void addTabsGrowth(benchmark::State& state) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<controls::TabModel>();
        auto strip = std::make_unique<controls::TabStripWidget>(*model, nullptr);
        strip->resize(stripSize(Edge::Top, false));
        strip->setImageSource([](int index) { return tabIcons()[std::size_t(index)]; });
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            controls::Tab tab;
            tab.caption = tabCaption(i);
            tab.imageIndex = tabImageIndex(i);
            model->insert(std::move(tab), std::nullopt);
            strip->tabsChanged();
        }
        state.PauseTiming();
        strip.reset();
        model.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["per_tab"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

const bool registered = [] {
    for (bool multiLine : {false, true}) {
        benchmark::RegisterBenchmark(multiLine ? "Growth/TabLayout/multi"
                                               : "Growth/TabLayout/single",
                                     layoutGrowth, multiLine)
            ->RangeMultiplier(10)
            ->Range(10, 100000)
            ->Unit(benchmark::kMicrosecond)
            ->Complexity();
    }
    benchmark::RegisterBenchmark("Growth/AddTabOneByOne", addTabsGrowth)
        ->RangeMultiplier(4)
        ->Range(16, 1024)
        ->Unit(benchmark::kMillisecond)
        ->Complexity();
    return true;
}();

} // namespace
} // namespace bench
