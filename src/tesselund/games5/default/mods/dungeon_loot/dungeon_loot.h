// The chests of generated dungeons, and the lists from which they are stocked.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "tesselund/platform/core.h"

namespace tesselund::dungeon_loot {

Module module();

// A chest's depth is how far it lies below height 0. It draws a depth between the surface and its
// own, and gets the last entry whose `min_depth` that reaches.
struct DepthCutoffEntry {
    std::string name;
    int min_depth = 0;
};
// Kept in order of `min_depth`.
using DepthCutoffList = std::vector<DepthCutoffEntry>;

struct BasicListEntry {
    BasicListEntry(std::string name, double chance, int amount)
        : name(std::move(name)), chance(chance), amount(amount) {}
    BasicListEntry(std::string name, int chance_and_amount)
        : BasicListEntry(std::move(name), chance_and_amount, chance_and_amount) {}

    std::string name;
    // A weight among the entries of the list.
    double chance;
    // The most items at middle depth: half of it above that, and twice below.
    int amount;
};
using BasicList = std::vector<BasicListEntry>;

struct LootType {
    std::string name;
    // The most items of this type in one chest.
    int max_amount = 1;
    // The probability that a chest gets any.
    double chance = 1;
    // The kind of list, and the list itself.
    std::variant<const DepthCutoffList*, const BasicList*> type;
};

// The module's table: core.modules.get<dungeon_loot::DungeonLoot>(). Other modules may add to it.
struct DungeonLoot {
    // A dungeon with fewer rooms gets no chest.
    int min_num_of_rooms = 4;
    // Middle depth runs from the first of these to the second, both included.
    int depth_first_basic_increase = 200;
    int depth_second_basic_increase = 2000;

    std::vector<LootType> loot_types;
    DepthCutoffList treasure_list, tools_list, weapons_list;
    BasicList consumables_list, seedlings_list;
};

// The contents of one chest at that height.
ItemList draw_loot(Core& core, Random& random, int height);

}  // namespace tesselund::dungeon_loot
