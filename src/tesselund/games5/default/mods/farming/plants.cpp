// The nodes and items that make up one kind of plant.
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/farming/farming.h"
#include "tesselund/games5/default/mods/farming/internal.h"

namespace tesselund::farming {
namespace {

// The names that are built from "module:plant".
struct PlantNames {
    // For "farming:wheat" these are "farming" and "wheat". Then seed() is farming:seed_wheat,
    // harvest() is farming:wheat, stage(3) is farming:wheat_3 and image("_3") is
    // farming_wheat_3.png.
    std::string module, plant;

    std::string seed() const { return concat(module, ":seed_", plant); }
    std::string harvest() const { return concat(module, ":", plant); }
    std::string stage(int number) const { return concat(harvest(), "_", number); }
    std::string image(std::string_view suffix = "") const {
        return concat(module, "_", plant, suffix, ".png");
    }
};

PlantNames names_of(std::string_view name) {
    const Texts parts = split(name, ":");
    // register_plant calls this before it registers anything, so a name of the wrong form leaves
    // no half-made plant behind.
    if (parts.size() != 2) throw Error(concat("A plant's name is module:plant, not ", quote(name)));
    return {parts[0], parts[1]};
}

std::string capitalised(std::string text) {
    // Only the letters a to z are changed: 'A' - 'a' is -32, which takes 'w' (119) to 'W' (87). In
    // an empty string text[0] is the null character, which falls outside the range, so the text
    // comes back empty.
    if (text[0] >= 'a' && text[0] <= 'z') text[0] += 'A' - 'a';
    return text;
}

// What the seed and the stages share.
NodeDefinition growing_node(Core& core, const PlantDefinition& plant) {
    NodeDefinition node = {
        .paramtype = ParamType::light,
        .walkable = false,
        .selection_box = NodeBox::of(Box{-0.5, -0.5, -0.5, 0.5, -5.0 / 16, 0.5}),
        .groups = {{"snappy", 3}, {"attached_node", 1}, {"dig_immediate", 3}},
        .extra = Value::record({{"minlight", plant.minlight}, {"maxlight", plant.maxlight}}),
    };
    // False ends this timer. If the plant is to go on, grow_plant has already started a new one
    // with a freshly drawn time.
    node.on_timer = [&core](Cell cell, double) {
        grow_plant(core, cell);
        return false;
    };
    return node;
}

NodeDefinition seed_node(Core& core, const PlantNames& names, const PlantDefinition& plant) {
    NodeDefinition node = growing_node(core, plant);
    node.description = plant.description;
    node.drawtype = DrawType::signlike;
    node.tiles = {plant.inventory_image};
    node.inventory_image = node.wield_image = plant.inventory_image;
    // place_seed supplies the matching direction, so that the flat picture lies on the ground.
    node.paramtype2 = ParamType2::wallmounted;
    node.sunlight_propagates = true;
    node.groups.set("seed", 1);
    for (const std::string& group : plant.fertility) node.groups.set(group, 1);
    node.sounds = default_::node_sound_dirt_defaults({
        .dug = SoundSpec{"default_grass_footstep", 0.2},
        .place = SoundSpec{"default_place_node", 0.25},
    });
    // This field also marks the node as a seed: grow_plant judges a node that has it by the
    // ground, and one without it by soil, light and climate.
    node.extra.set("fertility", plant.fertility);
    node.extra.set("next_plant", names.stage(1));
    // The name is captured as a string of its own, because the handler outlives `names`, which is
    // a local of register_plant.
    node.on_place = [&core, seed = names.seed()](ItemStack stack, ObjectRef placer,
                                                 const PointedThing& pointed) {
        return place_seed(core, std::move(stack), placer, pointed, seed);
    };
    return node;
}

// The riper, the likelier: from the eighth stage on one of each is certain.
DropTable stage_drops(const PlantNames& names, int stage) {
    // Stage 1 has the rarity 8, so the first harvest comes once in 8 times and the second once in
    // 16. At stage 8 the rarity is 1: the first is certain and the second comes every other time.
    // Seeds follow the same odds.
    const int rarity = 9 - stage;
    return {.items = {{{names.harvest()}, rarity},
                      {{names.harvest()}, 2 * rarity},
                      {{names.seed()}, rarity},
                      {{names.seed()}, 2 * rarity}}};
}

NodeDefinition stage_node(Core& core, const PlantNames& names, const PlantDefinition& plant,
                          int stage) {
    NodeDefinition node = growing_node(core, plant);
    node.drawtype = DrawType::plantlike;
    node.tiles = {names.image(concat("_", stage))};
    node.waving = 1;
    // Other nodes can be built straight into a growing plant.
    node.buildable_to = true;
    // The last entry is a group named after the plant whose rating is the stage, so the fifth
    // stage of wheat has wheat = 5.
    node.groups = node.groups.with({{"flammable", 2},
                                    {"plant", 1},
                                    {"not_in_creative_inventory", 1},
                                    {"drop_by_liquid", 1},
                                    {names.plant, stage}});
    node.drop = stage_drops(names, stage);
    node.sounds = default_::node_sound_leaves_defaults();
    // The last stage goes without this field, and that is what stops grow_plant. `steps` has a
    // value here, since register_plant turns back without one.
    if (stage < plant.steps) node.extra.set("next_plant", names.stage(stage + 1));
    // The climate bounds are kept on the stages only, as a seed is never judged by them.
    node.extra.set("heat_min", plant.heat_min);
    node.extra.set("heat_max", plant.heat_max);
    node.extra.set("humidity_min", plant.humidity_min);
    node.extra.set("humidity_max", plant.humidity_max);
    return node;
}

}  // namespace

std::optional<PlantItems> register_plant(Core& core, std::string_view name,
                                         const PlantDefinition& plant) {
    if (!plant.steps) return std::nullopt;
    const PlantNames names = names_of(name);
    core.items.register_node(":" + names.seed(), seed_node(core, names, plant));
    core.items.register_craftitem(":" + names.harvest(), {.description = capitalised(names.plant),
                                                          .inventory_image = names.image()});
    // Collects what can still grow: the seed and each stage but the last. With 8 steps that is the
    // seed and stages 1 to 7, so a ripe plant is never given a timer.
    Texts unripe = {names.seed()};
    for (int stage = 1; stage <= plant.steps; ++stage) {
        // The stages are registered without the leading colon that seed and harvest get, so their
        // names have to belong to the module that is loading.
        core.items.register_node(names.stage(stage), stage_node(core, names, plant, stage));
        if (stage < plant.steps) unripe.push_back(names.stage(stage));
    }
    // Wakes the plants that were stored without a timer.
    core.rules.register_lbm({
        .name = concat(":", names.module, ":start_nodetimer_", names.plant),
        .nodenames = std::move(unripe),
        // Only a plant left without a timer is armed: a running one keeps its time.
        .action =
            [&core](Cell cell, NodeRecord) {
                if (!core.world.get_timer(cell)) start_retry_timer(core, cell);
            },
    });
    return PlantItems{names.seed(), names.harvest()};
}

}  // namespace tesselund::farming
