// One blast that grows to its full radius in solid stone, with the light of its crater repaired.
#include <algorithm>

#include "bench/ratio.h"
#include "tesselund/games5/default/game.h"
#include "tesselund/games5/default/mods/protector/protector.h"
#include "tesselund/games5/default/mods/tnt/shells.h"
#include "tesselund/games5/default/mods/tnt/tnt.h"
#include "tests/support/game.h"

namespace tesselund::bench {
namespace {

constexpr Cell CENTRE = {0, 0, 0};
// So many take a blast just beyond the radius of 25, which makes so many passes.
constexpr int EXPLOSIVES = 70;
constexpr int PASSES = 26;
constexpr Area ROCK = Area::around(CENTRE, PASSES + 2);

tnt::Shells all_shells() {
    tnt::Shells shells;
    shells.grow_to(PASSES);
    return shells;
}

// The blast's passes and draws, over a flat array.
Work plain_passes() {
    return [shells = all_shells(), cells = std::vector<ContentId>(std::size_t(ROCK.volume())),
            random = Random()]() mutable {
        std::ranges::fill(cells, 7);
        for (int pass = 1; pass <= PASSES; ++pass) {
            for (std::size_t index = 0; index < tnt::Shells::size_of(pass); ++index) {
                ContentId& id = cells[ROCK.index(CENTRE + shells[index])];
                if (id != CONTENT_AIR && !random.one_in(5)) id = CONTENT_AIR;
            }
        }
        benchmark::DoNotOptimize(cells.data());
    };
}

void full_radius_blast(benchmark::State& state, bool with_protection) {
    // The whole game, with or without land protection.
    game_default::Selection selection;
    if (!with_protection) selection.disable = {"protector"};
    testing::Game game;
    game.start(game_default::select_modules(selection), {{"enable_tnt", "true"}});
    World& world = game.core().world;

    const Work charge = [&, shells = all_shells()] {
        game.fill(ROCK, "default:stone");
        for (int index = 0; index < EXPLOSIVES; ++index)
            game.set(CENTRE + shells[index], "tnt:tnt");
        for (const ObjectRef rubble : game.entities()) rubble.remove();
        world.get_node_light(CENTRE);
    };
    const Work blast = [&] {
        tnt::boom(game.core(), CENTRE, {});
        benchmark::DoNotOptimize(world.get_node_light(CENTRE.above()));
    };
    compare(state, {.baseline = plain_passes(), .work = blast, .bound = 100, .prepare = charge});

    if (!contains(game.log(LogLevel::action).back(), concat(" radius=", PASSES, " "))) {
        state.SkipWithError("The blast did not reach its full radius.");
    }
}
BENCHMARK_CAPTURE(full_radius_blast, in_solid_stone, false)->Apply(by_turns);
BENCHMARK_CAPTURE(full_radius_blast, with_land_protection, true)->Apply(by_turns);

}  // namespace
}  // namespace tesselund::bench
