// Buckets, which carry a liquid and remember, in their metadata, how much of it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::bucket {

Module module();

inline constexpr std::string_view EMPTY_BUCKET = "bucket:bucket_empty";
// The level of a source, and of a filled bucket whose metadata says nothing.
inline constexpr int LIQUID_MAX = 8;

struct BucketLiquid {
    std::string source, flowing;
    // The filled bucket; "" when the liquid cannot be taken.
    std::string itemname;
};

// The module's table: core.modules.get<bucket::Bucket>()
struct Bucket {
    // Each under both its node names, as they were given: a liquid whose names are aliases can be
    // poured, but what is taken up is the liquid that they stand for.
    std::map<std::string, BucketLiquid, std::less<>> liquids;
};

// With an `itemname`, in the calling module's own name space, it also registers the filled bucket,
// which `name` describes.
void register_liquid(Core& core, std::string_view source, std::string_view flowing,
                     std::string_view itemname = "", std::string_view inventory_image = "",
                     std::string_view name = "", Groups groups = {});

}  // namespace tesselund::bucket
