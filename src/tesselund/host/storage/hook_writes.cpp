/*
 * Keeps the blocks that hooks wrote into, in memory in loaded_ and as compressed rows in the
 * database, until take hands one over. A row is decoded when find or take first needs it. add,
 * mark_written and take put the block into unsaved_, so that the next save brings its row in line.
 * A save calls write within its transaction and mark_saved once that has succeeded; this empties
 * loaded_, so pointers and references from find or add end there.
 */
#include "tesselund/host/storage/hook_writes.h"

#include "tesselund/host/storage/block_codec.h"
#include "tesselund/host/storage/bytes.h"
#include "tesselund/host/storage/world_database.h"
#include "tesselund/platform/error.h"

namespace tesselund::host {
std::string encode_written(const HookWrites::Written& written, const Items& items) {
    ByteWriter writer;
    writer.put_count(written.cells.size());
    for (const CellIndex cell : written.cells) writer.put(cell);
    writer.put_text(encode_block(*written.block, items));
    return writer.bytes();
}

HookWrites::Written decode_written(std::string_view bytes, Cell pos, Items& items) {
    ByteReader reader(bytes);
    HookWrites::Written written;
    for (std::size_t left = reader.get_count(); left > 0; --left) {
        const auto cell = reader.get<CellIndex>();
        // Valid indices end at BLOCK_VOLUME - 1. A cell that is named twice merges in the set.
        if (cell >= BLOCK_VOLUME) throw Error("it names a cell outside its block");
        written.cells.insert(cell);
    }
    written.block = decode_block(reader.get_text(), pos, items);
    if (!reader.at_end()) throw Error("it goes on after its end");
    return written;
}

HookWrites::HookWrites(Database& database, Items& items, Log& log)
    : database_(database), items_(items), log_(log) {
    database_.execute(
        "CREATE TABLE IF NOT EXISTS hook_writes (block INTEGER PRIMARY KEY, data BLOB)");
    for (Rows rows = database_.query("SELECT block FROM hook_writes"); rows.next();)
        stored_.insert(rows.whole(0));
}

HookWrites::Written* HookWrites::find(Cell block) {
    if (const auto known = loaded_.find(block); known != loaded_.end()) return &known->second;
    // A block in unsaved_ but not in loaded_ was taken since the last save. Its row stays in the
    // table until write deletes it, so without this test the block would be handed out a second
    // time.
    if (!stored_.contains(block_key(block)) || unsaved_.contains(block)) return nullptr;
    Rows row = database_.query("SELECT data FROM hook_writes WHERE block = ?", block_key(block));
    if (!row.next()) return nullptr;
    try {
        return &loaded_.emplace(block, decode_written(decompress(row.bytes(0)), block, items_))
                    .first->second;
    } catch (const Error& error) {
        log_.error("What generation hooks wrote into the map block at ", scaled(block, BLOCK_SIZE),
                   " is damaged and passed over: ", error.what());
        // The row itself stays, as the block is not in unsaved_; a later add for the block
        // replaces it at the next save.
        stored_.erase(block_key(block));
        return nullptr;
    }
}

HookWrites::Written& HookWrites::add(std::unique_ptr<Block> block) {
    const Cell pos = block->pos;
    unsaved_.insert(pos);
    return loaded_.insert_or_assign(pos, Written{std::move(block), {}}).first->second;
}

void HookWrites::mark_written(Written& written, CellIndex cell) {
    written.cells.insert(cell);
    unsaved_.insert(written.block->pos);
}

std::optional<HookWrites::Written> HookWrites::take(Cell block) {
    if (!find(block)) return {};
    Written written = std::move(loaded_.extract(block).mapped());
    // With the entry gone from loaded_, this mark makes write delete the row. For a block that was
    // never stored the delete matches nothing.
    unsaved_.insert(block);
    return written;
}

void HookWrites::write() {
    // unsaved_ is not emptied here, so after a failed transaction the next save writes the same
    // blocks again.
    for (const Cell block : unsaved_) {
        const auto written = loaded_.find(block);
        if (written == loaded_.end()) {
            database_.execute("DELETE FROM hook_writes WHERE block = ?", block_key(block));
        } else {
            database_.execute("REPLACE INTO hook_writes VALUES (?, ?)", block_key(block),
                              compress(encode_written(written->second, items_)));
        }
    }
}

void HookWrites::mark_saved() {
    for (const Cell block : std::exchange(unsaved_, {})) {
        if (loaded_.contains(block)) {
            stored_.insert(block_key(block));
        } else {
            stored_.erase(block_key(block));
        }
    }
    // What is stored is read again when it is needed.
    loaded_.clear();
}

}  // namespace tesselund::host
