#include <fstream>

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/flowers/flowers.h"
#include "tesselund/games5/default/mods/nyancat/nyancat.h"
#include "tesselund/host/mapgen/chunk.h"
#include "tesselund/host/mapgen/landscape.h"
#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

struct Land : Game {
    std::vector<GeneratedChunk> chunks;

    Land(std::uint64_t its_seed, SettingList settings, std::function<void(Core&)> more = {}) {
        seed = its_seed;
        const auto watch = [this, more](Core& core) {
            core.hooks.on_generated.add(
                [this](const GeneratedChunk& chunk) { chunks.push_back(chunk); });
            if (more) more(core);
        };
        start({default_::module(), test_module(watch)}, std::move(settings));
    }
    Cell spawn() { return nearest_cell(engine().parts().spawn_point()); }
};

TEST(Mapgen, OneSeedGivesOneTerrainInAnyOrderOfVisits) {
    Land first(7, {{"mg_name", "biomes"}}), second(7, {{"mg_name", "biomes"}});
    const Area area = Area::around(first.spawn(), 50);
    first.load(area);
    second.load({area.max, area.max});
    second.restart();
    second.load(area);
    EXPECT_TRUE(first.core().world.read_voxels(area).ids ==
                second.core().world.read_voxels(area).ids);

    // A deleted part comes back as it was, and the hooks do not stock its chunk again.
    const std::size_t generated = second.chunks.size();
    second.set(first.spawn(), "default:mese");
    second.save();
    second.core().world.delete_area(Area::around(first.spawn(), 1));
    second.load(area);
    EXPECT_TRUE(first.core().world.read_voxels(area).ids ==
                second.core().world.read_voxels(area).ids);
    EXPECT_EQ(second.chunks.size(), generated);
}

// Trails run past the chunk that sows them, moon flowers may stand on its top layer, and the
// flowers' spots are drawn from the game's own numbers. Yet the order of visits decides nothing.
TEST(Mapgen, HooksThatReachPastTheirChunkGiveOneWorldInAnyOrderOfVisits) {
    const Area region = {{-32, -112, -32}, {207, 47, 207}};
    const auto make = [&](Game& game, const char* name, bool forward) {
        game.seed = 2;
        game.start({default_::module(), flowers::module(), nyancat::module()}, {{"mg_name", name}});
        std::vector<Cell> chunks;
        for (int x = region.min.x; x <= region.max.x; x += host::CHUNK_SIZE)
            for (int y = region.min.y; y <= region.max.y; y += host::CHUNK_SIZE)
                for (int z = region.min.z; z <= region.max.z; z += host::CHUNK_SIZE)
                    chunks.push_back({x, y, z});
        if (!forward) std::ranges::reverse(chunks);
        for (const Cell chunk : chunks) game.load({chunk, chunk});
        return game.core().world.read_voxels(region);
    };
    for (const char* name : {"biomes", "v6", "indev"}) {
        SCOPED_TRACE(name);
        Game one, other;
        const VoxelBuffer forward = make(one, name, true), backward = make(other, name, false);
        EXPECT_GT(one.count(region, "nyancat:nyancat_rainbow"), 0);
        int differing = 0;
        for (std::size_t i = 0; i < forward.ids.size(); ++i)
            differing +=
                forward.ids[i] != backward.ids[i] || forward.param2[i] != backward.param2[i];
        EXPECT_EQ(differing, 0);
    }
}

// A module's hook that marks a cell just past each side of its chunk, and one inside it, with a
// number that it draws after looking one cell into the chunk below. A load-time rule draws too,
// wherever that look loads a block with such a mark.
void marks_past_each_side(Core& core) {
    core.hooks.on_generated.add([&core](const GeneratedChunk& chunk) {
        const Cell min = chunk.area.min, max = chunk.area.max;
        const bool below_is_known = !core.world.get_node(min + Cell{5, -1, 5}).is_ignore();
        const int drawn = core.random.between(0, 255);
        const Cell marks[] = {
            {max.x + 1, min.y + 10, min.z + 10}, {min.x - 1, min.y + 20, min.z + 20},
            {min.x + 30, max.y + 1, min.z + 30}, {min.x + 40, min.y - 1, min.z + 40},
            {min.x + 50, min.y + 50, max.z + 1}, {min.x + 60, min.y + 60, min.z - 1},
            {min.x + 6, max.y, min.z + 6}};
        for (const Cell mark : marks)
            core.world.set_node(mark, below_is_known ? "default:mese" : "default:goldblock", drawn);
    });
    core.rules.register_lbm({.name = "test:draws",
                             .nodenames = {"default:mese"},
                             .action = [&core](Cell, NodeRecord) { core.random.bits(); }});
}

