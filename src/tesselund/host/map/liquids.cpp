/*
 * Moves liquids in ticks of a quarter second. Changes and newly active blocks put cells into
 * awake_, and step takes out those whose viscosity makes them due and handles each by one of two
 * rule sets, endless sources or conserved amounts. Both read cells through read and change them
 * through write. A cell that has had its turn is looked at again only once something wakes it
 * anew.
 */
#include "tesselund/host/map/liquids.h"

#include "tesselund/host/callback.h"
#include "tesselund/host/map/levels.h"

namespace tesselund::host {
namespace {

// A liquid moves once in as many ticks as its viscosity.
constexpr Microseconds TICK = SECOND / 4;

bool is_spring(int param2) {
    return param2 & SPRING_BIT;
}

}  // namespace

Liquids::Content Liquids::read(Cell cell) const {
    const Block* block = map_.block_holding(cell);
    const ContentId id = block ? block->id(index_in_block(cell)) : CONTENT_IGNORE;
    const int param2 = block ? block->param2[index_in_block(cell)] : 0;
    const NodeTraits traits = traits_[id];
    return {id, param2, traits, level_of(traits, id, param2), is_unloaded(cell, id)};
}

const NodeDefinition& Liquids::definition(const Content& content) const {
    return *core_.items.content(content.id).node_or_default;
}

void Liquids::write(Cell cell, ContentId id, int param2) {
    // The callback runs while the cell still holds the old node, because set_node below replaces
    // it.
    if (read(cell).traits.is_washed_away && core_.actions.drop_attached_node) {
        run_callback(core_, "??", "washing a node away",
                     [&] { core_.actions.drop_attached_node(cell); });
    }
    core_.world.set_node(cell, NodeRecord{&core_.items.content(id)}.with_param2(param2),
                         Speed::fastest);
}

void Liquids::cell_changed(Cell cell) {
    const auto wake = [&](Cell at) {
        if (traits_[map_.id_at(at)].flows) awake_.insert(at);
    };
    wake(cell);
    // Neighbours wake too, since they may have gained room to flow into or lost what fed them.
    for (const Cell face : FACES) wake(cell + face);
}

void Liquids::block_activated(const Block& block) {
    const auto flows = [&](const Block::Holding& holding) { return traits_[holding.id].flows; };
    if (std::ranges::none_of(block.holdings(), flows)) return;
    for (int index = 0; index < BLOCK_VOLUME; ++index) {
        const NodeTraits traits = traits_[block.id(index)];
        if (!traits.flows) continue;
        const Cell cell = block.cell_at(index);
        const auto is_open = [&](Cell toward) {
            return traits_[map_.id_at(cell + toward)].is_floodable;
        };
        // Flowing cells always wake, as their feed may be gone. A source wakes only with room
        // below or beside it, so the inside of a lake stays asleep.
        if (block.id(index) == traits.flowing || is_open({0, -1, 0}) ||
            std::ranges::any_of(SIDES, is_open))
            awake_.insert(cell);
    }
}

void Liquids::step(Microseconds elapsed) {
    if (!ticks_.is_due(elapsed, TICK)) return;
    ++tick_;
    const bool by_amount = core_.settings.is_on("liquid_real");
    // Chosen first, so that what flows in this tick flows on only in the next.
    std::vector<Cell> due;
    // The set is emptied before anything is written, so cells woken during this tick gather for a
    // later one.
    for (const Cell cell : std::exchange(awake_, {})) {
        const Content content = read(cell);
        if (!content.traits.flows) continue;
        // With viscosity 7 a liquid moves in ticks 7, 14 and so on, and a cell woken in tick 8
        // waits for 14. The lower bound of 1 prevents a division by zero.
        if (tick_ % std::max(1, definition(content).liquid_viscosity) == 0) {
            due.push_back(cell);
        } else {
            awake_.insert(awake_.end(), cell);
        }
    }
    for (const Cell cell : due) {
        // Read again, because a cell handled earlier in this tick may have changed this one.
        const Content liquid = read(cell);
        if (liquid.traits.flows)
            by_amount ? flow_by_amount(cell, liquid) : flow_endlessly(cell, liquid);
    }
}

void Liquids::flow_endlessly(Cell cell, const Content& liquid) {
    if (!liquid.is_source()) {
        if (is_renewed(cell, liquid)) return write(cell, liquid.traits.source, 0);
        const int fed = level_fed(cell, liquid);
        // A flow whose level has to change does only that in this tick and spreads later, from its
        // new level. Once the source is gone, flows side by side cannot keep each other up: each
        // may hold just one less than the other, so they thin out to air.
        if (fed != liquid.level) return write(cell, fed > 0 ? liquid.id : CONTENT_AIR, fed);
    }
    const auto flood = [&](Cell target, int level) {
        if (level > 0 && read(target).traits.is_floodable)
            write(target, liquid.traits.flowing, level);
    };
    if (spreads_sideways(cell, liquid)) {
        for (const Cell side : SIDES) flood(cell + side, level_beside(liquid));
    }
    // Must match what level_fed gives under the same liquid, or a falling cell would be rewritten
    // on its next turn.
    flood(cell.below(), std::max(1, liquid.traits.max_level - 1));
}

// A flow that can fall does only that.
bool Liquids::spreads_sideways(Cell cell, const Content& liquid) const {
    const Content below = read(cell.below());
    // An unloaded cell below counts as a way down, so a flow at the rim of the loaded map does not
    // spread sideways.
    return liquid.is_source() ||
           !(below.traits.is_floodable || below.is_same_liquid(liquid) || below.is_unloaded);
}

int Liquids::level_beside(const Content& liquid) const {
    const int level = std::min<int>(liquid.level, liquid.traits.max_level) - 1;
    const int range = definition(liquid).liquid_range.value_or(LEVEL_MASK);
    // With max_level 8 and range 3, a source gives 7, then come 6 and 5; the next would be 4,
    // which is 4 short of 8 and so becomes 0. The level is capped first because a source may hold
    // more than max_level.
    return liquid.traits.max_level - level <= range ? level : 0;
}

// The level that the liquid above and beside the cell keeps up in it.
int Liquids::level_fed(Cell cell, const Content& liquid) const {
    const Content above = read(cell.above());
    if (above.is_same_liquid(liquid)) return std::max(1, liquid.traits.max_level - 1);
    // Its feed may lie in the part of the map that is not loaded.
    if (above.is_unloaded) return liquid.level;
    int fed = 0;
    for (const Cell side : SIDES) {
        const Content beside = read(cell + side);
        if (beside.is_unloaded) return liquid.level;
        // A flow that is falling does not feed its sides, just as it does not flood them.
        if (beside.is_same_liquid(liquid) && spreads_sideways(cell + side, beside))
            fed = std::max(fed, level_beside(beside));
    }
    return fed;
}

// Between two sources, on something that holds it, a flow becomes a source. Springs don't count:
// side by side they would fill a valley.
bool Liquids::is_renewed(Cell cell, const Content& liquid) const {
    if (!definition(liquid).liquid_renewable.value_or(true)) return false;
    const Content below = read(cell.below());
    if (below.traits.is_floodable || below.id == liquid.traits.flowing) return false;
    return std::ranges::count_if(SIDES, [&](Cell side) {
               const Content beside = read(cell + side);
               return beside.id == liquid.traits.source && !is_spring(beside.param2);
           }) >= 2;
}

// Moves the amount down, then sideways, then up. What a target gains is taken from `amount`, and
// the remainder is written back at the end, so except at springs the total stays the same.
void Liquids::flow_by_amount(Cell cell, const Content& liquid) {
    const int full = liquid.traits.max_level;
    int amount = liquid.level;
    // `share` is what the target is to get, of how much it holds already.
    const auto pour = [&](Cell target, const auto& share) {
        const std::optional<int> there = amount_at(target, liquid);
        const int given = there ? std::min(share(*there), amount) : 0;
        if (given <= 0) return;
        set_amount(target, liquid, *there + given);
        amount -= given;
    };
    pour(cell.below(), [&](int there) { return full - there; });
    // Beginning at another side in each tick keeps a pool from drifting.
    for (int turn = 0; turn < 4; ++turn) {
        // Half the difference, rounded down: 7 beside 3 gives 2 and both hold 5, while 5 beside 4
        // gives nothing, so a pool comes to rest. `amount` shrinks from side to side, so 8 among
        // four empty cells hands out 4, 2, 1 and 0 and keeps 1.
        pour(cell + SIDES[(tick_ + turn) % 4], [&](int there) { return (amount - there) / 2; });
    }
    const bool is_endless = liquid.is_source() && is_spring(liquid.param2);
    // Leaving before the write below is what makes a spring endless: its own level is never
    // lowered.
    if (is_endless) return;
    // Only the surplus over a full cell rises: 12 with max_level 8 sends 4 into an empty cell
    // above.
    pour(cell.above(), [&](int there) { return std::min(amount - full, (amount - there) / 2); });
    // The form is compared as well, so a flow that has filled up becomes a source even if its
    // level stayed the same.
    if (amount != liquid.level || liquid.id != liquid_at_level(liquid.traits, amount))
        set_amount(cell, liquid, amount);
}

// Nothing where the liquid can't go.
std::optional<int> Liquids::amount_at(Cell cell, const Content& liquid) const {
    // Springs take nothing in, as writing an amount over one would lose its spring bit.
    const Content there = read(cell);
    if (there.traits.is_floodable) return 0;
    return there.is_same_liquid(liquid) && !is_spring(there.param2) ? std::optional(there.level)
                                                                    : std::nullopt;
}

void Liquids::set_amount(Cell cell, const Content& liquid, int amount) {
    write(cell, liquid_at_level(liquid.traits, amount), amount);
}

}  // namespace tesselund::host
