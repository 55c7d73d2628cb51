// What the generation hooks of one chunk wrote into blocks of chunks that are not yet made. It
// waits, saved with the map, until such a chunk is made and its own hooks have run.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "tesselund/host/map/block.h"
#include "tesselund/host/storage/database.h"
#include "tesselund/platform/items.h"
#include "tesselund/platform/services.h"

namespace tesselund::host {

class HookWrites {
public:
    struct Written {
        // As the hooks left it: the seed's own nodes, and theirs in the cells that they wrote.
        std::unique_ptr<Block> block;
        std::set<CellIndex> cells;
    };

    // Makes the table in a world that was made before it existed.
    HookWrites(Database& database, Items& items, Log& log);

    // Null when nothing was written into the block. A damaged record is reported, and passed over
    // until the next start.
    Written* find(Cell block);
    // For a block of which nothing was written yet.
    Written& add(std::unique_ptr<Block> block);
    void mark_written(Written& written, CellIndex cell);
    // For the chunk that is now being made. Absent when nothing waits for the block.
    std::optional<Written> take(Cell block);

    // Within a save's transaction, and after it has succeeded.
    void write();
    void mark_saved();

private:
    Database& database_;
    Items& items_;
    Log& log_;
    // Those read or written since the last save.
    std::map<Cell, Written> loaded_;
    // The keys of the rows.
    std::set<std::int64_t> stored_;
    std::set<Cell> unsaved_;
};

// A record, before compression. Reading raises an error when the bytes are damaged.
std::string encode_written(const HookWrites::Written& written, const Items& items);
HookWrites::Written decode_written(std::string_view bytes, Cell pos, Items& items);

}  // namespace tesselund::host
