// The blocks around the players, in which things happen. One more layer of blocks around them is
// kept loaded, so that nothing active stands at the edge of the world.
#pragma once

#include <set>
#include <vector>

#include "tesselund/host/map/block_loader.h"
#include "tesselund/host/map/liquids.h"
#include "tesselund/host/map/periodic_rules.h"

namespace tesselund::host {

class ActiveBlocks {
public:
    ActiveBlocks(Core& core, Map& map, BlockLoader& loader, Liquids& liquids, PeriodicRules& rules,
                 ObjectStore& objects, const Timekeeper& time)
        : core_(core),
          map_(map),
          loader_(loader),
          liquids_(liquids),
          rules_(rules),
          objects_(objects),
          time_(time) {}

    // Follows the players. It costs next to nothing while none has entered another block.
    void update();
    // Makes the next update look at every block again.
    void reconsider() { is_stale_ = true; }
    // Keeps the blocks that are wanted from being unloaded as idle.
    void keep_loaded();
    void force(Cell block, bool forced);
    void deactivate_all();

    // Sorted.
    const std::vector<Cell>& blocks() const { return active_; }

private:
    std::vector<Area> wanted_areas() const;
    void change_to(std::vector<Cell> wanted);
    void activate(Block& block);
    void deactivate(Block& block);

    Core& core_;
    Map& map_;
    BlockLoader& loader_;
    Liquids& liquids_;
    PeriodicRules& rules_;
    ObjectStore& objects_;
    const Timekeeper& time_;
    std::set<Cell> forced_;
    std::vector<Area> areas_;
    std::vector<Cell> active_;
    bool is_stale_ = false;
};

}  // namespace tesselund::host
