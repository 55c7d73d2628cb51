// Stored map blocks. Each input is read both as a compressed one and as a plain one, since hardly
// any change to a compressed block would get past its checksum.
#include "fuzz/few_items.h"
#include "fuzz/targets.h"
#include "tesselund/host/storage/block_codec.h"
#include "tesselund/host/storage/bytes.h"
#include "tesselund/platform/error.h"

namespace tesselund::fuzz {
namespace {

using namespace host;

void check_same(const Block& first, const Block& second) {
    for (int i = 0; i < BLOCK_VOLUME; ++i) {
        require(first.id(i) == second.id(i) && first.param2[i] == second.param2[i],
                "a block's nodes read back as they were written");
    }
}

void read_block(std::string_view bytes, bool is_compressed) {
    FewItems registry;
    Items& items = registry.items;
    std::unique_ptr<Block> block;
    try {
        block = decode_block(is_compressed ? decompress(bytes) : bytes, {}, items);
    } catch (const Error&) {
        return;
    }
    const std::string written = encode_block(*block, items);
    const std::unique_ptr<Block> again = decode_block(decompress(compress(written)), {}, items);
    check_same(*block, *again);
    require(encode_block(*again, items) == written, "a block is written the same way twice");
}

void read(std::string_view bytes) {
    read_block(bytes, false);
    read_block(bytes, true);
}

}  // namespace

Target stored_block() {
    return read;
}

}  // namespace tesselund::fuzz
