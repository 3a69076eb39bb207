#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace bench {

// Prints the usual console table, then for every run named ".../Ours/..." that has a
// twin ".../Qt/..." the ratio ours / Qt's, both measured in this one run.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // Plain text: the figures go to logs and READMEs, not only terminals.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<std::pair<std::string, double>> cpuNanoseconds_; // in the order run
};

} // namespace bench
