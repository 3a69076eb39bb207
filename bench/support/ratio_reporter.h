#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

// Prints the usual console table, then for every run named ".../Ours/..." that has a
// twin ".../Qt/..." the ratios ours / Qt's in CPU and in wall time, both measured in
// this one run. Wall time counts what the raster engine's threads do for a paint.
// A run labelled "not comparable" (its peer does other work) gets its ratios but is
// never called slower.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    // Plain text: the figures go to logs and READMEs, not only terminals.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    static constexpr const char* NotComparable = "not comparable";

private:
    struct Figure {
        std::string name;
        double cpuNanoseconds = 0;
        double wallNanoseconds = 0;
        bool comparable = true;
    };
    std::vector<Figure> figures_; // in the order run
};

} // namespace bench
