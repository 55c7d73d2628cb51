// A world with the base module alone.
#pragma once

#include "tesselund/games5/default/mods/default/default.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {

inline constexpr Cell GROUND = {8, 0, 8}, SPOT = GROUND.above();

class BaseGame : public GameTest {
protected:
    void begin(SettingList settings = {}) { start({default_::module()}, std::move(settings)); }
    // With a test's own content, loaded after the base module's.
    void begin_with(std::function<void(Core&)> content) {
        start({default_::module(), test_module(std::move(content))});
    }

    // Protects the area against everybody, and notes the violations that are reported.
    void protect(Area area) {
        core().is_protected = [area](Position pos, std::string_view) {
            return area.contains(nearest_cell(pos));
        };
        core().hooks.on_protection_violation.add(
            [this](Position pos, std::string_view) { violations.push_back(nearest_cell(pos)); });
    }

    const ItemDefinition& definition(std::string_view name) {
        return core().items.registered_items().at(std::string(name));
    }
    static Slot slot_at(Cell cell, std::string list, int index = 0) {
        return {InventoryLocation::node(cell), std::move(list), index};
    }
    Texts blast(Cell cell) {
        Texts drops;
        for (const ItemStack& stack : node(cell).definition().on_blast(cell, 1))
            drops.push_back(stack.to_string());
        return drops;
    }

    std::vector<Cell> violations;
};

}  // namespace tesselund::testing
