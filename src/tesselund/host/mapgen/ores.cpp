/*
 * Goes through the ores in order, and for each one scatters clusters over the part of the chunk
 * that lies in its range of heights. A cluster changes only cells whose present node the ore may
 * lie in, so an earlier ore can block a later one or be its bed.
 */
#include "tesselund/host/mapgen/ores.h"

#include <algorithm>

namespace tesselund::host {

Ores::Ores(Items& items, const std::vector<OreDefinition>& definitions, std::uint64_t world_seed) {
    for (const OreDefinition& definition : definitions) {
        if (!items.find_node(definition.ore)) continue;
        Ore& ore = ores_.emplace_back(
            Ore{definition, items.content_id(definition.ore), items.node_set(definition.wherein)});
        if (definition.noise_params) ore.noise.emplace(*definition.noise_params, world_seed);
    }
}

void Ores::place(Chunk& chunk) const {
    for (std::size_t i = 0; i < ores_.size(); ++i) {
        const OreDefinition& definition = ores_[i].definition;
        // Each ore has its own sequence, so the draws of one do not shift those of the next.
        Random random(chunk.seed + i);
        place_band(chunk, ores_[i], definition.y_min, definition.y_max, random);
        // Mirrors the range: 50 to 200 also becomes -200 to -50. The same sequence runs on, so the
        // two bands are not mirror images.
        if (contains(definition.flags, "absheight"))
            place_band(chunk, ores_[i], -definition.y_max, -definition.y_min, random);
    }
}

void Ores::place_band(Chunk& chunk, const Ore& ore, int y_min, int y_max, Random& random) {
    const Area band = chunk.area.overlap(
        {{-MAP_LIMIT, y_min, -MAP_LIMIT}, {MAP_LIMIT, std::min(y_max, chunk.highest), MAP_LIMIT}});
    const int size = std::clamp(ore.definition.clust_size, 1, CHUNK_SIZE);
    for (int left = floor_to_int(band.volume() / std::max(1, ore.definition.clust_scarcity) +
                                 random.fraction());
         left > 0; --left) {
        // Keeps the far side of the cube within the band: from 10 to 14, a size of 3 allows a
        // corner no higher than 12.
        const auto start = [&](int low, int high) { return random.between(low, high - size + 1); };
        const Cell corner = {start(band.min.x, band.max.x), start(band.min.y, band.max.y),
                             start(band.min.z, band.max.z)};
        place_cluster(chunk, ore, band.overlap({corner, corner + scaled({1, 1, 1}, size - 1)}),
                      random);
    }
}

void Ores::place_cluster(Chunk& chunk, const Ore& ore, Area cube, Random& random) {
    const OreDefinition& definition = ore.definition;
    const double size = definition.clust_size, threshold = definition.noise_threshold.value_or(0);
    const bool is_blob = definition.ore_type == OreType::blob;
    // One sample decides for the whole cluster, while a blob asks the noise at each cell.
    if (!is_blob && ore.noise && ore.noise->at(cube.min) <= threshold) return;
    const Position centre = Position(cube.min + cube.max) / 2;
    // A chance for each cell, so the number is only an average: 8 ores in a cube of 3 give 8 / 27,
    // about 0.3. A blob without noise takes 0.5 instead, so at size 8 and threshold 0 it reaches
    // just under 4 nodes from its centre.
    const double share = definition.clust_num_ores.value_or(1) / (size * size * size);
    cube.for_each([&](Cell cell) {
        if (!ore.wherein.contains(chunk.id(cell))) return;
        // A blob is a ball whose radius the noise bends.
        const bool is_ore =
            is_blob ? (ore.noise ? ore.noise->at(cell) : 0.5) - distance(cell, centre) / size >
                          threshold
                    : random.fraction() < share;
        if (is_ore) chunk.voxels.set(cell, ore.id, definition.ore_param2.value_or(0));
    });
}

}  // namespace tesselund::host
