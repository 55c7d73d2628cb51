// Speed is shown as a ratio within one run, so that it means the same on every machine. A benchmark
// times its work and its baseline by turns, and the program prints both beside the bound:
//
//     void search(benchmark::State& state) {
//         ... set up ...
//         compare(state, {.baseline = plain_box_search(), .work = [&] { ... }, .bound = 0.5});
//     }
//     BENCHMARK(search)->Apply(by_turns);
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace tesselund::bench {

using Work = std::function<void()>;

struct Comparison {
    Work baseline;
    Work work;
    // The most that the work may take, in times the baseline.
    double bound = 1;
    // Runs before each turn of the work, and is not timed. Work that has it is called once a turn.
    Work prepare;
    int turns = 15;
};

// Reports the median turn of each.
void compare(benchmark::State& state, const Comparison& comparison);
// For a figure that is no ratio of times: bytes, or milliseconds with a bound of their own.
void report(benchmark::State& state, const char* unit, double figure, double bound);
// The set-up of every benchmark that calls one of the two.
void by_turns(benchmark::internal::Benchmark* benchmark);

double seconds_taken(const Work& work);

// The plain loops: each looks for a node that is not there, in a flat array.
// 11 x 11 x 11 cells out of a larger one.
Work plain_box_search();
// Every cell of 1,000 blocks.
Work plain_pass();

}  // namespace tesselund::bench
