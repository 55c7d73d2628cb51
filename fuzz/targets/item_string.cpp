// Item strings, as players type them and as dropped items keep them.
#include "fuzz/few_items.h"
#include "fuzz/targets.h"

namespace tesselund::fuzz {
namespace {

void read(std::string_view text) {
    FewItems registry;
    Items& items = registry.items;
    for (const ItemStack& stack :
         {items.stack(text), items.stack("m:pick", 1, 0, std::string(text))}) {
        require(items.read_stack(stack.to_string()) == stack,
                "a stack reads back as it was written");
        ItemStack slot = stack.with_count(1);
        const ItemStack left = slot.add_item(stack);
        require(stack.is_empty() || slot.count() + left.count() == stack.count() + 1,
                "stacking loses no item");
    }
}

}  // namespace

Target item_string() {
    return read;
}

}  // namespace tesselund::fuzz
