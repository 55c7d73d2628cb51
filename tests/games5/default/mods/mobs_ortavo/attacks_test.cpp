/*
 * Checks how mobs choose a target, reach it and hurt it, by punches, shots, explosions or digging.
 * A test shapes `kind`, and `content` if it needs projectiles, before open() starts the game with
 * them; changes to a single mob come after add(). Some tests let the mob find ann by itself,
 * others call do_attack() to skip the search. Times are given in seconds of game time and often
 * sit just before and just after the moment in question.
 */
#include "tesselund/games5/default/mods/mobs_ortavo/movement.h"
#include "tesselund/games5/default/mods/mobs_ortavo/targets.h"
#include "tests/games5/default/mods/mobs_ortavo/creature_test.h"

namespace tesselund::testing {
namespace {

class Attacks : public CreatureTest {
protected:
    Attacks() { kind = monster(); }

    void arm_with_darts() {
        kind.arrow = "test:dart";
        kind.shoot_interval = 0.5;
        // Runs when the game opens, so this has to be called before open(). It replaces any
        // content set earlier.
        content = [this](Mobs& mobs) {
            mobs.register_arrow(
                "test:dart",
                {.velocity = 6, .hit_player = [this](Projectile&, ObjectRef) { ++hits; }});
        };
    }

    int hits = 0;
};

using Standing = CreatureTest;

TEST_F(Standing, AnNpcFacesTheNearestPlayerWithinItsAttention) {
    kind.type = MobType::npc;
    open();
    MobEntity& npc = add();
    const Player bob = join("bob"), cat = join("cat");
    bob.go(east(2.5));
    cat.go(HOME + Vector{0, 0, 1.5});
    step(5);
    const double yaw = npc.object.get_yaw();
    // Turns the NPC to cat after its yaw was read. If the yaw does not change, it was facing her
    // already and not bob, who is further off.
    face(npc, cat.object().get_pos());
    EXPECT_EQ(npc.object.get_yaw(), yaw);
}

TEST_F(Attacks, AMonsterRunsUpPunchesOnceASecondAndGivesUp) {
    open();
    MobEntity& mob = add();
    ann.go(east(6));
    // How long the run-up takes is left open. The clock for the next punch starts at the first,
    // which costs 3: nothing more after 0.9 s, the second after 1.1 s.
    ASSERT_TRUE(within(4, [&] { return ann.object().get_hp() == 17; }));
    step(0.9);
    EXPECT_EQ(ann.object().get_hp(), 17);
    step(0.2);
    EXPECT_EQ(ann.object().get_hp(), 14);

    ann.go(east(19));
    step();
    EXPECT_EQ(mob.state, State::stand);
    EXPECT_FALSE(mob.attack);
}

// Each row changes one thing in a scene where ann, 6 nodes away at night, would be the target. An
// empty target means that none is chosen.
TEST(Prey, IsTheNearestInSightThatTheMonsterWants) {
    const struct {
        const char* when;
        void (*arrange)(Paddock&);
        const char* target;
    } cases[] = {
        {"nothing hinders", [](Paddock&) {}, "ann"},
        {"she is at the edge of its view", [](Paddock& g) { g.ann.go(east(12)); }, ""},
        {"she is behind a wall",
         [](Paddock& g) {
             g.fill({{2, 1, -1}, {3, 3, 1}}, "default:stone");
         },
         ""},
        {"she is invisible", [](Paddock& g) { g.mobs().invis->players.insert("ann"); }, ""},
        {"an npc is nearer", [](Paddock& g) { g.add(east(-2)).type = MobType::npc; }, "test:beast"},
        {"an npc is further", [](Paddock& g) { g.add(east(-8)).type = MobType::npc; }, "ann"},
        {"an animal is nearer", [](Paddock& g) { g.add(east(-2)).type = MobType::animal; }, "ann"},
        {"it is day", [](Paddock& g) { g.core().time.set_timeofday(NOON); }, ""},
    };
    for (const auto& c : cases) {
        // A new game for each row, so that no wall, mob or setting of one row reaches the next.
        Paddock game;
        game.kind = monster();
        game.kind.docile_by_day = true;
        game.open();
        // The kind is docile by day, so the rows need night unless they say otherwise.
        game.core().time.set_timeofday(0);
        game.ann.go(east(6));
        MobEntity& mob = game.add();
        // Comes after the defaults, so a row can override the time or ann's place, and before the
        // one step in which the monster chooses.
        c.arrange(game);
        mob.on_step(1);
        EXPECT_EQ(mob.describe()["attack"].text().value_or(""), c.target) << c.when;
    }
}

TEST_F(Attacks, SettingsTameOrRemoveMonsters) {
    open({{"enable_damage", "false"}});
    ann.go(east(3));
    MobEntity& mob = add();
    step(2);
    EXPECT_FALSE(mob.attack);

    stop();
    open({{"only_peaceful_mobs", "true"}});
    step(1);
    EXPECT_THAT(entities(), IsEmpty());
}

TEST_F(Attacks, AnNpcHuntsMonstersEvenBehindWalls) {
    kind.attacks_monsters = true;
    open();
    fill({{2, 1, -1}, {3, 3, 1}}, "default:stone");
    MobEntity& npc = add();
    // Changes this one mob. Those added below keep the kind's type and are the monsters that it
    // hunts.
    npc.type = MobType::npc;
    add(east(-9));
    const ObjectRef hidden = add(east(5)).object;
    npc.on_step(1);
    // The hidden one, 5 nodes away, wins over the one in the open at 9. A monster looking for ann,
    // by contrast, is stopped by the same wall.
    EXPECT_EQ(npc.attack, hidden);
}

TEST_F(Attacks, APathFinderGoesRoundAWall) {
    kind.pathfinding = Pathfinding::search;
    open();
    fill({{3, 1, -4}, {3, 5, 4}}, "default:stone");
    ann.go(east(7));
    // The attack is started by hand, because the wall would keep the monster from noticing her.
    do_attack(add(), ann.object());
    EXPECT_TRUE(within(15, [&] { return ann.object().get_hp() < PLAYER_MAX_HP; }));
}

TEST_F(Attacks, ADiggerBuildsUpToItsTargetButNotOnProtectedLand) {
    kind.pathfinding = Pathfinding::dig_and_build;
    // Unable to run, it can get closer to ann, who is high above, just by raising itself.
    kind.run_velocity = 0;
    open();
    set({0, 3, 0}, "default:wood");
    ann.go({3, 9, 0});
    protect([](Position) { return true; });
    do_attack(add(), ann.object());
    step(3.1);
    EXPECT_EQ(node_at({0, 1, 0}), "air");
    EXPECT_EQ(node_at({0, 3, 0}), "default:wood");

    // A new digger for the second half, so that both get the same 3.1 s from the start of their
    // attack.
    entities()[0].remove();
    protect([](Position) { return false; });
    do_attack(add(), ann.object());
    step(3.1);
    // It has put dirt into the cell where it stood and dug away the wood overhead, which fell as
    // an item.
    EXPECT_EQ(node_at({0, 1, 0}), "default:dirt");
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("default:wood", 1)));
}

