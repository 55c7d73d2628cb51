// A block as it is stored, before compression. It keeps names, so that unknown nodes survive and
// aliases apply on loading. Light is not stored: it is worked out again.
#pragma once

#include <memory>
#include <string>

#include "tesselund/host/map/block.h"
#include "tesselund/platform/items.h"

namespace tesselund::host {

std::string encode_block(const Block& block, const Items& items);
// Raises an error when the bytes are damaged.
std::unique_ptr<Block> decode_block(std::string_view bytes, Cell pos, Items& items);

}  // namespace tesselund::host
