#include "tesselund/host/map/light.h"

namespace tesselund::host {
namespace {

constexpr int FACE_UP = 0, FACE_DOWN = 1;
constexpr int LAST = BLOCK_SIZE - 1;

// The share of the sun's light at that time: full by day, faint by night, and even in between.
double daylight(double time_of_day) {
    constexpr double dawn = 4.5 / 24, morning = 6.0 / 24, moonlight = 0.15;
    const double since_midnight = std::min(time_of_day, 1 - time_of_day);
    return std::lerp(moonlight, 1.0,
                     std::clamp((since_midnight - dawn) / (morning - dawn), 0.0, 1.0));
}

int sky(double time_of_day) {
    return int(FULL_SUN * daylight(time_of_day));
}

// Only the blocks around these hold cells beyond the map's edge.
constexpr Area INNER_BLOCKS = {blocks_of(MAP_AREA).min + Cell{1, 1, 1},
                               blocks_of(MAP_AREA).max - Cell{1, 1, 1}};

// The cells of a block that lie at that face.
constexpr Area face_cells(int face) {
    const Cell out = FACES[face];
    const auto low = [](int toward) { return toward > 0 ? LAST : 0; };
    const auto high = [](int toward) { return toward < 0 ? 0 : LAST; };
    return {{low(out.x), low(out.y), low(out.z)}, {high(out.x), high(out.y), high(out.z)}};
}

}  // namespace

// The block is null where the step leaves the loaded map.
inline Light::Spot Light::step(Spot spot, int face) {
    constexpr int shift_of_axis[] = {4, 0, 8};
    const int shift = shift_of_axis[face / 2];
    const int coordinate = (spot.index >> shift & LAST) + (face % 2 == 0 ? 1 : -1);
    const auto index = CellIndex((spot.index & ~(LAST << shift)) | (coordinate & LAST) << shift);
    return {coordinate & BLOCK_SIZE ? spot.block->neighbours[face] : spot.block, index};
}

inline int Light::level(Spot spot, Channel channel) {
    return spot.block->light[spot.index] >> channel & 15;
}

inline void Light::set_level(Spot spot, Channel channel, int level) {
    Layer<std::uint8_t>& light = spot.block->light;
    light.set(spot.index, std::uint8_t((light[spot.index] & ~(15 << channel)) | level << channel));
    // The block below must know of the sun even when this one is gone.
    const Cell at = offset_of(spot.index);
    Block* below = channel == SUN && at.y == 0 ? spot.block->neighbours[FACE_DOWN] : nullptr;
    if (below && below->sun_above.get(at.x, at.z) != (level == FULL_SUN)) {
        below->sun_above.set(at.x, at.z, level == FULL_SUN);
        below->is_modified = true;
    }
}

void Light::cell_changing(Block& block, CellIndex index) {
    // Its neighbours may still shine with this block's lamps from before it was last unloaded.
    // That light can be taken back only once it leads to them again.
    if (!block.is_lit) repair();
    changed_.push_back({&block, index});
    ++version_;
}

std::optional<int> Light::light_at(Cell cell, double time_of_day,
                                   const std::vector<HeldLamp>& held) {
    if (!MAP_AREA.contains(cell)) return cell.y > MAP_LIMIT ? sky(time_of_day) : 0;
    const Spot spot = {map_.block_holding(cell), index_in_block(cell)};
    if (!spot.block) return {};
    repair();
    const int own = std::max(level(spot, LAMP), int(level(spot, SUN) * daylight(time_of_day)));
    return held.empty() ? own : std::max(own, held_.level_at(cell, held, version_));
}

void Light::repair() {
    if (!unlit_.empty()) light_new_blocks();
    if (changed_.empty()) return;
    for (const Channel channel : {SUN, LAMP}) {
        darken(channel);
        spread(channel);
    }
    changed_.clear();
}

void Light::light_new_blocks() {
    std::ranges::stable_sort(unlit_, std::greater(),
                             [](const Block* block) { return block->pos.y; });
    for (Block* block : unlit_) {
        let_sun_in(*block);
        light_lamps(*block);
        correct_sun_below(*block);
        block->is_lit = true;
    }
    for (Block* block : unlit_) {
        find_bright_spots(*block);
        spread(SUN);
        spread(LAMP);
    }
    unlit_.clear();
}

// Straight down only.
void Light::let_sun_in(Block& block) {
    if (Block* above = block.neighbours[FACE_UP]) {
        ColumnMask sun;
        face_cells(FACE_DOWN).for_each([&](Cell at) {
            sun.set(at.x, at.z, level({above, index_in_block(at)}, SUN) == FULL_SUN);
        });
        block.is_modified |= std::exchange(block.sun_above, sun) != sun;
    }
    if (block.sun_above == ColumnMask()) return;
    if (block.is_uniform() && block.sun_above == ColumnMask::all()) {
        return block.light.fill(optics({&block, 0}).passes_sun ? FULL_SUN : 0);
    }
    face_cells(FACE_UP).for_each([&](Cell at) {
        if (!block.sun_above.get(at.x, at.z)) return;
        for (; at.y >= 0 && optics({&block, index_in_block(at)}).passes_sun; --at.y)
            block.light.set(index_in_block(at), FULL_SUN);
    });
}

void Light::light_lamps(Block& block) {
    const auto glows = [&](const Block::Holding& holding) {
        return traits_[holding.id].optics.glow > 0;
    };
    if (std::ranges::none_of(block.holdings(), glows)) return;
    for (CellIndex index = 0; index < BLOCK_VOLUME; ++index)
        set_level({&block, index}, LAMP, optics({&block, index}).glow);
}

// The block below was lit by what it remembered of the sun, which may have changed since.
void Light::correct_sun_below(Block& block) {
    Block* below = block.neighbours[FACE_DOWN];
    if (!below || !below->is_lit) return;
    face_cells(FACE_DOWN).for_each([&](Cell at) {
        const Spot spot = {&block, index_in_block(at)};
        if (below->sun_above.get(at.x, at.z) == (level(spot, SUN) == FULL_SUN)) return;
        set_level(spot, SUN, level(spot, SUN));
        changed_.push_back(step(spot, FACE_DOWN));
    });
}

// Finds the spots, in the block and at its faces, whose light may reach further.
void Light::find_bright_spots(Block& block) {
    const auto consider = [&](Spot spot, int sun_beside, int lamp_beside) {
        if (level(spot, SUN) > sun_beside) bright_sun_.push_back(spot);
        if (level(spot, LAMP) > lamp_beside) bright_lamp_.push_back(spot);
    };
    if (!block.light.is_uniform()) {
        for (CellIndex index = 0; index < BLOCK_VOLUME; ++index) consider({&block, index}, 1, 1);
    }
    for (int face = 0; face < 6; ++face) {
        const Block* other = block.neighbours[face];
        if (!other || (block.light.is_uniform() && other->light.is_uniform() &&
                       block.light[0] == other->light[0]))
            continue;
        face_cells(face).for_each([&](Cell at) {
            const Spot inner = {&block, index_in_block(at)}, outer = step(inner, face);
            consider(inner, level(outer, SUN) + 1, level(outer, LAMP) + 1);
            consider(outer, level(inner, SUN) + 1, level(inner, LAMP) + 1);
        });
    }
}

// Takes back all light that may have come through the changed cells, and notes the light at the
// rim of that darkness, from which it is filled again.
void Light::darken(Channel channel) {
    std::vector<Shadow> shadows;
    const auto put_out = [&](Spot spot) {
        shadows.push_back({spot, level(spot, channel)});
        set_level(spot, channel, 0);
    };
    for (const Spot spot : changed_) put_out(spot);
    for (std::size_t next = 0; next < shadows.size(); ++next) {
        const Shadow shadow = shadows[next];
        for (int face = 0; face < 6; ++face) {
            const Spot beside = step(shadow.spot, face);
            const int its_level = beside.block ? level(beside, channel) : 0;
            if (its_level == 0) continue;
            const bool same_sunbeam = face == FACE_DOWN && shadow.level_before == FULL_SUN;
            its_level < shadow.level_before || same_sunbeam ? put_out(beside)
                                                            : bright(channel).push_back(beside);
        }
    }
    for (const Shadow& shadow : shadows) {
        const int own = own_level(shadow.spot, channel);
        if (own == 0) continue;
        set_level(shadow.spot, channel, own);
        bright(channel).push_back(shadow.spot);
    }
}

// The light that a cell has whatever the cells around it hold.
int Light::own_level(Spot spot, Channel channel) const {
    if (channel == LAMP) return optics(spot).glow;
    const Cell at = offset_of(spot.index);
    const bool under_unloaded_sky =
        at.y == LAST && !spot.block->neighbours[FACE_UP] && spot.block->sun_above.get(at.x, at.z);
    return under_unloaded_sky && optics(spot).passes_sun ? FULL_SUN : 0;
}

// Beyond the map's edge light only falls, straight down at full strength, as from the sky above the
// map: it never comes round through those cells into the map.
bool Light::keeps_within_map(Spot from, Spot to, int face, int reached) {
    const bool within = MAP_AREA.contains(from.block->cell_at(from.index)) &&
                        MAP_AREA.contains(to.block->cell_at(to.index));
    return within || (face == FACE_DOWN && reached == FULL_SUN);
}

void Light::spread(Channel channel) {
    std::vector<Spot>& queue = bright(channel);
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Spot spot = queue[next];
        const int own = level(spot, channel);
        if (own <= 1) continue;
        // A step from an inner block stays within the map.
        const bool at_edge = !INNER_BLOCKS.contains(spot.block->pos);
        for (int face = 0; face < 6; ++face) {
            const Spot beside = step(spot, face);
            if (!beside.block || level(beside, channel) >= own) continue;
            const NodeTraits::Optics its = optics(beside);
            const int reached =
                face == FACE_DOWN && own == FULL_SUN && its.passes_sun ? FULL_SUN : own - 1;
            if (!its.passes_light || level(beside, channel) >= reached) continue;
            if (at_edge && !keeps_within_map(spot, beside, face, reached)) continue;
            set_level(beside, channel, reached);
            queue.push_back(beside);
        }
    }
    queue.clear();
}

}  // namespace tesselund::host
