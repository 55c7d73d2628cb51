// Players' hit points and breath, their death and their return.
#pragma once

#include "tesselund/host/players/player_list.h"

namespace tesselund::host {

class Health {
public:
    Health(Core& core, PlayerList& players) : core_(core), players_(players) {}

    // Only `respawn` changes the hit points of the dead.
    void set_hp(ObjectRef player, int hp);
    void punch(ObjectRef victim, const Punch& punch, int damage);
    void respawn(ObjectRef player, Position spawn);
    // Once a second, the nodes that a player stands in hurt and drown them.
    void step(Microseconds elapsed);

private:
    void suffer_surroundings(ObjectRef player);

    Core& core_;
    PlayerList& players_;
};

}  // namespace tesselund::host
