#include "bench/support/fixture_cache.h"
#include "bench/support/quick_run.h"
#include "bench/window/tester_window_fixture.h"

#include "runtime/control.h"
#include "runtime/line_list_view.h"

#include <QCoreApplication>
#include <QListView>
#include <QListWidget>
#include <QScrollBar>
#include <QStringListModel>

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>

namespace bench {
namespace {

constexpr int LineCount = 1000000;
// The bare append's line count: a quick run fills a tenth.
int appendCount() {
    return quickRun() ? LineCount / 10 : LineCount;
}
// The log panel's list at the window's stored size, in pixels.
constexpr QSize LogSize(393, 197);

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A line as the window logs a click, with the number varying.
QString logLine(int i) {
    return QStringLiteral("Tab_Click:") + QString::number(i % 1000 + 1) +
           QStringLiteral(" (Text: 'Editor Format ") + QString::number(i % 1000 + 1) +
           QStringLiteral("', Image: 1, Key: FORMAT, ItemData: 2000)");
}

// One million lines into the shown window's log, once: the figure is the bare append.
// The texts are made first so that the append alone is timed. The memory figure is what
// the heap still holds once the texts are gone again, as the window's temporaries go
// after each line: the log's whole cost, whatever it shares with or copies from them.
// exactTexts: each text trimmed to its length first; otherwise as the window builds its
// lines, by concatenation, with spare capacity.
void appendMillionLines(benchmark::State& state, bool exactTexts) {
    const int lineCount = appendCount();
    for (auto _ : state) {
        state.PauseTiming();
        TesterWindow tester;
        rt::ListBox& log = tester.form().control<rt::ListBox>(QStringLiteral("lstInfo"));
        const std::size_t beforeTexts = heapInUse();
        double payload = 0;
        {
            std::vector<QString> lines;
            lines.reserve(lineCount);
            for (int i = 0; i < lineCount; ++i) {
                lines.push_back(logLine(i));
                if (exactTexts)
                    lines.back().squeeze();
                payload += double(lines.back().size()) * sizeof(QChar);
            }
            state.ResumeTiming();

            const auto started = std::chrono::steady_clock::now();
            for (const QString& line : lines)
                log.addItem(line);
            const auto appended = std::chrono::steady_clock::now();
            QCoreApplication::processEvents();
            const auto caughtUp = std::chrono::steady_clock::now();

            state.PauseTiming();
            const double seconds = std::chrono::duration<double>(appended - started).count();
            state.counters["lines_per_s"] = lineCount / seconds;
            state.counters["view_catch_up_ms"] =
                std::chrono::duration<double, std::milli>(caughtUp - appended).count();
        }
        const double retained = double(heapInUse()) - double(beforeTexts);
        state.counters["text_bytes_per_line"] = payload / lineCount;
        state.counters["retained_bytes_per_line"] = retained / lineCount;
        state.counters["beyond_text_bytes_per_line"] = (retained - payload) / lineCount;
        state.ResumeTiming();
    }
}

// The real window with N lines in its log, the "Editor" tab chosen so that the log
// panel shows.
struct LoggedWindow {
    explicit LoggedWindow(int lines) {
        rt::ListBox& log = tester.form().control<rt::ListBox>(QStringLiteral("lstInfo"));
        for (int i = 0; i < lines; ++i)
            log.addItem(logLine(i));
        tester.window->tabTest_TabClick(1);
        QCoreApplication::processEvents();
    }
    TesterWindow tester;
};

// One click line through the window's own handler (DescribeTab reads the strip by
// dispatch, the line is added, the panels are switched), then the event loop's turn.
void handlerLine(benchmark::State& state) {
    LoggedWindow& window = cachedFixture<LoggedWindow>(int(state.range(0)));
    for (auto _ : state) {
        window.tester.window->tabTest_TabClick(1);
        QCoreApplication::processEvents();
    }
}

// The same line added straight to the list box, without the handler: the bare append.
void bareLine(benchmark::State& state) {
    LoggedWindow& window = cachedFixture<LoggedWindow>(int(state.range(0)));
    rt::ListBox& log = window.tester.form().control<rt::ListBox>(QStringLiteral("lstInfo"));
    const QString line = logLine(1);
    for (auto _ : state) {
        log.addItem(line);
        QCoreApplication::processEvents();
    }
}

// The same with the log scrolled to its end first, as a user reading the newest lines
// has it: the new line shows in the last row, which the list's height leaves partly
// in view, and the bar's handle leaves the end. The scroll itself is not timed.
void bareLineAtEnd(benchmark::State& state) {
    LoggedWindow& window = cachedFixture<LoggedWindow>(int(state.range(0)));
    rt::ListBox& log = window.tester.form().control<rt::ListBox>(QStringLiteral("lstInfo"));
    auto* view = qobject_cast<rt::LineListView*>(log.widget());
    if (view->viewport()->height() % view->rowHeight() == 0) {
        state.SkipWithError("the list's height shows no partial row: a new line would not show");
        return;
    }
    QScrollBar* bar = view->verticalScrollBar();
    const QString line = logLine(1);
    for (auto _ : state) {
        state.PauseTiming();
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        log.addItem(line);
        QCoreApplication::processEvents();
    }
    // The other cases share the window and read it from the top.
    bar->setValue(0);
    QCoreApplication::processEvents();
}

// Choosing "Editor" while another tab's commands show: the log panel appears with its
// N lines (and the click's own line).
void showLogPanel(benchmark::State& state) {
    LoggedWindow& window = cachedFixture<LoggedWindow>(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        window.tester.window->tabTest_TabClick(2);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        window.tester.window->tabTest_TabClick(1);
        QCoreApplication::processEvents();
    }
}

// Qt's lists with the same lines at the log's size: QListWidget, and QListView over a
// QStringListModel, each with uniform rows or without.
enum class QtList { Widget, View };

class QtLog {
public:
    QtLog(QtList kind, bool uniform, int lines) {
        QStringList texts;
        texts.reserve(lines);
        for (int i = 0; i < lines; ++i)
            texts << logLine(i);
        if (kind == QtList::Widget) {
            auto* list = new QListWidget(&host_);
            list->addItems(texts);
            view_ = list;
            add_ = [list](const QString& line) { list->addItem(line); };
        } else {
            auto* model = new QStringListModel(std::move(texts), &host_);
            auto* view = new QListView(&host_);
            view->setModel(model);
            view_ = view;
            add_ = [model](const QString& line) {
                const int row = model->rowCount();
                model->insertRows(row, 1);
                model->setData(model->index(row), line);
            };
        }
        view_->setUniformItemSizes(uniform);
        view_->setGeometry(QRect(QPoint(0, 0), LogSize));
        host_.resize(LogSize);
        host_.show();
        QCoreApplication::processEvents();
    }
    void add(const QString& line) { add_(line); }
    QListView& view() { return *view_; }

private:
    QWidget host_;
    QListView* view_ = nullptr;
    std::function<void(const QString&)> add_;
};

void qtAddLine(benchmark::State& state, QtList kind, bool uniform) {
    QtLog& log = cachedFixture<QtLog>(kind, uniform, int(state.range(0)));
    const QString line = logLine(1);
    for (auto _ : state) {
        log.add(line);
        QCoreApplication::processEvents();
    }
}

void qtShowList(benchmark::State& state, QtList kind, bool uniform) {
    QtLog& log = cachedFixture<QtLog>(kind, uniform, int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        log.view().hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        log.view().show();
        // The view lays its items out on a timer and paints a turn later: without these
        // two the figure held no paint, where ours shows the panel painted.
        log.view().doItemsLayout();
        log.view().viewport()->repaint();
        QCoreApplication::processEvents();
    }
}

const bool registered = [] {
    for (bool exact : {false, true})
        benchmark::RegisterBenchmark(exact ? "EventLog/Append1M/exact_texts"
                                           : "EventLog/Append1M/concatenated_texts",
                                     appendMillionLines, exact)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    const int largest = quickRun() ? 10000 : LineCount;
    // Lists without uniform rows measure every row on each layout: 100,000 is enough.
    const int largestUneven = quickRun() ? 10000 : 100000;
    const auto sizes = [](benchmark::internal::Benchmark* bench, int upTo) {
        for (int lines = 10000; lines <= upTo; lines *= 10)
            bench->Arg(lines);
        bench->Unit(benchmark::kMicrosecond);
    };
    sizes(benchmark::RegisterBenchmark("EventLog/AddLine/Ours", handlerLine), largest);
    sizes(benchmark::RegisterBenchmark("EventLog/BareAppend/Ours", bareLine), largest);
    sizes(benchmark::RegisterBenchmark("EventLog/BareAppend/OursAtEnd", bareLineAtEnd), largest);
    sizes(benchmark::RegisterBenchmark("EventLog/ShowPanel/Ours", showLogPanel), largest);
    const std::pair<QtList, const char*> kinds[] = {{QtList::Widget, "QtListWidget"},
                                                    {QtList::View, "QtListView"}};
    for (const auto& [kind, name] : kinds)
        for (bool uniform : {true, false}) {
            const std::string variant = std::string(name) + (uniform ? "Uniform" : "");
            const int upTo = uniform ? largest : largestUneven;
            sizes(benchmark::RegisterBenchmark(("EventLog/BareAppend/" + variant).c_str(),
                                               qtAddLine, kind, uniform),
                  upTo);
            sizes(benchmark::RegisterBenchmark(("EventLog/ShowPanel/" + variant).c_str(),
                                               qtShowList, kind, uniform),
                  upTo);
        }
    return true;
}();

} // namespace
} // namespace bench
