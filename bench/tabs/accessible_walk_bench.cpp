// A screen reader's walk over the strip: every page tab's name, state and place, as
// assistive technology asks for them one call at a time.
#include "bench/support/fixture_cache.h"
#include "bench/tabs/tab_cases.h"

#include "controls/tabstrip/tab_strip_widget.h"

#include <QAccessible>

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
    for (auto _ : state) {
        strip.insertFirst();
        strip.walk();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

const bool registered = [] {
    auto* walked = benchmark::RegisterBenchmark("AccessibleWalk", walk);
    auto* changed = benchmark::RegisterBenchmark("AccessibleWalk/afterInsert", walkAfterChange);
    for (int count : {1000, 4000, 10000}) {
        walked->Arg(count);
        changed->Arg(count);
    }
    walked->Unit(benchmark::kMillisecond);
    changed->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace bench
