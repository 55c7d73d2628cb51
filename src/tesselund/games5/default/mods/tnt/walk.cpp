#include "tesselund/games5/default/mods/tnt/walk.h"

#include <algorithm>

#include "tesselund/builtin/game/digging.h"
#include "tesselund/builtin/game/falling.h"
#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/tnt/internal.h"

namespace tesselund::tnt {
namespace {

// Above these radii a blast lets the host put off its upkeep, and melts nodes.
constexpr double FAST_RADIUS = 6;
constexpr double MELTING_RADIUS = 10;
constexpr int MELT_ONE_IN = 15;

// What one swallowed explosive adds to a blast of that radius.
double growth(double radius) {
    if (radius <= 5) return 1;
    if (radius <= 10) return 0.5;
    if (radius <= 20) return 0.3;
    return 0.2;
}

}  // namespace

Chain::Chain(Core& core, const TntDefinition& definition)
    : core(core),
      definition(definition),
      tnt(core.modules.get<Tnt>()),
      explosive(core.items.node(TNT)),
      burning(core.items.node(TNT_BURNING)),
      marker(core.items.node(BLAST_MARKER)),
      flame(core.items.node(fire::BASIC_FLAME)),
      flammable(core.items.group("flammable")) {}

Walk::Walk(Chain& chain, Position pos)
    : chain_(chain),
      core_(chain.core),
      pos_(pos),
      centre_(nearest_cell(pos)),
      deadline_(core_.clock.cpu_seconds() + chain.tnt.time_max) {}

std::optional<Cell> Walk::tnt_explode() {
    while (true) {
        for (const std::size_t end = Shells::size_of(dr_); next_offset_ < end;) {
            const std::size_t index = next_offset_++;
            const Cell cell = centre_ + chain_.shells[index];
            const ContentId id = core_.world.get_node(cell).id();
            if (id == CONTENT_AIR || id == chain_.flame.id() || id == chain_.marker.id()) continue;
            // Beyond the map's edge lies nothing to destroy, nor to count.
            if (id == CONTENT_IGNORE && !is_in_map(cell)) continue;
            if (id != chain_.explosive.id() && id != chain_.burning.id()) {
                hit(cell, index < Shells::size_of(1));
            } else if (!swallow(cell)) {
                // Heard to catch, but never built as the burning form: over the fresh crater that
                // would fall out of the cell, and explode a second time where it lands.
                play_ignition(core_, cell);
                return cell;
            }
        }
        if (last_) break;
        begin_pass();
    }
    run_queue();
    core_.log.action("tnt:tnt : exploded=", exploded_, " radius=", dr_, " radius_want=", radius_,
                     " destroyed=", destroyed_, " melted=", melted_);
    return std::nullopt;
}

void Walk::begin_pass() {
    ++dr_;
    last_ = core_.clock.cpu_seconds() > deadline_ || dr_ >= radius_;
    chain_.shells.grow_to(dr_);
    next_offset_ = 0;
}

bool Walk::swallow(Cell cell) {
    if (last_ || radius_ >= chain_.tnt.radius_max) return false;
    radius_ += growth(radius_);
    core_.world.remove_node(cell, Speed::fastest);
    ++exploded_;
    return true;
}

void Walk::hit(Cell cell, bool is_innermost) {
    const bool may_melt = chain_.tnt.liquid_real && last_ && radius_ > MELTING_RADIUS;
    if (may_melt && core_.random.one_in(MELT_ONE_IN)) {
        if (!is_spared(cell)) melted_ += core_.world.freeze_melt(cell, HeatChange::melt);
    } else if (is_innermost || core_.random.between(1, 5) <= 4) {
        destroy(cell);
        ++destroyed_;
    }
}

bool Walk::is_spared(Cell cell) const {
    return !chain_.definition.ignore_protection && core_.is_protected(cell, "");
}

void Walk::destroy(Cell cell) {
    if (is_spared(cell)) return;
    const NodeRecord node = core_.world.get_node(cell);
    if (node.is_air() || node.is_ignore()) return;
    if (node.definition().on_blast && !chain_.definition.ignore_on_blast) {
        const Queued entry = {cell, node.id()};
        if (queued_.insert(entry).second) queue_.push_back(entry);
        return;
    }

    const bool fast = radius_ > FAST_RADIUS;
    core_.world.remove_node(cell, fast ? Speed::fast : Speed::normal);
    if (last_) builtin::nodeupdate(core_, cell);
    // Nothing comes of a node that nobody registered, or that belongs to no group at all.
    if (!node.is_registered() || node.definition().groups.empty()) return;
    if (node.group(chain_.flammable) != 0) {
        core_.world.set_node(cell, chain_.flame, fast ? Speed::fastest : Speed::normal);
    } else {
        collect(builtin::get_node_drops(core_, node.name(), ""));
    }
}

void Walk::collect(const ItemList& stacks) {
    for (const ItemStack& stack : stacks) add_drop(core_.random, drops_, stack);
}

void Walk::run_queue() {
    for (const Queued& entry : queue_) {
        // An inner blast or an earlier callback may have taken the node, and its drops with it.
        const NodeRecord node = core_.world.get_node(entry.cell);
        if (node.id() != entry.id) continue;
        const double dist = std::max(1.0, distance(entry.cell, centre_));
        collect(node.definition().on_blast(entry.cell, radius_ * radius_ / (dist * dist)));
    }
}

}  // namespace tesselund::tnt
