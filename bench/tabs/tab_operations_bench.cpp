#include "bench/support/fixture_cache.h"
#include "bench/support/quick_run.h"
#include "bench/tabs/shown_strips.h"
#include "bench/tabs/tab_cases.h"

#include "controls/tabstrip/tab_strip_widget.h"

#include <QCoreApplication>
#include <QHoverEvent>
#include <QMouseEvent>

#include <string_view>

namespace bench {
namespace {

// One operation at a strip of N tabs, as a user meets it: the change, then the event
// loop's turn that lays out and paints what it asked for. What a timed step leaves
// behind is undone untimed, so every iteration starts from N tabs.

void addAndPaint(benchmark::State& state) {
    ShownStrip& strip = cachedFixture<ShownStrip>(int(state.range(0)));
    for (auto _ : state) {
        strip.addTab();
        turnEventLoop();
        state.PauseTiming();
        strip.removeTab(int(state.range(0)) + 1);
        turnEventLoop();
        state.ResumeTiming();
    }
}

void removeFirstAndPaint(benchmark::State& state) {
    ShownStrip& strip = cachedFixture<ShownStrip>(int(state.range(0)));
    for (auto _ : state) {
        strip.removeTab(1);
        turnEventLoop();
        state.PauseTiming();
        strip.addTab(true);
        turnEventLoop();
        state.ResumeTiming();
    }
}

void selectAndPaint(benchmark::State& state) {
    ShownStrip& strip = cachedFixture<ShownStrip>(int(state.range(0)));
    int next = 1;
    for (auto _ : state) {
        strip.strip().clickTab(next);
        turnEventLoop();
        next = 1 - next;
    }
}

void hover(benchmark::State& state) {
    ShownStrip& shown = cachedFixture<ShownStrip>(int(state.range(0)));
    controls::TabStripWidget& strip = shown.strip();
    const QPoint points[] = {strip.tabLayout().visibleTabRect(0).center(),
                             strip.tabLayout().visibleTabRect(1).center()};
    int next = 0;
    for (auto _ : state) {
        const QPoint at = points[next];
        QMouseEvent move(QEvent::MouseMove, at, strip.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&strip, &move);
        turnEventLoop();
        next = 1 - next;
    }
}

void qtAddAndPaint(benchmark::State& state) {
    ShownTabBar& tabs = cachedFixture<ShownTabBar>(int(state.range(0)));
    for (auto _ : state) {
        tabs.addTab();
        turnEventLoop();
        state.PauseTiming();
        tabs.bar().removeTab(tabs.bar().count() - 1);
        turnEventLoop();
        state.ResumeTiming();
    }
}

void qtRemoveFirstAndPaint(benchmark::State& state) {
    ShownTabBar& tabs = cachedFixture<ShownTabBar>(int(state.range(0)));
    for (auto _ : state) {
        tabs.bar().removeTab(0);
        turnEventLoop();
        state.PauseTiming();
        tabs.addTab(true);
        turnEventLoop();
        state.ResumeTiming();
    }
}

void qtSelectAndPaint(benchmark::State& state) {
    ShownTabBar& tabs = cachedFixture<ShownTabBar>(int(state.range(0)));
    int next = 1;
    for (auto _ : state) {
        tabs.bar().setCurrentIndex(next);
        turnEventLoop();
        next = 1 - next;
    }
}

// Qt's bar tracks the mouse through hover events.
void qtHover(benchmark::State& state) {
    ShownTabBar& tabs = cachedFixture<ShownTabBar>(int(state.range(0)));
    QTabBar& bar = tabs.bar();
    const QPoint points[] = {bar.tabRect(0).center(), bar.tabRect(1).center()};
    int next = 0;
    for (auto _ : state) {
        const QPoint at = points[next];
        const QPoint from = points[1 - next];
        QHoverEvent move(QEvent::HoverMove, at, bar.mapToGlobal(at), from);
        QCoreApplication::sendEvent(&bar, &move);
        turnEventLoop();
        next = 1 - next;
    }
}

const bool registered = [] {
    using Case = void (*)(benchmark::State&);
    const std::pair<const char*, Case> cases[] = {
        {"Op/AddPaint/Ours", addAndPaint},
        {"Op/AddPaint/Qt", qtAddAndPaint},
        {"Op/RemoveFirstPaint/Ours", removeFirstAndPaint},
        {"Op/RemoveFirstPaint/Qt", qtRemoveFirstAndPaint},
        {"Op/SelectPaint/Ours", selectAndPaint},
        {"Op/SelectPaint/Qt", qtSelectAndPaint},
        {"Op/Hover/Ours", hover},
        {"Op/Hover/Qt", qtHover},
    };
    // Qt's bar moves every later tab on each insert and lays every tab out on each
    // change: at 100,000 tabs one run of its cases takes many minutes, so it stops at
    // 10,000, where the growth is plain already.
    const int largest = quickRun() ? 1000 : 100000;
    const int largestQt = quickRun() ? 1000 : 10000;
    for (const auto& [name, function] : cases) {
        auto* bench = benchmark::RegisterBenchmark(name, function);
        const bool qt = std::string_view(name).ends_with("/Qt");
        for (int count = 10; count <= (qt ? largestQt : largest); count *= 10)
            bench->Arg(count);
        bench->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
} // namespace bench
