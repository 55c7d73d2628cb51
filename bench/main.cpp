// Prints each figure beside its baseline and its bound, and fails when a bound is missed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "tesselund/platform/text.h"

namespace {

std::string time_text(const benchmark::UserCounters& counters, const char* name) {
    if (!counters.contains(name)) return "";
    const double seconds = counters.at(name);
    return seconds < 1e-3 ? tesselund::number_to_fixed(seconds * 1e6, 3) + " us"
                          : tesselund::number_to_fixed(seconds * 1e3, 3) + " ms";
}

class BoundReporter : public benchmark::BenchmarkReporter {
public:
    bool has_missed = false;

    // The library runs no benchmark unless this returns true.
    bool ReportContext(const Context&) override {
        std::printf("%-52s %12s %12s %10s %8s\n", "benchmark", "work", "baseline", "figure",
                    "bound");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // report() sets the figure, so a run without one ended early. It counts as a miss, so
            // that a broken benchmark cannot pass unnoticed.
            if (!run.counters.contains("figure")) {
                has_missed = true;
                std::printf("%-52s FAILED %s\n", run.run_name.function_name.c_str(),
                            run.error_message.c_str());
                continue;
            }
            const double figure = run.counters.at("figure"), bound = run.counters.at("bound");
            // A figure equal to its bound still passes, and a later pass does not undo an earlier
            // miss.
            has_missed |= figure > bound;
            std::printf("%-52s %12s %12s %10.2f %8g %s%s\n", run.run_name.function_name.c_str(),
                        time_text(run.counters, "work").c_str(),
                        time_text(run.counters, "baseline").c_str(), figure, bound,
                        run.report_label.c_str(), figure > bound ? "  MISSED" : "");
            // Shows each line at once, even through a pipe, since the next benchmark may take
            // long.
            std::fflush(stdout);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BoundReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A miss becomes exit status 1.
    return reporter.has_missed;
}
