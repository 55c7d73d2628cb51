// A world in which ann has claimed the land around HOME, and bob is a stranger.
#pragma once

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/protector/protector.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {

// Directly above the node at y 0 that the protection node is placed against.
inline constexpr Cell HOME = {0, 1, 0};
inline constexpr const char* OWNED_BY_ANN = "This area is owned by ann!";

// The players are only names until claim has started the game and let them join, so a test calls
// claim before it uses them.
class ClaimedLand : public GameTest {
protected:
    // Adds the default and protector modules behind the given ones. Both players are sent well
    // outside the usual radius of 5.
    void claim(SettingList settings = {}, std::vector<Module> modules = {}) {
        modules.push_back(default_::module());
        modules.push_back(protector::module());
        start(std::move(modules), std::move(settings));
        join("bob").go({20, 0, 20});
        join("ann").go({-20, 0, 20});
        place_protector(ann, HOME);
    }
    // A node is placed by pointing at the one beneath it, so stone is put there first, replacing
    // whatever there was.
    void place_protector(const Player& player, Cell cell) {
        set(cell.below(), "default:stone");
        player.place("protector:protect", cell.below());
    }
    bool refuses(const Player& player, Position pos) {
        return core().is_protected(pos, player.name());
    }

    const Player ann{*this, "ann"}, bob{*this, "bob"};
};

}  // namespace tesselund::testing
