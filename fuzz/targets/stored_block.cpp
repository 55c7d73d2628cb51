// Stored map blocks.
#include "fuzz/few_items.h"
#include "fuzz/stored_record.h"
#include "tesselund/host/storage/block_codec.h"

namespace tesselund::fuzz {
namespace {

using namespace host;

// Ids can be compared directly because both blocks were decoded with the same registry.
void check_same(const Block& first, const Block& second) {
    for (int i = 0; i < BLOCK_VOLUME; ++i) {
        require(first.id(i) == second.id(i) && first.param2[i] == second.param2[i],
                "a block's nodes read back as they were written");
    }
}

// Refused bytes end the run. The input is not compared with what is written, only the first
// writing with the second, as a block may be stored in more than one way.
void read_block(std::string_view bytes) {
    FewItems registry;
    Items& items = registry.items;
    std::unique_ptr<Block> block;
    try {
        block = decode_block(bytes, {}, items);
    } catch (const Error&) {
        return;
    }
    const std::string written = encode_block(*block, items);
    const std::unique_ptr<Block> again = decode_block(decompress(compress(written)), {}, items);
    check_same(*block, *again);
    // Comparing the bytes also covers whatever the encoder writes besides the ids and param2
    // compared above.
    require(encode_block(*again, items) == written, "a block is written the same way twice");
}

}  // namespace

Target stored_block() {
    return plain_and_compressed(read_block);
}

}  // namespace tesselund::fuzz
