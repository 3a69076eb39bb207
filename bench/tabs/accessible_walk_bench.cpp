// A screen reader's walk over the strip: every page tab's name, state and place, as
// assistive technology asks for them one call at a time.
#include "bench/support/fixture_cache.h"
#include "bench/support/quick_run.h"
#include "bench/tabs/tab_cases.h"

#include "controls/tabstrip/tab_strip_widget.h"

#include <QAccessible>

#include <memory>

namespace bench {
namespace {

class WalkedStrip {
public:
    explicit WalkedStrip(int count) : strip_(model_, &host_) {
        for (int i = 0; i < count; ++i) {
            controls::Tab tab;
            tab.caption = tabCaption(i);
            tab.imageIndex = tabImageIndex(i);
            model_.insert(std::move(tab), std::nullopt);
        }
        model_.select(0);
        strip_.tabsChanged();
        strip_.resize(stripSize(Edge::Top, false));
        host_.resize(stripSize(Edge::Top, true));
        host_.show();
    }

    // One walk; the interfaces made by an earlier walk are kept, as Qt keeps them.
    void walk() {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&strip_);
        const int count = list->childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* tab = list->child(i);
            benchmark::DoNotOptimize(tab->text(QAccessible::Name));
            benchmark::DoNotOptimize(tab->state());
            benchmark::DoNotOptimize(tab->rect());
            benchmark::DoNotOptimize(list->indexOfChild(tab));
        }
    }

    // The strip laid out, as a shown strip is before anyone walks it.
    void layOut() const { strip_.tabLayout(); }

    // A tab added at the front renumbers every other: the next walk renews its index.
    void insertFirst() {
        controls::Tab tab;
        tab.caption = tabCaption(0);
        model_.insert(std::move(tab), 0);
        strip_.tabsChanged();
    }

private:
    controls::TabModel model_;
    QWidget host_;
    controls::TabStripWidget strip_;
};

void walk(benchmark::State& state) {
    WalkedStrip& strip = cachedFixture<WalkedStrip>(int(state.range(0)));
    strip.walk(); // the interfaces exist from here on
    for (auto _ : state)
        strip.walk();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void walkAfterChange(benchmark::State& state) {
    WalkedStrip& strip = cachedFixture<WalkedStrip>(int(state.range(0)) + 1);
    strip.walk(); // as above: the figure is the walk after a change, not the first one
    for (auto _ : state) {
        strip.insertFirst();
        strip.walk();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The first walk over a strip, which makes every page tab's interface.
void firstWalk(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto strip = std::make_unique<WalkedStrip>(int(state.range(0)));
        strip->layOut();
        state.ResumeTiming();
        strip->walk();
        state.PauseTiming();
        strip.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

const bool registered = [] {
    auto* walked = benchmark::RegisterBenchmark("AccessibleWalk", walk);
    auto* changed = benchmark::RegisterBenchmark("AccessibleWalk/afterInsert", walkAfterChange);
    auto* first = benchmark::RegisterBenchmark("AccessibleWalk/first", firstWalk);
    for (int count : {1000, 4000, 10000, 100000}) {
        if (quickRun() && count > 10000)
            break;
        for (auto* bench : {walked, changed, first})
            bench->Arg(count);
    }
    for (auto* bench : {walked, changed, first})
        bench->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace bench
