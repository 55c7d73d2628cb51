/*
 * Works on whole chunks: a request for one block fills the chunk around it and cuts that chunk
 * into blocks. The landscape gives each column its height and climate, the biomes turn these into
 * ground, and the later steps overwrite cells of the same chunk. The methods are const and store
 * nothing between calls, so blocks may be asked for in any order. The search for a spawn runs the
 * same steps on a chunk that it then drops.
 */
#include "tesselund/host/mapgen/land_generator.h"

#include "tesselund/host/mapgen/caves.h"
#include "tesselund/host/mapgen/classic_content.h"

namespace tesselund::host {
namespace {

// Damp and dry spells, which the wind carries along x.
constexpr NoiseParams WEATHER = {
    .scale = 25, .spread = {600, 600, 600}, .seed = 9401, .octaves = 1};
// In nodes per game second: the weather found at x = 0 now is at x = 600 after 600 seconds.
constexpr double WIND_SPEED = 1;
// From the biomes' scale to degrees: glaciers lie at -14, meadows near 15 and deserts up to 46.
constexpr double COLDEST = -14, DEGREES_PER_BIOME_HEAT = 0.6, COOLING_PER_NODE = 0.03;

// In nodes and in rings. The last ring is number 149, so the search ends 149 * 24 = 3576 nodes
// from the origin along each axis.
constexpr int SPAWN_SEARCH_STRIDE = 24, SPAWN_SEARCH_RINGS = 150;
constexpr double WOODED = 0.01;

// For these names the classic biomes stand in place of the registered ones, while the classic
// trees only go ahead of the registered decorations.
bool is_classic(const WorldConfig& config) {
    return config.mg_name == "v6" || config.mg_name == "indev";
}

std::vector<DecorationDefinition> decorations_for(Core& core, const WorldConfig& config) {
    std::vector<DecorationDefinition> all =
        is_classic(config) ? classic_trees() : std::vector<DecorationDefinition>();
    all.insert(all.end(), core.mapgen.registered_decorations().begin(),
               core.mapgen.registered_decorations().end());
    return all;
}

std::unique_ptr<Block> cut_block(const Chunk& chunk, Cell pos) {
    const Area cells = cells_of(pos);
    Layer<ContentId>::Cells ids;
    Layer<std::uint8_t>::Cells param2;
    for (int row = 0; row < BLOCK_VOLUME; row += BLOCK_SIZE) {
        // Whole rows are copied, which works only while cells that follow each other along x also
        // do so in both the chunk's arrays and the block's.
        const std::size_t first = chunk.voxels.area.index(cells.min + offset_of(row));
        std::copy_n(&chunk.voxels.ids[first], BLOCK_SIZE, &ids[row]);
        std::copy_n(&chunk.voxels.param2[first], BLOCK_SIZE, &param2[row]);
    }
    auto block = std::make_unique<Block>(pos);
    block->assign(ids);
    block->param2.assign(param2);
    // A first guess, which holds until the block above is loaded.
    Area{{}, {BLOCK_SIZE - 1, 0, BLOCK_SIZE - 1}}.for_each([&](Cell at) {
        // Sun reaches a column if the block's top cell is no lower than the ground or the sea
        // there. With ground at 20, a block that ends at 31 gets sun and one that ends at 15 gets
        // none. Trees do not count.
        block->sun_above.set(
            at.x, at.z,
            cells.max.y >=
                std::max(WATER_LEVEL, chunk.column(cells.min.x + at.x, cells.min.z + at.z).height));
    });
    return block;
}

}  // namespace

// The order of the members matters: the landscape reads `seed_`, and the decorations are given
// `biomes_`, so both must be declared before their users. Only "indev" passes on mg_params; an
// empty text means no strata.
LandGenerator::LandGenerator(Core& core, const WorldConfig& config)
    : items_(core.items),
      seed_(config.seed),
      landscape_(seed_),
      biomes_(core.items, is_classic(config) ? classic_biomes() : core.mapgen.registered_biomes()),
      strata_(core, config.mg_name == "indev" ? core.settings.get("mg_params").value_or("") : "",
              seed_),
      ores_(core.items, core.mapgen.registered_ores(), seed_),
      dungeons_(core.items),
      decorations_(core.items, decorations_for(core, config), biomes_, seed_),
      weather_(WEATHER, seed_) {}

Generated LandGenerator::generate(Cell block) const {
    Chunk chunk(cells_of(block).min, landscape_, decorations_.reach(), decorations_.depth(), seed_);
    Generated made = {.chunk = GeneratedChunk{chunk.area, std::uint32_t(chunk.seed)}};
    if (std::optional<Dungeon> dungeon = fill(chunk))
        made.chunk->dungeons.push_back(std::move(*dungeon));
    // Every block of the chunk is handed out, not just the one asked for, and `made_with` must
    // name the same set.
    blocks_of(chunk.area).for_each([&](Cell pos) { made.blocks.push_back(cut_block(chunk, pos)); });
    return made;
}

Area LandGenerator::made_with(Area blocks) const {
    const Area cells = cells_of(blocks);
    // Chunks lie side by side, so those that hold the two extreme corners bound all the others.
    return blocks_of({chunk_holding(cells.min).min, chunk_holding(cells.max).max});
}

std::optional<Dungeon> LandGenerator::fill(Chunk& chunk) const {
    // Each step reads what the ones before it left. Strata replace only stone, so they need the
    // ground first; ores look for the nodes they lie in, and so find neither stone that a layer
    // replaced nor cells that a cave emptied. Dust goes last, since it lies on whatever is then on
    // top.
    lay_ground(chunk);
    strata_.place(chunk);
    carve_caves(chunk, items_, seed_);
    ores_.place(chunk);
    std::optional<Dungeon> dungeon = dungeons_.place(chunk);
    decorations_.place(chunk);
    lay_dust(chunk);
    return dungeon;
}

void LandGenerator::lay_ground(Chunk& chunk) const {
    std::vector<int> band_tops;
    // The heights are cut once, for all columns, into bands within which the choice of biome does
    // not change with y. A column then looks up one biome for each band instead of one for each
    // cell. The loop ends only if `band_top(y)` is never below y.
    for (int y = chunk.voxels.area.min.y; y <= chunk.area.max.y; y = band_tops.back() + 1) {
        band_tops.push_back(std::min(biomes_.band_top(y), chunk.area.max.y));
    }
    chunk.for_each_column([&](int x, int z, const Column& column) {
        const Biome& surface = biomes_.at(column, column.height);
        // Under the sea the cells between the ground and the water level are filled too.
        const int top = std::max(column.height, WATER_LEVEL);
        int y = chunk.voxels.area.min.y;
        for (auto band_top = band_tops.begin(); band_top != band_tops.end() && y <= top;
             ++band_top) {
            const Biome& here = biomes_.at(column, y);
            for (; y <= std::min(*band_top, top); ++y)
                chunk.id({x, y, z}) = Biomes::ground_at(column, y, surface, here);
        }
    });
}

// On the highest node of each column, where that is a whole cube.
void LandGenerator::lay_dust(Chunk& chunk) const {
    chunk.for_each_column([&](int x, int z, const Column& column) {
        // The scan goes no deeper than the surface. One cell below the chunk still counts: ground
        // at 47 under a chunk that starts at 48 gets its dust at 48.
        const int lowest = std::max({column.height, WATER_LEVEL, chunk.area.min.y - 1});
        const ContentId dust = biomes_.at(column, column.height).dust;
        if (dust == CONTENT_AIR || lowest > chunk.area.max.y) return;
        Cell top = {x, chunk.area.max.y, z};
        while (top.y > lowest && chunk.id(top) == CONTENT_AIR) --top.y;
        const NodeDefinition& node = *items_.content(chunk.id(top)).node_or_default;
        if (node.walkable && !node.node_box && node.drawtype != DrawType::plantlike)
            chunk.voxels.set(top.above(), dust);
    });
}

// In ever wider squares around the origin.
std::optional<Cell> LandGenerator::find_land(double least_tree_density) const {
    for (int ring = 0; ring < SPAWN_SEARCH_RINGS; ++ring) {
        for (int along = -ring; along <= ring; ++along) {
            for (const Cell side : SIDES) {
                // `side` times `ring` is the middle of one edge of the square, and `along` runs
                // over that edge. Corners come up twice and the origin four times, which does no
                // harm, as the first match ends the search.
                const Cell at = scaled(scaled(side, ring) + scaled({side.z, 0, side.x}, along),
                                       SPAWN_SEARCH_STRIDE);
                const Column column = landscape_.column_at(at.x, at.z);
                // The ground must be at 3 or higher, which keeps the spawn off the waterline.
                if (column.height > WATER_LEVEL + 1 &&
                    decorations_.tree_density(column, at.x, at.z) >= least_tree_density) {
                    return at.above(column.height);
                }
            }
        }
    }
    return {};
}

Position LandGenerator::find_spawn() const {
    std::optional<Cell> land = find_land(WOODED);
    // Wooded land first, then any land, which costs a second search, and at last the origin.
    const Cell near = land ? *land : find_land(0).value_or(Cell());
    // The nearest ground on which no tree stands.
    Chunk chunk(near, landscape_, decorations_.reach(), decorations_.depth(), seed_);
    fill(chunk);
    std::optional<Cell> best;
    chunk.for_each_column([&](int x, int z, const Column& column) {
        const Cell ground = {x, column.height, z};
        // The two cells above the ground are read below, so they must lie in the chunk as well.
        if (ground.y <= WATER_LEVEL || !chunk.area.contains(ground) ||
            !chunk.area.contains(ground.above(2)))
            return;
        const auto is_solid = [&](int up) {
            return items_.content(chunk.id(ground.above(up))).node_or_default->walkable;
        };
        // Solid ground with two free cells above it, where a player fits. Of equally near places
        // the first one stays.
        if (is_solid(0) && !is_solid(1) && !is_solid(2) &&
            (!best || distance(ground, near) < distance(*best, near)))
            best = ground;
    });
    return Position(best.value_or(near)).above(0.5);
}

Climate LandGenerator::climate_at(Cell cell, double game_seconds) const {
    // Biome heat 50 at y = 100 gives -14 + 0.6 * 50 - 0.03 * 100 = 13 degrees. Below y = 0 it gets
    // no warmer.
    return {.heat = COLDEST + DEGREES_PER_BIOME_HEAT * landscape_.heat_at(cell.x, cell.z) -
                    COOLING_PER_NODE * std::max(0, cell.y),
            .humidity = std::clamp(landscape_.humidity_at(cell.x, cell.z) +
                                       weather_.at(cell.x - WIND_SPEED * game_seconds, cell.z),
                                   0.0, 100.0)};
}

}  // namespace tesselund::host
