#include "bench/window/tester_window_fixture.h"

#include "runtime/control.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>

namespace bench {
namespace {

constexpr int LineCount = 1000000;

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

// One million lines into the shown window's log, once: the figure is the whole append.
// The texts are made first, so that the heap grows during the append only by what the
// list keeps beside them; their own allocation beyond the UTF-16 payload is added back.
// exactTexts: each text trimmed to its length first, as a list that squeezed what it
// keeps would hold it; otherwise as the window builds its lines, by concatenation.
void appendMillionLines(benchmark::State& state, bool exactTexts) {
    for (auto _ : state) {
        state.PauseTiming();
        TesterWindow tester;
        rt::ListBox& log = tester.form().control<rt::ListBox>(QStringLiteral("lstInfo"));
        const std::size_t beforeTexts = heapInUse();
        std::vector<QString> lines;
        lines.reserve(LineCount);
        const std::size_t afterSlots = heapInUse();
        double payload = 0;
        for (int i = 0; i < LineCount; ++i) {
            lines.push_back(logLine(i));
            if (exactTexts)
                lines.back().squeeze();
            payload += double(lines.back().size()) * sizeof(QChar);
        }
        const std::size_t afterTexts = heapInUse();
        const std::size_t beforeAppend = heapInUse();
        state.ResumeTiming();

        const auto started = std::chrono::steady_clock::now();
        for (const QString& line : lines)
            log.addItem(line);
        const auto appended = std::chrono::steady_clock::now();
        // The view lays the new rows out at the next turn of the event loop.
        QCoreApplication::processEvents();
        const auto caughtUp = std::chrono::steady_clock::now();

        state.PauseTiming();
        const std::size_t afterAppend = heapInUse();
        const double textAllocationOverhead = double(afterTexts - afterSlots) - payload;
        const double listGrowth = double(afterAppend) - double(beforeAppend);
        const double seconds = std::chrono::duration<double>(appended - started).count();
        state.counters["lines_per_s"] = LineCount / seconds;
        state.counters["view_catch_up_ms"] =
            std::chrono::duration<double, std::milli>(caughtUp - appended).count();
        state.counters["text_bytes_per_line"] = payload / LineCount;
        state.counters["list_bytes_per_line"] = listGrowth / LineCount;
        state.counters["string_header_bytes_per_line"] = textAllocationOverhead / LineCount;
        state.counters["beyond_text_bytes_per_line"] =
            (listGrowth + textAllocationOverhead) / LineCount;
        benchmark::DoNotOptimize(beforeTexts);
        lines.clear();
        state.ResumeTiming();
    }
}

const bool registered = [] {
    for (bool exact : {false, true})
        benchmark::RegisterBenchmark(exact ? "EventLog/Append1M/exact_texts"
                                           : "EventLog/Append1M/concatenated_texts",
                                     appendMillionLines, exact)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace bench
