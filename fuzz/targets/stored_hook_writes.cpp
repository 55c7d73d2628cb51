// What generation hooks wrote into blocks of chunks not yet made, as stored.
#include "fuzz/few_items.h"
#include "fuzz/stored_record.h"
#include "tesselund/host/storage/hook_writes.h"

namespace tesselund::fuzz {
namespace {

using namespace host;

// The record is decoded, written, sent through compression and decoded again with one registry, so
// that ids mean the same on both sides. A refusal is a fair end.
void read_written(std::string_view bytes) {
    FewItems registry;
    Items& items = registry.items;
    HookWrites::Written written;
    try {
        written = decode_written(bytes, {}, items);
    } catch (const Error&) {
        return;
    }
    const std::string plain = encode_written(written, items);
    const HookWrites::Written again = decode_written(decompress(compress(plain)), {}, items);
    require(again.cells == written.cells, "the written cells read back as they were written");
    // Compares the whole record, and so also anything written besides the cells.
    require(encode_written(again, items) == plain, "a record is written the same way twice");
}

}  // namespace

Target stored_hook_writes() {
    return plain_and_compressed(read_written);
}

}  // namespace tesselund::fuzz
