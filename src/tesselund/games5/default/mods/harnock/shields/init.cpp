/*
 * Adds the shield to the armour's elements, so that a full set needs one piece more, then has the
 * armour's own code register the shields.
 */
#include "tesselund/games5/default/mods/harnock/harnock/harnock.h"
#include "tesselund/games5/default/mods/harnock/shields/shields.h"

namespace tesselund::shields {
namespace {

void load(Core& core) {
    core.modules.get<harnock::Armor>().elements.emplace_back(harnock::SHIELD.element);
    harnock::register_ordinary_pieces(core, harnock::SHIELD);
}

}  // namespace

Module module() {
    return {.name = "shields",
            .folder = "harnock/shields",
            .depends = {"default", "harnock"},
            .load = load};
}

}  // namespace tesselund::shields
