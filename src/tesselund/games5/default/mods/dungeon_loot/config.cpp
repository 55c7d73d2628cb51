// What there is to find in dungeons.
#include "tesselund/games5/default/mods/dungeon_loot/dungeon_loot.h"
#include "tesselund/games5/default/mods/dungeon_loot/internal.h"

namespace tesselund::dungeon_loot {

// Fills the table that `load` has just put in place. `loot_types` points into that same table, so
// it must stay where it is.
void load_config(Core& core) {
    DungeonLoot& loot = core.modules.get<DungeonLoot>();
    // The lists are still empty here, but the pointers lead to the lists themselves, so entries
    // added later are drawn from as well.
    loot.loot_types = {
        {"treasure", 10, 0.7, &loot.treasure_list},
        {"tools", 1, 0.5, &loot.tools_list},
        {"weapons", 1, 0.1, &loot.weapons_list},
        {"consumables", 80, 0.9, &loot.consumables_list},
        {"seedlings", 5, 0.3, &loot.seedlings_list},
    };
    // Sorted by depth, as the search in `draw_from` needs. Mese comes twice because the last entry
    // reached wins: it holds from 800 to 1799, gives way to the diamond block, and returns at
    // 2000.
    loot.treasure_list = {
        {"default:steel_ingot", 0},   {"default:bronze_ingot", 20},   {"default:gold_ingot", 45},
        {"default:mese_crystal", 50}, {"default:diamond", 150},       {"default:goldblock", 777},
        {"default:mese", 800},        {"default:diamondblock", 1800}, {"default:mese", 2000},
    };
    loot.tools_list = {
        {"default:pick_steel", 0},   {"default:shovel_diamond", 38}, {"default:pick_bronze", 40},
        {"default:axe_diamond", 95}, {"default:pick_diamond", 100},
    };
    loot.weapons_list = {
        {"default:sword_steel", 0},
        {"default:sword_bronze", 50},
        {"default:sword_mese", 150},
        {"default:sword_diamond", 250},
    };
    // The one number is both weight and amount. Torches have 30 parts of 60, or 30 of 70 once
    // bread is added.
    loot.consumables_list = {{"default:apple", 20}, {"default:torch", 30}, {"default:stick", 10}};
    loot.seedlings_list = {
        {"default:sapling", 5, 2},
        {"default:pine_sapling", 10, 2},
        {"default:junglesapling", 15, 2},
        {"default:acacia_sapling", 15, 2},
    };

    if (!core.modules.is_installed("farming")) return;
    loot.consumables_list.emplace_back("farming:bread", 10);
    loot.seedlings_list.emplace_back("farming:seed_wheat", 1, 10);
    loot.seedlings_list.emplace_back("farming:seed_cotton", 20, 5);
}

}  // namespace tesselund::dungeon_loot
