/*
 * Sets off explosions inside a cube of stone in the air and counts or looks up the nodes left
 * behind. SetUp opens the game and fills the cube, so a scene only changes single nodes,
 * protection or the cube's material before it calls explosion.
 */
#include "tests/games5/default/mods/mobs_ortavo/creature_test.h"

namespace tesselund::testing {
namespace {

class CreatureExplosion : public CreatureTest {
protected:
    static constexpr Cell CENTRE = {0, 10, 0};
    static constexpr Area ROCK = Area::around(CENTRE, 3);

    void SetUp() override {
        // The flame node is registered here because the fire scene needs it and the game loads no
        // module that brings it.
        content = [](Mobs& mobs) { mobs.core.items.register_node(":fire:basic_flame", {}); };
        open();
        fill(ROCK, "default:stone");
    }
};

TEST_F(CreatureExplosion, CarvesABallAndSparesObsidian) {
    set(CENTRE.above(), "default:obsidian");
    mobs().explosion(CENTRE, {.radius = 2, .sound = "boom"});
    EXPECT_EQ(node_at(CENTRE + Cell{1, 0, 1}), "air");
    // This cell is about 2.83 from the centre and outside the ball of radius 2; the one above is
    // at about 1.41.
    EXPECT_EQ(node_at(CENTRE + Cell{2, 2, 0}), "default:stone");
    EXPECT_EQ(node_at(CENTRE.above()), "default:obsidian");
    EXPECT_THAT(sounds(), ElementsAre("boom"));
    EXPECT_THAT(dropped_items(), IsEmpty());
}

TEST_F(CreatureExplosion, OfRadiusZeroTakesTheCentreAndRepeatsItsShapeWithinASecond) {
    mobs().explosion(CENTRE, {});
    EXPECT_EQ(node_at(CENTRE), "air");
    EXPECT_EQ(count(ROCK, "air"), 1);

    // Refills the cube first, so both shapes start from the same rock. No game time passes between
    // the two calls.
    const auto carve = [&] {
        fill(ROCK, "default:stone");
        mobs().explosion(CENTRE, {.radius = 3});
        Texts shape;
        ROCK.for_each([&](Cell cell) { shape.push_back(node_at(cell)); });
        return shape;
    };
    EXPECT_EQ(carve(), carve());
}

TEST_F(CreatureExplosion, HeedsProtectionAtItsCentreOnly) {
    protect([](Position pos) { return pos.x >= 0; });
    mobs().explosion(CENTRE, {.radius = 2, .sound = "boom"});
    EXPECT_EQ(count(ROCK, "air"), 0);
    EXPECT_THAT(sounds(), IsEmpty());

    // The centre at x = -1 is free, and the blast then takes the protected node at x = 0 as well.
    mobs().explosion(CENTRE - Cell{1, 0, 0}, {.radius = 2});
    EXPECT_EQ(node_at(CENTRE), "air");
}

TEST_F(CreatureExplosion, EndsAtAChestAndDropsWhatItHeld) {
    set(CENTRE, "default:chest");
    meta(CENTRE).inventory().set_stack("main", 3, core().items.stack("default:apple 7"));
    mobs().explosion(CENTRE, {.radius = 2});
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("default:apple", 7), Pair("default:chest", 1)));
    // The blast works its way towards rising x and stops at the chest: the node before it is gone,
    // the one after it stands.
    EXPECT_EQ(node_at(CENTRE - Cell{1, 0, 0}), "air");
    EXPECT_EQ(node_at(CENTRE + Cell{1, 0, 0}), "default:stone");
}

TEST_F(CreatureExplosion, WithFireLightsAllWoodAndSomeStone) {
    mobs().explosion(CENTRE, {.radius = 3, .fire = true});
    // About three in ten stone nodes burn and the rest turn to air; the wide margin allows for
    // chance.
    EXPECT_NEAR(count(ROCK, "fire:basic_flame") / double(count(ROCK, "air")), 30.0 / 70, 0.2);

    fill(ROCK, "default:wood");
    mobs().explosion(CENTRE, {.radius = 3, .fire = true});
    EXPECT_EQ(node_at(CENTRE), "fire:basic_flame");
    EXPECT_EQ(count(ROCK, "air"), 0);
}

}  // namespace
}  // namespace tesselund::testing
