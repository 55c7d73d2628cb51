/*
 * Registers the module's crafting, cooking and repair recipes. Small builders such as square, ring
 * and ladder make the patterns, fed from constant tables or called with the items directly, and
 * load_recipes runs the groups in turn. A pattern is a list of rows, and a number after an
 * output's name is how many are made.
 */
#include <span>

#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

using Pattern = std::vector<Texts>;

// Marks a cell that must stay empty, which keeps the items beside it in their columns.
constexpr const char* GAP = "";
// A name with the prefix "group:" accepts any item in that group, whichever module registered it.
constexpr const char* STICK = "group:stick";
constexpr const char* WOOD = "group:wood";
constexpr const char* STEEL = "default:steel_ingot";

// A square of one item; that of edge 1 is the item alone.
struct Square {
    const char* item;
    int edge;
    const char* output;
};

// One trunk gives 8 planks and one plank gives 8 sticks, so a trunk is worth 64 sticks.
constexpr Square SAWN[] = {
    {"default:tree", 1, "default:wood 8"},
    {"default:jungletree", 1, "default:junglewood 8"},
    {"default:pine_tree", 1, "default:pine_wood 8"},
    {"default:acacia_tree", 1, "default:acacia_wood 8"},
    {"default:aspen_tree", 1, "default:aspen_wood 8"},
    {WOOD, 1, "default:stick 8"},
};

// The edge decides the result: one sandstone gives 2 sand, a square of four gives 4 bricks and a
// square of nine gives 9 blocks. Counts must not let a round trip gain anything: 4 sand make 2
// sandstone, which give 4 sand back.
constexpr Square MASONRY[] = {
    {"group:sand", 2, "default:sandstone 2"},
    {"default:sandstone", 1, "default:sand 2"},
    {"default:sandstone", 2, "default:sandstonebrick 4"},
    {"default:sandstone", 3, "default:sandstone_block 9"},
    {"default:clay_lump", 2, "default:clay"},
    {"default:clay", 1, "default:clay_lump 4"},
    {"default:clay_brick", 2, "default:brick"},
    {"default:brick", 1, "default:clay_brick 4"},
    {"default:obsidian", 2, "default:obsidianbrick 4"},
    {"default:obsidian", 3, "default:obsidian_block 9"},
    {"default:stone", 2, "default:stonebrick 4"},
    {"default:stone", 3, "default:stone_block 9"},
    {"default:desert_stone", 2, "default:desert_stonebrick 4"},
    {"default:desert_stone", 3, "default:desert_stone_block 9"},
};

// STORAGE is read in both directions, COOKING only from left to right.
struct Conversion {
    const char *from, *to;
};

// Nine make one, and one gives the nine back.
constexpr Conversion STORAGE[] = {
    {"default:coal_lump", "default:coalblock"},
    {"default:steel_ingot", "default:steelblock"},
    {"default:copper_ingot", "default:copperblock"},
    {"default:bronze_ingot", "default:bronzeblock"},
    {"default:gold_ingot", "default:goldblock"},
    {"default:diamond", "default:diamondblock"},
    {"default:mese_crystal", "default:mese"},
    {"default:mese_crystal_fragment", "default:mese_crystal"},
    {"default:obsidian_shard", "default:obsidian"},
    {"default:snow", "default:snowblock"},
};

constexpr Conversion COOKING[] = {
    {"group:sand", "default:glass"},
    {"default:obsidian_shard", "default:obsidian_glass"},
    {"default:cobble", "default:stone"},
    {"default:mossycobble", "default:stone"},
    {"default:desert_cobble", "default:desert_stone"},
    {"default:iron_lump", "default:steel_ingot"},
    {"default:copper_lump", "default:copper_ingot"},
    {"default:gold_lump", "default:gold_ingot"},
    {"default:clay_lump", "default:clay_brick"},
};

struct ToolMaterial {
    const char *name, *ingredient;
};

// Each row is used for every kind of tool, so a new material needs a pick, a shovel, an axe and a
// sword registered under its name.
constexpr ToolMaterial TOOL_MATERIALS[] = {
    {"wood", WOOD},
    {"stone", "group:stone"},
    {"steel", STEEL},
    {"bronze", "default:bronze_ingot"},
    {"mese", "default:mese_crystal"},
    {"diamond", "default:diamond"},
};

Pattern square(const char* item, int edge) {
    // The parentheses choose the vector constructor that repeats a value: edge 2 gives two rows of
    // two items each.
    return Pattern(edge, Texts(edge, item));
}

// Eight of the rim around one cell, which by default has to stay empty. That centre is all that
// tells a chest, with a gap, from a locked chest, with a steel ingot.
Pattern ring(const char* rim, const char* middle = GAP) {
    return {{rim, rim, rim}, {rim, middle, rim}, {rim, rim, rim}};
}

