/*
 * Owns the loaded blocks by position and keeps them linked to their neighbours; insert and erase
 * change the owning map first, then link updates the pointers.
 */
#include "tesselund/host/map/map.h"

namespace tesselund::host {

Block* Map::look_up(Cell block) const {
    const auto found = blocks_.find(block);
    return found == blocks_.end() ? nullptr : found->second.get();
}

Block& Map::insert(std::unique_ptr<Block> block) {
    Block& inserted = *block;
    blocks_[inserted.pos] = std::move(block);
    link(inserted.pos, &inserted);
    return inserted;
}

void Map::erase(Cell block) {
    if (blocks_.erase(block)) link(block, nullptr);
}

void Map::link(Cell pos, Block* block) {
    // find remembers misses too, so without this a new block could stay unseen and an erased one
    // still be returned.
    recent_[recent_index(pos)] = {pos, block};
    for (int face = 0; face < 6; ++face) {
        Block* neighbour = find(pos + FACES[face]);
        // FACES lists opposite faces in pairs.
        if (neighbour) neighbour->neighbours[face ^ 1] = block;
        if (block) block->neighbours[face] = neighbour;
    }
}

}  // namespace tesselund::host