TEST_F(Attacks, AnExploderBlowsUpEvenThoughItsOwnBlastKillsIt) {
    kind.attack_type = AttackType::explode;
    kind.explosion_radius = 2;
    open();
    ann.go(east(2));
    do_attack(add(), ann.object());
    // The blast comes between 1.45 s and 1.6 s after the attack starts.
    step(1.45);
    EXPECT_THAT(entities(), SizeIs(1));
    step(0.15);
    EXPECT_THAT(entities(), IsEmpty());
    EXPECT_EQ(ann.object().get_hp(), 12);
    EXPECT_EQ(node_at({0, 0, 0}), "air");
}

TEST_F(Attacks, AnExploderBesideWaterLeavesTheNodesAlone) {
    kind.attack_type = AttackType::explode;
    open();
    set({-1, 0, 0}, "default:water_source");
    ann.go(east(2));
    do_attack(add(), ann.object());
    step(1.6);
    EXPECT_THAT(entities(), IsEmpty());
    // Water spares the ground but not the player. The radius is left at its default here, so the
    // damage differs from the test above.
    EXPECT_EQ(ann.object().get_hp(), 16);
    EXPECT_EQ(node_at({0, 0, 0}), "default:stone");
}

TEST_F(Attacks, AShooterAimsAtItsTarget) {
    kind.attack_type = AttackType::shoot;
    kind.shoot_offset = 1;
    arm_with_darts();
    open();
    ann.go(east(8));
    do_attack(add(), ann.object());
    ASSERT_TRUE(within(2, [&] { return !entities("test:dart").empty(); }));
    // The dart's speed of 6 is split by a distance of √(8² + 1²) = √65, which gives 6 * 8 / √65,
    // about 5.95 along x. The one node of height counts in the distance, yet the flight must come
    // out level.
    EXPECT_NEAR(distance(entities("test:dart")[0].get_velocity(), {48 / std::sqrt(65), 0, 0}), 0,
                1e-6);
    EXPECT_TRUE(within(2, [&] { return hits == 1; }));
}

