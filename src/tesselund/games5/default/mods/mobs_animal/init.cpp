/*
 * Fills the animal pack when its module loads. One pack is opened first, and each kind is then
 * built from it, added to it and followed by the food, blocks and recipes that belong to the
 * animal.
 */
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"

namespace tesselund::mobs_animal {
namespace {

void load(Core& core) {
    const Pack pack = mobs::open_pack(core, mobs::leave_untranslated);

    pack.add(chicken(pack));
    register_eggs(pack);
    register_poultry(pack);

    pack.add(cow(pack));
    register_dairy(pack);

    pack.add(rat(pack));
    register_cooked_rat(pack);

    // Fifteen colours make fifteen kinds. The plain name "mobs:sheep" is none of them, so the
    // alias points it to the white one.
    for (const SheepColour& colour : all_colours) pack.add(sheep(pack, colour));
    pack.mobs.alias_mob("mobs:sheep", pack.name_of("sheep_white"));

    pack.add(warthog(pack));
    register_pork(pack);

    pack.add(bee(pack));
    register_beekeeping(pack);

    pack.add(bunny(pack));
    pack.add(kitten(pack));

    core.print(pack.translate("[MOD] Mobs Ortavo 'Animals' loaded"));
}

}  // namespace

Module module() {
    return {.name = "mobs_animal",
            .depends = {"default", "mobs"},
            .optional_depends = {"bucket", "dye", "ethereal", "farming", "farming_plus", "glossel",
                                 "mobs_fish", "wool"},
            .load = load};
}

}  // namespace tesselund::mobs_animal
