/*
 * Collects one figure per benchmark while the library reports its runs, then pairs them by name
 * when it finalizes. The pairing has to wait until then, since a Qt peer may be reported before or
 * after ours. The console output of the base class comes first in both steps.
 */
#include "bench/support/ratio_reporter.h"

#include <cstdio>

namespace bench {

namespace {

const std::string oursPart = "/Ours/";
const std::string qtPart = "/Qt";

// "A/Qt/B" or "A/QtListView/B" for "A/Ours/B": every Qt peer measured beside ours.
bool isTwin(const std::string& ours, const std::string& other) {
    // For "Layout/Ours/Top/100" the head is "Layout/Qt" and the tail "Top/100".
    // "Layout/QtListView/Top/100" matches as well: whatever follows the head up to the next slash
    // is skipped, and the rest must equal the tail.
    const auto at = ours.find(oursPart);
    if (at == std::string::npos)
        return false;
    const std::string head = ours.substr(0, at) + qtPart;
    const std::string tail = ours.substr(at + oursPart.size());
    if (other.size() < head.size() + tail.size() + 1 || other.compare(0, head.size(), head) != 0)
        return false;
    const auto slash = other.find('/', head.size());
    return slash != std::string::npos && other.substr(slash + 1) == tail;
}

// Without repetitions every run counts; with them, the median of each.
bool counts(const benchmark::BenchmarkReporter::Run& run) {
    // A failed run or one without iterations has no time to compare.
    if (run.error_occurred || run.iterations == 0)
        return false;
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate)
        return run.aggregate_name == "median";
    // Single runs of a repeated benchmark are dropped here, as their median arrives as a run of
    // its own.
    return run.repetitions <= 1;
}

// The name without the aggregate's suffix, so that medians pair up just as plain runs do.
std::string baseName(const benchmark::BenchmarkReporter::Run& run) {
    return run.run_name.str();
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (!counts(run))
            continue;
        // Adjusted times are in the run's own unit. For microseconds the factor is 1e9 / 1e6 =
        // 1000, so 2.5 becomes 2500 ns and runs with different units can be compared.
        const double toNanoseconds = benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                     benchmark::GetTimeUnitMultiplier(run.time_unit);
        figures_.push_back({baseName(run), run.GetAdjustedCPUTime() * toNanoseconds,
                            run.GetAdjustedRealTime() * toNanoseconds,
                            run.report_label.find(NotComparable) == std::string::npos});
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    bool header = false;
    for (const Figure& ours : figures_) {
        for (const Figure& other : figures_) {
            if (!isTwin(ours.name, other.name))
                continue;
            // The heading waits for the first pair, so a run without twins prints no empty table.
            if (!header) {
                std::printf("\n%-40s %-18s %11s %11s %7s %11s %11s %7s\n", "ours / Qt", "peer",
                            "ours CPU ns", "Qt CPU ns", "CPU", "ours wall", "Qt wall", "wall");
                header = true;
            }
            // Cuts out the part between two slashes: in "LayoutPaint/Qt/Top" they stand at 11 and
            // 14, which leaves the two letters "Qt".
            const auto peerStart = other.name.find(qtPart);
            const std::string peer = other.name.substr(
                peerStart + 1, other.name.find('/', peerStart + 1) - peerStart - 1);
            const bool fair = ours.comparable && other.comparable;
            // Losing in either CPU or wall time is enough.
            const bool slower = ours.cpuNanoseconds > other.cpuNanoseconds ||
                                ours.wallNanoseconds > other.wallNanoseconds;
            std::printf("%-40s %-18s %11.0f %11.0f %7.2f %11.0f %11.0f %7.2f%s\n",
                        ours.name.c_str(), peer.c_str(), ours.cpuNanoseconds, other.cpuNanoseconds,
                        ours.cpuNanoseconds / other.cpuNanoseconds, ours.wallNanoseconds,
                        other.wallNanoseconds, ours.wallNanoseconds / other.wallNanoseconds,
                        !fair    ? "  (not comparable)"
                        : slower ? "  SLOWER"
                                 : "");
        }
    }
    std::fflush(stdout);
}

} // namespace bench