Pattern sign(const char* board) {
    return {{board, board, board}, {board, board, board}, {GAP, STICK, GAP}};
}

// Six sides and one rung in the shape of an H. With steel sides the rung alone decides between
// rails, which take a stick, and a steel ladder.
Pattern ladder(const char* side, const char* rung) {
    return {{side, GAP, side}, {side, rung, side}, {side, GAP, side}};
}

void register_squares(Crafts& crafts, std::span<const Square> squares) {
    for (const Square& row : squares)
        crafts.register_shaped(row.output, square(row.item, row.edge));
}

void register_signs_and_torch(Crafts& crafts) {
    crafts.register_shaped("default:sign_wall_steel 3", sign(STEEL));
    crafts.register_shaped("default:sign_wall_wood 3", sign(WOOD));
    crafts.register_shaped("default:torch 4", {{"default:coal_lump"}, {STICK}});
}

void register_tools(Crafts& crafts) {
    // The shape is a plain function pointer, so the lambdas passed in cannot capture anything and
    // get the material as their argument. Kind "pick" and material "steel" make
    // default:pick_steel.
    const auto in_every_material = [&](std::string_view kind, Pattern (*shape)(const char*)) {
        for (const ToolMaterial& material : TOOL_MATERIALS) {
            crafts.register_shaped(concat("default:", kind, "_", material.name),
                                   shape(material.ingredient));
        }
    };
    in_every_material("pick", [](const char* m) -> Pattern {
        return {{m, m, m}, {GAP, STICK, GAP}, {GAP, STICK, GAP}};
    });
    in_every_material("shovel", [](const char* m) -> Pattern { return {{m}, {STICK}, {STICK}}; });
    // The axe is registered in two mirrored forms, because a shaped recipe matches only as it is
    // laid out. The other tools are symmetrical and need one form.
    in_every_material("axe", [](const char* m) -> Pattern {
        return {{m, m}, {m, STICK}, {GAP, STICK}};
    });
    in_every_material("axe", [](const char* m) -> Pattern {
        return {{m, m}, {STICK, m}, {STICK, GAP}};
    });
    in_every_material("sword", [](const char* m) -> Pattern { return {{m}, {m}, {STICK}}; });
}

void register_workshop(Crafts& crafts) {
    crafts.register_shaped("default:rail 24", ladder(STEEL, STICK));
    crafts.register_shaped("default:chest", ring(WOOD));
    crafts.register_shaped("default:chest_locked", ring(WOOD, STEEL));
    // A second way to the same item, which upgrades a finished chest with one ingot in any
    // arrangement.
    crafts.register_shapeless("default:chest_locked", {"default:chest", STEEL});
    crafts.register_shaped("default:furnace", ring("group:stone"));
    // Two ingots go in and one comes out.
    crafts.register_shapeless("default:bronze_ingot", {STEEL, "default:copper_ingot"});
}

void register_storage_blocks(Crafts& crafts) {
    for (const auto& [item, block] : STORAGE) {
        // Pairs can chain: nine fragments make a mese crystal and nine crystals make default:mese,
        // so a block holds 81 fragments, and the line below undoes each step without loss.
        crafts.register_shaped(block, square(item, 3));
        crafts.register_shaped(concat(item, " 9"), square(block, 1));
    }
}

void register_furnishings(Crafts& crafts) {
    const char* crystal = "default:mese_crystal";
    // This is one row of three, so the papyrus lies side by side, while the book's pattern is
    // three rows of one, a stack of paper.
    crafts.register_shaped("default:paper", {Texts(3, "default:papyrus")});
    crafts.register_shaped("default:book", Pattern(3, {"default:paper"}));
    crafts.register_shaped("default:bookshelf",
                           {Texts(3, WOOD), Texts(3, "default:book"), Texts(3, WOOD)});
    crafts.register_shaped("default:ladder_wood 3", ladder(STICK, STICK));
    crafts.register_shaped("default:ladder_steel 15", ladder(STEEL, STEEL));
    crafts.register_shaped("default:meselamp 1",
                           {{GAP, crystal, GAP}, {crystal, "default:glass", crystal}});
}

}  // namespace

void load_recipes(Core& core) {
    Crafts& crafts = core.crafts;
    register_squares(crafts, SAWN);
    register_signs_and_torch(crafts);
    register_tools(crafts);
    register_workshop(crafts);
    register_storage_blocks(crafts);
    register_squares(crafts, MASONRY);
    register_furnishings(crafts);
    // A little better than the sum of the two worn tools.
    crafts.register_craft({.type = CraftType::toolrepair, .additional_wear = -0.02});
    // register_cooking takes the result first, the reverse of the order in the table.
    for (const auto& [raw, cooked] : COOKING) crafts.register_cooking(cooked, raw);
}

}  // namespace tesselund::default_
