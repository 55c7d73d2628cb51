/*
 * Loads the module: the inventories are set up in either mode, the pages and building rules only
 * when creative mode is on.
 */
#include "tesselund/games5/default/mods/creative/internal.h"

namespace tesselund::creative {
namespace {

void load(Core& core) {
    auto& creative = core.modules.emplace<Creative>(core);
    load_inventories(creative);
    if (!creative.enabled) return;
    load_pages(creative);
    load_building(core);
}

}  // namespace

Module module() {
    return {.name = "creative", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::creative
