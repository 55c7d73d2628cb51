// Finds the recipe that a grid of items makes.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::host {

class CraftMatcher : public Crafting {
public:
    explicit CraftMatcher(Core& core) : core_(core) {}

    std::optional<CraftResult> do_get_craft_result(CraftMethod method, const ItemList& input,
                                                   int width) override;

private:
    Core& core_;
};

}  // namespace tesselund::host
