// A game of a few plain nodes and items, one for each trait that the built-in services look at.
#pragma once

#include "tests/support/game_test.h"

namespace tesselund::testing {

class SampleGame : public GameTest {
protected:
    // A stone floor lies at this height, around the origin.
    static constexpr Cell FLOOR = {3, 0, 0};
    static constexpr Cell SPOT = FLOOR.above();

    // Starts the game and lays the floor; "ann" joins and stands at (0,1,0).
    void play(SettingList settings = {});
    void SetUp() override { play(); }

    ItemStack stack(std::string_view itemstring) const { return core().items.stack(itemstring); }
    void change(std::string_view item, const std::function<void(ItemDefinition&)>& edit) const {
        core().items.override_item(item, edit);
    }
    void fill_inventory() const;

    Player ann{*this, "ann"};
};

}  // namespace tesselund::testing
