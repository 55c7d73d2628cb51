// Server steps of a world full of wandering creatures: physics, passes and saves included.
#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/ratio.h"
#include "tesselund/games5/default/game.h"
#include "tesselund/games5/default/mods/mobs_ortavo/mobs_ortavo.h"
#include "tests/support/game.h"

namespace tesselund::bench {
namespace {

constexpr int HERD = 10'000;
constexpr int SPACING = 3;
// Five seconds, so that every turn holds one periodic save.
constexpr int STEPS = 100;
constexpr double STEP_SECONDS = 0.05;
constexpr int TURNS = 7;
// Further than a creature looks.
constexpr int FIELDS_APART = BLOCK_SIZE;
// Four fields to a row keep a pasture of ten within the span of blocks that the map remembers
// looking up, as one field of 10,000 is.
constexpr int FIELDS_IN_A_ROW = 4;

mobs::MobDefinition wanderer(mobs::MobType type) {
    return {.type = type,
            .attack_type = mobs::AttackType::dogfight,
            .textures = {{"wanderer.png"}},
            .visual = Visual::mesh,
            .mesh = "wanderer.b3d",
            .collisionbox = Box{-0.4, -0.01, -0.4, 0.4, 1, 0.4},
            .lifetimer = 10'000,
            .view_range = 15,
            .fear_height = 2,
            .water_damage = 1,
            .lava_damage = 5,
            .sounds = {.random = "wanderer"},
            .animation = mobs::MobAnimation{0, 30, 35, 65},
            .follow = {"default:apple"},
            .replace_rate = 10,
            .replace_what = {"default:grass_5"},
            .replace_with = "air"};
}

// Walled fields of animals and, every other one, monsters on the lookout: one, or several alike
// side by side, too far apart for a creature in one to see into another.
struct Pasture : testing::Game {
    explicit Pasture(int creatures, int fields = 1) {
        // The whole game, and two kinds of its own.
        std::vector<Module> modules = game_default::select_modules();
        modules.push_back(testing::test_module([](Core& core) {
            auto& mobs = core.modules.get<mobs::Mobs>();
            mobs.register_mob("test:animal", wanderer(mobs::MobType::animal));
            mobs.register_mob("test:monster", wanderer(mobs::MobType::monster));
        }));
        start(std::move(modules));
        const int row = int(std::ceil(std::sqrt(creatures)));
        const int side = row * SPACING;
        // Whole blocks, so that each field lies in its blocks as the first does.
        const int pitch = (side + 2 + FIELDS_APART + BLOCK_SIZE - 1) / BLOCK_SIZE * BLOCK_SIZE;
        for (int field = 0; field < fields; ++field) {
            const Cell corner = {field % FIELDS_IN_A_ROW * pitch, 4,
                                 field / FIELDS_IN_A_ROW * pitch};
            fill({corner, corner + Cell{side + 1, 5, side + 1}}, "default:stone");
            fill({corner + Cell{1, 1, 1}, corner + Cell{side, 5, side}}, "air");
            for (int x = 0; x <= side + 1; x += BLOCK_SIZE) {
                for (int z = 0; z <= side + 1; z += BLOCK_SIZE)
                    core().world.forceload_block(corner + Cell{x, 1, z});
            }
            for (int i = 0; i < creatures; ++i) {
                const Cell cell = corner + Cell{2 + i % row * SPACING, 1, 2 + i / row * SPACING};
                core().objects.add_entity(cell, i % 2 ? "test:monster" : "test:animal");
            }
        }
        run();
        if (std::ssize(entities()) != creatures * fields)
            throw Error("The creatures did not stay active");
        // The light of the new fields and the creatures' first record are saved once, untimed.
        save();
    }

    void run() {
        step(STEPS * STEP_SECONDS);
        forget_events();
    }
};

// Moves each box, and turns it round when one of the 27 cells about it is solid.
Work plain_boxes() {
    struct Body {
        Position pos;
        Vector velocity;
    };
    constexpr int side = 100 * SPACING;
    constexpr Area field = {{0, 0, 0}, {side + 3, 2, side + 3}};
    std::vector<std::uint16_t> cells(std::size_t(field.volume()));
    field.for_each([&](Cell c) {
        cells[field.index(c)] = c.x == 0 || c.z == 0 || c.x == field.max.x || c.z == field.max.z;
    });
    std::vector<Body> bodies;
    for (int i = 0; i < HERD; ++i) {
        const Cell cell = {2 + i % 100 * SPACING, 1, 2 + i / 100 * SPACING};
        bodies.push_back({cell, {std::sin(i), 0, std::cos(i)}});
    }
    return [=]() mutable {
        for (int step = 0; step < STEPS; ++step) {
            for (Body& body : bodies) {
                const Position next = body.pos + body.velocity * STEP_SECONDS;
                const std::uint16_t* corner =
                    &cells[field.index(nearest_cell(next) - Cell{1, 1, 1})];
                int solid = 0;
                Area{{0, 0, 0}, {2, 2, 2}}.for_each(
                    [&](Cell c) { solid += corner[field.index(c)]; });
                if (solid) {
                    body.velocity = body.velocity * -1;
                } else {
                    body.pos = next;
                }
            }
        }
        benchmark::DoNotOptimize(bodies.data());
    };
}

void steps_with_10000_creatures(benchmark::State& state) {
    Pasture pasture(HERD);
    compare(
        state,
        {.baseline = plain_boxes(), .work = [&] { pasture.run(); }, .bound = 100, .turns = TURNS});
}
BENCHMARK(steps_with_10000_creatures)->Apply(by_turns);

// Ten fields like the one of the baseline, so that each creature has as many neighbours in both:
// in one large field fewer of them would live near a wall, with fewer creatures in view.
void steps_with_10_times_as_many_creatures(benchmark::State& state) {
    Pasture few(HERD / 10), many(HERD / 10, 10);
    compare(
        state,
        {.baseline = [&] { few.run(); }, .work = [&] { many.run(); }, .bound = 12, .turns = TURNS});
}
BENCHMARK(steps_with_10_times_as_many_creatures)->Apply(by_turns);

}  // namespace
}  // namespace tesselund::bench
