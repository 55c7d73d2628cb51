// Tilled soil, which is wet while there is water near it.
#include "tesselund/builtin/game/protection.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/farming/farming.h"
#include "tesselund/games5/default/mods/farming/internal.h"

namespace tesselund::farming {
namespace {

constexpr char DRY[] = "farming:soil";
constexpr char WET[] = "farming:soil_wet";
constexpr int WATER_REACH = 3;

constexpr std::string_view NATURAL_SOILS[] = {
    "default:dirt",
    "default:dirt_dry",
    "default:dirt_with_grass",
    "default:dirt_with_grass_footsteps",
    "default:dirt_with_dry_grass",
    "default:dirt_with_snow",
};

// The rating `soil` is what tells the two kinds apart: 2 for dry, 3 for wet. Both are in the group
// FERTILE, so a seed germinates on either, while the later stages grow on the wet one alone.
NodeDefinition farmland_node(std::string description, std::string top, int soil) {
    return {
        .description = std::move(description),
        .tiles = {std::move(top), "default_dirt.png"},
        .groups = {{"crumbly", 3}, {"soil", soil}, {FERTILE, 1}, {"not_in_creative_inventory", 1}},
        .drop = "default:dirt",
        .sounds = default_::node_sound_dirt_defaults(),
    };
}

// Looks up the records of both farmland nodes once and keeps them in the action, so it has to run
// after the two are registered.
void register_watering(Core& core) {
    const NodeSet water = core.items.node_set({"group:water"});
    const NodeSet unloaded = core.items.node_set({"ignore"});
    const NodeRecord dry = core.items.node(DRY), wet = core.items.node(WET);
    // Water in reach turns dry soil wet. Without water, wet soil dries only if everything in reach
    // is loaded, so a field at the edge of the loaded map stays wet for the time being. The id
    // checks keep a node that is already right from being written again.
    const auto soak_or_dry = [=, &world = core.world](Cell cell, NodeRecord soil, ObjectCounts) {
        if (world.find_node_near(cell, WATER_REACH, water)) {
            if (soil.id() == dry.id()) world.swap_node(cell, wet);
        } else if (soil.id() == wet.id()) {
            // The water may lie where the map is not loaded.
            if (!world.find_node_near(cell, WATER_REACH, unloaded)) world.swap_node(cell, dry);
        }
    };
    core.rules.register_abm({
        .label = "Farmland moisture",
        .nodenames = {DRY, WET},
        .interval = 10,
        .chance = 2,
        .action = soak_or_dry,
    });
}

}  // namespace

bool is_refused(Core& core, ObjectRef player, const PointedThing& pointed) {
    const std::string name = player.get_player_name();
    // Tilling changes the node under the pointer and sowing fills the cell before it, so both must
    // be open to the player. The || stops at the first refusal, so the player is told once, not
    // twice.
    return builtin::refuse_if_protected(core, pointed.under, name) ||
           builtin::refuse_if_protected(core, pointed.above, name);
}

void load_farmland(Core& core) {
    core.items.register_node(DRY, farmland_node("Farmland", "farming_soil.png", DRY_FARMLAND));
    core.items.register_node(WET,
                             farmland_node("Wet Farmland", "farming_soil_wet.png", WET_FARMLAND));
    for (const std::string_view name : NATURAL_SOILS) {
        core.items.override_item(name, [](NodeDefinition& soil) {
            // tilled_form reads this record when a hoe is used. It also wants a "soil" rating of
            // 1, which is not set here but comes from the node's own definition.
            soil.extra.set("soil", Value::record({{"dry", DRY}, {"wet", WET}}));
        });
    }
    register_watering(core);
}

}  // namespace tesselund::farming
