// Searches, objects within a radius, and the memory of a block, with the whole game loaded.
#include "bench/ratio.h"
#include "tesselund/games5/default/game.h"
#include "tesselund/host/parts.h"
#include "tests/support/game.h"

namespace tesselund::bench {
namespace {

// At a corner of eight blocks, so that the box touches them all.
constexpr Cell CENTRE = {0, 0, 0};
// Several kinds, picked at random for each cell, so that the blocks around the centre hold a
// mixture.
constexpr int KINDS_OF_GROUND = 8;

struct Ground : testing::Game {
    Ground() {
        std::vector<Module> modules = game_default::select_modules();
        modules.push_back(testing::test_module([](Core& core) {
            for (int kind = 0; kind < KINDS_OF_GROUND; ++kind)
                core.items.register_node(concat("test:ground", kind), {});
            core.items.register_node("test:wanted", {});
            core.items.register_node("test:lamp",
                                     {.paramtype = ParamType::light, .light_source = 14});
            // An entity with no behaviour of its own, so that the lookup is what gets measured.
            core.entities.register_entity("test:thing",
                                          {.create = [] { return std::make_unique<Entity>(); }});
        }));
        start(std::move(modules));
        Area::around(CENTRE, BLOCK_SIZE).for_each([&](Cell cell) {
            set(cell, concat("test:ground", core().random.between(0, KINDS_OF_GROUND - 1)));
        });
    }
};

// The search box reaches 5 cells each way, well inside the random ground. The node at {-3, -2, -4}
// lies within it, off the centre on each axis.
void search(benchmark::State& state, bool is_inside, double bound) {
    Ground ground;
    if (is_inside) ground.set({-3, -2, -4}, "test:wanted");
    const World& world = ground.core().world;
    // Made once out here, so that looking up the name is not part of the timed work.
    const NodeSet wanted = ground.core().items.node_set({"test:wanted"});
    const Work work = [&] {
        benchmark::DoNotOptimize(world.find_nodes_in_area(Area::around(CENTRE, 5), wanted));
    };
    compare(state, {.baseline = plain_box_search(), .work = work, .bound = bound});
}
// A bound of 0.5 allows half the time of a plain loop over as many cells, where the search finds
// nothing.
BENCHMARK_CAPTURE(search, for_a_node_that_is_not_near, false, 0.5)->Apply(by_turns);
BENCHMARK_CAPTURE(search, with_one_inside_the_box, true, 2)->Apply(by_turns);

// The baseline is the same query in a world with fewer distant objects, so the figure shows how
// far their number alone slows it.
void objects_in_radius_with_100_times_as_many_elsewhere(benchmark::State& state) {
    Ground few, many;
    const auto search_among = [](Ground& ground, int elsewhere) -> Work {
        Objects& objects = ground.core().objects;
        // These stand in a line at x from -10 to 9, so the radius of 8 takes in most of them but
        // not all.
        for (int i = 0; i < 20; ++i) objects.add_entity({i - 10.0, 0, 0}, "test:thing");
        for (int i = 0; i < elsewhere; ++i) {
            // Rows of 400 from x = 100 on, far outside the radius: number 401 stands at {101, 0,
            // 1}, and 100,000 of them fill 250 rows.
            const Cell cell = {100 + i % 400, 0, i / 400};
            ground.load({cell, cell});
            objects.add_entity(cell, "test:thing");
        }
        // The work keeps a reference into the game it was given, so both games must outlive
        // compare().
        return
            [&objects] { benchmark::DoNotOptimize(objects.get_objects_inside_radius(CENTRE, 8)); };
    };
    compare(
        state,
        {.baseline = search_among(few, 1000), .work = search_among(many, 100'000), .bound = 1.5});
}
BENCHMARK(objects_in_radius_with_100_times_as_many_elsewhere)->Apply(by_turns);

void block_memory(benchmark::State& state, Cell cell, double bound) {
    Ground ground;
    ground.load({cell, cell});
    ground.set(CENTRE, "test:lamp", 1);
    // The value is dropped. Light is asked for so that the lamp's light is dealt with before the
    // memory is read.
    ground.core().world.get_node_light(CENTRE);
    report(state, "KiB",
           double(ground.engine().parts().map.block_holding(cell)->memory_use()) / 1024, bound);
}
BENCHMARK_CAPTURE(block_memory, mixed_and_lit, CENTRE, 20)->Apply(by_turns);
BENCHMARK_CAPTURE(block_memory, of_one_node, Cell{100, 0, 0}, 1)->Apply(by_turns);

}  // namespace
}  // namespace tesselund::bench
