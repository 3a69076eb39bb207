#include "bench/support/ratio_reporter.h"

#include <cstdio>

namespace bench {

namespace {

const std::string oursPart = "/Ours/";
const std::string qtPart = "/Qt";

// "A/Qt/B" or "A/QtListView/B" for "A/Ours/B": every Qt peer measured beside ours.
bool isTwin(const std::string& ours, const std::string& other) {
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
    if (run.error_occurred || run.iterations == 0)
        return false;
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate)
        return run.aggregate_name == "median";
    return run.repetitions <= 1;
}

std::string baseName(const benchmark::BenchmarkReporter::Run& run) {
    return run.run_name.str();
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (!counts(run))
            continue;
        cpuNanoseconds_.emplace_back(baseName(run),
                                     run.GetAdjustedCPUTime() *
                                         benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                         benchmark::GetTimeUnitMultiplier(run.time_unit));
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    bool header = false;
    for (const auto& [name, ours] : cpuNanoseconds_) {
        for (const auto& [otherName, other] : cpuNanoseconds_) {
            if (!isTwin(name, otherName))
                continue;
            if (!header) {
                std::printf("\n%-44s %-18s %14s %14s %8s\n", "ours / Qt (CPU time)", "peer",
                            "ours ns", "Qt ns", "ratio");
                header = true;
            }
            const auto peerStart = otherName.find(qtPart);
            const std::string peer =
                otherName.substr(peerStart + 1, otherName.find('/', peerStart + 1) - peerStart - 1);
            std::printf("%-44s %-18s %14.0f %14.0f %8.2f%s\n", name.c_str(), peer.c_str(), ours,
                        other, ours / other, ours > other ? "  SLOWER" : "");
        }
    }
    std::fflush(stdout);
}

} // namespace bench
