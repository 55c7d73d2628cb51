// What the module's plants and saplings have in common.
#pragma once

#include <string_view>

#include "platform/item_definition.h"

namespace tesselund::default_ {

// Drawn as crossed pictures, named after the node; light and players pass through.
NodeDefinition plant(std::string_view name, std::string_view description, const Box& selection,
                     Groups groups);

}  // namespace tesselund::default_
