/*
 * Describes the module to the core and, once it is loaded, registers the companion and then the
 * trader from one pack, with the message printed last.
 */
#include "tesselund/games5/default/mods/mobs_npc/mobs_npc.h"

namespace tesselund::mobs_npc {
namespace {

void load(Core& core) {
    const Pack pack = mobs::open_pack(core, fill_placeholders);
    load_npc(pack);
    load_trader(pack);
    core.print(pack.translate("[MOD] Mobs Ortavo 'NPCs' loaded"));
}

}  // namespace

Module module() {
    return {.name = "mobs_npc",
            .depends = {"default", "mobs"},
            .optional_depends = {"bucket", "farming", "glossel", "shop"},
            .load = load};
}

}  // namespace tesselund::mobs_npc
