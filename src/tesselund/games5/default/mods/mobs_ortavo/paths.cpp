/*
 * Measures how long a chasing creature has made little headway, and searches for a path to its
 * target once that has lasted too long. `smart_mobs` keeps the clock and starts the search, which
 * stores its result in `mob.path`; `next_way_point` then uses up that path from the front. A
 * search also moves the creature a little, turns it to its target and, if the kind and the rules
 * allow it, changes the terrain when no path was found.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/paths.h"

#include <cmath>

#include "tesselund/games5/default/mods/mobs_ortavo/effects.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/movement.h"
#include "tesselund/games5/default/mods/mobs_ortavo/targets.h"

namespace tesselund::mobs {

namespace {

constexpr PathLimits PATH_LIMITS = {.search_distance = 16, .max_jump = 2, .max_drop = 6};
// A longer path is dropped by `next_way_point` before its first point is used.
constexpr std::size_t MAX_WAY_POINTS = 50;
constexpr double WAY_POINT_REACH = 0.6;
// A creature that gets less far than this in one step counts as stuck.
constexpr double PROGRESS = 1.5;
// Seconds between searches: without a path, on one, and after a failure.
constexpr double SEARCH_DELAY = 3, SEARCH_DELAY_ON_PATH = 10, RETRY_DELAY = 2;
constexpr double GROUND_PROBE_DEPTH = 4;
constexpr double NUDGE = 0.1;

double grid_distance(Position a, Position b) {
    // Height is left out, so jumping on the spot is no progress. One node along both axes counts
    // as 2.
    return std::abs(a.x - b.x) + std::abs(a.z - b.z);
}

// The cell that the creature stands in; in mid-air its height may hold a fraction.
Position start_of_path(const MobEntity& mob) {
    Position start = nearest_cell(mob.object.get_pos());
    // The probe starts lower by the height of the body and looks up to 4 nodes down. With ground
    // at height 7 the path starts at 8; with none in reach the lowered height stands.
    start.y -= mob.collisionbox.y2 - mob.collisionbox.y1;
    const auto ground = mob.core.world.find_sight_blocker(start, start.below(GROUND_PROBE_DEPTH));
    if (ground) start.y = ground->y + 1;
    return start;
}

void nudge(MobEntity& mob, Position start) {
    Random& random = mob.core.random;
    // The new place is reckoned from the start of the path, not from where the creature was: one
    // node up and at most 0.1 to each side.
    mob.object.set_pos(start +
                       Vector{random.uniform(-NUDGE, NUDGE), 1, random.uniform(-NUDGE, NUDGE)});
}

void dig(Core& core, Cell cell) {
    if (core.is_protected(cell, "")) return;
    const NodeRecord node = core.world.get_node(cell);
    // "ignore" is what the world gives for a cell that is not loaded, so there is nothing to dig.
    if (node.is_air() || node.is_ignore()) return;
    core.world.remove_node(cell);
    add_item(core, cell, core.items.stack(node.name(), 1));
}

void make_way(MobEntity& mob, Position start, Cell goal) {
    Core& core = mob.core;
    // For a higher target it puts dirt under itself and opens the cell overhead. With a start at
    // height 8 and a `y2` of 0.9 it digs at 8 + 1 + 1 = 10, and is then raised to 10. Otherwise it
    // opens a doorway two cells high in front of it.
    if (start.y < goal.y) {
        const Cell step = nearest_cell(start);
        if (!core.is_protected(step, "")) core.world.set_node(step, mob.mobs.landmarks.dirt);
        dig(core, nearest_cell(start.above(std::ceil(mob.collisionbox.y2) + 1)));
        mob.object.set_pos(start.above(2));
    } else {
        const Cell doorway = nearest_cell(start + front_of(mob));
        dig(core, doorway);
        dig(core, doorway.above());
    }
}

void search_path(MobEntity& mob) {
    MobPath& path = mob.path;
    const Position start = start_of_path(mob);
    const Cell goal = nearest_cell(mob.attack.get_pos());
    path.way = mob.core.world.find_path(nearest_cell(start), goal, PATH_LIMITS);
    path.following = path.way.has_value();
    // After a failure the clock starts at 3 - 2 = 1, so the next search comes about 2 seconds
    // later instead of 3.
    path.stuck_timer = path.way ? 0 : SEARCH_DELAY - RETRY_DELAY;

    nudge(mob, start);
    turn_on(mob, mob.attack);  // For another war cry.
    if (path.way) return play_sound(mob, mob.kind.sounds.attack);

    if (mob.kind.pathfinding == Pathfinding::dig_and_build && mob.mobs.rules.digs_and_builds) {
        make_way(mob, start, goal);
    }
    play_sound(mob, mob.kind.sounds.random);
}

}  // namespace

void smart_mobs(MobEntity& mob, double dtime) {
    MobPath& path = mob.path;
    const Position pos = mob.object.get_pos();
    // The distance is that of a single step. At a `dtime` of 0.1 a speed of 4 covers 0.4, so the
    // clock also runs while the creature walks normally; a move of 1.5 or more sets it back to 0.
    path.stuck_timer = grid_distance(pos, path.lastpos) < PROGRESS ? path.stuck_timer + dtime : 0;
    path.lastpos = pos;
    if (path.stuck_timer > (path.following ? SEARCH_DELAY_ON_PATH : SEARCH_DELAY)) search_path(mob);
}

std::optional<Position> next_way_point(MobEntity& mob, double target_distance) {
    // `way` has to hold a value here, so call this just while `path.following` is set.
    std::vector<Cell>& way = *mob.path.way;
    if (way.empty() || way.size() > MAX_WAY_POINTS || target_distance < mob.kind.reach) {
        mob.path.following = false;
        return std::nullopt;
    }
    const Position point = way.front();
    // The point just reached is still returned, and the next call gives the one after it. `point`
    // is a copy, so the erasure does not touch it.
    if (grid_distance(point, mob.object.get_pos()) < WAY_POINT_REACH) way.erase(way.begin());
    return point;
}

}  // namespace tesselund::mobs
