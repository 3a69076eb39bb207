/*
 * Measures QTabBar for each edge and tab count, once for layout alone and once for layout with
 * painting. Both benchmarks of a case share one cached fixture, so the bar is filled once and its
 * size state carries over between them. The benchmarks are registered before main runs, but
 * widgets are built only when a benchmark first asks for its fixture, after the application
 * exists.
 */
#include "bench/support/fixture_cache.h"
#include "bench/support/quick_run.h"
#include "bench/tabs/qt_page_frame.h"
#include "bench/tabs/tab_cases.h"

#include <QTabBar>

namespace bench {
namespace {

QTabBar::Shape shapeFor(Edge edge) {
    switch (edge) {
    case Edge::Top:
        return QTabBar::RoundedNorth;
    case Edge::Left:
        return QTabBar::RoundedWest;
    case Edge::Bottom:
        return QTabBar::RoundedSouth;
    case Edge::Right:
        return QTabBar::RoundedEast;
    }
    // Reached only by a value outside the enumerators.
    return QTabBar::RoundedNorth;
}

// Qt's bar with the same tabs, scroll buttons on, shown at the strip's size, with the
// page frame in the rest of that size.
class QtTabs {
public:
    QtTabs(Edge edge, int count) : edge_(edge), bar_(&host_), frame_(shapeFor(edge), &host_) {
        bar_.setShape(shapeFor(edge));
        setUpQtTabBar(bar_);
        for (int i = 0; i < count; ++i)
            bar_.addTab(qtTabIcon(i), tabCaption(i));
        host_.resize(stripSize(edge, true));
        // The frame was created after the bar and would otherwise lie above it.
        frame_.lower();
        // Placed after the tabs are added, since the bar's size hint depends on them.
        place(stripSize(edge, false));
        host_.show();
        image_ = QImage(stripSize(edge, true), QImage::Format_ARGB32_Premultiplied);
    }

    // QTabBar lays its tabs out in its resize event.
    void relayout() {
        // A widget gets no resize event when its size stays the same, so each call flips to the
        // other variant of stripSize.
        nudged_ = !nudged_;
        place(stripSize(edge_, nudged_));
    }
    void paint() { host_.render(&image_); }

private:
    // The bar takes its tabs' depth along the edge; the frame the rest.
    void place(QSize size) {
        // With a height of 300 and a hint of 30, a bottom bar starts at row 270 and the page ends
        // at 269. The -1 is there because QRect's bottom and right are the last row and column
        // inside it.
        const QSize hint = bar_.sizeHint();
        QRect bar(QPoint(0, 0), size);
        QRect page(QPoint(0, 0), size);
        switch (edge_) {
        case Edge::Top:
            bar.setHeight(hint.height());
            page.setTop(hint.height());
            break;
        case Edge::Bottom:
            bar.setTop(size.height() - hint.height());
            page.setBottom(bar.top() - 1);
            break;
        case Edge::Left:
            bar.setWidth(hint.width());
            page.setLeft(hint.width());
            break;
        case Edge::Right:
            bar.setLeft(size.width() - hint.width());
            page.setRight(bar.left() - 1);
            break;
        }
        bar_.setGeometry(bar);
        frame_.setGeometry(page);
    }

    Edge edge_;
    // A child, as in a real window: a top-level would also resize a platform window.
    QWidget host_;
    // The bar and the frame are declared after host_ so that they are destroyed first and leave
    // its list of children. In the other order host_ would try to delete members it does not own.
    QTabBar bar_;
    PageFrame frame_;
    QImage image_;
    bool nudged_ = false;
};

void layoutOnly(benchmark::State& state, Edge edge) {
    QtTabs& tabs = cachedFixture<QtTabs>(edge, int(state.range(0)));
    for (auto _ : state)
        tabs.relayout();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void layoutAndPaint(benchmark::State& state, Edge edge) {
    QtTabs& tabs = cachedFixture<QtTabs>(edge, int(state.range(0)));
    for (auto _ : state) {
        tabs.relayout();
        tabs.paint();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Runs as the initializer of a constant, so linking this code in is enough to register the
// benchmarks. The "/Qt/" part of the names is what RatioReporter uses to find the peer of an
// "/Ours/" run, and the rest must match that run's name exactly.
const bool registered = [] {
    for (Edge edge : edges) {
        const std::string suffix = std::string(edgeName(edge)) + "/single";
        auto* layout =
            benchmark::RegisterBenchmark(("Layout/Qt/" + suffix).c_str(), layoutOnly, edge);
        auto* paint = benchmark::RegisterBenchmark(("LayoutPaint/Qt/" + suffix).c_str(),
                                                   layoutAndPaint, edge);
        for (int count : tabCounts) {
            if (quickRun() && count > QuickTabCount)
                continue;
            layout->Arg(count);
            paint->Arg(count);
        }
        layout->Unit(benchmark::kMicrosecond);
        paint->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
} // namespace bench
