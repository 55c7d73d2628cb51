/*
 * Fills an empty bucket from the node pointed at and pours a filled one out again. The amount
 * travels in the item's metadata, where `take` writes it and `pour` reads it back through
 * `level_in`. Both ask `is_refused` before they change a node themselves. What counts as a liquid
 * comes from the `Bucket` table, and the setting `liquid_real` decides whether flowing nodes can
 * be taken and whether a poured bucket is used up.
 */
#include "tesselund/games5/default/mods/bucket/carrying.h"

#include "tesselund/builtin/game/building_site.h"
#include "tesselund/games5/default/mods/default/default.h"

namespace tesselund::bucket {
namespace {

// No privilege lets a bucket through.
bool is_refused(Core& core, Cell cell, ObjectRef user, std::string_view act) {
    const std::string name = user.get_player_name();
    if (!core.is_protected(cell, name)) return false;
    core.log.action(name.empty() ? "A mod" : name, " tried to ", act, " at protected position ",
                    cell, " with a bucket");
    record_protection_violation(core, cell, name);
    return true;
}

// Null for anything that is not a registered liquid, for a liquid without a filled bucket, and for
// a flowing node unless `liquid_real` is on.
const BucketLiquid* takeable_liquid(Core& core, NodeRecord node) {
    const auto& liquids = core.modules.get<Bucket>().liquids;
    const auto found = liquids.find(node.name());
    if (found == liquids.end()) return nullptr;
    const BucketLiquid& liquid = found->second;
    const bool takeable = node.name() == liquid.source || core.settings.is_on("liquid_real");
    return takeable && !liquid.itemname.empty() ? &liquid : nullptr;
}

// Metadata that is missing or not a number counts as a full bucket, so one made by a command or a
// recipe pours 8.
int level_in(const ItemStack& bucket) {
    return floor_to_int(to_number(bucket.metadata()).value_or(LIQUID_MAX));
}

// The division drops the remainder, so this holds from SPRING_PARAM2 up to just below twice that
// value.
bool is_from_a_spring(int level) {
    return level / default_::SPRING_PARAM2 == 1;
}

// The registered names may be aliases, while the world gives the real node names, so they are
// resolved before comparing.
bool holds(Core& core, Cell cell, const BucketLiquid& liquid) {
    const std::string& name = core.world.get_node(cell).name();
    return name == core.items.resolve_alias(liquid.source) ||
           name == core.items.resolve_alias(liquid.flowing);
}

}  // namespace

NewStack take(Core& core, ItemStack empty_buckets, ObjectRef user, const PointedThing& pointed) {
    if (!pointed.is_node()) return {};
    const NodeRecord node = core.world.get_node(pointed.under);
    const BucketLiquid* liquid = takeable_liquid(core, node);
    if (!liquid || is_refused(core, pointed.under, user, "take " + node.name())) return {};

    ItemStack in_hand = core.items.stack(liquid->itemname);
    // A source counts as full whatever its param2 says; a flowing node passes its param2 on as the
    // level.
    in_hand.set_metadata(to_text(node.name() == liquid->source ? LIQUID_MAX : node.param2));
    // The hand can hold just one kind of stack. Of five empty buckets, the filled one goes to the
    // inventory or the ground and four empty ones stay in hand.
    if (empty_buckets.count() > 1) {
        Position feet = user.get_pos();
        feet.y = nearest_cell(feet).y;
        give_or_drop(core, user, std::move(in_hand), feet);
        in_hand = core.items.stack(EMPTY_BUCKET, empty_buckets.count() - 1);
    }
    core.world.remove_node(pointed.under);
    return in_hand;
}

NewStack pour(Core& core, const BucketLiquid& liquid, ItemStack bucket, ObjectRef user,
              const PointedThing& pointed) {
    if (!pointed.is_node()) return {};
    const NodeRecord under = core.world.get_node(pointed.under);
    // A node with its own right-click gets the click unless the player sneaks. Without a user
    // there is nobody to click, so the liquid is poured.
    const auto& on_rightclick = under.definition().on_rightclick;
    if (on_rightclick && user && !user.get_player_control().sneak) {
        return on_rightclick(pointed.under, under, user, std::move(bucket), PointedThing());
    }

    const std::optional<Cell> target = builtin::cell_to_build_in(core, pointed);
    if (!target) return bucket;
    if (is_refused(core, *target, user, "place " + liquid.source)) return {};

    const int level = level_in(bucket);
    // With `liquid_real` off, every bucket pours a source and stays filled; with it on, this is
    // left to buckets from a spring.
    if (is_from_a_spring(level) || !core.settings.is_on("liquid_real")) {
        core.world.set_node(*target, liquid.source, level);
        return {};  // Such a bucket never runs dry.
    }
    // Liquid of the same kind is topped up, because setting the node would lose the amount already
    // there.
    if (holds(core, *target, liquid)) {
        core.world.add_node_level(*target, level, Compress::yes);
    } else {
        // The level goes into param2, from which `take` reads it for a flowing node.
        core.world.set_node(*target, liquid.flowing, level);
    }
    return core.items.stack(EMPTY_BUCKET);
}

}  // namespace tesselund::bucket
