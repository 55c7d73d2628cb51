// The base of the tests that hold the older creature mod against the newer framework and its packs.
#pragma once

#include "tesselund/games5/default/mods/mobs/mobs.h"
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"
#include "tesselund/games5/default/mods/mobs_npc/mobs_npc.h"
#include "tests/games5/default/mods/mobs_ortavo/pack_test.h"

namespace tesselund::testing {

using mobs::Edition;

// The modules that bring an edition's creatures, after the others given.
inline std::vector<Module> creatures_of(Edition edition, std::vector<Module> modules = {}) {
    // The older edition is a single module, while the newer one needs the framework and three
    // packs. The framework is listed ahead of the packs.
    if (edition == Edition::older) {
        modules.push_back(mobs::module());
    } else {
        modules.insert(modules.end(), {mobs_ortavo::module(), mobs_animal::module(),
                                       mobs_monster::module(), mobs_npc::module()});
    }
    return modules;
}

// Runs each test once per edition; GetParam() tells which one is being played.
class EditionTest : public PackTest, public ::testing::WithParamInterface<Edition> {
protected:
    void play_with(std::vector<Module> modules, SettingList settings = {}) {
        play(creatures_of(GetParam(), std::move(modules)), std::move(settings));
    }

    // The newer value comes first. Both arguments must have the same type, and both are evaluated
    // whichever is chosen.
    template <class T>
    T either(T newer, T older) const {
        return GetParam() == Edition::newer ? newer : older;
    }
    // The older edition keeps animals and monsters under one prefix, so only the newer one tells
    // them apart.
    std::string animal(std::string_view name) const {
        return concat(either("mobs_animal:", "mobs:"), name);
    }
    std::string monster(std::string_view name) const {
        return concat(either("mobs_monster:", "mobs:"), name);
    }
};

inline auto both_editions() {
    return ::testing::Values(Edition::newer, Edition::older);
}

// Becomes part of the test's name, so the two results must differ and contain only letters, digits
// or underscores.
inline std::string edition_name(const ::testing::TestParamInfo<Edition>& info) {
    return info.param == Edition::newer ? "newer" : "older";
}

}  // namespace tesselund::testing
