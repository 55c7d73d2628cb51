/*
 * Works doors and trapdoors without knowing which is which: the node's name finds an entry in the
 * `Leaves` table, and the functions in that entry do the moving. Right clicks and calls through
 * `DoorObject` both end in `toggle`, which looks up the node, asks about the lock and `can_open`,
 * and then swings. Ownership lies in the cell's metadata, which `lock` writes and each attempt by
 * a player reads again.
 */
#include "tesselund/games5/default/mods/doors/leaf.h"

#include "tesselund/builtin/game/protection.h"
#include "tesselund/games5/default/mods/default/default.h"

namespace tesselund::doors {
namespace {

constexpr std::string_view OWNER_KEY = "doors_owner";

const Leaf* find_leaf(Core& core, NodeRecord node) {
    const auto& leaves = core.modules.get<Leaves>().by_node;
    const auto found = leaves.find(node.name());
    return found == leaves.end() ? nullptr : &found->second;
}

std::string owner_of(Core& core, Cell cell) {
    return core.world.get_meta(cell).get_string(OWNER_KEY);
}

// The key is the owner's name or the privilege to bypass protection. As `can_dig` of a locked
// node, this also decides who may dig it.
bool has_key(Core& core, Cell cell, ObjectRef player) {
    const std::string& name = player.get_player_name();
    return player.is_player() && (name == owner_of(core, cell) ||
                                  core.auth.has_privilege(name, builtin::PROTECTION_BYPASS));
}

bool may_swing(Core& core, Cell cell, const Leaf& leaf, ObjectRef player) {
    // No owner in the metadata means no lock. Getting past the lock is not enough: a `can_open`
    // test, where there is one, must agree too, even for the owner.
    if (!owner_of(core, cell).empty() && !has_key(core, cell, player)) return false;
    return !leaf.can_open || leaf.can_open(cell, player);
}

}  // namespace

std::string full_name(std::string_view name) {
    return concat(contains(name, ":") ? "" : "doors:", name);
}

void require_groups(std::string_view name, const Groups& groups) {
    if (groups.empty()) throw Error(concat("The definition of ", name, " has no groups"));
}

void hinge(Core& core, NodeDefinition& node, const std::string& item, bool locked) {
    node.paramtype = ParamType::light;
    node.paramtype2 = ParamType2::facedir;
    node.is_ground_content = false;
    if (!node.sounds) node.sounds = default_::node_sound_wood_defaults();
    node.on_rightclick = [&core](Cell cell, NodeRecord, ObjectRef clicker, ItemStack stack,
                                 const PointedThing&) {
        DoorObject(core, cell).toggle(clicker);
        return stack;
    };
    if (locked) {
        node.extra.set("protected", true);
        node.can_dig = std::bind_front(has_key, std::ref(core));
        node.on_blast = withstand_blast;
    } else {
        // `item` is captured by copy, since the handler outlives this call.
        node.on_blast = [&core, item](Cell cell, std::optional<double>) {
            core.world.remove_node(cell);
            return ItemList{core.items.stack(item)};
        };
    }
}

void lock(Core& core, Cell cell, ObjectRef owner) {
    const MetadataRef meta = core.world.get_meta(cell);
    meta.set_string(OWNER_KEY, owner.get_player_name());
    meta.set_string("infotext", "Owned by " + owner.get_player_name());
}

void play_swing_sound(Core& core, Cell cell, const Value& sound_name) {
    const std::string name = sound_name.text().value_or("");
    core.effects.sound_play({.name = name, .pos = cell, .gain = 0.3, .max_hear_distance = 10});
}

bool DoorObject::open(ObjectRef player) const {
    // `state` is also false where no leaf stands, but `toggle` then finds none either and the
    // answer stays false.
    return !state() && toggle(player);
}

bool DoorObject::close(ObjectRef player) const {
    return state() && toggle(player);
}

bool DoorObject::toggle(ObjectRef player) const {
    const NodeRecord node = core_->world.get_node(pos);
    const Leaf* leaf = find_leaf(*core_, node);
    // A null player skips both the lock and `can_open`, so code can move a locked leaf.
    if (!leaf || (player && !may_swing(*core_, pos, *leaf, player))) return false;
    leaf->swing(*core_, pos, node);
    return true;
}

bool DoorObject::state() const {
    const NodeRecord node = core_->world.get_node(pos);
    const Leaf* leaf = find_leaf(*core_, node);
    return leaf && leaf->is_open(*core_, pos, node);
}

std::optional<DoorObject> get(Core& core, Cell pos) {
    if (!find_leaf(core, core.world.get_node(pos))) return std::nullopt;
    return DoorObject(core, pos);
}

}  // namespace tesselund::doors
