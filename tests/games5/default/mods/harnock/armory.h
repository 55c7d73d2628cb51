// A game with armour, in which ann has joined.
#pragma once

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/harnock/harnock/harnock.h"
#include "tesselund/platform/files.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {

// An outside module that is only recognised by its name.
inline Module installed(std::string name) {
    return {.name = std::move(name), .load = [](Core&) {}};
}

class Armory : public GameTest {
protected:
    void configure(std::string_view text) { replace_file(world_path() + "/armor.conf", text); }
    void begin(std::vector<Module> modules = {}) {
        modules.push_back(default_::module());
        modules.push_back(harnock::module());
        start(std::move(modules));
        join("ann");
    }
    harnock::Armor& armor() { return core().modules.get<harnock::Armor>(); }
    const harnock::ArmorTotals& totals() { return armor().def.at("ann"); }

    static Slot armor_slot(int index) {
        return {InventoryLocation::detached("ann_armor"), "armor", index};
    }
    // Takes off what ann wore, and puts these into the slots from the first on.
    void wear(const Texts& pieces) {
        for (int slot = 0; slot < harnock::ARMOR_SLOTS; ++slot) {
            ann.hold("");
            if (!worn()[slot].empty()) ann.move(armor_slot(slot), ann.slot(0));
            ann.hold(slot < int(pieces.size()) ? pieces[slot] : "");
            if (!ann.wielded().empty()) ann.move(ann.slot(0), armor_slot(slot));
        }
    }
    // Also checks that the saved list and the one that forms show agree.
    Texts worn() {
        const ItemList saved = ann.inventory().get_list("armor");
        EXPECT_EQ(saved, core().inventories.detached("ann_armor").get_list("armor"));
        Texts items;
        for (const ItemStack& stack : saved) items.push_back(stack.to_string());
        return items;
    }
    static Texts full_set(std::string_view module, std::string_view material) {
        Texts pieces;
        for (const auto& part : harnock::BODY_PARTS) {
            pieces.push_back(concat(module, ":", part.key, "_", material));
        }
        return pieces;
    }
    int hp() const { return ann.object().get_hp(); }
    void hurt(int damage) { ann.object().set_hp(hp() - damage); }

    const Player ann{*this, "ann"};
};

}  // namespace tesselund::testing
