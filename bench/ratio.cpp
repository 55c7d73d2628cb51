/*
 * Times a piece of work against a baseline and hands the result to the benchmark library as
 * counters, which the reporter in bench/main.cpp prints and judges. compare() gathers one time per
 * turn for each side and passes the ratio of the medians to report(). The library's own timing
 * plays no part: everything is measured before its loop is entered, and by_turns() holds that loop
 * to one iteration.
 */
#include "bench/ratio.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "tesselund/platform/node.h"
#include "tesselund/platform/position.h"

namespace tesselund::bench {
namespace {

// A turn of quick work repeats it for about this long, so that reading the clock is lost in it.
constexpr double SHORTEST_TURN = 0.005;

// Only the last batch counts. Work of 1 us is tried with 1, 4, 16 calls and so on: 4,096 take
// about 4.1 ms, which is too short, so 16,384 calls give the result.
double seconds_per_call(const Work& work) {
    for (long calls = 1;; calls *= 4) {
        const double seconds = seconds_taken([&] {
            for (long call = 0; call < calls; ++call) work();
        });
        if (seconds >= SHORTEST_TURN) return seconds / double(calls);
    }
}

// Sorts its own copy. The list must not be empty, so a comparison needs at least one turn; of an
// even number it takes the upper middle value.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Each cell holds 7 and the loop counts 9s, so it reads the whole box. Rows are addressed from x =
// 0, so the outer area has to begin there.
Work plain_search(Area all, Area searched) {
    return [all, searched, cells = std::vector<ContentId>(std::size_t(all.volume()), 7)]() mutable {
        benchmark::DoNotOptimize(searched);
        int found = 0;
        for (int z = searched.min.z; z <= searched.max.z; ++z) {
            for (int y = searched.min.y; y <= searched.max.y; ++y) {
                const ContentId* row = &cells[all.index({0, y, z})];
                for (int x = searched.min.x; x <= searched.max.x; ++x) found += row[x] == 9;
            }
        }
        benchmark::DoNotOptimize(found);
    };
}

}  // namespace

double seconds_taken(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void compare(benchmark::State& state, const Comparison& comparison) {
    std::vector<double> baseline, work;
    for (int turn = 0; turn < comparison.turns; ++turn) {
        baseline.push_back(seconds_per_call(comparison.baseline));
        if (comparison.prepare) comparison.prepare();
        // Prepared work uses up what was prepared, so repeating it within a turn would time
        // something else.
        work.push_back(comparison.prepare ? seconds_taken(comparison.work)
                                          : seconds_per_call(comparison.work));
    }
    state.counters["work"] = median(work);
    state.counters["baseline"] = median(baseline);
    report(state, "times", median(work) / median(baseline), comparison.bound);
}

void report(benchmark::State& state, const char* unit, double figure, double bound) {
    // The library expects its loop to be run to the end, though nothing is left to time.
    while (state.KeepRunning()) {
    }
    state.SetLabel(unit);
    state.counters["figure"] = figure;
    state.counters["bound"] = bound;
}

void by_turns(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1);
}

Work plain_box_search() {
    return plain_search({{}, {47, 47, 47}}, Area::around({24, 24, 24}, 5));
}

Work plain_pass() {
    constexpr Area blocks = {{}, {159, 159, 159}};
    return plain_search(blocks, blocks);
}

}  // namespace tesselund::bench
