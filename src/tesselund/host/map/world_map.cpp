/*
 * Carries out operations on the map's nodes, levels, timers, metadata and voxels. Node changes
 * pass through write, which informs rollback, light and liquids; do_set_node puts the callbacks of
 * the old and new node around it, while swap_node and level changes do without them. Timers and
 * metadata are edited in the block directly, and each edit marks the block as modified. A block
 * that the map does not hold is asked of the loader, which may give none, so callers check for
 * null. Climate, light, searches and paths are handed on to other parts.
 */
#include "tesselund/host/map/world_map.h"

#include "tesselund/host/callback.h"
#include "tesselund/host/map/levels.h"
#include "tesselund/host/map/path_finder.h"
#include "tesselund/host/map/search.h"
#include "tesselund/host/parts.h"

namespace tesselund::host {

Block* WorldMap::block_holding(Cell cell, Reach reach) const {
    if (Block* block = map_.block_holding(cell)) return block;
    return parts_.loader.reach_from_hook(cell, reach).block;
}

NodeRecord WorldMap::get_node(Cell cell) const {
    const Block* block = block_holding(cell);
    // A cell that cannot be reached reads as the ignore node rather than raising an error;
    // do_set_node relies on this to refuse such cells.
    if (!block) return {&core_.items.content(CONTENT_IGNORE)};
    const CellIndex index = index_in_block(cell);
    return {&core_.items.content(block->id(index)), block->light[index], block->param2[index]};
}

bool WorldMap::write(Cell cell, ContentId id, int param2, Belongings belongings) {
    if (id == CONTENT_IGNORE) return false;
    // A block found in the map counts as in the map, while the loader answers with a flag of its
    // own. A block outside the map is still written, but rollback, light and liquids hear nothing
    // of it.
    BlockLoader::Reached reached = {map_.block_holding(cell), true};
    if (!reached.block) reached = parts_.loader.reach_from_hook(cell, Reach::write);
    const auto [block, is_in_map] = reached;
    if (!block) return false;
    const CellIndex index = index_in_block(cell);
    if (is_in_map) {
        // Rollback and light are told while the block still holds the old node, and liquids only
        // after the new one is in place. Moving these calls across set_id would show them the
        // wrong node.
        parts_.rollback.node_changing(cell, id, param2);
        // Light has work only where the optics differ, so a change of param2 alone costs none.
        if (parts_.traits[block->id(index)].optics != parts_.traits[id].optics)
            parts_.light.cell_changing(*block, index);
    }
    block->set_id(index, id);
    block->param2.set(index, std::uint8_t(param2));
    if (belongings == Belongings::drop) {
        block->metadata.erase(index);
        block->timers.erase(index);
    }
    block->is_modified = true;
    if (is_in_map) parts_.liquids.cell_changed(cell);
    return true;
}

bool WorldMap::do_set_node(Cell cell, NodeRecord node, Speed) {
    // Kept from before the write, because after_destruct is given the old node when the cell no
    // longer holds it.
    const NodeRecord old_node = get_node(cell);
    if (old_node.is_ignore() || node.is_ignore()) return false;
    const NodeDefinition &going = old_node.definition(), &coming = node.definition();
    if (going.on_destruct)
        run_callback(core_, going.mod_origin, "on_destruct", [&] { going.on_destruct(cell); });
    // on_destruct has run by now, with the old node's metadata and timers still there; this write
    // erases them. If it fails, neither of the later callbacks runs.
    if (!write(cell, node.id(), node.param2, Belongings::drop)) return false;
    if (going.after_destruct)
        run_callback(core_, going.mod_origin, "after_destruct",
                     [&] { going.after_destruct(cell, old_node); });
    if (coming.on_construct)
        run_callback(core_, coming.mod_origin, "on_construct", [&] { coming.on_construct(cell); });
    return true;
}

bool WorldMap::do_set_node(Cell cell, std::string_view name, int param2, Speed speed) {
    // An unknown name raises an error before anything in the map changes.
    if (!core_.items.find_node(name)) throw Error(concat("There is no node ", quote(name)));
    return set_node(cell, core_.items.node(name, param2), speed);
}

bool WorldMap::do_remove_node(Cell cell, Speed speed) {
    return set_node(cell, NodeRecord{&core_.items.content(CONTENT_AIR)}, speed);
}

bool WorldMap::swap_node(Cell cell, NodeRecord node) {
    // Metadata and timers stay and no node callbacks run, but rollback, light and liquids are
    // still told through write.
    return write(cell, node.id(), node.param2, Belongings::keep);
}

int WorldMap::get_node_level(Cell cell) const {
    const NodeRecord node = get_node(cell);
    return level_of(parts_.traits[node.id()], node.id(), node.param2);
}

int WorldMap::get_node_max_level(Cell cell) const {
    return parts_.traits[map_.id_at(cell)].max_level;
}

int WorldMap::do_set_node_level(Cell cell, int level, Compress compress) {
    const NodeRecord node = get_node(cell);
    const NodeTraits traits = parts_.traits[node.id()];
    // A node without levels takes nothing, so the whole amount goes back to the caller.
    if (traits.max_level == 0) return level;
    if (level <= 0) {
        remove_node(cell);
        return 0;
    }
    // What does not fit is returned: for a max_level of 8, a level of 10 without compression keeps
    // 8 and returns 2. A compressed liquid may hold up to LEVEL_MASK.
    const int kept = std::min<int>(
        level, traits.flows && compress == Compress::yes ? LEVEL_MASK : traits.max_level);
    const ContentId id = traits.flows ? liquid_at_level(traits, kept) : node.id();
    // Of the old param2 only the spring bit survives; the level replaces the rest.
    write(cell, id, (node.param2 & SPRING_BIT) | kept, Belongings::keep);
    return level - kept;
}

void WorldMap::start_timer(Cell cell, double seconds) {
    Block* block = block_holding(cell, Reach::write);
    if (!block) return;
    // A timer already running in this cell is replaced and counts from now.
    block->timers[index_in_block(cell)] = {parts_.time.now(), to_microseconds(seconds)};
    block->is_modified = true;
}

void WorldMap::stop_timer(Cell cell) {
    const Block* block = block_holding(cell);
    // This first look asks for no write access, so stopping a timer that does not exist leaves the
    // block unmodified.
    if (!block || !block->timers.contains(index_in_block(cell))) return;
    Block* changing = block_holding(cell, Reach::write);
    changing->timers.erase(index_in_block(cell));
    changing->is_modified = true;
}

std::optional<double> WorldMap::get_timer(Cell cell) const {
    const Block* block = block_holding(cell);
    if (!block) return {};
    const auto timer = block->timers.find(index_in_block(cell));
    if (timer == block->timers.end()) return {};
    // An overdue timer that has not fired yet gives 0, while a cell without a timer gives nothing.
    return to_seconds(std::max<Microseconds>(0, timer->second.deadline() - parts_.time.now()));
}

std::optional<int> WorldMap::do_get_node_light(Cell cell, std::optional<double> time_of_day) {
    return parts_.light.light_at(cell, time_of_day.value_or(parts_.time.get_timeofday()),
                                 parts_.players.held_lamps());
}

double WorldMap::get_heat(Cell cell) const {
    return parts_.heat.heat_at(cell);
}

double WorldMap::get_humidity(Cell cell) const {
    return parts_.heat.climate_at(cell).humidity;
}

int WorldMap::freeze_melt(Cell cell, HeatChange change) {
    return parts_.heat.freeze_melt(cell, change);
}

std::optional<Cell> WorldMap::find_node_near(Cell centre, int radius, NodeSet wanted) const {
    return find_nearest(map_, centre, radius, wanted);
}

std::vector<Cell> WorldMap::find_nodes_in_area(Area area, NodeSet wanted) const {
    return find_all(map_, area, wanted);
}

std::optional<Cell> WorldMap::do_find_sight_blocker(Position from, Position to, double step) const {
    return host::find_sight_blocker(map_, from, to, step);
}

std::optional<std::vector<Cell>> WorldMap::find_path(Cell from, Cell to, PathLimits limits) const {
    return host::find_path(map_, parts_.traits, from, to, limits);
}

VoxelBuffer WorldMap::read_voxels(Area area) const {
    // The product is taken as a double, like the volume, so that neither side overflows an
    // integer.
    if (area.volume() > double(MAX_BLOCKS_AT_ONCE) * BLOCK_VOLUME)
        throw Error("The area is too large for a voxel buffer");
    VoxelBuffer buffer = {area};
    buffer.ids.reserve(std::size_t(area.volume()));
    buffer.param2.reserve(std::size_t(area.volume()));
    // The arrays are filled by appending, so the cells must come in the order of area.index, by
    // which write_voxels reads them.
    area.for_each([&](Cell cell) {
        const NodeRecord node = WorldMap::get_node(cell);
        buffer.ids.push_back(node.id());
        buffer.param2.push_back(node.param2);
    });
    return buffer;
}

void WorldMap::write_voxels(const VoxelBuffer& buffer) {
    buffer.area.for_each([&](Cell cell) {
        const std::size_t at = buffer.area.index(cell);
        const NodeRecord node = WorldMap::get_node(cell);
        // Cells that did not change are passed over, which spares their metadata and timers as
        // well as the work for light and liquids. Unreachable cells were read as ignore and match
        // again here, or are refused by write.
        if (node.id() != buffer.ids[at] || node.param2 != buffer.param2[at])
            write(cell, buffer.ids[at], buffer.param2[at], Belongings::drop);
    });
}

void WorldMap::do_place_schematic(Cell corner, const std::string& path, Rotation rotation,
                                  bool force) {
    auto known = stamps_.find(path);
    // A stamp is loaded once for each path and kept, so later changes to the file are not seen. A
    // failed load throws before anything is stored.
    if (known == stamps_.end())
        known = stamps_.emplace(path, Stamp(load_schematic(path), core_.items)).first;
    const Stamp& stamp = known->second;
    // A random rotation is settled once, before the buffer is read, because the buffer's size and
    // the pressed cells must agree on the turns.
    const int turns = Stamp::quarter_turns(rotation, core_.random);
    VoxelBuffer buffer = read_voxels({corner, corner + stamp.size(turns) - Cell{1, 1, 1}});
    stamp.press(buffer, corner, turns, force, core_.random);
    write_voxels(buffer);
}

bool WorldMap::emerge_area(Area area, EmergeCallback callback) {
    return parts_.emerges.add(blocks_of(area), std::move(callback));
}

bool WorldMap::delete_area(Area area) {
    const Area blocks = blocks_of(area);
    // An empty or too large area is refused before any block is touched.
    if (blocks.is_empty() || blocks.volume() > MAX_BLOCKS_AT_ONCE) return false;
    blocks.for_each([&](Cell block) {
        parts_.objects.clear_block(block);
        parts_.loader.delete_block(block);
    });
    // Active blocks are looked at again once, after the last deletion, and not for each block.
    parts_.active_blocks.reconsider();
    return true;
}

void WorldMap::do_forceload_block(Cell cell, bool forced) {
    parts_.active_blocks.force(block_of(cell), forced);
}

std::optional<std::string> WorldMap::get_mapgen_setting(std::string_view key) const {
    if (key == "mg_name") return parts_.config.mg_name;
    if (key == "seed") return to_text(parts_.config.seed);
    return {};
}

const Metadata* WorldMap::find_metadata(Cell cell) const {
    const Block* block = block_holding(cell);
    if (!block) return nullptr;
    const auto metadata = block->metadata.find(index_in_block(cell));
    return metadata == block->metadata.end() ? nullptr : &metadata->second;
}

Metadata* WorldMap::edit_metadata(Cell cell) {
    Block* block = block_holding(cell, Reach::write);
    if (!block) return nullptr;
    block->is_modified = true;
    // The entry is created if the cell has none. The block is marked beforehand because the caller
    // makes its changes later, through the pointer.
    return &block->metadata[index_in_block(cell)];
}

InventoryRef WorldMap::get_inventory(Cell cell) {
    return {core_.inventories, InventoryLocation::node(cell)};
}

}  // namespace tesselund::host
