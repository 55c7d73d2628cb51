// Taking a liquid up and pouring it out.
#pragma once

#include "tesselund/games5/default/mods/bucket/bucket.h"

namespace tesselund::bucket {

NewStack take(Core& core, ItemStack empty_buckets, ObjectRef user, const PointedThing& pointed);
NewStack pour(Core& core, const BucketLiquid& liquid, ItemStack bucket, ObjectRef user,
              const PointedThing& pointed);

}  // namespace tesselund::bucket
