/*
 * Keeps the active blocks in step with the players and the forced blocks. An update turns both
 * into areas and, when those differ from the last ones or reconsider was called, loads them with a
 * margin, merges them into one sorted list and switches on or off what that list changes. Loading
 * comes before switching, since a block that is not in the map cannot be activated.
 */
#include "tesselund/host/map/active_blocks.h"

#include "tesselund/host/services/setting_bounds.h"

namespace tesselund::host {

std::vector<Area> ActiveBlocks::wanted_areas() const {
    const int range = int(bounded_number(core_.settings, ACTIVE_BLOCK_RANGE));
    std::vector<Area> areas;
    for (const ObjectRef& player : core_.players.get_connected_players()) {
        areas.push_back(Area::around(block_of(nearest_cell(player.get_pos())), range));
    }
    for (const Cell block : forced_) areas.push_back({block, block});
    return areas;
}

void ActiveBlocks::update() {
    std::vector<Area> areas = wanted_areas();
    if (areas == areas_ && !is_stale_) return;
    areas_ = std::move(areas);
    is_stale_ = false;
    keep_loaded();
    std::vector<Cell> wanted;
    // Areas of players near each other overlap, so a block can come up twice. The list is sorted
    // for unique here and for the binary search in change_to.
    for (const Area& area : areas_) area.for_each([&](Cell block) { wanted.push_back(block); });
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    change_to(std::move(wanted));
}

void ActiveBlocks::keep_loaded() {
    for (const Area& area : areas_)
        loader_.load_all({area.min - Cell{1, 1, 1}, area.max + Cell{1, 1, 1}});
    loader_.introduce_new_blocks();
}

void ActiveBlocks::force(Cell block, bool forced) {
    if (forced) {
        forced_.insert(block);
    } else {
        forced_.erase(block);
    }
}

void ActiveBlocks::deactivate_all() {
    // Without this the next update could find equal areas and return early with nothing active.
    areas_.clear();
    change_to({});
}

void ActiveBlocks::change_to(std::vector<Cell> wanted) {
    // active_ already holds the new list while the loop walks the old one, so the search tells
    // which blocks are no longer wanted.
    for (const Cell pos : std::exchange(active_, std::move(wanted))) {
        Block* block = map_.find(pos);
        if (block && block->is_active && !std::binary_search(active_.begin(), active_.end(), pos))
            deactivate(*block);
    }
    for (const Cell pos : active_) {
        if (Block* block = map_.find(pos); block && !block->is_active) activate(*block);
    }
}

void ActiveBlocks::activate(Block& block) {
    block.is_active = true;
    liquids_.block_activated(block);
    // The callbacks below may delete the block.
    const Cell pos = block.pos;
    const Microseconds last_active = block.last_active;
    objects_.restore_block(pos);
    if (last_active != Block::NEVER) rules_.catch_up(pos, time_.now() - last_active);
}

void ActiveBlocks::deactivate(Block& block) {
    block.is_active = false;
    block.last_needed = time_.now();
    // Empty sky has nothing to catch up on, and is not worth a write.
    if (block.is_uniform() && block.id(0) == CONTENT_AIR) return;
    block.last_active = time_.now();
    block.is_modified = true;
}

}  // namespace tesselund::host
