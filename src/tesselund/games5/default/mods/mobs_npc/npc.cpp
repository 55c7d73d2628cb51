// A companion who fights monsters, follows or waits as its owner says, and gives gifts for gold.
#include "tesselund/games5/default/mods/mobs_npc/mobs_npc.h"

namespace tesselund::mobs_npc {

using namespace mobs;

namespace {

// Expects that the caller has seen the gold in the giver's hand, since it uses up whatever is
// wielded there.
void give_gift(const Pack& pack, MobEntity& npc, ObjectRef giver) {
    Core& core = pack.core;
    // Other modules may have emptied the list, and then the gold stays with its owner.
    if (pack.mobs.npc_drops.empty()) return;
    // Only after the check for an empty list, or the gold would be spent for nothing.
    pack.mobs.use_up_wielded(giver);
    // The list is read at each gift, so what other modules add to it or take out later counts at
    // once. A gift is one item, whichever name is picked.
    const ItemStack gift = core.items.stack(core.random.pick(pack.mobs.npc_drops), 1);
    // Half a unit above the creature's origin. The box of a grown companion reaches from -1 to
    // 0.8, so the gift appears 1.5 above its feet and still within its height.
    add_item(core, npc.object.get_pos().above(0.5), gift);
    pack.tell(giver, "NPC dropped you an item for gold!");
}

// Any order other than follow turns into follow. A companion starts with follow, so the first
// switch makes it stand. The message is chosen from the new order, so it has to come after the
// change.
void switch_order(const Pack& pack, MobEntity& npc, ObjectRef owner) {
    npc.order = npc.order == Order::follow ? Order::stand : Order::follow;
    pack.tell(owner, npc.order == Order::stand ? "NPC stands still." : "NPC will follow you.");
}

// Tries the uses of a click in a fixed order: food, gold, capture, and last the owner's order.
// Food and gold end the click, so an owner who feeds the companion or pays it does not switch its
// order by the same click.
void on_rightclick(const Pack& pack, MobEntity& npc, ObjectRef clicker) {
    if (npc.mobs.feed_tame(npc, clicker, {.feed_count = 8, .breed = true, .tame = true})) return;
    if (clicker.get_wielded_item().name() == "default:gold_lump") {
        give_gift(pack, npc, clicker);
        return;
    }
    npc.mobs.capture_mob(npc, clicker, {.chance_net = 5, .chance_lasso = 80, .force_take = false});
    // A click by anyone but the owner ends without a change of order.
    if (clicker.is_player() && npc.owner == clicker.get_player_name())
        switch_order(pack, npc, clicker);
}

}  // namespace

// Only builds the record and registers nothing, because the trader starts from the same
// definition. A change to health, damage, speed or box in here therefore reaches the trader too,
// unless the trader sets that field itself.
KindRecord npc(const Pack& pack) {
    KindRecord kind{"npc"};
    // The click handler is bound to its own copy of the pack, so it does not depend on how long
    // the caller's pack lives. With dogfight as its attack type the companion closes in and
    // punches, and with a path search it can go around what stands in its way.
    kind.definition = {
        .type = MobType::npc,
        .attack_type = AttackType::dogfight,
        .order = Order::follow,
        .on_rightclick = std::bind_front(on_rightclick, pack),
        .hp_min = 10,
        .hp_max = 20,
        .damage = 3,
        .armor = 100,
        .textures = {{"mobs_npc.png"}, {"mobs_npc2.png"}},
        .child_texture = {{"mobs_npc_baby.png"}},
        .visual = Visual::mesh,
        .mesh = "character.b3d",
        .collisionbox = Box{-0.35, -1, -0.35, 0.35, 0.8, 0.35},
        .makes_footstep_sound = true,
        .drawtype = "front",
        .view_range = 15,
        .walk_velocity = 2,
        .run_velocity = 3,
        .fear_height = 3,
        .lava_damage = 2,
        .drops = {{"default:wood", 1, 1, 3},
                  {"default:apple", 2, 1, 2},
                  {"default:axe_stone", 5, 1, 1}},
        .animation = MobAnimation{.stand_start = 0,
                                  .stand_end = 79,
                                  .walk_start = 168,
                                  .walk_end = 187,
                                  .run_start = 168,
                                  .run_end = 187,
                                  .punch_start = 200,
                                  .punch_end = 219,
                                  .speed_normal = 30,
                                  .speed_run = 30},
        .follow = {"farming:bread", "mobs:meat", "default:diamond"},
        .attacks_monsters = true,
        .pathfinding = Pathfinding::search,
    };
    kind.egg = {.description = pack.translate("Npc"), .background = "default_brick.png"};
    return kind;
}

void load_npc(const Pack& pack) {
    // Replaces the whole list, so a module that wants to change the gifts has to do so after this
    // one has loaded.
    pack.mobs.npc_drops = {"default:pick_steel",   "mobs:meat",     "default:sword_steel",
                           "default:shovel_steel", "farming:bread", "bucket:bucket_water"};
    pack.add(npc(pack));
}

}  // namespace tesselund::mobs_npc
