// Projectiles: they fly straight, and end at the first node, player or entity that they can hit.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tesselund/platform/core.h"

namespace tesselund::mobs {

class Mobs;
class Projectile;

struct ArrowDefinition {
    Visual visual = Visual::sprite;
    XY visual_size = {1, 1};
    Texts textures;
    // The speed at which a creature shoots it.
    double velocity = 1;
    // It flies through whatever it has no callback for, and is removed after the call.
    std::function<void(Projectile&, ObjectRef player)> hit_player;
    std::function<void(Projectile&, ObjectRef entity)> hit_mob;
    std::function<void(Projectile&, Position, NodeRecord)> hit_node;
    // Where it hits a node, it leaves an item of its own name.
    bool drop = false;
    bool tail = false;
    std::string tail_texture;
    // In place of all of the above.
    std::function<void(Projectile&, double dtime)> on_step;
};

// Made with `Mobs::launch`. Nothing of it is saved, so one that comes back from storage vanishes.
class Projectile final : public Entity {
public:
    Projectile(Mobs& mobs, const ArrowDefinition& kind);

    void on_step(double dtime) override;
    Value describe() const override;

    Mobs& mobs;
    Core& core;
    const ArrowDefinition& kind;

    // Sets how many steps it flies before it can hit an object: a fast one leaves its shooter soon.
    double velocity;
    // Shown as "switch".
    bool launched = false;
    // The steps that it has lived.
    int timer = 0;
    std::optional<Position> lastpos;
    // A record of a pack's own fields.
    Value extra;
};

}  // namespace tesselund::mobs
