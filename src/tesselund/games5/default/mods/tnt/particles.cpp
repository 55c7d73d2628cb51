/*
 * Shows a blast as one short flash and two bursts of particles, smoke and debris. Sizes grow with
 * the radius, while speeds and amounts are fixed. The collected drops serve only to choose the
 * debris texture.
 */
#include "tesselund/games5/default/mods/tnt/particles.h"

namespace tesselund::tnt {
namespace {

// Debris looks like what the blast collected most of, where that is a node.
std::string_view debris_texture(const Items& items, const Drops& drops) {
    std::string_view texture = "tnt_blast.png";
    int most = 0;
    for (const auto& [name, stack] : drops) {
        if (stack.count() <= most) continue;
        // Items that are not nodes raise the bar too: after 5 stone and 9 coal lumps, 7 dirt
        // change nothing and the debris stays stone.
        most = stack.count();
        const NodeDefinition* node = items.find_node(name);
        if (node && !node->tiles.empty()) texture = node->tiles.front().name;
    }
    return texture;
}

}  // namespace

void add_effects(Core& core, Position pos, double radius, const Drops& drops) {
    // Half the radius each way, so a blast of radius 3 spawns particles up to 1.5 from its centre
    // along each axis.
    const Vector reach = Vector{radius, radius, radius} / 2;
    core.effects.add_particle(
        {.pos = pos, .expirationtime = 0.4, .size = 10 * radius, .texture = "tnt_boom.png"});
    core.effects.add_particlespawner({
        .amount = 64,
        .time = 0.5,
        .minpos = pos - reach,
        .maxpos = pos + reach,
        .minvel = {-10, -10, -10},
        .maxvel = {10, 10, 10},
        .minexptime = 1,
        .maxexptime = 2.5,
        .minsize = 3 * radius,
        .maxsize = 5 * radius,
        .texture = "tnt_smoke.png",
    });
    // Unlike the smoke, debris falls and collides with nodes.
    core.effects.add_particlespawner({
        .amount = 64,
        .time = 0.1,
        .minpos = pos - reach,
        .maxpos = pos + reach,
        .minvel = {-3, 0, -3},
        .maxvel = {3, 5, 3},
        .minacc = {0, -10, 0},
        .maxacc = {0, -10, 0},
        .minexptime = 0.8,
        .maxexptime = 2,
        .minsize = 0.66 * radius,
        .maxsize = 2 * radius,
        .collisiondetection = true,
        .texture = debris_texture(core.items, drops),
    });
}

}  // namespace tesselund::tnt
