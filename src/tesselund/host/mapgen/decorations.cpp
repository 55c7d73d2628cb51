/*
 * Scatters decorations over the surface and writes them into a chunk. The constructor resolves the
 * definitions and measures how far they extend, which tells the caller how large to make a chunk.
 * `place` then goes through square divisions of the world, draws spots in each, lets `suits` and
 * `has_company` judge them, and has `grow` write the nodes. Neighbouring chunks repeat the same
 * draws, because the random seeds come from world positions.
 */
#include "tesselund/host/mapgen/decorations.h"

#include <algorithm>

namespace tesselund::host {

Decorations::Decorations(Items& items, const std::vector<DecorationDefinition>& definitions,
                         const Biomes& biomes, std::uint64_t world_seed)
    : biomes_(biomes) {
    for (const DecorationDefinition& given : definitions) {
        // The seed takes in the decoration's index, so reordering the definitions moves the
        // plants.
        Decoration& decoration = decorations_.emplace_back(
            Decoration{.definition = given,
                       .place_on = items.node_set(given.place_on),
                       .spawn_by = items.node_set(split(given.spawn_by, " ")),
                       .node = node_or(items, given.decoration, CONTENT_AIR),
                       .seed = seed_at(world_seed, {0, int(decorations_.size()), 0})});
        if (given.noise_params) decoration.noise.emplace(*given.noise_params, world_seed);
        if (const auto* path = std::get_if<std::string>(&given.schematic))
            decoration.stamp.emplace(load_schematic(*path), items);
        if (const auto* schematic = std::get_if<Schematic>(&given.schematic))
            decoration.stamp.emplace(*schematic, items);
        // A plain column counts its ground cell too: a height of 3 makes a size of 4 and needs a
        // depth of 3. Taking the larger of x and z for the reach also covers a schematic turned by
        // a quarter.
        const Cell size =
            decoration.stamp
                ? decoration.stamp->size(0)
                : Cell{1, 1 + std::max(given.height.value_or(1), given.height_max.value_or(1)), 1};
        // One more, for the company of those at the very edge.
        reach_ = std::max({reach_, size.x + 1, size.z + 1});
        tallest_ = std::max(tallest_, size.y);
        // A chunk holds all of each column of one node kind that rises into it, down to its ground.
        if (!decoration.stamp) depth_ = std::max(depth_, size.y - 1);
    }
}

void Decorations::place(Chunk& chunk) const {
    if (chunk.lowest > chunk.area.max.y || chunk.highest + tallest_ < chunk.voxels.area.min.y)
        return;
    const Area& known = chunk.column_area;
    for (const Decoration& decoration : decorations_) {
        // The lower bound keeps the loops below from standing still on a step of 0.
        const int side = std::clamp(decoration.definition.sidelen, 1, CHUNK_SIZE);
        // Divisions lie on a grid fixed in the world, and may begin before the known columns. With
        // side 16 and a grid from -32, a first column at -40 belongs to the division at -48.
        for (int z = stretch_start(known.min.z, side); z <= known.max.z; z += side) {
            for (int x = stretch_start(known.min.x, side); x <= known.max.x; x += side)
                place_in_division(chunk, decoration, x, z, side);
        }
    }
}

void Decorations::place_in_division(Chunk& chunk, const Decoration& decoration, int x, int z,
                                    int side) const {
    // One column narrower than what is known, since `has_company` looks at the neighbours.
    const Area within_reach = {chunk.column_area.min + Cell{1, 0, 1},
                               chunk.column_area.max - Cell{1, 0, 1}};
    Random random(seed_at(decoration.seed, {x, 0, z}));
    const double density = std::min(1.0, decoration.density_at(x + side / 2.0, z + side / 2.0));
    // The random fraction rounds up now and then: 16 * 16 cells at 0.012 make 3.072, so 3 spots,
    // and a fourth about 7 times in 100. A negative density gives none.
    for (int left = floor_to_int(density * side * side + random.fraction()); left > 0; --left) {
        // Both numbers are drawn before any test can skip the spot, so each chunk that sees this
        // division goes through the same sequence.
        Cell ground = {x + random.between(0, side - 1), 0, z + random.between(0, side - 1)};
        if (!within_reach.contains(ground)) continue;
        const Column& column = chunk.column(ground.x, ground.z);
        ground.y = column.height;
        if (suits(decoration, column) && has_company(chunk, decoration, ground))
            grow(chunk, decoration, ground, Random(seed_at(~decoration.seed, ground)));
    }
}

// Judges the ground by the landscape and not by the voxels, as the ground of a tree that reaches
// in may lie outside them. An empty list of biomes admits every biome.
bool Decorations::suits(const Decoration& decoration, const Column& column) const {
    const DecorationDefinition& definition = decoration.definition;
    if (column.may_be_open() || column.height < definition.y_min ||
        column.height > definition.y_max)
        return false;
    const Biome& biome = biomes_.at(column, column.height);
    return decoration.place_on.contains(Biomes::ground_at(column, column.height, biome, biome)) &&
           (definition.biomes.empty() || std::ranges::count(definition.biomes, biome.name) > 0);
}

// Counts the cells around the ground and around the cell above it.
bool Decorations::has_company(const Chunk& chunk, const Decoration& decoration, Cell ground) const {
    if (decoration.definition.spawn_by.empty()) return true;
    int found = 0;
    Area{ground - Cell{1, 0, 1}, ground + Cell{1, 1, 1}}.for_each([&](Cell cell) {
        // Leaves out both cells of the plant's own column, so at most 16 of the 18 count.
        const bool is_beside = cell.x != ground.x || cell.z != ground.z;
        found += is_beside && decoration.spawn_by.contains(
                                  biomes_.ground_at(chunk.column(cell.x, cell.z), cell.y));
    });
    return found >= decoration.definition.num_spawn_by.value_or(1);
}

void Decorations::grow(Chunk& chunk, const Decoration& decoration, Cell ground, Random random) {
    const DecorationDefinition& definition = decoration.definition;
    if (!decoration.stamp) {
        // It stands on one of its grounds, and grows up to the first cell that is taken: not at all
        // when another decoration took the first. Every chunk that the column reaches holds all of
        // it below its own part, and finds it alike.
        if (ground.y < WATER_LEVEL || !decoration.place_on.contains(chunk.voxels.get(ground)))
            return;
        const int height =
            random.between(definition.height.value_or(1), definition.height_max.value_or(1));
        for (int up = 1; up <= height && chunk.voxels.get(ground.above(up)) == CONTENT_AIR; ++up)
            chunk.voxels.set(ground.above(up), decoration.node);
        return;
    }
    const int turns = Stamp::quarter_turns(definition.rotation, random);
    // The flags speak of the schematic's own axes, which turn with it.
    bool centre_x = contains(definition.flags, "place_center_x"),
         centre_z = contains(definition.flags, "place_center_z");
    // After an odd number of quarter turns the schematic's x axis lies along z, so the flags must
    // change places to match the turned size.
    if (turns % 2) std::swap(centre_x, centre_z);
    const Cell size = decoration.stamp->size(turns);
    // A width of 7 moves the corner back by 3, which puts the middle over the ground cell. An even
    // width of 4 moves it by 1. The lowest layer lies at the ground's own height.
    const Cell corner =
        ground - Cell{centre_x ? (size.x - 1) / 2 : 0, 0, centre_z ? (size.z - 1) / 2 : 0};
    decoration.stamp->press(chunk.voxels, corner, turns, false, random);
}

// Negative densities count as 0, so that one decoration does not take away from another. The sum
// is not capped at 1, and `spawn_by` is not considered.
double Decorations::tree_density(const Column& column, int x, int z) const {
    double density = 0;
    for (const Decoration& decoration : decorations_) {
        if (decoration.stamp && suits(decoration, column))
            density += std::max(0.0, decoration.density_at(x, z));
    }
    return density;
}

}  // namespace tesselund::host
