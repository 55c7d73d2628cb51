// Sunlight and lamp light. Changes are only noted; the work is done for all of them at once, when
// light is next read.
#pragma once

#include <vector>

#include "tesselund/host/map/held_light.h"

namespace tesselund::host {

class Light {
public:
    Light(Map& map, const TraitTable& traits) : map_(map), traits_(traits), held_(map, traits) {}

    void block_added(Block& block) {
        unlit_.push_back(&block);
        ++version_;
    }
    // Before a cell takes a node of other optics.
    void cell_changing(Block& block, CellIndex index);
    // Must run before a block leaves the map.
    void repair();

    // Nothing where the map is not loaded. Beyond its edge, the sky's light above it and none
    // elsewhere. What the players hold lights it too.
    std::optional<int> light_at(Cell cell, double time_of_day, const std::vector<HeldLamp>& held);

private:
    // Where a kind of light lies in a cell's byte.
    enum Channel { SUN = 0, LAMP = 4 };

    struct Spot {
        Block* block;
        CellIndex index;
    };
    struct Shadow {
        Spot spot;
        int level_before;
    };

    static Spot step(Spot spot, int face);
    static int level(Spot spot, Channel channel);
    static void set_level(Spot spot, Channel channel, int level);
    static bool keeps_within_map(Spot from, Spot to, int face, int reached);
    NodeTraits::Optics optics(Spot spot) const {
        return traits_[spot.block->id(spot.index)].optics;
    }
    std::vector<Spot>& bright(Channel channel) {
        return channel == SUN ? bright_sun_ : bright_lamp_;
    }

    void light_new_blocks();
    void let_sun_in(Block& block);
    void light_lamps(Block& block);
    void correct_sun_below(Block& block);
    void find_bright_spots(Block& block);
    void darken(Channel channel);
    int own_level(Spot spot, Channel channel) const;
    void spread(Channel channel);

    Map& map_;
    const TraitTable& traits_;
    std::vector<Block*> unlit_;
    std::vector<Spot> changed_, bright_sun_, bright_lamp_;
    HeldLight held_;
    // Counts the changes of what lets light through.
    unsigned version_ = 0;
};

}  // namespace tesselund::host
