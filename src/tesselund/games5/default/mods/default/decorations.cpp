/*
 * Tells the map generators which trees, logs and smaller plants to scatter, and how densely. There
 * are two entry points, register_decorations and register_mgv6_decorations; both clear the
 * registered list before filling it, so the one that runs last decides what these rows contribute.
 * Densities come from the shared Pattern constants, to which a row adds its own offset and scale.
 * Trees and logs are described in pairs by forests and completed by register_forest, while the
 * smaller plants are registered directly.
 */
#include <array>

#include "tesselund/games5/default/mods/default/assets.h"
#include "tesselund/games5/default/mods/default/mapgen.h"

namespace tesselund::default_ {
namespace {

constexpr const char* DIRT = "default:dirt";
constexpr const char* GRASS = "default:dirt_with_grass";
constexpr const char* DRY_GRASS = "default:dirt_with_dry_grass";
constexpr const char* SNOWY_DIRT = "default:dirt_with_snow";
constexpr const char* DESERT_SAND = "default:desert_sand";

// Where a family of plants is dense. Those that share a pattern thicken and thin out together.
struct Pattern {
    int seed;
    double persist;
    double spread;

    // The result stands for offset + scale * noise. Two densities of one pattern see the same
    // noise, so only these two numbers tell them apart.
    NoiseParams density(double offset, double scale) const {
        return {offset, scale, {spread, spread, spread}, seed, 3, persist};
    }
    // Half the spread makes patches half as wide, at the same seed and persistence: REEDS goes
    // from 200 to 100.
    constexpr Pattern finer() const { return {seed, persist, spread / 2}; }
};

constexpr Pattern FORESTS = {.seed = 2, .persist = 0.66, .spread = 250};
constexpr Pattern CACTI = {.seed = 230, .persist = 0.6, .spread = 200};
constexpr Pattern REEDS = {.seed = 354, .persist = 0.7, .spread = 200};
constexpr Pattern MEADOWS = {.seed = 329, .persist = 0.6, .spread = 200};

// Trees and fallen logs.

// A log is three cells long.
using LogRow = std::array<SchematicCell, 3>;

// With a probability of 0 the cell is not placed and the world keeps what it has there; "air" only
// fills the name.
SchematicCell untouched() {
    return {.name = "air", .prob = 0};
}

// The row of ground, the trunk on its side, and the mushrooms on top where there are any.
Schematic fallen_log(const std::string& trunk, std::optional<LogRow> mushrooms,
                     int end_prob = 191) {
    constexpr int along_x = 12;
    // Cells are listed along x, then row by row upwards, and their number must match the size: 3 x
    // 2 x 1 needs 6, and 3 x 3 x 1 with mushrooms needs 9. The first three leave the ground as it
    // is.
    Schematic log = {.size = {3, mushrooms ? 3 : 2, 1}, .data = std::vector(3, untouched())};
    // The middle cell is certain and the ends are left to chance, so logs differ in length. Aspen
    // passes ALWAYS for the first end, so only its last cell can be missing.
    for (const int prob : {end_prob, SchematicCell::ALWAYS, 127}) {
        log.data.push_back({.name = trunk, .prob = prob, .param2 = along_x});
    }
    if (mushrooms) log.data.insert(log.data.end(), mushrooms->begin(), mushrooms->end());
    return log;
}

SchematicCell mushroom(std::string_view colour, int prob) {
    return {.name = concat("flowers:mushroom_", colour), .prob = prob};
}

// Puts the cell above the one piece of trunk that is certain, so a mushroom does not hang over a
// missing end. The aspen log also has one over its first cell, which is why that end must be
// certain too.
LogRow in_the_middle(SchematicCell cell) {
    return {untouched(), std::move(cell), untouched()};
}

// A species stands and lies on the same ground, in the same biomes.
struct Forest {
    // Given once here and copied into both decorations by register_forest.
    Texts place_on, biomes;
    // Only the fields that set the two apart.
    DecorationDefinition tree, log;
};

// Apple, pine and jungle logs have a twentieth of their trees' density, such as 0.0018 against
// 0.036; acacia logs have half. Apple and aspen trees share noise and trade places: at noise 1 the
// densities are 0.058 and -0.015, so no aspens, and at noise -1 they are 0.014 and 0.015.
std::vector<Forest> forests(const Core& core) {
    const auto file = [&](std::string_view name) { return schematic_path(core, name); };
    return {
        {.place_on = {GRASS},
         .biomes = {"deciduous_forest"},
         .tree = {.noise_params = FORESTS.density(0.036, 0.022),
                  .y_min = 1,
                  .schematic = file("apple_tree.qvs")},
         .log = {.noise_params = FORESTS.density(0.0018, 0.0011),
                 .schematic = fallen_log("default:tree", in_the_middle(mushroom("brown", 63)))}},
        {.place_on = {GRASS, DIRT},
         .biomes = {"rainforest", "rainforest_swamp"},
         .tree = {.sidelen = 80,
                  .fill_ratio = 0.1,
                  .y_min = 0,
                  .schematic = file("jungle_tree.qvs"),
                  .rotation = Rotation::random},
         .log = {.sidelen = 80,
                 .fill_ratio = 0.005,
                 .schematic =
                     fallen_log("default:jungletree", in_the_middle(mushroom("brown", 127)))}},
        {.place_on = {SNOWY_DIRT, GRASS},
         .biomes = {"taiga", "coniferous_forest"},
         .tree = {.noise_params = FORESTS.density(0.036, 0.022),
                  .y_min = 2,
                  .schematic = file("pine_tree.qvs")},
         .log = {.sidelen = 80,
                 .noise_params = FORESTS.density(0.0018, 0.0011),
                 .schematic = fallen_log("default:pine_tree", in_the_middle(mushroom("red", 63)))}},
        {.place_on = {DRY_GRASS},
         .biomes = {"savanna"},
         .tree = {.noise_params = FORESTS.density(0, 0.002),
                  .y_min = 1,
                  .schematic = file("acacia_tree.qvs"),
                  .rotation = Rotation::random},
         .log = {.noise_params = FORESTS.density(0, 0.001),
                 .schematic = fallen_log("default:acacia_tree", {})}},
        // The negative scales put aspens where the apple trees thin out.
        {.place_on = {GRASS},
         .biomes = {"deciduous_forest"},
         .tree = {.noise_params = FORESTS.density(0, -0.015),
                  .y_min = 1,
                  .schematic = file("aspen_tree.qvs")},
         .log = {.noise_params = FORESTS.density(0, -0.0008),
                 .schematic =
                     fallen_log("default:aspen_tree",
                                LogRow{mushroom("red", 63), mushroom("brown", 63), untouched()},
                                SchematicCell::ALWAYS)}},
    };
}

// Overwrites the flags of both decorations and the log's y_min and rotation, so setting those in
// forests has no effect.
void register_forest(MapgenContent& mapgen, Forest forest) {
    forest.tree.flags = "place_center_x, place_center_z";
    // A log is one cell deep, so there is nothing to centre along z.
    forest.log.flags = "place_center_x";
    forest.log.y_min = 1;
    forest.log.rotation = Rotation::random;
    for (DecorationDefinition* decoration : {&forest.tree, &forest.log}) {
        decoration->deco_type = DecorationType::schematic;
        // Copied, not moved, because the second pass of the loop needs the lists again.
        decoration->place_on = forest.place_on;
        decoration->biomes = forest.biomes;
        mapgen.register_decoration(std::move(*decoration));
    }
}

// Smaller plants.

void register_cacti_and_papyrus(Core& core) {
    // Shared by the large and the small cacti, so both stand in the same patches. The density is
    // above zero only where the noise exceeds 1/3.
    const NoiseParams cacti = CACTI.density(-0.0003, 0.0009);
    core.mapgen.register_decoration({
        .deco_type = DecorationType::schematic,
        .place_on = {DESERT_SAND},
        .noise_params = cacti,
        .biomes = {"desert"},
        .y_min = 5,
        .schematic = schematic_path(core, "large_cactus.qvs"),
        .flags = "place_center_x",
        .rotation = Rotation::random,
    });
    // A column of single nodes, from 2 to 5 high, instead of a schematic.
    core.mapgen.register_decoration({
        .place_on = {DESERT_SAND},
        .noise_params = cacti,
        .biomes = {"desert"},
        .y_min = 5,
        .decoration = "default:cactus",
        .height = 2,
        .height_max = 5,
    });
    // Equal limits keep papyrus to ground at height 0, and the density is above zero only where
    // the noise exceeds 3/7.
    core.mapgen.register_decoration({
        .deco_type = DecorationType::schematic,
        .place_on = {DIRT},
        .noise_params = REEDS.density(-0.3, 0.7),
        .biomes = {"savanna_swamp"},
        .y_min = 0,
        .y_max = 0,
        .schematic = schematic_path(core, "papyrus.qvs"),
    });
}

// Offset and scale add up to the same on every row: the higher the noise, the taller the grass.
struct Tuft {
    double offset, scale;
    // Ends the node's name: 5 gives "default:grass_5" or "default:dry_grass_5".
    int length;
};

constexpr Tuft GRASSES[] = {
    {-0.03, 0.09, 5}, {-0.015, 0.075, 4}, {0, 0.06, 3}, {0.015, 0.045, 2}, {0.03, 0.03, 1},
};
// The same sum of 0.06, but the offsets are all positive, so at noise 0 even the longest grows, at
// 0.01 against 0.09 for the shortest. The two negative scales make short grass denser as the noise
// falls.
constexpr Tuft DRY_GRASSES[] = {
    {0.01, 0.05, 5}, {0.03, 0.03, 4}, {0.05, 0.01, 3}, {0.07, -0.01, 2}, {0.09, -0.03, 1},
};

void register_grass_decoration(MapgenContent& mapgen, const Tuft& tuft) {
    mapgen.register_decoration({
        .place_on = {GRASS, "default:sand"},
        .noise_params = MEADOWS.density(tuft.offset, tuft.scale),
        .biomes = {"stone_grassland", "sandstone_grassland", "deciduous_forest",
                   "coniferous_forest", "stone_grassland_dunes", "sandstone_grassland_dunes",
                   "coniferous_forest_dunes"},
        .y_min = 1,
        .decoration = concat("default:grass_", tuft.length),
    });
}

void register_dry_grass_decoration(MapgenContent& mapgen, const Tuft& tuft) {
    mapgen.register_decoration({
        .place_on = {DRY_GRASS},
        .noise_params = MEADOWS.density(tuft.offset, tuft.scale),
        .biomes = {"savanna"},
        .y_min = 1,
        .decoration = concat("default:dry_grass_", tuft.length),
    });
}

void register_undergrowth(MapgenContent& mapgen) {
    for (const Tuft& tuft : GRASSES) register_grass_decoration(mapgen, tuft);
    for (const Tuft& tuft : DRY_GRASSES) register_dry_grass_decoration(mapgen, tuft);
    // A fixed ratio without noise, so junglegrass has no patches.
    mapgen.register_decoration({
        .place_on = {GRASS},
        .sidelen = 80,
        .fill_ratio = 0.1,
        .biomes = {"rainforest"},
        .y_min = 1,
        .decoration = "default:junglegrass",
    });
    // With an offset of 0, shrubs grow only where the noise is positive.
    mapgen.register_decoration({
        .place_on = {DESERT_SAND, SNOWY_DIRT},
        .noise_params = MEADOWS.density(0, 0.02),
        .biomes = {"desert", "tundra"},
        .y_min = 2,
        .decoration = "default:dry_shrub",
    });
}

// For the older generators, whose plants keep to the lowlands.
DecorationDefinition lowland(std::string plant, Texts place_on, const NoiseParams& density) {
    // No biomes are named, so height and ground alone limit the plant. Callers may still change
    // the result before they register it, as papyrus does with y_max.
    return {
        .place_on = std::move(place_on),
        .noise_params = density,
        .y_min = 1,
        .y_max = 30,
        .decoration = std::move(plant),
    };
}

}  // namespace

void register_decorations(Core& core) {
    // Also removes what others registered before this call, so additions from elsewhere have to
    // come after it.
    core.mapgen.clear_registered_decorations();
    // The vector lives until the loop ends, so its elements can be moved from.
    for (Forest& forest : forests(core)) register_forest(core.mapgen, std::move(forest));
    register_cacti_and_papyrus(core);
    register_undergrowth(core.mapgen);
}

void register_mgv6_decorations(Core& core) {
    MapgenContent& mapgen = core.mapgen;
    mapgen.clear_registered_decorations();

    DecorationDefinition papyrus =
        lowland("default:papyrus", {GRASS}, REEDS.finer().density(-0.3, 0.7));
    // Together with lowland's y_min of 1 this leaves a single height, and the two spawn_by fields
    // ask for at least one water source beside the plant.
    papyrus.y_max = 1;
    papyrus.height = 2;
    papyrus.height_max = 4;
    papyrus.spawn_by = "default:water_source";
    papyrus.num_spawn_by = 1;
    mapgen.register_decoration(std::move(papyrus));

    // The density is above zero only where the noise exceeds 0.5.
    DecorationDefinition cactus =
        lowland("default:cactus", {DESERT_SAND}, CACTI.finer().density(-0.012, 0.024));
    cactus.height = 3;
    cactus.height_max = 4;
    mapgen.register_decoration(std::move(cactus));

    // All five lengths get the same density and so mix evenly, unlike the rows of GRASSES.
    for (int length = 1; length <= 5; ++length) {
        mapgen.register_decoration(
            lowland(concat("default:grass_", length), {GRASS}, MEADOWS.finer().density(0, 0.007)));
    }
    // The scale of 0.035 equals that of the five grasses together, 5 * 0.007.
    mapgen.register_decoration(
        lowland("default:dry_shrub", {DESERT_SAND, SNOWY_DIRT}, MEADOWS.finer().density(0, 0.035)));
}

}  // namespace tesselund::default_
