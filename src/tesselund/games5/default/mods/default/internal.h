// What the module's files offer each other. Not for other modules.
#pragma once

#include "tesselund/platform/core.h"

namespace tesselund::default_ {

void load_world_rules(Core& core);

void load_stone(Core& core);
void load_soil(Core& core);
void load_tree_nodes(Core& core);
void load_saplings(Core& core);
void load_minerals(Core& core);
// Also creates the ColumnDig state that dig_up reads, so it has to run before a papyrus column can
// be dug.
void load_plants(Core& core);
void load_liquids(Core& core);
void load_torch(Core& core);
void load_containers(Core& core);
void load_signs(Core& core);
void load_fences(Core& core);
void load_building_nodes(Core& core);
void load_furnace(Core& core);

void load_tools(Core& core);
void load_craft_items(Core& core);
void load_recipes(Core& core);
void load_fuels(Core& core);
void load_aliases(Core& core);

// Reads the world's mg_name to choose what to register, so that setting must be in place before
// the call.
void load_mapgen(Core& core);
void load_player_models(Core& core);

}  // namespace tesselund::default_
