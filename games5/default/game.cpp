/*
 * Builds the description of the base game that the rest of the program can read. A list of modules
 * is gathered by calling the module() of each folder, and game_spec() reduces it to names,
 * folders, dependencies and replacements. Nothing is cached, so both lists are made anew on each
 * call. A new module needs its header included here and an entry in all_modules(), from which the
 * specification then follows by itself.
 */
#include "games5/default/game.h"

#include "mods/beds/beds.h"
#include "mods/bones/bones.h"
#include "mods/bucket/bucket.h"
#include "mods/creative/creative.h"
#include "mods/default/default.h"
#include "mods/doors/doors.h"
#include "mods/dungeon_loot/dungeon_loot.h"
#include "mods/dye/dye.h"
#include "mods/farming/farming.h"
#include "mods/fire/fire.h"
#include "mods/flowers/flowers.h"
#include "mods/harnock/harnock/harnock.h"
#include "mods/harnock/harnock_stand/harnock_stand.h"
#include "mods/harnock/hazmat_suit/hazmat_suit.h"
#include "mods/harnock/shields/shields.h"
#include "mods/harnock/technic_armor/technic_armor.h"
#include "mods/harnock/wieldview/wieldview.h"
#include "mods/heads/heads.h"
#include "mods/mobs/mobs.h"
#include "mods/mobs_animal/mobs_animal.h"
#include "mods/mobs_monster/mobs_monster.h"
#include "mods/mobs_npc/mobs_npc.h"
#include "mods/mobs_ortavo/mobs_ortavo.h"
#include "mods/nyancat/nyancat.h"
#include "mods/protector/protector.h"
#include "mods/sponge/sponge.h"
#include "mods/spring/spring.h"
#include "mods/stairs/stairs.h"
#include "mods/tnt/tnt.h"
#include "mods/vessels/vessels.h"
#include "mods/weather/weather.h"
#include "mods/wool/wool.h"
#include "mods/xpanes/xpanes.h"

namespace tesselund::game_default {

std::string game_path() {
    return TESSELUND_GAME_PATH;
}

// The module of the folder mobs_ortavo also calls itself "mobs", so a name alone may not tell
// which folder an entry stands for.
std::vector<Module> all_modules() {
    return {
        beds::module(),          bones::module(),       bucket::module(),
        creative::module(),      default_::module(),    doors::module(),
        dungeon_loot::module(),  dye::module(),         farming::module(),
        fire::module(),          flowers::module(),     harnock::module(),
        harnock_stand::module(), hazmat_suit::module(), shields::module(),
        technic_armor::module(), wieldview::module(),   heads::module(),
        mobs::module(),          mobs_animal::module(), mobs_monster::module(),
        mobs_npc::module(),      mobs_ortavo::module(), nyancat::module(),
        protector::module(),     sponge::module(),      spring::module(),
        stairs::module(),        tnt::module(),         vessels::module(),
        weather::module(),       wool::module(),        xpanes::module(),
    };
}

GameSpec game_spec() {
    GameSpec game = {.id = std::string(GAME_ID), .name = "Tesselund"};
    for (const Module& module : all_modules()) {
        // The braces fill the fields by position, so this order must follow their declaration. The
        // optional dependencies and the load function are not carried over.
        game.modules.push_back(
            {module.name, module.folder_name(), module.depends, module.replaces});
    }
    return game;
}

}  // namespace tesselund::game_default
