// Generating land, and keeping it alive with the periodic rules.
#include "bench/ratio.h"
#include "tesselund/games5/default/game.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/host/parts.h"
#include "tests/support/game.h"

namespace tesselund::bench {
namespace {

constexpr int CHUNK_SIZE = 80;

struct Land : testing::Game {
    Land(std::vector<Module> modules, SettingList settings) {
        settings.emplace("mg_name", "biomes");
        start(std::move(modules), std::move(settings));
        spawn = nearest_cell(engine().parts().spawn_point());
    }

    Cell spawn;
};

void generate_and_light_a_surface_chunk(benchmark::State& state, const char* generator) {
    // With every module, whose decorations and generation hooks are part of making land.
    Land land(game_default::select_modules(), {{"mg_name", generator}});
    // Each turn takes the next chunk of a patch, four wide, beside the spawn point.
    int made = 0;
    Cell next;
    const Work choose = [&] {
        next = land.spawn + scaled({1 + made % 4, 0, made / 4}, CHUNK_SIZE);
        next.y = 0;
        ++made;
    };
    const Work work = [&] {
        land.load({next, next});
        land.engine().parts().light.repair();
    };
    compare(state, {.baseline = plain_pass(), .work = work, .bound = 80, .prepare = choose});
}
BENCHMARK_CAPTURE(generate_and_light_a_surface_chunk, biomes, "biomes")->Apply(by_turns);
BENCHMARK_CAPTURE(generate_and_light_a_surface_chunk, indev, "indev")->Apply(by_turns);

// Rules run seldom and at different times, so a turn is long enough for the slow ones too. The
// baseline is one pass for each of its seconds.
void compare_periodic_rules(benchmark::State& state, Land& land) {
    constexpr int seconds = 100;
    const Cell corner = land.spawn - scaled({5, 5, 5}, BLOCK_SIZE);
    Area{{0, 0, 0}, {9, 9, 9}}.for_each(
        [&](Cell block) { land.core().world.forceload_block(corner + scaled(block, BLOCK_SIZE)); });
    land.step();
    host::Parts& parts = land.engine().parts();
    parts.light.repair();
    if (parts.active_blocks.blocks().size() != 1000) return state.SkipWithError("not 1,000 blocks");

    const Work passes = [pass = plain_pass()] {
        for (int second = 0; second < seconds; ++second) pass();
    };
    const Work rules = [&] {
        for (int step = 0; step < seconds / host::STEP_SECONDS; ++step) {
            parts.rules.step(parts.active_blocks.blocks(),
                             host::to_microseconds(host::STEP_SECONDS));
        }
    };
    compare(state, {.baseline = passes, .work = rules, .bound = 10, .turns = 5});
}

void periodic_rules_of_the_base_module(benchmark::State& state) {
    Land land({default_::module()}, {});
    compare_periodic_rules(state, land);
}
BENCHMARK(periodic_rules_of_the_base_module)->Apply(by_turns);

void periodic_rules_of_the_whole_game_with_weather(benchmark::State& state) {
    Land land(game_default::select_modules(), {{"weather", "true"}, {"liquid_real", "true"}});
    compare_periodic_rules(state, land);
}
BENCHMARK(periodic_rules_of_the_whole_game_with_weather)->Apply(by_turns);

}  // namespace
}  // namespace tesselund::bench
