/*
 * Packs records into zstd frames, and writes and reads their parts: counts, texts, inventories and
 * metadata. The records carry no type tags, so each read must name the same type, in the same
 * order, as the write did. Texts and lists are led by a 32-bit count. All reading goes through
 * take, which alone moves the reader forward and raises an error when too few bytes are left.
 */
#include "tesselund/host/storage/bytes.h"

#include <zstd.h>

#include <memory>

#include "tesselund/platform/error.h"

namespace tesselund::host {
namespace {

// Far above any real record; it keeps a damaged length from taking all memory.
constexpr std::size_t MAX_RECORD_SIZE = 256 << 20;

// zstd returns sizes and error codes in the same integer, so a result is tested here before it
// serves as a length.
std::size_t checked(std::size_t result) {
    if (ZSTD_isError(result)) throw Error(ZSTD_getErrorName(result));
    return result;
}

}  // namespace

std::string compress(std::string_view bytes) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(),
                                                                       ZSTD_freeCCtx);
    if (!context) throw std::bad_alloc();
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, 1);
    // With a checksum in the frame, decompression fails on altered content instead of returning
    // it.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    // The bound leaves room for input that doesn't shrink; the string is then cut to the size
    // written.
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(checked(
        ZSTD_compress2(context.get(), packed.data(), packed.size(), bytes.data(), bytes.size())));
    return packed;
}

std::string decompress(std::string_view bytes) {
    const unsigned long long size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
    // zstd reports an unknown size and a damaged header as the two highest values of this type, so
    // this one comparison refuses them too.
    if (size > MAX_RECORD_SIZE) throw Error("it is no compressed record");
    std::string plain(size, '\0');
    plain.resize(checked(ZSTD_decompress(plain.data(), plain.size(), bytes.data(), bytes.size())));
    return plain;
}

void ByteWriter::put_text(std::string_view text) {
    put_count(text.size());
    bytes_ += text;
}

void ByteWriter::put_inventory(const Inventory& inventory) {
    put_count(inventory.size());
    for (const auto& [name, list] : inventory) {
        put_text(name);
        put_count(list.size());
        for (const ItemStack& stack : list) {
            put_text(stack.name());
            // An empty slot ends after its name. That name must be empty, because get_stack stops
            // by the name alone.
            if (stack.is_empty()) continue;
            // The casts fix the stored widths, and get_stack must read the same types.
            put(std::int32_t(stack.count()));
            put(std::uint16_t(stack.wear()));
            put_text(stack.metadata());
        }
    }
}

void ByteWriter::put_metadata(const Metadata& metadata) {
    put_count(metadata.fields.size());
    for (const auto& [key, text] : metadata.fields) {
        put_text(key);
        put_text(text);
    }
    put_inventory(metadata.inventory);
}

std::string_view ByteReader::take(std::size_t length) {
    if (length > rest_.size()) throw Error("it ends too early");
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return taken;
}

std::size_t ByteReader::get_count() {
    const std::size_t count = get<std::uint32_t>();
    // Each counted thing takes at least one byte, so with 10 bytes left a count of 11 is refused
    // before a loop or copy starts.
    if (count > rest_.size()) throw Error("it ends too early");
    return count;
}

ItemStack ByteReader::get_stack(Items& items) {
    const std::string name = get_text();
    if (name.empty()) return {};
    // Count and wear are read in statements of their own, since the order in which a call's
    // arguments are evaluated is not fixed.
    const int count = get<std::int32_t>();
    const int wear = get<std::uint16_t>();
    return items.stack(name, count, wear, get_text());
}

Inventory ByteReader::get_inventory(Items& items) {
    Inventory inventory;
    for (std::size_t lists = get_count(); lists > 0; --lists) {
        ItemList& list = inventory[get_text()];
        for (std::size_t slots = get_count(); slots > 0; --slots) list.push_back(get_stack(items));
    }
    return inventory;
}

Metadata ByteReader::get_metadata(Items& items) {
    Metadata metadata;
    for (std::size_t fields = get_count(); fields > 0; --fields) {
        // The key is read first on its own: in an assignment the right side is evaluated before
        // the left, which would swap key and text.
        const std::string key = get_text();
        metadata.fields[key] = get_text();
    }
    metadata.inventory = get_inventory(items);
    return metadata;
}

}  // namespace tesselund::host
