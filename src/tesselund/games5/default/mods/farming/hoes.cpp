// Hoes, which turn natural soil into farmland.
#include "tesselund/builtin/game/creative_mode.h"
#include "tesselund/games5/default/mods/farming/farming.h"
#include "tesselund/games5/default/mods/farming/internal.h"

namespace tesselund::farming {
namespace {

struct Hoe {
    // The kind goes into the item and image names, as in farming:hoe_wood, and the material may be
    // an item or a group.
    const char *kind, *description, *material;
    int max_uses;
};

constexpr Hoe hoes[] = {
    {"wood", "Wooden Hoe", "group:wood", 30},
    {"stone", "Stone Hoe", "group:stone", 60},
    {"steel", "Steel Hoe", "default:steel_ingot", 120},
    {"bronze", "Bronze Hoe", "default:bronze_ingot", 150},
    {"mese", "Mese Hoe", "default:mese_crystal", 200},
    {"diamond", "Diamond Hoe", "default:diamond", 250},
};

// The dry farmland that the soil at the cell becomes; nothing where a hoe cannot work.
std::optional<std::string> tilled_form(const World& world, Cell cell) {
    const NodeRecord node = world.get_node(cell);
    // Farmland has the rating 2 or 3, so it cannot be tilled again, and anything but air on top
    // also keeps the hoe off.
    if (node.group("soil") != NATURAL_SOIL || !world.get_node(cell.above()).is_air()) return {};
    const Value& soil = node.definition().extra["soil"];
    // Soil that names only one of the two forms is not tilled, although just the dry one is
    // returned. Turning it wet is left to the moisture rule.
    return soil["wet"].text() ? soil["dry"].text() : std::nullopt;
}

// The last use but one leaves the hoe on the brink.
int wear_per_use(int uses) {
    // With 30 uses each costs MAX_WEAR / 29, rounded down, so 29 uses stay within MAX_WEAR and the
    // thirtieth goes past it. For fewer than 2 uses the division would be by zero or a negative
    // number, so the first use breaks the hoe outright.
    return uses < 2 ? MAX_WEAR + 1 : MAX_WEAR / (uses - 1);
}

void register_recipes(Crafts& crafts, std::string_view name, const HoeDefinition& hoe) {
    if (!hoe.material) return crafts.register_shaped(name, hoe.recipe);
    const std::string& blade = *hoe.material;
    const Texts handle = {"", "group:stick", ""};
    crafts.register_shaped(name, {{blade, blade, ""}, handle, handle});
    crafts.register_shaped(name, {{"", blade, blade}, handle, handle});
}

}  // namespace

NewStack hoe_on_use(Core& core, ItemStack hoe, ObjectRef user, const PointedThing& pointed,
                    int uses) {
    if (!pointed.is_node()) return std::nullopt;
    const std::optional<std::string> farmland = tilled_form(core.world, pointed.under);
    // is_refused sends the player a message, so it is asked last: a click on something that cannot
    // be tilled stays silent even in a protected area.
    if (!farmland || is_refused(core, user, pointed)) return std::nullopt;

    core.world.set_node(pointed.under, *farmland);
    core.effects.sound_play({.name = "default_dig_crumbly", .pos = pointed.under, .gain = 0.5});
    if (!builtin::is_creative(core)) hoe.add_wear(wear_per_use(uses));
    return hoe;
}

HoeDefinition& register_hoe(Core& core, std::string_view name, HoeDefinition given) {
    // The colon is put back when the tool is registered, so callers may give "mod:hoe" or
    // ":mod:hoe". The recipes need the name without it.
    if (name.starts_with(':')) name.remove_prefix(1);
    // The tool's on_use keeps a reference to this record, and so may the caller. Adding to the end
    // of a deque leaves references to its elements valid; a vector could move them when the next
    // hoe is registered.
    HoeDefinition& hoe = core.modules.get<Farming>().hoes.emplace_back(std::move(given));
    ItemDefinition tool = {.description = hoe.description, .inventory_image = hoe.inventory_image};
    tool.on_use = [&core, &hoe](ItemStack stack, ObjectRef user, const PointedThing& pointed) {
        return hoe_on_use(core, std::move(stack), user, pointed, hoe.max_uses);
    };
    core.items.register_tool(concat(":", name), std::move(tool));
    register_recipes(core.crafts, name, hoe);
    return hoe;
}

void load_hoes(Core& core) {
    for (const Hoe& hoe : hoes) {
        register_hoe(core, concat("farming:hoe_", hoe.kind),
                     {.description = hoe.description,
                      .inventory_image = concat("farming_hoe_", hoe.kind, ".png"),
                      .max_uses = hoe.max_uses,
                      .material = hoe.material});
    }
}

}  // namespace tesselund::farming
