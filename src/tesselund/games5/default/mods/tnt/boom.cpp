// An explosion from its bang to its smoke, and the flash that marks its centre.
#include <deque>

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/tnt/internal.h"
#include "tesselund/games5/default/mods/tnt/particles.h"
#include "tesselund/games5/default/mods/tnt/shockwave.h"
#include "tesselund/games5/default/mods/tnt/walk.h"

namespace tesselund::tnt {
namespace {

constexpr double MARKER_SECONDS = 0.4;
// Objects feel a blast at this many times its radius.
constexpr double SHOCKWAVE_REACH = 3;

Walk detonate(Chain& chain, Position pos) {
    chain.core.effects.sound_play(
        {.name = "tnt_explode", .pos = pos, .gain = 1.5, .max_hear_distance = 128});
    chain.core.world.set_node(nearest_cell(pos), chain.marker);
    return {chain, pos};
}

void aftermath(Core& core, Walk& walk, const TntDefinition& definition) {
    entity_physics(core, walk.pos(), SHOCKWAVE_REACH * walk.radius(), walk.drops());
    if (!definition.disable_drops) eject_drops(core, walk.drops(), walk.pos(), walk.radius());
    add_effects(core, walk.pos(), walk.radius(), walk.drops());
}

}  // namespace

// A blast that another sets off ends before that one goes on. Players decide how deep this nests,
// so the blasts wait on a stack of their own and not on the call stack.
void boom(Core& core, Position pos, const TntDefinition& definition) {
    Chain chain(core, definition);
    std::deque<Walk> blasts;
    blasts.push_back(detonate(chain, pos));
    while (!blasts.empty()) {
        if (const std::optional<Cell> lit = blasts.back().tnt_explode()) {
            blasts.push_back(detonate(chain, *lit));
        } else {
            aftermath(core, blasts.back(), definition);
            blasts.pop_back();
        }
    }
}

void load_blast_marker(Core& core) {
    NodeDefinition marker = {
        .drawtype = DrawType::airlike,
        .light_source = default_::LIGHT_MAX,
        .walkable = false,
        .groups = {{"dig_immediate", 3}},
        .drop = "",
        .on_blast = withstand_blast,
    };
    marker.on_construct = [&core](Cell cell) { core.world.start_timer(cell, MARKER_SECONDS); };
    marker.on_timer = [&core](Cell cell, double) {
        core.world.remove_node(cell);
        return false;
    };
    core.items.register_node(BLAST_MARKER, std::move(marker));
}

}  // namespace tesselund::tnt
