// The crops of this game, and what is made of them.
#include "tesselund/builtin/game/eating.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/farming/farming.h"
#include "tesselund/games5/default/mods/farming/internal.h"

namespace tesselund::farming {
namespace {

// Stages are numbered 1 to 8. The drops of a stage have the rarity 9 - stage, which is down to 1
// at stage 8, so a change here also changes what a ripe plant yields.
constexpr int STAGES = 8;
// A torch two cells away is enough.
constexpr int MIN_LIGHT = 11;
constexpr int BREAD_NOURISHMENT = 5;

struct Crop {
    // The name becomes part of item and image names: "wheat" leads to farming:seed_wheat and to
    // farming_seed_wheat.png.
    const char *name, *seed_description;
    // Two of these yield a farmer's first seed.
    const char* wild_plant;
    // The hit points that eating the harvest gives; 0 for no food.
    int nourishment;
};

constexpr Crop crops[] = {
    {"wheat", "Wheat Seed", "default:grass_1", 0},
    {"cotton", "Cotton Seed", "default:junglegrass", 0},
    {"carrot", "Carrot Seed", "default:dry_grass_1", 2},
    {"potato", "Seed Potato", "default:dry_shrub", 1},
};

// The plant comes first, because the recipe and the override both work on the item names that
// register_plant returns.
void register_crop(Core& core, const Crop& crop) {
    const PlantDefinition plant = {
        .description = crop.seed_description,
        .inventory_image = concat("farming_seed_", crop.name, ".png"),
        .steps = STAGES,
        .minlight = MIN_LIGHT,
        .maxlight = default_::LIGHT_SUN,
        .fertility = {FERTILE},
    };
    // The result can be dereferenced unchecked: register_plant returns nothing only when `steps`
    // is missing, and it is set above.
    const PlantItems items = *register_plant(core, concat("farming:", crop.name), plant);
    core.crafts.register_shapeless(items.seed, {crop.wild_plant, crop.wild_plant});
    // Wheat and cotton end here and their harvest stays a plain craft item. A carrot goes on and
    // gives 2 hit points when eaten.
    if (crop.nourishment == 0) return;
    // register_plant has already registered the harvest without an on_use, so eating is added to
    // the existing item.
    core.items.override_item(items.harvest, [&](ItemDefinition& harvest) {
        harvest.on_use = builtin::item_eat(core, crop.nourishment);
    });
}

void register_products(Core& core) {
    const std::string wheat = "farming:wheat", cotton = "farming:cotton";

    core.items.register_craftitem("farming:bread",
                                  {.description = "Bread",
                                   .inventory_image = "farming_bread.png",
                                   .on_use = builtin::item_eat(core, BREAD_NOURISHMENT)});
    core.crafts.register_shaped("farming:bread", {{wheat, wheat, wheat}});

    core.items.register_node("farming:straw", {.description = "Straw",
                                               .tiles = {"farming_straw.png"},
                                               .is_ground_content = false,
                                               .groups = {{"snappy", 3}, {"flammable", 4}},
                                               .sounds = default_::node_sound_leaves_defaults()});
    core.crafts.register_shapeless("farming:straw", {wheat, wheat, wheat, wheat});
    // The way back from the recipe above: four wheat make one straw and one straw gives four
    // wheat, so wheat can be stored as straw without loss.
    core.crafts.register_shapeless("farming:wheat 4", {"farming:straw"});

    core.items.register_craftitem(
        "farming:string", {.description = "String", .inventory_image = "farming_string.png"});
    // A result without a count is a single item, so two cotton go into each string.
    core.crafts.register_shapeless("farming:string", {cotton, cotton});
}

}  // namespace

void load_crops(Core& core) {
    for (const Crop& crop : crops) register_crop(core, crop);
    register_products(core);
}

}  // namespace tesselund::farming
