// Milk, and the cheese that it cooks into.
#include "tesselund/builtin/game/eating.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"

namespace tesselund::mobs_animal {

void register_dairy(const Pack& pack) {
    Core& core = pack.core;
    // Milk does not stack, so each bucket takes a slot of its own. Drinking it hands back the
    // empty bucket.
    ItemDefinition milk = {
        .description = pack.translate("Bucket of Milk"),
        .inventory_image = "mobs_bucket_milk.png",
        .stack_max = 1,
        .on_use = builtin::item_eat(core, 8, "bucket:bucket_empty"),
    };
    core.items.register_craftitem(":mobs:bucket_milk", std::move(milk));

    pack.add_food({"mobs:cheese", "Cheese", "mobs_cheese.png", 4});
    // Written out in full because of the replacement: without it, cooking would use up the bucket
    // along with the milk. With it, a bucket goes round from cow to furnace and back.
    core.crafts.register_craft({
        .type = CraftType::cooking,
        .output = "mobs:cheese",
        .recipe = {{"mobs:bucket_milk"}},
        .cooktime = 5,
        .replacements = {{"mobs:bucket_milk", "bucket:bucket_empty"}},
    });

    NodeDefinition block = {
        .description = pack.translate("Cheese Block"),
        .tiles = {"mobs_cheeseblock.png"},
        .is_ground_content = false,
        .groups = {{"crumbly", 3}},
        .sounds = default_::node_sound_dirt_defaults(),
    };
    core.items.register_node(":mobs:cheeseblock", std::move(block));
    // Nine cheeses fill the three rows of the block's recipe, and the block breaks up into nine
    // again.
    const Texts row(3, "mobs:cheese");
    core.crafts.register_shaped("mobs:cheeseblock", {row, row, row});
    core.crafts.register_shaped("mobs:cheese 9", {{"mobs:cheeseblock"}});
}

}  // namespace tesselund::mobs_animal
