/*
 * Gathers the modules of the default game into one list and derives the game's description from
 * it. `game_spec` walks through the list that `all_modules` returns, so a module added there
 * appears in the description without further work.
 */
#include "tesselund/games5/default/game.h"

#include "tesselund/games5/default/mods/beds/beds.h"
#include "tesselund/games5/default/mods/bones/bones.h"
#include "tesselund/games5/default/mods/bucket/bucket.h"
#include "tesselund/games5/default/mods/creative/creative.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/doors/doors.h"
#include "tesselund/games5/default/mods/dungeon_loot/dungeon_loot.h"
#include "tesselund/games5/default/mods/dye/dye.h"
#include "tesselund/games5/default/mods/farming/farming.h"
#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/flowers/flowers.h"
#include "tesselund/games5/default/mods/harnock/harnock/harnock.h"
#include "tesselund/games5/default/mods/harnock/harnock_stand/harnock_stand.h"
#include "tesselund/games5/default/mods/harnock/hazmat_suit/hazmat_suit.h"
#include "tesselund/games5/default/mods/harnock/shields/shields.h"
#include "tesselund/games5/default/mods/harnock/technic_armor/technic_armor.h"
#include "tesselund/games5/default/mods/harnock/wieldview/wieldview.h"
#include "tesselund/games5/default/mods/heads/heads.h"
#include "tesselund/games5/default/mods/mobs/mobs.h"
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"
#include "tesselund/games5/default/mods/mobs_npc/mobs_npc.h"
#include "tesselund/games5/default/mods/mobs_ortavo/mobs_ortavo.h"
#include "tesselund/games5/default/mods/nyancat/nyancat.h"
#include "tesselund/games5/default/mods/protector/protector.h"
#include "tesselund/games5/default/mods/sponge/sponge.h"
#include "tesselund/games5/default/mods/spring/spring.h"
#include "tesselund/games5/default/mods/stairs/stairs.h"
#include "tesselund/games5/default/mods/tnt/tnt.h"
#include "tesselund/games5/default/mods/vessels/vessels.h"
#include "tesselund/games5/default/mods/weather/weather.h"
#include "tesselund/games5/default/mods/wool/wool.h"
#include "tesselund/games5/default/mods/xpanes/xpanes.h"

namespace tesselund::game_default {

// Calls each module's own `module()` and returns the results in a new vector, so callers may
// change their copy without affecting others. A new module needs its header above and an entry
// here. The entries follow the order of the includes, with the modules from the `harnock` folder
// standing together. `default_` has its underscore because `default` is a keyword in C++.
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

// Describes the game without handing out the modules themselves: for each it records the name, the
// folder name, what it depends on and what it replaces. The entries keep the order of
// `all_modules`, and nothing here sorts them by their dependencies or checks that those exist.
// Each call builds the description anew.
GameSpec game_spec() {
    // The id is the text that the singleplayer tab shows after "Game: " when this is the last
    // game.
    GameSpec game = {.id = std::string(GAME_ID), .name = "Tesselund"};
    for (const Module& module : all_modules()) {
        game.modules.push_back(
            {module.name, module.folder_name(), module.depends, module.replaces});
    }
    return game;
}

}  // namespace tesselund::game_default
