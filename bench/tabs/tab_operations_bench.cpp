#include "bench/support/fixture_cache.h"
#include "bench/support/quick_run.h"
#include "bench/tabs/shown_strips.h"
#include "bench/tabs/tab_cases.h"

#include "controls/tabstrip/tab_strip_widget.h"

#include <QCoreApplication>
#include <QHoverEvent>
#include <QMouseEvent>

#include <string_view>
#include <utility>
#include <vector>

namespace bench {
namespace {

// One operation at a strip of N tabs, as a user meets it: the change, then the event
// loop's turn that lays out and paints what it asked for. What a timed step leaves
// behind is undone untimed, so every iteration starts from N tabs.

// Single-row or multi-line: on a multi-line strip rows come and go with the tabs.
template <bool MultiLine> void addAndPaint(benchmark::State& state) {
    ShownStrip& strip = cachedFixture<ShownStrip>(int(state.range(0)), MultiLine);
    for (auto _ : state) {
        strip.addTab();
        turnEventLoop();
        state.PauseTiming();
        strip.removeTab(int(state.range(0)) + 1);
        turnEventLoop();
        state.ResumeTiming();
    }
}

template <bool MultiLine> void removeFirstAndPaint(benchmark::State& state) {
    ShownStrip& strip = cachedFixture<ShownStrip>(int(state.range(0)), MultiLine);
    for (auto _ : state) {
        strip.removeTab(1);
        turnEventLoop();
        state.PauseTiming();
        strip.addTab(true);
        turnEventLoop();
        state.ResumeTiming();
    }
}

// Before the first tab: on many rows every row after it may break anew.
void insertFirstAndPaint(benchmark::State& state) {
    ShownStrip& strip = cachedFixture<ShownStrip>(int(state.range(0)), true);
    for (auto _ : state) {
        strip.addTab(true);
        turnEventLoop();
        state.PauseTiming();
        strip.removeTab(1);
        turnEventLoop();
        state.ResumeTiming();
    }
}

template <bool MultiLine> void selectAndPaint(benchmark::State& state) {
    ShownStrip& strip = cachedFixture<ShownStrip>(int(state.range(0)), MultiLine);
    int next = 1;
    for (auto _ : state) {
        strip.strip().clickTab(next);
        turnEventLoop();
        next = 1 - next;
    }
}

void moveBetween(benchmark::State& state, controls::TabStripWidget& strip, QPoint first,
                 QPoint second);

QPoint tabCentre(const controls::TabStripWidget& strip, int tab) {
    return strip.tabLayout().visibleTabRect(tab).center();
}

// Two tabs that show. On many rows the first tabs' row lies outside the strip, where
// a move would hover nothing that is drawn.
std::pair<int, int> twoTabsInView(const controls::TabStripWidget& strip) {
    std::vector<int> shown;
    for (const controls::TabPaintItem& tab : strip.snapshot().tabs)
        if (strip.rect().contains(tab.rect.center()))
            shown.push_back(tab.index);
    return shown.size() < 2 ? std::pair(0, 1) : std::pair(shown[0], shown[1]);
}

template <bool MultiLine> void hover(benchmark::State& state) {
    controls::TabStripWidget& strip =
        cachedFixture<ShownStrip>(int(state.range(0)), MultiLine).strip();
    const auto [first, second] = twoTabsInView(strip);
    moveBetween(state, strip, tabCentre(strip, first), tabCentre(strip, second));
}

// Remove All on a shown strip of N tabs: ClearTabs and the turn that paints the empty
// strip. Building the N tabs again is not timed, and is slow at 100,000: the run has a
// fixed number of iterations.
void removeAllAndPaint(benchmark::State& state) {
    const int count = int(state.range(0));
    ShownStrip& strip = cachedFixture<ShownStrip>(count);
    for (auto _ : state) {
        strip.clearTabs();
        turnEventLoop();
        state.PauseTiming();
        for (int i = 0; i < count; ++i)
            strip.addTab();
        turnEventLoop();
        state.ResumeTiming();
    }
}

void moveBetween(benchmark::State& state, controls::TabStripWidget& strip, QPoint first,
                 QPoint second) {
    const QPoint points[] = {first, second};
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

// One tab whose caption is 100,000 characters long beside the tester's six.
QString longCaption() {
    QString caption;
    caption.reserve(100000);
    while (caption.size() < 100000)
        caption += QStringLiteral("Long caption ");
    caption.truncate(100000);
    return caption;
}

void longCaptionAdd(benchmark::State& state) {
    ShownStrip& strip = cachedFixture<ShownStrip>(6);
    const QString caption = longCaption();
    int round = 0;
    for (auto _ : state) {
        // A caption never measured before, as a new tab's is.
        state.PauseTiming();
        const QString fresh = QString::number(round++) + caption;
        state.ResumeTiming();
        strip.addTab(fresh);
        turnEventLoop();
        state.PauseTiming();
        strip.removeTab(7);
        turnEventLoop();
        state.ResumeTiming();
    }
}

struct LongCaptionStrip {
    LongCaptionStrip() : shown(5) {
        shown.addTab(longCaption());
        shown.strip().clickTab(5);
        turnEventLoop();
    }
    ShownStrip shown;
};

void longCaptionRepaint(benchmark::State& state) {
    controls::TabStripWidget& strip = cachedFixture<LongCaptionStrip>().shown.strip();
    for (auto _ : state)
        strip.repaint();
}

void longCaptionHover(benchmark::State& state) {
    // Onto the long tab and off it to the page, which hovers nothing.
    controls::TabStripWidget& strip = cachedFixture<LongCaptionStrip>().shown.strip();
    moveBetween(state, strip, tabCentre(strip, 5), strip.tabLayout().clientRect().center());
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
        {"Op/AddPaint/Ours", addAndPaint<false>},
        {"Op/AddPaint/Qt", qtAddAndPaint},
        {"Op/RemoveFirstPaint/Ours", removeFirstAndPaint<false>},
        {"Op/RemoveFirstPaint/Qt", qtRemoveFirstAndPaint},
        {"Op/SelectPaint/Ours", selectAndPaint<false>},
        {"Op/SelectPaint/Qt", qtSelectAndPaint},
        {"Op/Hover/Ours", hover<false>},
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
    // QTabBar has no rows, no Remove All of its own, and takes minutes at these sizes.
    const std::pair<const char*, Case> oursOnly[] = {
        {"Op/Multi/AddPaint/Ours", addAndPaint<true>},
        {"Op/Multi/InsertFirstPaint/Ours", insertFirstAndPaint},
        {"Op/Multi/RemoveFirstPaint/Ours", removeFirstAndPaint<true>},
        {"Op/Multi/SelectPaint/Ours", selectAndPaint<true>},
        {"Op/Multi/Hover/Ours", hover<true>},
    };
    for (const auto& [name, function] : oursOnly) {
        auto* bench = benchmark::RegisterBenchmark(name, function);
        for (int count = 10; count <= largest; count *= 10)
            bench->Arg(count);
        bench->Unit(benchmark::kMicrosecond);
    }
    auto* removeAll = benchmark::RegisterBenchmark("Op/RemoveAll/Ours", removeAllAndPaint);
    for (int count = 10; count <= largest; count *= 10)
        removeAll->Arg(count);
    removeAll->Iterations(quickRun() ? 2 : 8)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Op/LongCaption/AddPaint/Ours", longCaptionAdd)
        ->Iterations(quickRun() ? 2 : 20)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Op/LongCaption/Repaint/Ours", longCaptionRepaint)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Op/LongCaption/Hover/Ours", longCaptionHover)
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
} // namespace bench