TEST_F(Attacks, NoShotIsFiredWithoutAnAimOrWithoutAProjectile) {
    kind.attack_type = AttackType::shoot;
    kind.fly = true;
    // Gives a shot a sound, so that silence below means that none was fired.
    kind.sounds.shoot_attack = "twang";
    arm_with_darts();
    // In the first row ann is straight above, in the second the arrow names a mob and not a
    // projectile. Either way the mob attacks her but launches nothing.
    for (const auto& [arrow, target] :
         {std::pair("test:dart", HOME.above()), {"test:beast", east(5)}}) {
        kind.arrow = arrow;
        open();
        ann.go(target);
        const ObjectRef shooter = add().object;
        step(4);
        EXPECT_EQ(shooter.entity<MobEntity>()->attack, ann.object());
        EXPECT_THAT(entities(), SizeIs(1));
        EXPECT_THAT(sounds(), IsEmpty());
        shooter.remove();
        stop();
    }
}

TEST_F(Attacks, DogshootSpendsHalfAsLongShootingAsInMelee) {
    kind.attack_type = AttackType::dogshoot;
    kind.dogshoot_switch = DogshootMode::shoot;
    kind.dogshoot_count_max = 10;
    kind.run_velocity = 0;
    open();
    ann.go(east(8));
    MobEntity& mob = add();
    do_attack(mob, ann.object());
    // With a count of 10 it shoots for 5 s and fights hand to hand for 10. The checks fall at 4.8,
    // 5.2, 14.8 and 15.2 s, on either side of both switches.
    for (const auto& [seconds, mode] : {std::pair(4.8, DogshootMode::shoot),
                                        {0.4, DogshootMode::melee},
                                        {9.6, DogshootMode::melee},
                                        {0.4, DogshootMode::shoot}}) {
        step(seconds);
        EXPECT_EQ(mob.dogshoot_switch, mode);
    }
}

TEST_F(Attacks, AProjectileEndsAtANodeOrOfAgeAndOnlyHitsOnceArmed) {
    arm_with_darts();
    std::string struck;
    // `darts` copies the old content before the new one is assigned. Calling `content` inside
    // would make the function call itself.
    content = [&, darts = content](Mobs& mobs) {
        darts(mobs);
        // The spear falls as an item when it ends, so an item of that name has to exist.
        mobs.core.items.register_craftitem("test:spear", {});
        mobs.register_arrow(
            "test:spear",
            {.hit_node = [&](Projectile&, Position, NodeRecord node) { struck = node.name(); },
             .drop = true});
    };
    open();
    const ObjectRef unlaunched = core().objects.add_entity(HOME, "test:dart");
    // It has no speed and so meets nothing: age alone can end it.
    const ObjectRef hovering = mobs().launch(HOME, "test:dart", {})->object;
    mobs().launch(ann.object().get_pos(), "test:dart", {});
    mobs().launch(east(5).above(), "test:spear", {0, -6, 0});

    // The dart launched inside ann must pass seven steps without a hit and strikes in the eighth.
    step(7 * 0.05);
    EXPECT_FALSE(unlaunched);
    EXPECT_EQ(hits, 0);
    step();
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(struck, "default:stone");
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("test:spear", 1)));
    // Brings the count to 8 + 142 = 150 steps, or 7.5 s, at which the hovering dart still exists.
    // One step more ends it.
    step(142 * 0.05);
    EXPECT_TRUE(hovering);
    step();
    EXPECT_FALSE(hovering);
}

}  // namespace
}  // namespace tesselund::testing
