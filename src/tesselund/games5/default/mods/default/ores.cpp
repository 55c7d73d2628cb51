/*
 * Tells the map generator where ores, soils and springs lie underground. Tables describe three
 * kinds of entry: blobs, deposits that follow a noise, and pockets that do not. An overload of
 * definition_of turns a row into an OreDefinition, for the last two by way of scattered, and
 * register_ores hands them over in table order. That order affects the outcome, so rows cannot be
 * moved freely.
 */
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/mapgen.h"

namespace tesselund::default_ {
namespace {

constexpr int TOP = MAP_LIMIT, BOTTOM = -MAP_LIMIT;

// Turns an edge into a scarcity, which is a count of nodes: an edge of 8 gives 512, so one cluster
// in 512 nodes on average.
constexpr int cubed(int edge) {
    return edge * edge * edge;
}

struct Blob {
    std::string ore;
    // The nodes that the blob may replace. Clay accepts only sand, whereas sand accepts three
    // kinds of stone.
    Texts wherein;
    int y_min, y_max;
    // Different for each blob, so that their noise patterns do not coincide.
    int seed;
};

// Clay comes before sand, so that none lands inside a blob of sand.
std::vector<Blob> blobs() {
    return {
        {"default:clay", {"default:sand"}, -15, 0, -316},
        {"default:sand",
         {"default:stone", "default:sandstone", "default:desert_stone"},
         -31,
         0,
         2316},
        {"default:dirt", {"default:stone"}, -31, TOP, 17676},
        {"default:gravel", {"default:stone"}, BOTTOM, TOP, 766},
    };
}

// Clusters in stone between two heights.
struct Band {
    // Bands of one mineral may overlap, and their clusters then add up: coal below 0 comes from
    // both the row ending at 64 and the row ending at 0.
    int y_min, y_max;
    // One cluster in a cube of this edge, on average.
    int spacing;
    // About this many ore nodes within a cube of edge `size`: the large coal clusters have 27
    // among 6 x 6 x 6 = 216 cells.
    int nodes, size;
};

// A mineral lies only where its noise is above the threshold.
struct Mineral {
    std::string_view ore;
    int seed;
    // The higher it is, the rarer the mineral: coal at 0.2 covers far more ground than diamond at
    // 0.8.
    double threshold;
};

constexpr Mineral COAL = {"default:stone_with_coal", 42, 0.2};
constexpr Mineral IRON = {"default:stone_with_iron", 43, 0.4};
constexpr Mineral MESE = {"default:stone_with_mese", 44, 0.7};
// Same node and noise as MESE with a higher threshold, so it lies only in the strongest parts of
// the regions that MESE would fill.
constexpr Mineral HIGH_MESE = {MESE.ore, MESE.seed, 1.0};
// Shares seed and threshold with the ore, so whole blocks of mese turn up in the same regions as
// mese ore. A change to MESE carries over to both.
constexpr Mineral MESE_BLOCK = {"default:mese", MESE.seed, MESE.threshold};
constexpr Mineral GOLD = {"default:stone_with_gold", 45, 0.6};
constexpr Mineral DIAMOND = {"default:stone_with_diamond", 46, 0.8};
constexpr Mineral COPPER = {"default:stone_with_copper", 47, 0.5};

struct Deposit {
    Mineral mineral;
    Band band;
    std::string_view flags = "";
};

struct Pocket {
    std::string_view ore;
    Band band;
    // Given to the placed node as its param2. The liquids set SPRING_PARAM2; sand, gravel and dirt
    // leave it empty.
    std::optional<int> param2 = {};
};

// clang-format off
constexpr Deposit DEPOSITS[] = {
    {COAL,       {1025,   TOP,    8,  9, 3}},
    {COAL,       {BOTTOM, 64,     8,  8, 3}},
    {COAL,       {BOTTOM, 0,     24, 27, 6}},
    {IRON,       {1025,   TOP,    9, 12, 3}},
    {IRON,       {BOTTOM, 0,      7,  5, 3}},
    {IRON,       {BOTTOM, -64,   24, 27, 6}},
    {COPPER,     {1025,   TOP,    9,  5, 3}},
    {COPPER,     {-63,    -16,   12,  4, 3}},
    {COPPER,     {BOTTOM, -64,    9,  5, 3}},
    {GOLD,       {1025,   TOP,   13,  5, 3}},
    {GOLD,       {-255,   -64,   15,  3, 2}, "absheight"},
    {GOLD,       {BOTTOM, -256,  13,  5, 3}, "absheight"},
    {HIGH_MESE,  {1025,   TOP,   14,  5, 3}},
    {MESE,       {-255,   -64,   18,  3, 2}, "absheight"},
    {MESE,       {BOTTOM, -256,  14,  5, 3}, "absheight"},
    {DIAMOND,    {1025,   TOP,   15,  4, 3}},
    {DIAMOND,    {-255,   -128,  17,  4, 3}},
    {DIAMOND,    {BOTTOM, -256,   8,  4, 3}},
    {MESE_BLOCK, {1025,   TOP,   36,  3, 2}},
    {MESE_BLOCK, {BOTTOM, -1024, 36,  3, 2}},
};

// Below -100 two rows of lava apply at once: rare clusters of 35 nodes, and smaller ones of 5
// nodes that are far more frequent.
constexpr Pocket POCKETS[] = {
    {"default:water_source", {0,      TOP,   40,   8, 3}, SPRING_PARAM2},
    {"default:lava_source",  {10000,  TOP,   60,   5, 2}, SPRING_PARAM2},
    {"default:lava_source",  {BOTTOM, 10000, 90,  35, 4}, SPRING_PARAM2},
    {"default:sand",         {BOTTOM, TOP,   20, 100, 6}},
    {"default:gravel",       {BOTTOM, TOP,   25, 100, 5}},
    {"default:dirt",         {BOTTOM, TOP,   30, 125, 5}},
    {"default:water_source", {-10000, 7,     25,  12, 3}, SPRING_PARAM2},
    {"default:lava_source",  {BOTTOM, -100,  35,   5, 2}, SPRING_PARAM2},
};
// clang-format on

OreDefinition definition_of(const Blob& blob) {
    // There is one blob in 16 x 16 x 16 = 4096 nodes on average. With offset 0.5, scale 0.2 and a
    // single octave the noise stays at roughly 0.3 to 0.7, above the threshold of 0.0.
    return {
        .ore_type = OreType::blob,
        .ore = blob.ore,
        .wherein = blob.wherein,
        .clust_scarcity = cubed(16),
        .clust_size = 5,
        .y_min = blob.y_min,
        .y_max = blob.y_max,
        .noise_threshold = 0.0,
        .noise_params = NoiseParams{.offset = 0.5,
                                    .scale = 0.2,
                                    .spread = {5, 5, 5},
                                    .seed = blob.seed,
                                    .octaves = 1,
                                    .persist = 0.0},
    };
}

// Deposits and pockets both start from this, and so both replace plain stone only; desert stone
// and sandstone hold none of them. Noise is left unset, for the caller to add.
OreDefinition scattered(std::string_view ore, const Band& band) {
    return {
        .ore_type = OreType::scatter,
        .ore = std::string(ore),
        .wherein = {"default:stone"},
        .clust_scarcity = cubed(band.spacing),
        .clust_num_ores = band.nodes,
        .clust_size = band.size,
        .y_min = band.y_min,
        .y_max = band.y_max,
    };
}

OreDefinition definition_of(const Deposit& deposit) {
    OreDefinition ore = scattered(deposit.mineral.ore, deposit.band);
    ore.flags = deposit.flags;
    ore.noise_threshold = deposit.mineral.threshold;
    // The spread makes rich regions on the order of a hundred nodes across. Bands of one mineral
    // use the same seed, so a region carries on from one band into the next.
    ore.noise_params = NoiseParams{.offset = 0,
                                   .scale = 1,
                                   .spread = {100, 100, 100},
                                   .seed = deposit.mineral.seed,
                                   .octaves = 3,
                                   .persist = 0.7};
    return ore;
}

OreDefinition definition_of(const Pocket& pocket) {
    OreDefinition ore = scattered(pocket.ore, pocket.band);
    ore.ore_param2 = pocket.param2;
    return ore;
}

}  // namespace

// Ores are laid in this order and the later ones replace only stone, so none lands inside a blob.
void register_ores(Core& core) {
    for (const Blob& blob : blobs()) core.mapgen.register_ore(definition_of(blob));
    // An ore node is no longer plain stone, so a later row cannot overwrite it: where coal and
    // iron would meet, coal stays because its rows come first.
    for (const Deposit& deposit : DEPOSITS) core.mapgen.register_ore(definition_of(deposit));
    for (const Pocket& pocket : POCKETS) core.mapgen.register_ore(definition_of(pocket));
}

}  // namespace tesselund::default_
