/*
 * Loads the whole module: the load callback creates the shared Default object, reads the weather
 * setting into it, then runs the loaders one after another on the same Core.
 */
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

void load(Core& core) {
    // The Default object has to exist before load_player_models runs, since that fetches it with
    // modules.get and fills its table of models.
    core.modules.emplace<Default>().weather = core.settings.is_on("weather");

    load_world_rules(core);

    load_stone(core);
    load_soil(core);
    load_tree_nodes(core);
    load_minerals(core);
    load_plants(core);
    load_liquids(core);
    load_torch(core);
    load_containers(core);
    load_signs(core);
    load_building_nodes(core);
    load_furnace(core);

    load_tools(core);
    load_craft_items(core);
    load_recipes(core);
    load_fuels(core);
    load_aliases(core);

    load_mapgen(core);
    load_player_models(core);
}

}  // namespace

Module module() {
    return {.name = "default", .load = load};
}

}  // namespace tesselund::default_
