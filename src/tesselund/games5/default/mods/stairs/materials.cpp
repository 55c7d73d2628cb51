/*
 * Feeds one table of materials, row by row, to `register_stair_and_slab`. Rows share their sounds
 * and melt node through a `Family` and their digging and burning traits through named group sets,
 * so a change to either reaches every row that uses it.
 */
#include "tesselund/games5/default/mods/stairs/materials.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/stairs/stairs.h"

namespace tesselund::stairs {
namespace {

// What the materials of one family have in common.
struct Family {
    NodeSounds sounds;
    std::string_view melt;
};

// One row of the table. `subname` ends the node names, `words` begins the descriptions, and an
// empty `recipeitem` means that there are no recipes. `family` is a reference, so the families
// must outlive the table; `groups` is a copy of its own.
struct Material {
    std::string_view subname, recipeitem;
    const char* texture;
    std::string_view words;
    const Family& family;
    Groups groups;
};

}  // namespace

void load_materials(Core& core) {
    // Wood and straw leave `melt` empty, which stands for no melt node. Only the mineral family
    // names one.
    const Family wood = {default_::node_sound_wood_defaults()};
    const Family straw = {default_::node_sound_leaves_defaults()};
    const Family mineral = {default_::node_sound_stone_defaults(), "default:lava_flowing"};

    const Groups hardwood = {{"choppy", 2}, {"oddly_breakable_by_hand", 2}, {"flammable", 2}};
    const Groups softwood = {{"choppy", 3}, {"oddly_breakable_by_hand", 2}, {"flammable", 3}};
    // The `melt` group holds a number, while the family's `melt` holds the name of a node. Both
    // end up in the same node definition, so keep the two apart when changing either.
    const Groups rough = {{"cracky", 3}, {"melt", 3000}};
    const Groups dressed = {{"cracky", 2}, {"melt", 3000}};
    const Groups fired = {{"cracky", 3}, {"melt", 4000}};
    const Groups thatch = {{"snappy", 3}, {"flammable", 4}};
    // Gold has no `level` group, so it cannot be made with `hard`, which sets `level` to 2.
    const Groups gold = {{"cracky", 1}, {"melt", 1063}};
    // Only the melt number differs between these materials: `hard(1084)` gives cracky 1, level 2
    // and melt 1084.
    const auto hard = [](int melt) { return Groups{{"cracky", 1}, {"level", 2}, {"melt", melt}}; };

    // Mossy cobblestone has no recipe item, so its stair and slab exist but cannot be crafted from
    // it. Sandstone adds crumbly 1 to the `rough` set, which is const and stays as it is for the
    // other rows. Straw names an item of farming, which is only an optional dependency; the row is
    // registered either way.
    const Material materials[] = {
        {"wood", "default:wood", "default_wood.png", "Wooden", wood, hardwood},
        {"junglewood", "default:junglewood", "default_junglewood.png", "Jungle Wood", wood,
         hardwood},
        {"pine_wood", "default:pine_wood", "default_pine_wood.png", "Pine Wood", wood, softwood},
        {"acacia_wood", "default:acacia_wood", "default_acacia_wood.png", "Acacia Wood", wood,
         hardwood},
        {"aspen_wood", "default:aspen_wood", "default_aspen_wood.png", "Aspen Wood", wood,
         softwood},
        {"stone", "default:stone", "default_stone.png", "Stone", mineral, rough},
        {"cobble", "default:cobble", "default_cobble.png", "Cobblestone", mineral, rough},
        {"mossycobble", "", "default_mossycobble.png", "Mossy Cobblestone", mineral, rough},
        {"stonebrick", "default:stonebrick", "default_stone_brick.png", "Stone Brick", mineral,
         dressed},
        {"stone_block", "default:stone_block", "default_stone_block.png", "Stone Block", mineral,
         dressed},
        {"desert_stone", "default:desert_stone", "default_desert_stone.png", "Desert Stone",
         mineral, rough},
        {"desert_cobble", "default:desert_cobble", "default_desert_cobble.png",
         "Desert Cobblestone", mineral, rough},
        {"desert_stonebrick", "default:desert_stonebrick", "default_desert_stone_brick.png",
         "Desert Stone Brick", mineral, dressed},
        {"desert_stone_block", "default:desert_stone_block", "default_desert_stone_block.png",
         "Desert Stone Block", mineral, dressed},
        {"sandstone", "default:sandstone", "default_sandstone.png", "Sandstone", mineral,
         rough.with({{"crumbly", 1}})},
        {"sandstonebrick", "default:sandstonebrick", "default_sandstone_brick.png",
         "Sandstone Brick", mineral, dressed},
        {"sandstone_block", "default:sandstone_block", "default_sandstone_block.png",
         "Sandstone Block", mineral, dressed},
        {"obsidian", "default:obsidian", "default_obsidian.png", "Obsidian", mineral, hard(5000)},
        {"obsidianbrick", "default:obsidianbrick", "default_obsidian_brick.png", "Obsidian Brick",
         mineral, hard(5000)},
        {"obsidian_block", "default:obsidian_block", "default_obsidian_block.png", "Obsidian Block",
         mineral, hard(5000)},
        {"brick", "default:brick", "default_brick.png", "Brick", mineral, fired},
        {"straw", "farming:straw", "farming_straw.png", "Straw", straw, thatch},
        {"steelblock", "default:steelblock", "default_steel_block.png", "Steel Block", mineral,
         hard(1400)},
        {"copperblock", "default:copperblock", "default_copper_block.png", "Copper Block", mineral,
         hard(1084)},
        {"bronzeblock", "default:bronzeblock", "default_bronze_block.png", "Bronze Block", mineral,
         hard(1000)},
        {"goldblock", "default:goldblock", "default_gold_block.png", "Gold Block", mineral, gold},
    };
    // The "wood" row, for example, makes "stairs:stair_wood", described as "Wooden Stair", and
    // "stairs:slab_wood", described as "Wooden Slab". Its one texture is the whole tile list.
    for (const Material& material : materials) {
        register_stair_and_slab(core, material.subname, material.recipeitem, material.groups,
                                {material.texture}, concat(material.words, " Stair"),
                                concat(material.words, " Slab"), material.family.sounds,
                                material.family.melt);
    }

    // These spellings without the underscore lead to the nodes of the "pine_wood" row, so a change
    // to that subname must be made here too.
    core.items.register_alias("stairs:stair_pinewood", "stairs:stair_pine_wood");
    core.items.register_alias("stairs:slab_pinewood", "stairs:slab_pine_wood");
}

}  // namespace tesselund::stairs
