// A record of the database is read from each input as it stands and, where the input is one,
// decompressed: hardly any change to a compressed record would get past its checksum.
#pragma once

#include "fuzz/targets.h"
#include "tesselund/host/storage/bytes.h"
#include "tesselund/platform/error.h"

namespace tesselund::fuzz {

inline Target plain_and_compressed(void (*read_plain)(std::string_view)) {
    return [read_plain](std::string_view bytes) {
        read_plain(bytes);
        std::string plain;
        try {
            plain = host::decompress(bytes);
        } catch (const Error&) {
            return;
        }
        read_plain(plain);
    };
}

}  // namespace tesselund::fuzz
