/*
 * Sets the module up: it stores the `Tnt` table, fills it from the settings and only then
 * registers the nodes, so that registration can read the table.
 */
#include "tesselund/games5/default/mods/tnt/internal.h"
#include "tesselund/games5/default/mods/tnt/tnt.h"

namespace tesselund::tnt {
namespace {

void read_settings(Core& core, Tnt& tnt) {
    const Settings& settings = core.settings;
    // Unless set, explosives are on in singleplayer and off on a server.
    tnt.enable_tnt = settings.get_bool("enable_tnt").value_or(core.server.is_singleplayer());
    tnt.radius_max = settings.get_number("tnt_radius_max").value_or(tnt.radius_max);
    tnt.time_max = settings.get_number("tnt_time_max").value_or(tnt.time_max);
    tnt.liquid_real = settings.is_on("liquid_real");
}

void load(Core& core) {
    read_settings(core, core.modules.emplace<Tnt>());
    load_blast_marker(core);
    load_gunpowder(core);
    load_explosives(core);
}

}  // namespace

Module module() {
    return {.name = "tnt", .depends = {"default", "fire"}, .load = load};
}

}  // namespace tesselund::tnt
