/*
 * Builds the one `Protector` that the whole module shares and passes it to each loader. The host
 * receives `load` through `module`; the settings are read once, in the constructor, so a later
 * change to them does not reach these fields.
 */
#include <cmath>

#include "tesselund/builtin/game/privileges.h"
#include "tesselund/games5/default/mods/protector/internal.h"

namespace tesselund::protector {
namespace {

constexpr double DEFAULT_RADIUS = 5;

// Placing a protection node searches a cube of 2 × floor(2 × radius) + 1 cells along each edge, and
// the host searches no more than MAX_SEARCH_VOLUME cells at once.
double searchable_radius(const Core& core, double given) {
    // Solves the edge length for the reach. The default radius of 5 reaches 10 cells each way,
    // which is 21 × 21 × 21 = 9261 cells.
    const int widest_reach = floor_to_int((std::cbrt(MAX_SEARCH_VOLUME) - 1) / 2);
    // Compares whole cells, so a fraction that adds none does no harm: 5.4 reaches floor(10.8) =
    // 10, just as 5 does.
    if (floor_to_int(2 * given) <= widest_reach) return given;
    const double largest = widest_reach / 2.0;
    core.log.warning(core.settings.origin_of("protector_radius"), ": protector_radius = ", given,
                     " is more than one area search can cover: ", largest, " is used instead");
    return largest;
}

void load(Core& core) {
    // Comes first and lives in the module table, because the callbacks that the loaders register
    // keep references to it.
    auto& protector = core.modules.emplace<Protector>(core);
    builtin::register_privilege(core, DELPROTECT, "Ignore player protection");

    load_protection_test(protector);
    load_nodes(protector);
    load_member_form(protector);
    load_display(protector);
    load_doors_chest(protector);
    load_pvp(protector);
    load_admin(protector);

    core.print(protector.translate("[MOD] Protector Ortavo loaded"));
}

}  // namespace

Protector::Protector(Core& core)
    : core(core),
      nodes(core.items.node_set({PROTECTION_BLOCK, PROTECTION_LOGO})),
      radius(searchable_radius(
          core, core.settings.get_number("protector_radius").value_or(DEFAULT_RADIUS))),
      drop(core.settings.is_on("protector_drop")),
      flip(core.settings.is_on("protector_flip")),
      hurt(core.settings.get_number("protector_hurt").value_or(0)),
      pvp(core.settings.is_on("protector_pvp")),
      spawn(core.settings.get_number("protector_pvp_spawn").value_or(0)),
      glossel(choose_translator(core.modules)) {}

Module module() {
    return {.name = "protector",
            .depends = {"default"},
            .optional_depends = {"doors", "glossel"},
            .load = load};
}

}  // namespace tesselund::protector
