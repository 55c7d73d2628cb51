// The tool that lights fires, coal blocks and explosives.
#include "tesselund/builtin/game/creative_mode.h"
#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/fire/internal.h"

namespace tesselund::fire {
namespace {

constexpr int WEAR_PER_STRIKE = 1000;

struct Lighting {
    Cell cell;
    // A view is enough, as it refers to string literals and constants that last as long as the
    // program.
    std::string_view node;
};

// What a spark on that face would light, and where.
std::optional<Lighting> lighting_at(const World& world, const PointedThing& pointed) {
    if (!pointed.is_node()) return std::nullopt;
    const NodeRecord node = world.get_node(pointed.under);
    // One left in a world whose explosives are off is an unknown node, and stays as it is.
    if (node.is_registered()) {
        // Explosives are replaced where they stand, so the cell is that of the node itself. A
        // flame needs an empty cell beside its fuel instead.
        if (node.name() == "tnt:tnt") return Lighting{pointed.under, "tnt:tnt_burning"};
        if (node.name() == "tnt:gunpowder") return Lighting{pointed.under, "tnt:gunpowder_burning"};
    }

    const bool is_coal = node.name() == "default:coalblock";
    if (!is_coal && node.group("flammable") < 1) return std::nullopt;
    // On coal the flame goes on top, whichever face was struck: a spark on the side still lights
    // the cell above. On other fuel it goes in front of the struck face.
    const Lighting flame = is_coal ? Lighting{pointed.under.above(), PERMANENT_FLAME}
                                   : Lighting{pointed.above, BASIC_FLAME};
    if (!world.get_node(flame.cell).is_air()) return std::nullopt;
    return flame;
}

NewStack strike(Core& core, ItemStack tool, ObjectRef user, const PointedThing& pointed) {
    // The wear is added before anything is known of the target, so a strike that lights nothing or
    // is refused costs as much as one that succeeds.
    tool.add_wear(WEAR_PER_STRIKE);
    if (const std::optional<Lighting> lighting = lighting_at(core.world, pointed)) {
        const std::string name = user.get_player_name();
        // The question is about the cell that would change, which for a coal block is the one
        // above it and not the one pointed at.
        if (core.is_protected(lighting->cell, name)) {
            core.players.chat_send_player(name, "This area is protected");
        } else {
            core.world.set_node(lighting->cell, lighting->node);
        }
    }
    // The wear was added to this function's own copy of the stack, so in creative mode it is
    // dropped by returning no new stack.
    if (builtin::is_creative(core)) return std::nullopt;
    return tool;
}

}  // namespace

void load_flint_and_steel(Core& core) {
    ItemDefinition tool = {.description = "Flint and Steel",
                           .inventory_image = "fire_flint_steel.png"};
    // bind_front stores its arguments by value; std::ref makes it hold a reference to the core in
    // place of a copy.
    tool.on_use = std::bind_front(strike, std::ref(core));
    core.items.register_tool("fire:flint_and_steel", std::move(tool));
    core.crafts.register_shaped("fire:flint_and_steel", {{"default:flint", "default:steel_ingot"}});
}

}  // namespace tesselund::fire
