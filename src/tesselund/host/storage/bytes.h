// The binary records of the database: little-endian, compressed and guarded by a checksum.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "tesselund/platform/items.h"
#include "tesselund/platform/metadata.h"

namespace tesselund::host {

static_assert(std::endian::native == std::endian::little);

std::string compress(std::string_view bytes);
// Raises an error when the bytes are damaged.
std::string decompress(std::string_view bytes);

class ByteWriter {
public:
    template <class Plain>
    void put(const Plain& value) {
        static_assert(std::is_trivially_copyable_v<Plain>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void put_count(std::size_t count) { put(std::uint32_t(count)); }
    void put_text(std::string_view text);
    void put_inventory(const Inventory& inventory);
    void put_metadata(const Metadata& metadata);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Raises an error at anything that the writer can't have written.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    template <class Plain>
    Plain get() {
        static_assert(std::is_trivially_copyable_v<Plain>);
        Plain value;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }
    // Of things that follow, and so never more than the bytes left.
    std::size_t get_count();
    std::string get_text() { return std::string(take(get_count())); }
    // Aliases apply to the items' names.
    Inventory get_inventory(Items& items);
    Metadata get_metadata(Items& items);

    bool at_end() const { return rest_.empty(); }

private:
    std::string_view take(std::size_t length);
    ItemStack get_stack(Items& items);

    std::string_view rest_;
};

}  // namespace tesselund::host
