// What a blast does to the map. It walks outwards in passes: each adds a shell of cells and visits
// all the shells so far again, so the crater is clean in the middle and ragged at its rim.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "tesselund/games5/default/mods/tnt/drops.h"
#include "tesselund/games5/default/mods/tnt/shells.h"
#include "tesselund/games5/default/mods/tnt/tnt.h"

namespace tesselund::tnt {

// What all the blasts of one chain reaction share.
struct Chain {
    Chain(Core& core, const TntDefinition& definition);

    Core& core;
    const TntDefinition& definition;
    const Tnt& tnt;
    const NodeRecord explosive, burning, marker, flame;
    const GroupId flammable;
    Shells shells;
};

class Walk {
public:
    Walk(Chain& chain, Position pos);

    // Walks on until it lights an explosive that it cannot swallow, and gives that cell. The caller
    // sets it off and calls again. Nothing once the walk is over.
    std::optional<Cell> tnt_explode();

    Position pos() const { return pos_; }
    double radius() const { return radius_; }
    Drops& drops() { return drops_; }

private:
    // A node that answers blasts itself, once the walk is over.
    struct Queued {
        Cell cell;
        ContentId id;

        auto operator<=>(const Queued&) const = default;
    };

    void begin_pass();
    bool swallow(Cell cell);
    void hit(Cell cell, bool is_innermost);
    bool is_spared(Cell cell) const;
    void destroy(Cell cell);
    void collect(const ItemList& stacks);
    void run_queue();

    Chain& chain_;
    Core& core_;
    const Position pos_;
    const Cell centre_;
    const double deadline_;

    double radius_ = 2;
    int dr_ = 0;  // The newest shell.
    bool last_ = false;
    std::size_t next_offset_ = 0;

    int exploded_ = 1, destroyed_ = 0, melted_ = 0;
    Drops drops_;
    std::vector<Queued> queue_;
    std::set<Queued> queued_;
};

}  // namespace tesselund::tnt
