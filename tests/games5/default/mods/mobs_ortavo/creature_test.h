// A game with the creature framework, a stone floor and kinds of the test's own.
#pragma once

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/mobs_ortavo/mobs_ortavo.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {

using namespace mobs;

// Where creatures and players stand on the floor.
inline constexpr Position HOME = {0, 1, 0};
constexpr Position east(double nodes) {
    return HOME + Vector{nodes, 0, 0};
}

// An animal of ten hit points that stays where it is put.
inline MobDefinition beast() {
    return {.type = MobType::animal,
            .hp_min = 10,
            .hp_max = 10,
            .armor = 100,
            .textures = {{"beast.png"}},
            .visual = Visual::mesh,
            .mesh = "beast.b3d",
            .collisionbox = Box{-0.4, -0.5, -0.4, 0.4, 0.5, 0.4},
            .walk_chance = 0,
            .jump = false};
}

inline MobDefinition monster(AttackType attack_type = AttackType::dogfight) {
    MobDefinition kind = beast();
    kind.type = MobType::monster;
    kind.attack_type = attack_type;
    kind.damage = 3;
    kind.view_range = 12;
    kind.reach = 2;
    return kind;
}

class Paddock : public Game {
public:
    // Set before `open`. `kind` is registered as "test:beast".
    Edition edition = Edition::newer;
    MobDefinition kind = beast();
    std::function<void(Mobs&)> content;
    std::vector<Module> outsiders;

    // Ann joins, too far away for any creature to mind her.
    void open(SettingList settings = {}) {
        Module framework = mobs_ortavo::module();
        if (edition == Edition::older) {
            framework.load = [](Core& core) { install_framework(core, OLDER_RULES); };
        }
        std::vector<Module> modules = outsiders;
        modules.insert(modules.end(), {default_::module(), framework,
                                       test_module([this](Core& core) { load_kinds(core); })});
        start(std::move(modules), std::move(settings));
        fill({{-20, 0, -20}, {20, 0, 20}}, "default:stone");
        join("ann").go({0, 1, -19});
    }

    Mobs& mobs() const { return *mobs_; }
    MobEntity& add(Position pos = HOME, std::string_view name = "test:beast") const {
        return *mobs().add_mob(pos, name);
    }
    MobEntity& revive(std::string_view saved) const {
        return *core().objects.add_entity(HOME, "test:beast", saved).entity<MobEntity>();
    }
    void protect(std::function<bool(Position)> is_protected) const {
        core().is_protected = [=](Position pos, std::string_view) { return is_protected(pos); };
    }
    // Steps until it holds, for at most that long.
    bool within(double seconds, const std::function<bool()>& holds) {
        for (double time = 0; time < seconds && !holds(); time += 0.05) step();
        return holds();
    }

    const Player ann{*this, "ann"};

private:
    void load_kinds(Core& core) {
        mobs_ = &core.modules.get<Mobs>();
        mobs_->register_mob("test:beast", kind);
        if (content) content(*mobs_);
    }

    Mobs* mobs_ = nullptr;
};

class CreatureTest : public ::testing::Test, public Paddock {
protected:
    void TearDown() override { EXPECT_THAT(take_errors(), IsEmpty()); }
};

}  // namespace tesselund::testing
