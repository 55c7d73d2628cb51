/*
 * Registers the bare hand and every pairing of four tool kinds with six materials. A TOOLS row
 * holds the numbers, while its Kind and Material supply the parts of names, images and groups. The
 * capability function turns digging times into the form the engine reads, for the hand and the
 * tools alike.
 */
#include <array>

#include "tesselund/games5/default/mods/default/internal.h"

namespace tesselund::default_ {
namespace {

// Seconds to dig a node of rating 1, 2 and 3.
using DigTimes = std::array<double, 3>;
// Marks a rating that the tool can't dig. It is never passed on as a time, since capability leaves
// the entry out.
constexpr double CANNOT = 0;

struct Material {
    std::string_view name, adjective;
    // Zero means no wield_light group at all. Of the materials only mese sets it.
    int wield_light = 0;
};

constexpr Material WOOD = {"wood", "Wooden"}, STONE = {"stone", "Stone"},
                   STEEL = {"steel", "Steel"}, BRONZE = {"bronze", "Bronze"},
                   MESE = {"mese", "Mese", 5}, DIAMOND = {"diamond", "Diamond"};

struct Kind {
    // The dig_group is the one node group that tools of this kind can dig, so a pickaxe has times
    // for cracky nodes and none for crumbly ones.
    std::string_view name, noun, dig_group;
    bool is_held_turned = false;
};

constexpr Kind PICK = {"pick", "Pickaxe", "cracky"};
constexpr Kind SHOVEL = {"shovel", "Shovel", "crumbly", true};
constexpr Kind AXE = {"axe", "Axe", "choppy"};
constexpr Kind SWORD = {"sword", "Sword", "snappy"};

struct Tool {
    Kind kind;
    Material material;
    double punch_interval;
    int drop_level;
    DigTimes times;
    int uses, maxlevel;
    double damage;
};

// clang-format off
constexpr Tool TOOLS[] = {
    //                punch drop  dig times               uses level damage
    {PICK,   WOOD,    1.2,  0,   {CANNOT, CANNOT, 1.60},  10,  1,    2},
    {PICK,   STONE,   1.3,  0,   {CANNOT, 2.00,   1.00},  20,  1,    3},
    {PICK,   STEEL,   1.0,  1,   {4.00,   1.60,   0.80},  20,  2,    4},
    {PICK,   BRONZE,  1.0,  1,   {4.00,   1.60,   0.80},  30,  2,    4},
    {PICK,   MESE,    0.9,  3,   {2.40,   1.20,   0.60},  20,  3,    5},
    {PICK,   DIAMOND, 0.9,  3,   {2.00,   1.00,   0.50},  30,  3,    5},

    {SHOVEL, WOOD,    1.2,  0,   {3.00,   1.60,   0.60},  10,  1,    2},
    {SHOVEL, STONE,   1.4,  0,   {1.80,   1.20,   0.50},  20,  1,    2},
    {SHOVEL, STEEL,   1.1,  1,   {1.50,   0.90,   0.40},  30,  2,    3},
    {SHOVEL, BRONZE,  1.1,  1,   {1.50,   0.90,   0.40},  40,  2,    3},
    {SHOVEL, MESE,    1.0,  3,   {1.20,   0.60,   0.30},  20,  3,    4},
    {SHOVEL, DIAMOND, 1.0,  1,   {1.10,   0.50,   0.30},  30,  3,    4},

    {AXE,    WOOD,    1.0,  0,   {CANNOT, 3.00,   1.60},  10,  1,    2},
    {AXE,    STONE,   1.2,  0,   {3.00,   2.00,   1.30},  20,  1,    3},
    {AXE,    STEEL,   1.0,  1,   {2.50,   1.40,   1.00},  20,  2,    4},
    {AXE,    BRONZE,  1.0,  1,   {2.50,   1.40,   1.00},  30,  2,    4},
    {AXE,    MESE,    0.9,  1,   {2.20,   1.00,   0.60},  20,  3,    6},
    {AXE,    DIAMOND, 0.9,  1,   {2.10,   0.90,   0.50},  30,  2,    7},

    {SWORD,  WOOD,    1.0,  0,   {CANNOT, 1.60,   0.40},  10,  1,    2},
    {SWORD,  STONE,   1.2,  0,   {CANNOT, 1.40,   0.40},  20,  1,    4},
    {SWORD,  STEEL,   0.8,  1,   {2.50,   1.20,   0.35},  30,  2,    6},
    {SWORD,  BRONZE,  0.8,  1,   {2.50,   1.20,   0.35},  40,  2,    6},
    {SWORD,  MESE,    0.7,  1,   {2.00,   1.00,   0.35},  30,  3,    7},
    {SWORD,  DIAMOND, 0.7,  1,   {1.90,   0.90,   0.30},  40,  3,    8},
};
// clang-format on

DigCapability capability(const DigTimes& times, int uses, std::optional<int> maxlevel) {
    // An empty maxlevel is passed on as empty, as the hand does for oddly_breakable_by_hand.
    DigCapability result = {.uses = uses, .maxlevel = maxlevel};
    int rating = 1;
    for (const double seconds : times) {
        if (seconds != CANNOT) result.times[rating] = seconds;
        // The rating advances for skipped entries too, which keeps times and ratings in step. The
        // wooden pickaxe's {CANNOT, CANNOT, 1.60} becomes the single entry 3 to 1.60, so it has a
        // time for stone, cracky 3, but none for obsidian, cracky 1.
        ++rating;
    }
    return result;
}

ItemDefinition hand() {
    // The zero uses mean that the hand does not wear out. It has a time of 0.70 for dirt, crumbly
    // 3, and 3.00 for gravel, crumbly 2, but none for sandstone, crumbly 1.
    const ToolCapabilities capabilities = {
        .full_punch_interval = 0.9,
        .max_drop_level = 0,
        .groupcaps = {{"crumbly", capability({CANNOT, 3.00, 0.70}, 0, 1)},
                      {"snappy", capability({CANNOT, CANNOT, 0.40}, 0, 1)},
                      {"oddly_breakable_by_hand", capability({3.50, 2.00, 0.70}, 0, {})}},
        .damage_groups = {{"fleshy", 1}},
    };
    return {
        .wield_image = "wieldhand.png",
        .wield_scale = {1, 1, 2.5},
        .tool_capabilities = capabilities,
    };
}

ItemDefinition definition_of(const Tool& tool) {
    // A tool gets a single digging group, from its kind, and deals its damage under fleshy, the
    // same group the hand uses.
    const ToolCapabilities capabilities = {
        .full_punch_interval = tool.punch_interval,
        .max_drop_level = tool.drop_level,
        .groupcaps = {{std::string(tool.kind.dig_group),
                       capability(tool.times, tool.uses, tool.maxlevel)}},
        .damage_groups = {{"fleshy", tool.damage}},
    };
    ItemDefinition item = {
        .description = concat(tool.material.adjective, " ", tool.kind.noun),
        .inventory_image = concat("default_tool_", tool.material.name, tool.kind.name, ".png"),
        .tool_capabilities = capabilities,
    };
    // The turned image is made from the inventory image, so that one must be set first. Only
    // shovels are turned, by 90 degrees.
    if (tool.kind.is_held_turned) item.wield_image = item.inventory_image + "^[transformR90";
    if (tool.material.wield_light > 0) item.groups.set("wield_light", tool.material.wield_light);
    return item;
}

}  // namespace

void load_tools(Core& core) {
    core.items.register_item(":", ItemType::none, hand());
    for (const Tool& tool : TOOLS) {
        // Item names put the kind first and image names the material: the wooden pickaxe is
        // default:pick_wood but uses default_tool_woodpick.png.
        core.items.register_tool(concat("default:", tool.kind.name, "_", tool.material.name),
                                 definition_of(tool));
    }
}

}  // namespace tesselund::default_
