// A registry with one item of each sort, quick enough to make anew for every input. One that was
// kept would fill up with the unknown names of them all.
#pragma once

#include "tesselund/platform/items.h"
#include "tesselund/platform/modules.h"

namespace tesselund::fuzz {

struct FewItems {
    FewItems() {
        items.register_reserved_items();
        items.register_node(":m:stone", {});
        items.register_craftitem(":m:lump", {});
        items.register_tool(":m:pick", {});
        items.register_alias("stone", "m:stone");
    }

    Modules modules{std::string()};
    Items items{modules};
};

}  // namespace tesselund::fuzz
