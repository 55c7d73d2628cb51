// The chicken's egg. It can be set down, fried or thrown, and a thrown one may hatch.
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"

namespace tesselund::mobs_animal {

using namespace mobs;

namespace {

constexpr double THROW_HEIGHT = 1.5;
constexpr double THROW_SPEED = 19;
constexpr double GRAVITY = 9;
// A steady pull against the direction of the throw, which does not grow with the egg's speed.
constexpr double DRAG = 3;
constexpr int HATCH_CHANCE = 10;

void play_plop(Core& core, Position pos) {
    core.effects.sound_play(
        {.name = "default_place_node_hard", .pos = pos, .max_hear_distance = 5});
}

// Runs when a player uses a held egg, and returns the stack that is to stay in the hand. If the
// launch fails, the stack goes back whole, with no sound and no egg lost.
NewStack throw_egg(const Pack& pack, ItemStack eggs, ObjectRef thrower, const PointedThing&) {
    const Position pos = thrower.get_pos();
    const Vector look = thrower.get_look_dir();
    Projectile* egg =
        pack.mobs.launch(pos.above(THROW_HEIGHT), pack.name_of("egg_entity"), look * THROW_SPEED);
    if (!egg) return eggs;

    play_plop(pack.core, pos);
    // The throw has its own speed of 19, where the arrow definition below says 6.
    egg->velocity = THROW_SPEED;
    // Thrown level along x, the egg starts at (19, 0, 0) and is accelerated by (-3, -9, 0), so
    // after one second it moves at (16, -9, 0).
    egg->object.set_acceleration({look.x * -DRAG, -GRAVITY, look.z * -DRAG});
    // Kept for hatch, which makes the thrower the owner of the chick.
    egg->extra.set("playername", thrower.get_player_name());
    eggs.take_item();
    return eggs;
}

// Bound as the egg's `hit_node`, so an egg that strikes a player or a mob does not hatch. One in
// ten goes on, and the chick then needs a spot above the node nearest to the impact.
void hatch(const Pack& pack, Projectile& egg, Position pos, NodeRecord) {
    if (!pack.core.random.one_in(HATCH_CHANCE)) return;
    const Cell nest = nearest_cell(pos).above();
    // A walkable node there would enclose the chick, so nothing hatches.
    if (node_ok(pack.mobs, nest).definition().walkable) return;
    // The framework may decline to add the mob, and then the egg is simply spent.
    if (MobEntity* chick = pack.mobs.add_mob(nest, pack.name_of("chicken"))) {
        make_child(*chick, egg.extra["playername"].text().value_or(""));
    }
}

}  // namespace

// The callback keeps its own copy of `chance`, as it runs long after this function has returned.
std::function<bool(MobEntity&, double)> lay_eggs(int chance) {
    return [chance](MobEntity& hen, double) {
        Core& core = hen.core;
        // Chicks are ruled out before the draw, so a hatched one lays nothing while it is a child.
        if (!hen.child && core.random.one_in(chance)) {
            const Position pos = hen.object.get_pos();
            add_item(core, pos, core.items.stack("mobs:egg"));
            play_plop(core, pos);
        }
        return true;
    };
}

void register_eggs(const Pack& pack) {
    ArrowDefinition thrown = {
        .visual_size = {0.5, 0.5},
        .textures = {"mobs_chicken_egg.png"},
        .velocity = 6,
        .hit_player = punch_on_hit(1),
        .hit_mob = punch_on_hit(1),
        .hit_node = std::bind_front(hatch, pack),
    };
    // throw_egg launches by this same name, and both ask the pack for it, so it holds under either
    // mod's prefix.
    pack.mobs.register_arrow(pack.name_of("egg_entity"), std::move(thrown));

    NodeDefinition egg = {
        .description = pack.translate("Chicken Egg"),
        .drawtype = DrawType::plantlike,
        .tiles = {"mobs_chicken_egg.png"},
        .inventory_image = "mobs_chicken_egg.png",
        .wield_image = "mobs_chicken_egg.png",
        .visual_scale = 0.7,
        .paramtype = ParamType::light,
        .sunlight_propagates = true,
        .walkable = false,
        .selection_box = NodeBox::of(Box{-0.2, -0.5, -0.2, 0.2, 0, 0.2}),
        .groups = {{"snappy", 2}, {"dig_immediate", 3}},
        .on_use = std::bind_front(throw_egg, pack),
    };
    // This is the item that lay_eggs drops beside the hen.
    pack.core.items.register_node(":mobs:egg", std::move(egg));

    pack.add_food({"mobs:chicken_egg_fried", "Fried Egg", "mobs_chicken_egg_fried.png", 2});
    pack.core.crafts.register_cooking("mobs:chicken_egg_fried", "mobs:egg");
}

}  // namespace tesselund::mobs_animal
