// The protection test, which every change of the world asks, with the whole game loaded.
#include "bench/ratio.h"
#include "tesselund/games5/default/game.h"
#include "tesselund/games5/default/mods/protector/protector.h"
#include "tests/support/game.h"

namespace tesselund::bench {
namespace {

// At a corner of eight blocks, so that the search touches them all.
constexpr Cell ASKED = {0, 0, 0};

void protection_test(benchmark::State& state, const char* name, bool is_claimed, double bound) {
    testing::Game game;
    game.start(game_default::select_modules());
    const Texts ground = {"default:stone", "default:dirt", "default:cobble", "default:wood"};
    Area::around(ASKED, BLOCK_SIZE).for_each([&](Cell cell) {
        game.set(cell, game.core().random.pick(ground));
    });
    if (is_claimed) {
        const Cell node = {-3, -2, -4};
        game.set(node, protector::PROTECTION_BLOCK);
        game.meta(node).set_string("owner", "ann");
        protector::set_member_list(game.meta(node), {"cat", "dan", "bob"});
    }
    const Work work = [&core = game.core(), name] {
        benchmark::DoNotOptimize(core.is_protected(ASKED, name));
    };
    compare(state, {.baseline = plain_box_search(), .work = work, .bound = bound});
}
BENCHMARK_CAPTURE(protection_test, with_no_node_near, "ann", false, 0.5)->Apply(by_turns);
BENCHMARK_CAPTURE(protection_test, passing_the_owner, "ann", true, 2.5)->Apply(by_turns);
BENCHMARK_CAPTURE(protection_test, passing_a_member, "bob", true, 2.5)->Apply(by_turns);
BENCHMARK_CAPTURE(protection_test, refusing_a_blast, "", true, 2.5)->Apply(by_turns);

}  // namespace
}  // namespace tesselund::bench
