// Explosive nodes, their burning forms, and the ways in which they are lit.
#include <algorithm>

#include "tesselund/builtin/game/digging.h"
#include "tesselund/builtin/game/falling.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/tnt/internal.h"
#include "tesselund/games5/default/mods/tnt/tnt.h"

namespace tesselund::tnt {
namespace {

// The burning node starts with the long fuse, and `burn` then shortens it to the other.
constexpr double FUSE_SECONDS = 4;
constexpr double SHORT_FUSE_SECONDS = 1;
constexpr double BLASTED_DELAY = 0.1;
constexpr int EXPLODES_WHEN_PUNCHED_ONE_IN = 200;
constexpr int EXPLODES_WHEN_DUG_ONE_IN = 10;
constexpr double DEFAULT_RADIUS = 3;

// Registering and lighting both take the name from here, so the node that is set is the one that
// was registered.
std::string burning_form(std::string_view name) {
    return concat(name, "_burning");
}

// "mod:bomb" gives "bomb". Without a colon, `rfind` returns npos, which wraps to 0 when 1 is
// added, so the search starts at the beginning.
std::string bare_name(std::string_view name) {
    const std::string_view rest = name.substr(name.rfind(':') + 1);
    return {rest.begin(), std::find_if_not(rest.begin(), rest.end(), is_word_character)};
}

// The faces of an explosive that has the given top.
std::vector<Tile> tiles_under(Tile top, const TntDefinition& definition) {
    return {std::move(top), definition.tiles.bottom.value_or(definition.name + "_bottom.png"),
            definition.tiles.side.value_or(definition.name + "_side.png")};
}

// The handlers keep references to `core` and `definition`. Pass the definition stored in
// `Tnt::definitions`, not a temporary, and keep it in place for as long as the node can be used.
NodeDefinition explosive_node(Core& core, const TntDefinition& definition) {
    NodeDefinition node = {
        .description = definition.description,
        .tiles =
            tiles_under(definition.tiles.top.value_or(definition.name + "_top.png"), definition),
        .is_ground_content = false,
        .groups = {{"dig_immediate", 2}, {"mesecon", 2}, {"tnt", 1}},
        .sounds = default_::node_sound_wood_defaults(),
    };
    // A torch lights the fuse; any other punch has a 1 in 200 chance of exploding at once.
    node.on_punch = [&](Cell cell, NodeRecord punched, ObjectRef puncher, const PointedThing&) {
        if (wields_torch(puncher)) {
            core.world.set_node(cell, burning_form(punched.name()));
        } else if (core.random.one_in(EXPLODES_WHEN_PUNCHED_ONE_IN)) {
            boom(core, cell, definition);
        }
    };
    node.on_dig = [&](Cell cell, NodeRecord dug, ObjectRef digger) {
        if (core.random.one_in(EXPLODES_WHEN_DUG_ONE_IN)) {
            boom(core, cell, definition);
        } else {
            builtin::node_dig(core, cell, dug, digger);
        }
    };
    // Another blast makes this one go off 0.1 seconds later and yields no items. `cell` is copied
    // because the handler has returned by then.
    node.on_blast = [&](Cell cell, std::optional<double>) {
        core.time.after(BLASTED_DELAY, [&, cell] { boom(core, cell, definition); });
        return ItemList{};
    };
    return node;
}

// This form is not in the `tnt` group, so neither the ignition rule nor `burn` lights it a second
// time.
NodeDefinition burning_node(Core& core, const TntDefinition& definition) {
    const std::string top =
        definition.tiles.burning.value_or(definition.name + "_top_burning_animated.png");
    NodeDefinition node = {
        .tiles = tiles_under(Tile::animated(top, 1), definition),
        .light_source = 5,
        .groups = {{"falling_node", 1}},
        .drop = "",
        .sounds = default_::node_sound_wood_defaults(),
        .on_blast = withstand_blast,
    };
    // The timer starts before `nodeupdate`, since that call can make the node fall and leave the
    // cell.
    node.on_construct = [&core](Cell cell) {
        play_ignition(core, cell);
        core.world.start_timer(cell, FUSE_SECONDS);
        builtin::nodeupdate(core, cell);
    };
    node.on_timer = [&](Cell cell, double) {
        boom(core, cell, definition);
        // False keeps the timer from running again.
        return false;
    };
    return node;
}

}  // namespace

// Stores the definition and registers its nodes; the `Tnt` state must already exist. The caller
// gets a reference to the stored definition, the same one that the handlers read.
TntDefinition& register_tnt(Core& core, TntDefinition given) {
    Tnt& tnt = core.modules.get<Tnt>();
    const bool has_module = contains(given.name, ":");
    // "bomb" is registered as ":tnt:bomb", while "mod:bomb" keeps its name and leaves "bomb" for
    // the texture names. The full name must be taken first, because the next line shortens
    // `given.name`.
    const std::string name = has_module ? given.name : ":tnt:" + given.name;
    if (has_module) given.name = bare_name(name);
    // A radius of 3 gives a damage radius of 6 unless one was given.
    if (!given.damage_radius) given.damage_radius = 2 * given.radius;
    TntDefinition& definition = tnt.definitions.emplace_back(std::move(given));

    if (tnt.enable_tnt) {
        core.items.register_node(name, explosive_node(core, definition));
        // The key goes through `checked_name`, as `name` may begin with a colon. This effector
        // explodes at once, without a fuse.
        tnt.effectors[core.modules.checked_name(name)] = [&](Cell cell) {
            boom(core, cell, definition);
        };
    }
    // Registered even when `enable_tnt` is off, unlike the explosive itself.
    core.items.register_node(burning_form(name), burning_node(core, definition));
    return definition;
}

// Lights an explosive or gunpowder and leaves other nodes alone. Setting the burning form starts
// its 4-second fuse, which is then restarted at 1 second, so the order matters.
void burn(Core& core, Cell cell) {
    const NodeRecord node = core.world.get_node(cell);
    if (node.group("tnt") > 0) {
        play_ignition(core, cell);
        core.world.set_node(cell, burning_form(node.name()));
        // One that was lit over a hole has left its cell already.
        if (core.world.get_timer(cell)) core.world.start_timer(cell, SHORT_FUSE_SECONDS);
    } else if (node.name() == GUNPOWDER) {
        core.world.set_node(cell, GUNPOWDER_BURNING);
    }
}

void load_explosives(Core& core) {
    const double radius = core.settings.get_number("tnt_radius").value_or(DEFAULT_RADIUS);
    // Comes before the check so that the burning form exists in either case; only the recipe and
    // the ignition rule depend on the setting.
    register_tnt(core, {.name = TNT, .description = "TNT", .radius = radius});
    if (!core.modules.get<Tnt>().enable_tnt) return;

    core.crafts.register_shaped(
        TNT,
        {{"", "group:wood", ""}, {"group:wood", GUNPOWDER, "group:wood"}, {"", "group:wood", ""}});
    core.rules.register_abm({
        .label = "TNT ignition",
        .nodenames = {"group:tnt", GUNPOWDER},
        .neighbors = {fire::BASIC_FLAME, "default:lava_source", "default:lava_flowing"},
        .interval = 4,
        .chance = 1,
        .action = [&core](Cell cell, NodeRecord, ObjectCounts) { burn(core, cell); },
    });
}

}  // namespace tesselund::tnt
