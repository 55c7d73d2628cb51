/*
 * Sets up the actions for placing, digging and dropping, and the definitions that complete what is
 * registered. The default callbacks hold a reference to the core and go through forwarding
 * functions, so the core must outlive them, and the action is looked up when a callback runs.
 */
#include "tesselund/builtin/game/item.h"

#include "tesselund/builtin/game/digging.h"
#include "tesselund/builtin/game/dropping.h"
#include "tesselund/builtin/game/placement.h"

namespace tesselund::builtin {
namespace {

constexpr int STACK_MAX = 99;

// Each callback only forwards, so that replacing an action reaches the items registered before.
void fill_default_definitions(Core& core) {
    // Placing returns more than the stack, but a callback hands back only what is left in the
    // hand.
    const auto place = [&core](ItemStack stack, ObjectRef placer, const PointedThing& pointed) {
        return item_place(core, std::move(stack), placer, pointed).stack;
    };
    const auto drop = std::bind_front(item_drop, std::ref(core));
    const auto secondary_use = [&core](ItemStack stack, ObjectRef placer) {
        return core.actions.item_secondary_use(std::move(stack), placer);
    };

    core.items.nodedef_default = {
        .stack_max = STACK_MAX,
        .on_place = place,
        .on_drop = drop,
        .on_punch = std::bind_front(node_punch, std::ref(core)),
        .on_dig = std::bind_front(node_dig, std::ref(core)),
        .type = ItemType::node,
    };
    core.items.craftitemdef_default = {
        .stack_max = STACK_MAX,
        .on_place = place,
        .on_secondary_use = secondary_use,
        .on_drop = drop,
        .type = ItemType::craft,
    };
    core.items.tooldef_default = {
        .stack_max = 1,
        .on_place = place,
        .on_secondary_use = secondary_use,
        .on_drop = drop,
        .type = ItemType::tool,
    };
    core.items.noneitemdef_default = {
        .stack_max = STACK_MAX,
        .on_place = place,
        .on_secondary_use = secondary_use,
        .type = ItemType::none,
    };
}

}  // namespace

// Each side follows a brace, and a side left out repeats the top. Within a side "^" becomes "&",
// or it would be read as an overlay on the whole cube: "a^b" alone gives
// "[inventorycube{a&b{a&b{a&b".
std::string inventorycube(std::string_view top, std::optional<std::string_view> left,
                          std::optional<std::string_view> right) {
    std::string texture = "[inventorycube";
    for (const std::string_view side : {top, left.value_or(top), right.value_or(top)}) {
        texture += "{" + replace_all(side, "^", "&");
    }
    return texture;
}

// Gives nothing when nothing is pointed at, or when the handle of the pointed object is empty. For
// an object `above` makes no difference.
std::optional<Position> get_pointed_thing_position(const PointedThing& pointed, bool above) {
    if (pointed.is_node()) return above ? pointed.above : pointed.under;
    if (pointed.type == PointedThing::Type::object && pointed.ref) return pointed.ref.get_pos();
    return std::nullopt;
}

void load_item(Core& core) {
    load_placement(core);
    load_digging(core);
    load_dropping(core);
    fill_default_definitions(core);
}

}  // namespace tesselund::builtin
