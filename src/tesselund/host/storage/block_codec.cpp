/*
 * Turns a map block into a byte string and back. Both directions go through the parts in one fixed
 * order, from last_active and sun_above through nodes and param2 to metadata and timers, so a
 * change to one side needs the same change on the other. Nodes are stored as a list of names and,
 * unless the block is uniform, an index into that list for each cell. Reading checks counts, cells
 * and times, and raises an error on what doesn't fit.
 */
#include "tesselund/host/storage/block_codec.h"

#include "tesselund/host/storage/bytes.h"
#include "tesselund/platform/error.h"

namespace tesselund::host {
namespace {

using Indices = std::array<std::uint16_t, BLOCK_VOLUME>;
using Param2s = std::array<std::uint8_t, BLOCK_VOLUME>;

void require(bool condition, const char* complaint) {
    if (!condition) throw Error(complaint);
}

// Numbers the names in the order of the holdings: if these have the ids 7 and 3, cells with 7 are
// written as 0 and cells with 3 as 1.
void put_nodes(ByteWriter& writer, const Block& block, const Items& items) {
    std::vector<std::uint16_t> index_of(items.content_count());
    std::uint16_t next_index = 0;
    writer.put_count(block.holdings().size());
    for (const Block::Holding& holding : block.holdings()) {
        writer.put_text(items.content(holding.id).name);
        index_of[holding.id] = next_index++;
    }
    // The single name tells every cell. get_nodes goes by the count of names alone, so is_uniform
    // must hold exactly when there is one holding.
    if (block.is_uniform()) return;
    Indices indices;
    for (int i = 0; i < BLOCK_VOLUME; ++i) indices[i] = index_of[block.id(i)];
    writer.put(indices);
}

void get_nodes(ByteReader& reader, Block& block, Items& items) {
    const std::size_t name_count = reader.get_count();
    require(name_count >= 1 && name_count <= BLOCK_VOLUME, "its list of names has a wrong length");
    // An alias can give two names the same id. Both keep their place in the list, so the stored
    // indices still fit.
    std::vector<ContentId> ids;
    while (ids.size() < name_count) {
        ids.push_back(items.content_id(reader.get_text()));
        require(ids.back() != CONTENT_IGNORE, "it holds ignore");
    }
    if (ids.size() == 1) return block.fill(ids.front());
    Indices cells = reader.get<Indices>();
    for (std::uint16_t& cell : cells) {
        // Must come before the lookup, which has no bounds check of its own.
        require(cell < ids.size(), "a cell has no name");
        cell = ids[cell];
    }
    block.assign(cells);
}

CellIndex get_cell(ByteReader& reader) {
    const auto index = reader.get<CellIndex>();
    require(index < BLOCK_VOLUME, "it names a cell outside it");
    return index;
}

Microseconds get_time(ByteReader& reader) {
    const auto time = reader.get<Microseconds>();
    // NEVER is the lowest time allowed, so a block that was never active passes.
    require(time >= Block::NEVER && time <= 2 * MAX_MICROSECONDS, "it holds an impossible time");
    return time;
}

}  // namespace

std::string encode_block(const Block& block, const Items& items) {
    ByteWriter writer;
    writer.put(block.last_active);
    writer.put(block.sun_above);
    put_nodes(writer, block, items);
    // This byte tells the reader whether one param2 value follows or one for each cell.
    writer.put(std::uint8_t(block.param2.is_uniform()));
    block.param2.is_uniform() ? writer.put(block.param2[0]) : writer.put(block.param2.cells());
    writer.put_count(block.metadata.size());
    for (const auto& [index, metadata] : block.metadata) {
        writer.put(index);
        writer.put_metadata(metadata);
    }
    writer.put_count(block.timers.size());
    for (const auto& [index, timer] : block.timers) {
        writer.put(index);
        writer.put(timer.started);
        writer.put(timer.period);
    }
    return writer.bytes();
}

std::unique_ptr<Block> decode_block(std::string_view bytes, Cell pos, Items& items) {
    ByteReader reader(bytes);
    auto block = std::make_unique<Block>(pos);
    block->last_active = get_time(reader);
    block->sun_above = reader.get<ColumnMask>();
    get_nodes(reader, *block, items);
    const bool param2_is_uniform = reader.get<std::uint8_t>();
    param2_is_uniform ? block->param2.fill(reader.get<std::uint8_t>())
                      : block->param2.assign(reader.get<Param2s>());
    for (std::size_t left = reader.get_count(); left > 0; --left) {
        const CellIndex index = get_cell(reader);
        block->metadata[index] = reader.get_metadata(items);
    }
    for (std::size_t left = reader.get_count(); left > 0; --left) {
        const CellIndex index = get_cell(reader);
        // Braces evaluate their items from left to right, so the start is read before the period,
        // in the order they were written.
        block->timers[index] = {get_time(reader), get_time(reader)};
    }
    require(reader.at_end(), "it goes on after its end");
    return block;
}

}  // namespace tesselund::host
