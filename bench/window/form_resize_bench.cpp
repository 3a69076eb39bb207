#include "bench/support/fixture_cache.h"
#include "bench/tabs/tab_cases.h"
#include "bench/window/tester_window_fixture.h"

#include <QWidget>

namespace bench {
namespace {

// Our strip, and the one on Qt's QTabBar registered in its place.
const char* const StripProgIds[] = {"zphTabStrip.TabControl", "QtTabBar.TabControl"};

// The window as started (6 tabs), or with tabs added through the strip's AddTab up to
// the count, single-row or multi-line.
struct ResizedWindow {
    ResizedWindow(int count, bool multiLine, int stripIndex)
        : tester(QString::fromLatin1(StripProgIds[stripIndex])) {
        components::TabStrip strip = tester.tabStrip();
        for (int i = strip.TabCount(); i < count; ++i)
            strip.AddTab(tabCaption(i), tabImageIndex(i), -1, QString(), i);
        strip.setMultiLine(multiLine);
        strip.Rebuild();
        width = tester.form().scaleWidth();
        height = tester.form().scaleHeight();
    }
    TesterWindow tester;
    float width = 0, height = 0;
};

// A drag of the window's edge by one pixel (15 twips): the window's resize raises
// Form_Resize, which moves the strip (a new layout) and both panels onto its client area.
void dragResize(benchmark::State& state, bool multiLine) {
    auto& fixture =
        cachedFixture<ResizedWindow>(int(state.range(0)), multiLine, int(state.range(1)));
    bool wider = false;
    for (auto _ : state) {
        wider = !wider;
        fixture.tester.form().resizeClient(fixture.width + (wider ? 15.0f : 0.0f), fixture.height);
    }
}

// The handler called again at an unchanged size: what every extra call costs.
void directCall(benchmark::State& state, bool multiLine) {
    auto& fixture =
        cachedFixture<ResizedWindow>(int(state.range(0)), multiLine, int(state.range(1)));
    for (auto _ : state)
        fixture.tester.window->Form_Resize();
}

// The drag plus a paint of the whole window into an image, as the screen would show it.
void dragResizeAndPaint(benchmark::State& state, bool multiLine) {
    auto& fixture =
        cachedFixture<ResizedWindow>(int(state.range(0)), multiLine, int(state.range(1)));
    bool wider = false;
    for (auto _ : state) {
        wider = !wider;
        fixture.tester.form().resizeClient(fixture.width + (wider ? 15.0f : 0.0f), fixture.height);
        benchmark::DoNotOptimize(fixture.tester.form().window()->grab());
    }
}

const bool registered = [] {
    for (bool multiLine : {false, true}) {
        const std::string row = multiLine ? "/multi" : "/single";
        using Case = void (*)(benchmark::State&, bool);
        const std::pair<const char*, Case> cases[] = {
            {"FormResize/Drag", dragResize},
            {"FormResize/SameSize", directCall},
            {"FormResize/DragAndPaint", dragResizeAndPaint}};
        for (const auto& [name, function] : cases)
            benchmark::RegisterBenchmark((std::string(name) + row).c_str(), function, multiLine)
                ->ArgsProduct({{6, 1000}, {0, 1}})
                ->ArgNames({"tabs", "qtabbar"})
                ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
} // namespace bench
