// The sheep: a kind for each colour of wool. Only white ones are born wild, and the rest are dyed.
#include <algorithm>

#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"

namespace tesselund::mobs_animal {

using namespace mobs;

namespace {

// A tool breaks when its wear would pass 65535. New shears stand at 65000 after 100 sheep, and the
// 101st breaks them.
constexpr int SHEARING_WEAR = 650;

// Both the record and the dyeing build the name here, so "red" gives "sheep_red" in either place
// and the dyed sheep is found.
std::string kind_of(std::string_view colour) {
    return concat("sheep_", colour);
}

// One to three pieces leave as a single stack, thrown upwards at 5 and sideways by -1, 0 or 1
// along each level axis.
void throw_wool(Core& core, const SheepColour& colour, Position pos) {
    const ItemStack wool = core.items.stack(colour.wool(), core.random.between(1, 3));
    const Vector velocity = {double(core.random.between(-1, 1)), 5,
                             double(core.random.between(-1, 1))};
    add_item(core, pos, wool).set_velocity(velocity);
}

// A shorn sheep and a lamb are left alone, and the shears wear only when there is a yield.
void shear(MobEntity& sheep, ObjectRef shearer, const SheepColour& colour, Shearing shearing) {
    const bool wool_exists = sheep.core.modules.is_installed("wool");
    if (sheep.gotten || sheep.child || (shearing.needs_wool && !wool_exists)) return;
    // The flag comes before the new look, which depends on it to show the shaved sheep.
    sheep.gotten = true;
    sheep.update_look();
    if (!wool_exists) return;

    throw_wool(sheep.core, colour, sheep.object.get_pos().above(shearing.wool_height));
    // The wielded stack is a copy, so the wear counts only once it is set back into the hand.
    ItemStack shears = shearer.get_wielded_item();
    shears.add_wear(SHEARING_WEAR);
    shearer.set_wielded_item(std::move(shears));
}

// A colour is a kind, so a sheep of the dye's colour takes this one's place.
void dye(const Pack& pack, MobEntity& sheep, ObjectRef dyer, std::string_view dye_name) {
    // Only the owner of a tamed sheep may dye it; a wild one is refused.
    const bool is_theirs = sheep.tamed && sheep.owner == dyer.get_player_name();
    if (sheep.gotten || sheep.child || !is_theirs) return;
    // For "dye:dark_green" the colon is at 3, and the text from 4 on is "dark_green". A name
    // without a colon would be kept whole, since npos + 1 wraps to 0.
    const std::string_view colour = dye_name.substr(dye_name.find(':') + 1);
    // A dye for which there is no kind of sheep ends here, before anything has changed.
    if (std::ranges::count(all_colours, colour, &SheepColour::name) == 0) return;

    // The new sheep is added before the old one is removed. If that fails, the player keeps both
    // sheep and dye. Only the owner and the tameness are carried over here, so anything else that
    // should survive dyeing must be copied as well.
    MobEntity* dyed = pack.mobs.add_mob(sheep.object.get_pos(), pack.name_of(kind_of(colour)));
    if (!dyed) return;
    dyed->owner = sheep.owner;
    dyed->tamed = true;
    sheep.object.remove();
    pack.mobs.use_up_wielded(dyer);
}

void on_rightclick(const Pack& pack, const SheepColour& colour, Shearing shearing, MobEntity& sheep,
                   ObjectRef clicker) {
    // Feeding is tried first, so wheat in the hand does not reach the tests for shears and dye.
    if (sheep.mobs.feed_tame(sheep, clicker, {.feed_count = 8, .breed = true, .tame = true})) {
        // A full meal grows the wool back.
        sheep.update_look();
        return;
    }
    // A string of its own, because dye looks into this text through a view until it returns.
    const std::string held = clicker.get_wielded_item().name();
    if (held == "mobs:shears") {
        shear(sheep, clicker, colour, shearing);
    } else if (contains(held, "dye:")) {
        dye(pack, sheep, clicker, held);
    } else {
        sheep.mobs.capture_mob(sheep, clicker,
                               {.chance_net = 5, .chance_lasso = 60, .force_take = false});
    }
}

}  // namespace

KindRecord sheep(const Pack& pack, const SheepColour& colour, Shearing shearing) {
    // The brackets confine the tint to the wool layer, leaving face and legs as they are. White
    // gives "mobs_sheep_base.png^(mobs_sheep_wool.png^[colorize:#abababc0)".
    const std::string fleece =
        concat("mobs_sheep_base.png^(mobs_sheep_wool.png^[colorize:", colour.value, ")");
    KindRecord kind{kind_of(colour.name)};
    // Pack, colour and shearing are copied into the handler. The colour itself holds only views,
    // so its text must outlive the sheep, as the literals in `all_colours` do.
    kind.definition = {
        .type = MobType::animal,
        .on_rightclick = std::bind_front(on_rightclick, pack, colour, shearing),
        .hp_min = 8,
        .hp_max = 10,
        .armor = 200,
        .textures = {{fleece}},
        .gotten_texture = {"mobs_sheep_shaved.png"},
        .gotten_mesh = "mobs_sheep_shaved.b3d",
        .visual = Visual::mesh,
        .mesh = "mobs_sheep.b3d",
        .collisionbox = Box{-0.5, -1, -0.5, 0.5, 0.3, 0.5},
        .makes_footstep_sound = true,
        .view_range = 8,
        .walk_velocity = 1,
        .run_velocity = 2,
        .fear_height = 3,
        .water_damage = 1,
        .lava_damage = 5,
        .drops = {{"mobs:meat_raw", 1, 1, 2}},
        .sounds = {.random = "mobs_sheep"},
        .animation = MobAnimation{.stand_start = 0,
                                  .stand_end = 80,
                                  .walk_start = 81,
                                  .walk_end = 100,
                                  .speed_normal = 15,
                                  .speed_run = 15},
        .follow = {"farming:wheat", "default:grass_5"},
        .passive = true,
        .runaway = true,
        .replace_rate = 10,
        .replace_what = pasture(),
        .replace_with = "air",
        .replace_offset = -1,
    };
    // The other colours keep an empty `spawning`, which code that adjusts it has to allow for.
    if (colour.name == "white") {
        kind.spawning = SpawnDefinition{
            .nodes = {"default:dirt_with_grass", "ethereal:green_dirt"},
            .min_light = 10,
            .max_light = ANY_LIGHT,
            .chance = 15000,
            .active_object_count = 3,
            .day_toggle = BY_DAY,
        };
    }
    // Colour and animal are translated separately and joined by a space, as in "Dark Green Sheep",
    // while the picture uses the untranslated name.
    kind.egg = {.description = pack.translate(colour.label) + " " + pack.translate("Sheep"),
                .background = concat("wool_", colour.name, ".png")};
    return kind;
}

}  // namespace tesselund::mobs_animal
