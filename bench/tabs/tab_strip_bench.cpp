#include "bench/support/fixture_cache.h"
#include "bench/support/quick_run.h"
#include "bench/tabs/tab_cases.h"

#include "controls/tabstrip/tab_strip_widget.h"

namespace bench {
namespace {

// Our strip widget with the same tabs as Qt's bar, the first selected, shown at the
// same size inside a host window.
class OurTabs {
public:
    OurTabs(Edge edge, bool multiLine, int count) : edge_(edge), strip_(model_, &host_) {
        controls::TabStyle style;
        style.multiLine = multiLine;
        style.align = static_cast<controls::TabAlign>(edge);
        strip_.setTabStyle(style);
        strip_.setImageSource([](int index) {
            const auto& icons = tabIcons();
            return index >= 0 && index < int(icons.size()) ? icons[std::size_t(index)] : QImage();
        });
        for (int i = 0; i < count; ++i) {
            controls::Tab tab;
            tab.caption = tabCaption(i);
            tab.imageIndex = tabImageIndex(i);
            model_.insert(std::move(tab), std::nullopt);
        }
        model_.select(0);
        strip_.tabsChanged();
        strip_.resize(stripSize(edge, false));
        host_.resize(stripSize(edge, true));
        host_.show();
        image_ = QImage(stripSize(edge, true), QImage::Format_ARGB32_Premultiplied);
    }

    // The strip lays out on demand, for its current size: asking for the geometry is
    // what a paint or a hit test does.
    void relayout() {
        nudged_ = !nudged_;
        strip_.resize(stripSize(edge_, nudged_));
        benchmark::DoNotOptimize(strip_.tabLayout().clientRect());
    }
    void paint() { strip_.render(&image_); }
    // A palette change drops every tab shape drawn so far: the next paint draws each
    // size and state afresh, as the first paint after a style change does.
    void forgetShapes() {
        QPalette palette = strip_.palette();
        palette.setColor(QPalette::ToolTipBase, (tint_ = !tint_) ? Qt::yellow : Qt::white);
        strip_.setPalette(palette);
    }

private:
    Edge edge_;
    controls::TabModel model_;
    QWidget host_;
    controls::TabStripWidget strip_;
    QImage image_;
    bool nudged_ = false;
    bool tint_ = false;
};

void layoutOnly(benchmark::State& state, Edge edge, bool multiLine) {
    OurTabs& tabs = cachedFixture<OurTabs>(edge, multiLine, int(state.range(0)));
    for (auto _ : state)
        tabs.relayout();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void layoutAndPaint(benchmark::State& state, Edge edge, bool multiLine) {
    OurTabs& tabs = cachedFixture<OurTabs>(edge, multiLine, int(state.range(0)));
    for (auto _ : state) {
        tabs.relayout();
        tabs.paint();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void layoutAndFirstPaint(benchmark::State& state, Edge edge) {
    OurTabs& tabs = cachedFixture<OurTabs>(edge, true, int(state.range(0)));
    for (auto _ : state) {
        tabs.forgetShapes();
        tabs.relayout();
        tabs.paint();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

const bool registered = [] {
    for (Edge edge : edges)
        benchmark::RegisterBenchmark(
            ("LayoutFirstPaint/Ours/" + std::string(edgeName(edge)) + "/multi").c_str(),
            layoutAndFirstPaint, edge)
            ->Arg(1000)
            ->Unit(benchmark::kMicrosecond);
    for (bool multiLine : {false, true}) {
        for (Edge edge : edges) {
            const std::string suffix =
                std::string(edgeName(edge)) + (multiLine ? "/multi" : "/single");
            auto* layout = benchmark::RegisterBenchmark(("Layout/Ours/" + suffix).c_str(),
                                                        layoutOnly, edge, multiLine);
            auto* paint = benchmark::RegisterBenchmark(("LayoutPaint/Ours/" + suffix).c_str(),
                                                       layoutAndPaint, edge, multiLine);
            for (int count : tabCounts) {
                if (quickRun() && count > QuickTabCount)
                    continue;
                layout->Arg(count);
                paint->Arg(count);
            }
            layout->Unit(benchmark::kMicrosecond);
            paint->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

} // namespace
} // namespace bench
