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
// The texts are made first so that the append alone is timed. The memory figure is what
// the heap still holds once the texts are gone again, as the window's temporaries go
// after each line: the log's whole cost, whatever it shares with or copies from them.
// exactTexts: each text trimmed to its length first; otherwise as the window builds its
// lines, by concatenation, with spare capacity.
void appendMillionLines(benchmark::State& state, bool exactTexts) {
    for (auto _ : state) {
        state.PauseTiming();
        TesterWindow tester;
        rt::ListBox& log = tester.form().control<rt::ListBox>(QStringLiteral("lstInfo"));
        const std::size_t beforeTexts = heapInUse();
        double payload = 0;
        {
            std::vector<QString> lines;
            lines.reserve(LineCount);
            for (int i = 0; i < LineCount; ++i) {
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
            // The view lays the new rows out at the next turn of the event loop.
            QCoreApplication::processEvents();
            const auto caughtUp = std::chrono::steady_clock::now();

            state.PauseTiming();
            const double seconds = std::chrono::duration<double>(appended - started).count();
            state.counters["lines_per_s"] = LineCount / seconds;
            state.counters["view_catch_up_ms"] =
                std::chrono::duration<double, std::milli>(caughtUp - appended).count();
        }
        const double retained = double(heapInUse()) - double(beforeTexts);
        state.counters["text_bytes_per_line"] = payload / LineCount;
        state.counters["retained_bytes_per_line"] = retained / LineCount;
        state.counters["beyond_text_bytes_per_line"] = (retained - payload) / LineCount;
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
