/*
 * Loads the module: the table of leaves is put in place first, because registering a trapdoor
 * writes into it.
 */
#include "tesselund/games5/default/mods/doors/internal.h"
#include "tesselund/games5/default/mods/doors/leaf.h"

namespace tesselund::doors {
namespace {

void load(Core& core) {
    core.modules.emplace<Leaves>();
    load_hidden_node(core);
    load_doors(core);
    load_trapdoors(core);
    load_fencegates(core);
}

}  // namespace

Module module() {
    return {.name = "doors", .depends = {"default"}, .load = load};
}

}  // namespace tesselund::doors
