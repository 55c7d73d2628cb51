// The base of the tests that play with a pack's creatures.
#pragma once

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/mobs_ortavo/mobs_ortavo.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {

class PackTest : public GameTest {
protected:
    // Where creatures are put: in the air, well out of Ann's way.
    static constexpr Position SPOT = {20, 2, 20};

    // Starts the base module and these, and Ann joins.
    void play(std::vector<Module> modules, SettingList settings = {}) {
        modules.push_back(default_::module());
        start(std::move(modules), std::move(settings));
        join("ann");
    }

    // Good for as long as the creature lives.
    mobs::MobEntity& add(std::string_view kind, std::string_view owner = "") {
        load(Area::around(nearest_cell(SPOT), 3));
        mobs::MobEntity* mob = core().modules.get<mobs::Mobs>().add_mob(SPOT, kind);
        if (!mob) throw std::runtime_error(concat("no creature ", kind));
        mob->owner = owner;
        mob->tamed = !owner.empty();
        return *mob;
    }

    void click(const mobs::MobEntity& mob, std::string_view itemstring) {
        ann.hold(itemstring);
        ann.rightclick(mob.object);
    }

    void kill(const mobs::MobEntity& mob) { mobs::punch_fleshy(mob.object, ann.object(), 1000); }

    // The names of the active entities, oldest first.
    Texts entity_names() const {
        Texts names;
        for (const ObjectRef object : entities()) names.emplace_back(object.entity()->name);
        return names;
    }

    const Player ann{*this, "ann"};
};

}  // namespace tesselund::testing
