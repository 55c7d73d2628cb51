/*
 * Registers a node that can be rung, its recipe and a chat command for the total. A punch reaches
 * ring, which adds to two separate counts: the module's table, shared with the command, and the
 * metadata of the node that was punched.
 */
#include "tesselund/builtin/game/chatcommands.h"
#include "tesselund/games5/default/mods/default/default.h"

namespace tesselund::bell {
namespace {

constexpr double QUIET_SECONDS = 5;
constexpr int GLOW = 5;

// The module's table: what it keeps while the game runs.
struct Bells {
    int rings = 0;
};

// The node's metadata lasts as long as the node: it is saved with the map.
void show_rings(const MetadataRef& meta, int rings) {
    meta.set_int("rings", rings);
    meta.set_string("infotext", concat("Bell (rung ", rings, " times)"));
}

void ring(Core& core, Cell cell, ObjectRef ringer) {
    // The timer serves only as a mark that the bell is still quiet. A second punch while it runs
    // returns here, before the sound, the chat line and both counts.
    if (core.world.get_timer(cell)) return;
    core.world.start_timer(cell, QUIET_SECONDS);
    core.effects.sound_play({.name = "bell_ring", .pos = cell});
    core.players.chat_send_all(concat(ringer.get_player_name(), " rings the bell at ", cell));
    ++core.modules.get<Bells>().rings;
    const MetadataRef meta = core.world.get_meta(cell);
    // A bell rung 4 times goes to 5 and then shows "Bell (rung 5 times)".
    show_rings(meta, meta.get_int("rings") + 1);
}

void load(Core& core) {
    // The command below keeps this reference, and ring looks the table up by its type, so it must
    // exist before either can run.
    const Bells& bells = core.modules.emplace<Bells>();
    // Writing 0 at once gives a new bell its infotext before anyone has rung it.
    const auto on_construct = [&core](Cell cell) { show_rings(core.world.get_meta(cell), 0); };
    const auto on_punch = [&core](Cell cell, NodeRecord, ObjectRef puncher, const PointedThing&) {
        ring(core, cell, puncher);
    };
    core.items.register_node("bell:bell", {
                                              .description = "Bell",
                                              .tiles = {"bell.png"},
                                              .light_source = GLOW,
                                              .groups = {{"cracky", 3}},
                                              .sounds = default_::node_sound_stone_defaults(),
                                              .on_construct = on_construct,
                                              .on_punch = on_punch,
                                          });
    // One column of two rows: any stick above a gold ingot.
    core.crafts.register_shaped("bell:bell", {{"group:stick"}, {"default:gold_ingot"}});

    const auto count_rings = [&bells](std::string_view, std::string_view) {
        return builtin::success("Rings: ", bells.rings);
    };
    builtin::register_chatcommand(core, "rings",
                                  {.description = "Count the rings", .func = count_rings});
}

}  // namespace

Module module() {
    return {.name = "bell", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::bell