// Whatever a hook writes past its chunk lands once, after that chunk's own hooks, whether it was
// made before or after, in one batch or one by one, and across a restart.
TEST(Mapgen, AnyHookWritingPastItsChunkGivesOneWorldInAnyOrderOfVisits) {
    const Cell first = {-32, -112, -32};
    const Area region = {first, first + scaled({1, 1, 1}, 2 * host::CHUNK_SIZE) - Cell{1, 1, 1}};
    std::vector<Cell> chunks;
    for (int z = first.z; z <= region.max.z; z += host::CHUNK_SIZE)
        for (int y = first.y; y <= region.max.y; y += host::CHUNK_SIZE)
            for (int x = first.x; x <= region.max.x; x += host::CHUNK_SIZE)
                chunks.push_back({x, y, z});
    const auto visit = [](Land& land, auto from, auto to) {
        for (; from != to; ++from) land.load({*from, *from});
    };
    const std::function<void(Land&)> orders[] = {
        [&](Land& land) { visit(land, chunks.begin(), chunks.end()); },
        [&](Land& land) { visit(land, chunks.rbegin(), chunks.rend()); },
        [&](Land& land) { land.load(region); },
        // Layer by layer upwards, so that each hook looks into a chunk that is only stored.
        [&](Land& land) {
            for (int y = first.y; y <= region.max.y; y += host::CHUNK_SIZE) {
                for (const Cell chunk : chunks)
                    if (chunk.y == y) land.load({chunk, chunk});
                land.restart();
            }
        },
    };
    std::optional<VoxelBuffer> expected;
    for (std::size_t order = 0; order < std::size(orders); ++order) {
        SCOPED_TRACE(order);
        Land land(3, {{"mg_name", "biomes"}}, marks_past_each_side);
        orders[order](land);
        land.restart();
        land.load(region);
        const VoxelBuffer world = land.core().world.read_voxels(region);
        if (!expected) {
            // Each chunk's mark inside it, and two on each of the 12 faces between two chunks.
            EXPECT_EQ(land.count(region, "default:mese"), 8 + 2 * 12);
            expected = world;
            continue;
        }
        int differing = 0;
        for (std::size_t i = 0; i < world.ids.size(); ++i)
            differing += world.ids[i] != expected->ids[i] || world.param2[i] != expected->param2[i];
        EXPECT_EQ(differing, 0);
    }
}

