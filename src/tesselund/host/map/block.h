// A cube of 16 nodes to the edge, which knows what it holds.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "tesselund/host/microseconds.h"
#include "tesselund/platform/metadata.h"
#include "tesselund/platform/node.h"
#include "tesselund/platform/position.h"

namespace tesselund::host {

inline constexpr int BLOCK_VOLUME = BLOCK_SIZE * BLOCK_SIZE * BLOCK_SIZE;

// A cell's place in its block: x runs fastest, then y, then z.
using CellIndex = std::uint16_t;

constexpr Cell block_of(Cell cell) {
    return {cell.x >> 4, cell.y >> 4, cell.z >> 4};
}
constexpr CellIndex index_in_block(Cell cell) {
    return CellIndex((cell.z & 15) << 8 | (cell.y & 15) << 4 | (cell.x & 15));
}
constexpr Cell offset_of(int index) {
    return {index & 15, index >> 4 & 15, index >> 8};
}
constexpr Area cells_of(Area blocks) {
    return {scaled(blocks.min, BLOCK_SIZE), scaled(blocks.max, BLOCK_SIZE) + Cell{15, 15, 15}};
}
constexpr Area cells_of(Cell block) {
    return cells_of(Area{block, block});
}

// The blocks of the map that the cells touch.
constexpr Area blocks_of(Area cells) {
    cells = cells.overlap(MAP_AREA);
    return cells.is_empty() ? Area{{}, {-1, -1, -1}}
                            : Area{block_of(cells.min), block_of(cells.max)};
}

// One value for every cell. It takes an array only once two cells differ.
template <class T>
class Layer {
public:
    using Cells = std::array<T, BLOCK_VOLUME>;

    T operator[](int index) const { return cells_ ? (*cells_)[index] : uniform_; }
    bool is_uniform() const { return !cells_; }
    // Only when it is not uniform.
    const Cells& cells() const { return *cells_; }

    void set(int index, T value) {
        if (!cells_) {
            if (value == uniform_) return;
            cells_ = std::make_unique_for_overwrite<Cells>();
            cells_->fill(uniform_);
        }
        (*cells_)[index] = value;
    }
    void fill(T value) {
        cells_.reset();
        uniform_ = value;
    }
    void assign(const Cells& cells) {
        if (std::equal(cells.begin() + 1, cells.end(), cells.begin())) return fill(cells[0]);
        cells_ = std::make_unique<Cells>(cells);
    }

private:
    std::unique_ptr<Cells> cells_;
    T uniform_{};
};

// A flag for each of a block's 256 columns.
struct ColumnMask {
    std::array<std::uint16_t, BLOCK_SIZE> rows{};

    static ColumnMask all() {
        ColumnMask mask;
        mask.rows.fill(0xffff);
        return mask;
    }
    bool get(int x, int z) const { return rows[z] >> x & 1; }
    void set(int x, int z, bool on) { rows[z] = std::uint16_t((rows[z] & ~(1 << x)) | on << x); }
    bool operator==(const ColumnMask&) const = default;
};

// In game time, so that a running timer changes nothing that would have to be saved.
struct NodeTimer {
    Microseconds started = 0, period = 0;

    Microseconds deadline() const { return started + period; }
};

class Block {
public:
    static constexpr Microseconds NEVER = -1;

    struct Holding {
        ContentId id;
        std::uint16_t count;
    };

    // All air.
    explicit Block(Cell block_pos) : pos(block_pos) {}

    ContentId id(int index) const { return ids_[index]; }
    const Layer<ContentId>& ids() const { return ids_; }
    bool is_uniform() const { return ids_.is_uniform(); }
    void set_id(int index, ContentId id);
    void fill(ContentId id);
    void assign(const Layer<ContentId>::Cells& ids);

    const std::vector<Holding>& holdings() const { return holdings_; }
    bool holds_any(NodeSet wanted) const {
        for (const Holding& holding : holdings_) {
            if (wanted.contains(holding.id)) return true;
        }
        return false;
    }
    Cell cell_at(int index) const { return scaled(pos, BLOCK_SIZE) + offset_of(index); }
    // In bytes, the metadata and timers aside.
    std::size_t memory_use() const;

private:
    Layer<ContentId> ids_;
    std::vector<Holding> holdings_ = {{CONTENT_AIR, BLOCK_VOLUME}};

public:
    const Cell pos;
    Layer<std::uint8_t> param2;
    std::map<CellIndex, Metadata> metadata;
    std::map<CellIndex, NodeTimer> timers;
    // The columns into which the full sun shines from above, as last known.
    ColumnMask sun_above;
    Microseconds last_active = NEVER;

    // The rest is not stored. Sunlight is in the low four bits and lamp light in the high four.
    Layer<std::uint8_t> light;
    // The loaded blocks beside it, in the order of FACES.
    std::array<Block*, 6> neighbours{};
    Microseconds last_needed = 0;
    bool is_lit = false;
    bool is_active = false;
    bool is_modified = false;
};

}  // namespace tesselund::host
