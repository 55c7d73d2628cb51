// The host with a few nodes, items and an entity of the tests' own.
#pragma once

#include "tesselund/host/parts.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {

using ::testing::ThrowsMessage;

// It keeps a text, and counts how often it was really saved.
struct Probe : Entity {
    std::string note;
    double seconds_stored = 0;
    int saves = 0;

    void on_activate(std::string_view staticdata, double seconds) override {
        if (staticdata == "poison") throw Error("poisoned");
        note = staticdata;
        seconds_stored = seconds;
    }
    std::string snapshot() const override { return note; }
    std::string get_staticdata() override {
        ++saves;
        return note;
    }
};

class HostTest : public GameTest {
protected:
    // The nodes test:stone, glass, leaves, lamp, slab, box, water and flow, the items test:nail and
    // test:saw, the entity test:probe, and whatever `more` registers.
    void begin(std::function<void(Core&)> more = {}, SettingList settings = {});

    World& world() { return core().world; }
    ItemStack stack(std::string_view text) { return core().items.stack(text); }
    static Slot box_slot(Cell cell, int index) {
        return {InventoryLocation::node(cell), "main", index};
    }
};

}  // namespace tesselund::testing