// One visit makes its own chunk and no other, however far its hooks reach.
TEST(Mapgen, AHookThatReachesFarMakesOneChunkAndIsToldInTheLog) {
    const auto reaches_far = [](Core& core) {
        core.hooks.on_generated.add([&core](const GeneratedChunk& chunk) {
            for (int x = chunk.area.max.x + 1; x < chunk.area.max.x + 1000; x += host::CHUNK_SIZE)
                core.world.set_node({x, chunk.area.min.y, chunk.area.min.z}, "default:mese");
            const Cell chest = chunk.area.max + Cell{1, 0, 0};
            core.world.set_node(chest, "default:chest");
            core.world.get_inventory(chest).set_stack("main", 0,
                                                      core.items.stack("default:apple 3"));
        });
    };
    Land land(1, {{"mg_name", "biomes"}}, reaches_far);
    land.load({{0, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(land.chunks.size(), 1u);
    EXPECT_EQ(land.engine().parts().map.blocks().size(), 125u);
    EXPECT_THAT(land.log(LogLevel::warning),
                ElementsAre("The generation hook of module test for the chunk at (-32,-32,-32) "
                            "reaches (128,-32,-32), past the chunks beside it: there it reads "
                            "\"ignore\" and writes nothing"));
    // What it wrote in the chunk beside it waits for that chunk, through a restart.
    land.restart();
    land.load({{48, -32, -32}, {48, -32, -32}});
    EXPECT_EQ(land.node_at({48, -32, -32}), "default:mese");
    EXPECT_THAT(land.list_at({48, 47, 47}), Contains("default:apple 3"));
}

// Nor does a hook that breaks off leave its chunk's numbers, or its reach, to the game.
TEST(Mapgen, AHookThatBreaksOffLeavesTheGameAsItWas) {
    Land land(1, {{"mg_name", "biomes"}}, [](Core& core) {
        core.hooks.on_generated.add([](const GeneratedChunk&) { throw 7; });
    });
    Random before = land.core().random;
    EXPECT_THROW(land.load({{0, 0, 0}, {0, 0, 0}}), int);
    EXPECT_EQ(land.core().random.bits(), before.bits());
    EXPECT_TRUE(land.core().world.get_node({0, 100, 0}).is_ignore());
    EXPECT_EQ(land.engine().parts().map.blocks().size(), 125u);
}

// What a hook reaches past the top of the map, in its own chunk or in one that would be made for
// it, is not there.
TEST(Mapgen, AHookReachesNothingPastTheEdgeOfTheMap) {
    Texts seen;
    const auto marks_the_top = [&seen](Core& core) {
        core.hooks.on_generated.add([&core, &seen](const GeneratedChunk& chunk) {
            if (chunk.area.max.y < MAP_LIMIT) return;
            for (const int y : {MAP_LIMIT, MAP_LIMIT + 1, chunk.area.max.y + 1}) {
                const Cell cell{chunk.area.min.x, y, chunk.area.min.z};
                core.world.set_node(cell, "default:mese");
                seen.push_back(concat(y, " ", core.world.get_node(cell).name()));
            }
        });
    };
    Land land(1, {{"mg_name", "biomes"}}, marks_the_top);
    land.load({{0, MAP_LIMIT - 10, 0}, {0, MAP_LIMIT - 10, 0}});
    EXPECT_THAT(seen, ElementsAre("31000 default:mese", "31001 ignore", "31008 ignore"));
}

// Each cell of a plant of one node kind stands on the plant or on one of its grounds. Gives how
// many cells the plants fill.
int expect_standing(Land& land, Area area, const Texts& plants) {
    land.load(area);
    const World& world = land.core().world;
    int placed = 0;
    Texts astray;
    for (const DecorationDefinition& decoration : land.core().mapgen.registered_decorations()) {
        if (std::ranges::count(plants, decoration.decoration) == 0) continue;
        const NodeSet ground = land.core().items.node_set(decoration.place_on);
        const auto cells =
            world.find_nodes_in_area(area, land.core().items.node_set({decoration.decoration}));
        placed += int(cells.size());
        for (const Cell cell : cells) {
            const NodeRecord below = world.get_node(cell.below());
            if (!ground.contains(below) && below.name() != decoration.decoration)
                astray.push_back(concat(decoration.decoration, " at ", cell, " on ", below.name()));
        }
    }
    EXPECT_THAT(astray, IsEmpty());
    return placed;
}

TEST(Mapgen, APlantOfOneNodeKindStandsOnItsGroundOrNowhere) {
    // Here jungle grass took the cell above the ground of a papyrus.
    Land classic(2, {{"mg_name", "v6"}});
    EXPECT_EQ(classic.node_at({-159, 2, 101}), "default:junglegrass");
    EXPECT_GT(expect_standing(classic, {{-192, -32, 48}, {-113, 47, 127}},
                              {"default:papyrus", "default:cactus", "default:grass_1",
                               "default:grass_5", "default:dry_shrub"}),
              20);

    // Short plants take the foot of many tall ones, also of those that would rise into the chunk
    // above, which is made by itself.
    const auto plants = [](Core& core) {
        for (const auto& [node, height] :
             {std::pair{"default:mese", 1}, {"default:goldblock", 5}}) {
            core.mapgen.register_decoration({.place_on = {"group:crumbly"},
                                             .fill_ratio = 0.5,
                                             .decoration = node,
                                             .height = height,
                                             .height_max = height});
        }
    };
    // Land that rises near the top of its chunk.
    const Cell foot = {-475, 43, 415};
    Land land(1, {{"mg_name", "biomes"}}, plants);
    const Area around = {foot + Cell{-40, -10, -40}, foot + Cell{40, 10, 40}};
    EXPECT_GT(expect_standing(land, around, {"default:goldblock"}), 100);
    EXPECT_GT(land.count({around.min.above(48 - around.min.y), around.max}, "default:goldblock"),
              0);
}

TEST(Mapgen, EveryGeneratorSpawnsOnDryLandAmongWholeTrees) {
    for (const char* name : {"biomes", "v6", "indev"}) {
        for (const std::uint64_t seed : {1, 2, 3}) {
            SCOPED_TRACE(concat(name, " ", seed));
            Land land(seed, {{"mg_name", name}});
            const Cell spawn = land.spawn();
            land.load(Area::around(spawn, 56));
            EXPECT_GT(spawn.y, host::WATER_LEVEL);
            EXPECT_TRUE(land.node(spawn.below()).definition().walkable);
            EXPECT_FALSE(land.node(spawn.above()).definition().walkable);
            // The area is wider than a chunk, so some of its trees stand across a border.
            const World& world = land.core().world;
            const NodeSet trunk = land.core().items.node_set({"group:tree"});
            const auto leaves = world.find_nodes_in_area(
                Area::around(spawn, 48), land.core().items.node_set({"group:leaves"}));
            EXPECT_GT(leaves.size(), 500u);
            EXPECT_TRUE(std::ranges::all_of(leaves, [&](Cell cell) {
                return world.find_node_near(cell, 3, trunk).has_value();
            }));
        }
    }
}

TEST(Mapgen, TheDepthsHoldDarkCavesOresInTheirBandsAndDungeons) {
    Land land(1, {{"mg_name", "biomes"}});
    const Area shallow = {{-32, -112, -32}, {127, -33, 127}},
               deep = {{-32, -432, -32}, {127, -353, 127}};
    EXPECT_GT(land.count(shallow, "default:gravel"), 0);
    EXPECT_EQ(land.count(shallow, "default:stone_with_diamond"), 0);
    EXPECT_GT(land.count(deep, "default:stone_with_coal"), 0);
    World& world = land.core().world;
    const auto cave = world.find_nodes_in_area(deep, land.core().items.node_set({"air"}));
    EXPECT_NEAR(double(cave.size()) / deep.volume(), 0.03, 0.025);
    EXPECT_LT(world.get_node_light(cave.back(), NOON), 15);
    for (const Cell cell :
         world.find_nodes_in_area(deep, land.core().items.node_set({"default:water_source"}))) {
        ASSERT_EQ(world.get_node(cell).param2, 128);
    }
    const auto with_dungeon = std::ranges::find_if(
        land.chunks, [](const GeneratedChunk& chunk) { return !chunk.dungeons.empty(); });
    ASSERT_NE(with_dungeon, land.chunks.end());
    for (const Area& room : with_dungeon->dungeons[0].rooms) {
        EXPECT_EQ(land.count(room, "air"), room.volume());
        EXPECT_TRUE(land.node(room.min.below()).definition().walkable);
    }
}

TEST(Mapgen, AFaultySchematicStopsTheStartWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {{"", ":1: "},
                                                         {"size 1 1 1\nlayer\nx\n", ":3: "}};
    for (const auto& [text, line] : cases) {
        Game game;
        const std::string path = game.world_path() + "/bush.qvs";
        if (*text) std::ofstream(path) << text;
        const auto bush = [&](Core& core) {
            core.mapgen.register_decoration({.deco_type = DecorationType::schematic,
                                             .place_on = {"default:dirt_with_grass"},
                                             .fill_ratio = 0.1,
                                             .schematic = path});
        };
        EXPECT_THAT(
            [&] {
                game.start({default_::module(), test_module(bush)}, {{"mg_name", "biomes"}});
            },
            ThrowsMessage<Error>(StartsWith(concat(path, line))));
    }
}

TEST(Mapgen, IndevStacksTheLayersOfItsSettingAndIgnoresABadText) {
    const Area area = {{0, -300, 0}, {15, -201, 15}};
    Land layered(
        1,
        {{"mg_name", "indev"},
         {"mg_params",
          R"({"layers": [{"name": "default:brick", "thickness": 3, "y_min": -250}, {"name": "default:stone"}]})"}});
    EXPECT_NEAR(layered.count(area, "default:brick") / area.volume(), 0.36, 0.05);
    for (const char* text : {"{", R"({"layers": [{"name": "no:node"}]})",
                             R"({"layers": [{"name": "air", "thickness": 1e12}]})"}) {
        Land plain(1, {{"mg_name", "indev"}, {"mg_params", text}});
        EXPECT_THAT(plain.log(LogLevel::warning), ElementsAre(HasSubstr("mg_params is ignored")));
        EXPECT_GT(plain.count(area, "default:stone") / area.volume(), 0.7);
    }
}

}  // namespace
}  // namespace tesselund::testing
