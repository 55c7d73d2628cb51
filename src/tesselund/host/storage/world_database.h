// The tables of a world's database. docs/formats.md describes them.
#pragma once

#include "tesselund/host/storage/database.h"
#include "tesselund/platform/position.h"

namespace tesselund::host {

// Makes the tables in an empty database. One that is of a newer format, or not ours, raises an
// error and stays untouched.
void prepare_world_database(Database& database);

// The key of a block's rows, 16 bits an axis.
constexpr std::int64_t block_key(Cell block) {
    return std::int64_t(block.x + 0x8000) << 32 | std::int64_t(block.z + 0x8000) << 16 |
           (block.y + 0x8000);
}

}  // namespace tesselund::host
