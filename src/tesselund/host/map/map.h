// The blocks that are in memory.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "tesselund/host/map/block.h"

namespace tesselund::host {

class Map {
public:
    // By position, so that going through them is the same in every run.
    using Blocks = std::map<Cell, std::unique_ptr<Block>>;

    Block* find(Cell block) const {
        Recent& recent = recent_[recent_index(block)];
        if (recent.pos != block) recent = {block, look_up(block)};
        return recent.block;
    }
    // Null where the map is not loaded. The blocks at the edge also hold cells beyond it, which
    // are never read or written, so that there the map ends as it does where nothing is loaded.
    Block* block_holding(Cell cell) const {
        return MAP_AREA.contains(cell) ? find(block_of(cell)) : nullptr;
    }
    ContentId id_at(Cell cell) const {
        const Block* block = block_holding(cell);
        return block ? block->id(index_in_block(cell)) : CONTENT_IGNORE;
    }

    Block& insert(std::unique_ptr<Block> block);
    void erase(Cell block);
    const Blocks& blocks() const { return blocks_; }

private:
    // The latest answer for each place of a torus that is wider than what surrounds a player.
    struct Recent {
        Cell pos;
        Block* block = nullptr;
    };

    static std::size_t recent_index(Cell block) {
        return (block.z & 31) << 8 | (block.y & 7) << 5 | (block.x & 31);
    }
    Block* look_up(Cell block) const;
    void link(Cell pos, Block* block);

    Blocks blocks_;
    mutable std::vector<Recent> recent_ = std::vector<Recent>(32 * 8 * 32);
};

}  // namespace tesselund::host
