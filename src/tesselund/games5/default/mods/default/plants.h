// What plants, saplings and flowers have in common.
#pragma once

#include <string_view>

#include "tesselund/platform/item_definition.h"

namespace tesselund::default_ {

// Drawn as two crossed copies of the image; light and players pass through.
NodeDefinition plant(const std::string& image, std::string_view description, const Box& selection,
                     Groups groups);

}  // namespace tesselund::default_
