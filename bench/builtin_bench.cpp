// The cost of falling nodes and of dropped items grows with their number, and no faster.

#include <algorithm>
#include <limits>

#include "bench/ratio.h"
#include "tesselund/builtin/game/falling.h"
#include "tesselund/games5/default/game.h"
#include "tests/support/game.h"

namespace tesselund::bench {
namespace {

// Both for ten times as many. The tall column's objects outgrow the processor's caches, and a cost
// that grew with the square would come out near 100.
constexpr double COLUMN_BOUND = 20, ITEMS_BOUND = 12;

void start_with_sand(testing::Game& game) {
    const Module module = testing::test_module([](Core& core) {
        core.items.register_node("test:stone", {});
        core.items.register_node("test:sand", {.groups = {{"falling_node", 1}}});
    });
    std::vector<Module> modules = game_default::select_modules();
    modules.push_back(module);
    // Saving is measured elsewhere.
    game.start(std::move(modules), {{"server_map_save_interval", "1000000"}});
}

double seconds_to_release_column(testing::Game& game, int height) {
    const Cell foot = {8, 1, 8};
    game.load({foot.below(), foot.above(height)});
    game.fill({foot, foot.above(height - 1)}, "test:sand");
    const double seconds = seconds_taken([&] { builtin::nodeupdate(game.core(), foot); });
    if (std::ssize(game.entities()) != height) throw Error("Not all of the column fell");
    game.core().objects.clear_objects(ClearMode::quick);
    game.step();
    return seconds;
}

void sand_column_of_10000_against_1000(benchmark::State& state) {
    testing::Game game;
    start_with_sand(game);
    double low = std::numeric_limits<double>::max(), tall = low;
    for (int turn = 0; turn < 15; ++turn) {
        low = std::min(low, seconds_to_release_column(game, 1'000));
        tall = std::min(tall, seconds_to_release_column(game, 10'000));
    }
    report(state, "times", tall / low, COLUMN_BOUND);
}
BENCHMARK(sand_column_of_10000_against_1000)->Apply(by_turns);

// One item to a cell of the floor, too far apart to merge, and all near enough to be active.
void lay_items(testing::Game& game, int count) {
    constexpr int CORNER = -30, ROW = 75;
    start_with_sand(game);
    game.join("ann");
    game.fill({{CORNER, 0, CORNER}, {CORNER + ROW, 0, CORNER + ROW}}, "test:stone");
    for (int i = 0; i < count; ++i) {
        const Cell cell = {CORNER + i % ROW, 1, CORNER + i / ROW};
        add_item(game.core(), cell, game.core().items.stack("test:stone"));
    }
    game.step(2);
    if (std::ssize(game.entities()) != count) throw Error("Not all of the items are active");
}

void resting_items_5000_against_500(benchmark::State& state) {
    testing::Game few, many;
    lay_items(few, 500);
    lay_items(many, 5'000);
    compare(state,
            {.baseline = [&] { few.step(); }, .work = [&] { many.step(); }, .bound = ITEMS_BOUND});
}
BENCHMARK(resting_items_5000_against_500)->Apply(by_turns);

}  // namespace
}  // namespace tesselund::bench
