// The explosion of a creature or a fireball. It changes nodes only.
#include "tesselund/builtin/game/dropping.h"
#include "tesselund/games5/default/mods/mobs_ortavo/effects.h"
#include "tesselund/games5/default/mods/mobs_ortavo/framework.h"
#include "tesselund/games5/default/mods/mobs_ortavo/surroundings.h"

namespace tesselund::mobs {

namespace {

// The percentage of nodes that catch fire without being flammable.
constexpr int FLAME_CHANCE = 30;
constexpr int SPILL_SPREAD = 2;
constexpr double SPILL_LIFT = 7;

// The cells in the order in which the blast takes them. The rim is ragged, and the same for all
// explosions of one radius within one second.
std::vector<Cell> cells_hit(const Mobs& mobs, Cell centre, int radius) {
    const VoxelBuffer before = mobs.core.world.read_voxels(Area::around(centre, radius));
    Random rim(std::uint64_t(mobs.core.clock.now()));
    std::vector<Cell> cells;
    before.area.for_each([&](Cell cell) {
        const int reach_squared = radius * radius + rim.between(-radius, radius);
        if (length_squared(cell - centre) <= reach_squared &&
            !mobs.landmarks.blast_proof.contains(before.get(cell))) {
            cells.push_back(cell);
        }
    });
    return cells;
}

void spill(Core& core, Cell cell) {
    const auto sideways = [&] { return double(core.random.between(-SPILL_SPREAD, SPILL_SPREAD)); };
    for (const ItemStack& stack : core.world.get_inventory(cell).take_all("main")) {
        builtin::toss_item(core, cell, stack, SPILL_LIFT, sideways);
    }
}

void destroy(const Mobs& mobs, Cell cell, NodeRecord node, const Explosion& explosion) {
    Core& core = mobs.core;
    const Landmarks& landmarks = mobs.landmarks;
    if (mobs.rules.explosion_spares_unbreakable && node.group(landmarks.unbreakable) == 1) return;
    if (mobs.rules.explosion_spills_chests && landmarks.chests.contains(node)) spill(core, cell);

    if (explosion.fire && landmarks.flame.is_registered() &&
        (node.group(landmarks.flammable) != 0 || roll_percent(core, FLAME_CHANCE))) {
        core.world.set_node(cell, landmarks.flame);
        return;
    }
    core.world.remove_node(cell);
    if (explosion.smoke) effect(core, cell, 2, SMOKE, 5);
}

}  // namespace

void Mobs::explosion(Position pos, const Explosion& explosion) {
    if (core.is_protected(pos, "") || !within_limits(pos, explosion.radius)) return;
    play_blast_sound(core, pos, explosion.sound);

    for (const Cell cell : cells_hit(*this, nearest_cell(pos), explosion.radius)) {
        const NodeRecord node = node_ok(*this, cell);
        if (const NodeBlastCallback& on_blast = node.definition().on_blast) {
            for (const ItemStack& stack : on_blast(cell, std::nullopt)) add_item(core, cell, stack);
            return;
        }
        destroy(*this, cell, node, explosion);
    }
}

}  // namespace tesselund::mobs
