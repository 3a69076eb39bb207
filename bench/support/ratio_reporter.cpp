#include "bench/support/ratio_reporter.h"

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

const std::string oursPart = "/Ours/";
const std::string qtPart = "/Qt/";

std::string twinOf(const std::string& name) {
    const auto at = name.find(oursPart);
    if (at == std::string::npos)
        return {};
    return name.substr(0, at) + qtPart + name.substr(at + oursPart.size());
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations == 0 || !run.aggregate_name.empty())
            continue;
        cpuNanoseconds_.emplace_back(run.benchmark_name(),
                                     run.GetAdjustedCPUTime() *
                                         benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                         benchmark::GetTimeUnitMultiplier(run.time_unit));
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    bool header = false;
    for (const auto& [name, ours] : cpuNanoseconds_) {
        const std::string twinName = twinOf(name);
        const auto twin =
            std::find_if(cpuNanoseconds_.begin(), cpuNanoseconds_.end(),
                         [&twinName](const auto& entry) { return entry.first == twinName; });
        if (twin == cpuNanoseconds_.end())
            continue;
        if (!header) {
            std::printf("\n%-52s %14s %14s %8s\n", "ours / Qt (CPU time)", "ours ns", "Qt ns",
                        "ratio");
            header = true;
        }
        std::printf("%-52s %14.0f %14.0f %8.2f%s\n", name.c_str(), ours, twin->second,
                    ours / twin->second, ours > twin->second ? "  SLOWER" : "");
    }
    std::fflush(stdout);
}

} // namespace bench
