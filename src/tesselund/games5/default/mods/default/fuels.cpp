/*
 * Registers how long each fuel burns, from one constant table. The furnace gets these times back
 * through get_craft_result and burns one item for that many seconds.
 */
#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

struct Fuel {
    std::string_view item;
    // Must be above 0, since the furnace takes an item with no burning time for no fuel at all.
    double seconds;
};

// A row that names an item wins over that of its group, which serves other modules' species.
constexpr Fuel FUELS[] = {
    {"group:tree", 30},
    {"default:aspen_tree", 22},
    {"default:pine_tree", 26},
    {"default:tree", 30},
    {"default:acacia_tree", 34},
    {"default:jungletree", 38},

    {"group:wood", 7},
    {"default:aspen_wood", 5},
    {"default:pine_wood", 6},
    {"default:wood", 7},
    {"default:acacia_wood", 8},
    {"default:junglewood", 9},

    {"group:sapling", 10},
    {"default:aspen_sapling", 8},
    {"default:pine_sapling", 9},
    {"default:sapling", 10},
    {"default:acacia_sapling", 11},
    {"default:junglesapling", 12},

    {"default:fence_aspen_wood", 11},
    {"default:fence_pine_wood", 13},
    {"default:fence_wood", 15},
    {"default:fence_acacia_wood", 17},
    {"default:fence_junglewood", 19},

    {"default:junglegrass", 2},
    {"group:leaves", 1},
    {"default:cactus", 15},
    {"default:papyrus", 1},
    {"default:bookshelf", 30},
    {"default:ladder_wood", 5},
    {"default:lava_source", 60},
    {"default:torch", 4},
    {"default:sign_wall_wood", 10},
    {"default:chest", 30},
    {"default:chest_locked", 30},
    {"default:apple", 3},
    {"default:coal_lump", 40},
    {"default:coalblock", 370},
    {"default:grass_1", 2},
    {"default:dry_grass_1", 2},
};

}  // namespace

void load_fuels(Core& core) {
    // Groups and single items are registered alike. A trunk of another module in "group:tree"
    // burns for 30 seconds, while pine, with a row of its own, burns for 26.
    for (const Fuel& fuel : FUELS) core.crafts.register_fuel(fuel.item, fuel.seconds);
}

}  // namespace tesselund::default_
