#include "bench/support/fixture_cache.h"
#include "bench/support/ratio_reporter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Widgets need an application object before any benchmark builds one.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::runBenchmarksEndCleanups();
    benchmark::Shutdown();
    return 0;
}
