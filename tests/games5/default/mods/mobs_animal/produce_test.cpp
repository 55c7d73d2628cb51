/*
 * Checks what animals and the beehive yield, and what becomes of it when it is thrown, drunk or
 * cooked. SetUp() puts one hive at HIVE for each test. The hive works when run_rules() is called
 * on it, and hens lay through direct calls of their kind's do_custom, so long spans of game time
 * pass without stepping the world.
 */
#include "tesselund/games5/default/mods/bucket/bucket.h"
#include "tesselund/games5/default/mods/flowers/flowers.h"
#include "tesselund/games5/default/mods/mobs_animal/mobs_animal.h"
#include "tests/games5/default/mods/mobs_ortavo/pack_test.h"

namespace tesselund::testing {
namespace {

using mobs::MobEntity;

class Produce : public PackTest {
protected:
    static constexpr Cell HIVE = {8, 1, 8};

    void SetUp() override {
        play({bucket::module(), flowers::module(), mobs_ortavo::module(), mobs_animal::module()});
        set(HIVE, "mobs:beehive");
    }

    void plant_flowers(int count) {
        // A row four nodes east of the hive and three below it: four flowers fill (12, -2, 8) to
        // (12, -2, 11).
        for (int z = 0; z < count; ++z) set(HIVE + Cell{4, -3, z}, "flowers:rose");
    }

    // The honey that one run of the hive's rule adds.
    int honey_made() {
        const InventoryRef store = meta(HIVE).inventory();
        // The hive may hold honey already, so the gain is counted and not the content. An empty
        // slot counts as 0.
        const int before = store.get_stack("beehive", 0).count();
        run_rules(HIVE);
        return store.get_stack("beehive", 0).count() - before;
    }
};

TEST_F(Produce, AHiveNeedsFourOpenFlowersInRange) {
    plant_flowers(3);
    set(HIVE + Cell{5, 0, 0}, "flowers:rose");
    set(HIVE + Cell{-2, 0, 0}, "flowers:rose");
    set(HIVE + Cell{-2, 1, 0}, "default:glass");
    // Of the five flowers three count: the one five nodes off is out of range, and the one under
    // glass is not open.
    EXPECT_EQ(honey_made(), 0);
    plant_flowers(4);
    EXPECT_EQ(honey_made(), 1);
}

TEST_F(Produce, AHiveWorksByDayUntilItHoldsTwenty) {
    plant_flowers(4);
    // Both ends of the day belong to it: 5500 and 18500 still give honey, one unit earlier or
    // later gives none.
    for (const auto& [time, honey] : {std::pair{5499, 0}, {5500, 1}, {18500, 1}, {18501, 0}}) {
        core().time.set_timeofday(time / 24000.0);
        EXPECT_EQ(honey_made(), honey) << time;
    }
    core().time.set_timeofday(NOON);
    // The loop above left 2 honey, so 25 more runs would make 27 without the limit of 20.
    for (int run = 0; run < 25; ++run) run_rules(HIVE);
    EXPECT_THAT(list_at(HIVE, "beehive"), ElementsAre("mobs:honey 20"));
}

TEST_F(Produce, AHiveStingsAndOnlyGivesAndStaysWhileItHoldsHoney) {
    const Slot store = {InventoryLocation::node(HIVE), "beehive"};
    meta(HIVE).inventory().set_stack("beehive", 0, core().items.stack("mobs:honey 3"));
    ann.punch(HIVE);
    EXPECT_EQ(ann.object().get_hp(), 16);
    ann.dig(HIVE);
    EXPECT_EQ(node_at(HIVE), "mobs:beehive");

    ann.move(store, ann.slot(5));
    // Honey can be taken out but not put back, so ann still has all 3 and the hive stays empty
    // enough to be dug.
    ann.move(ann.slot(5), store);
    EXPECT_EQ(ann.count("mobs:honey"), 3);
    ann.dig(HIVE);
    EXPECT_EQ(ann.count("mobs:beehive"), 1);
}

TEST_F(Produce, HensLayEggsAndChicksDoNot) {
    MobEntity& hen = add("mobs_animal:chicken");
    const auto eggs_laid = [&] {
        // 250,000 calls of 0.05 s are 12,500 s of laying. Eggs come by chance, so 25 to 75 are
        // accepted. They stay on the ground and add up, which is why the chick, with its 0, goes
        // first.
        for (int steps = 0; steps < 250'000; ++steps) hen.kind.do_custom(hen, 0.05);
        return dropped_items()["mobs:egg"];
    };
    hen.child = true;
    EXPECT_EQ(eggs_laid(), 0);
    hen.child = false;
    EXPECT_NEAR(eggs_laid(), 50, 25);
}

TEST_F(Produce, AThrownEggHurtsWhomItHits) {
    const Player bob = join("bob");
    bob.go({0, 1.5, 3});
    ann.look({0, 0, 1});
    ann.hold("mobs:egg");
    ann.use();
    step(0.5);
    EXPECT_EQ(bob.object().get_hp(), 19);
    EXPECT_EQ(ann.wielded(), "");
    // The egg is gone, and one that hit a player has left no chick either.
    EXPECT_THAT(entities(), IsEmpty());
}

TEST_F(Produce, SomeThrownEggsHatchIntoTheThrowersChicksWhereThereIsRoom) {
    const auto throw_eggs = [&] {
        ann.look({0, 0, 1});
        ann.hold("mobs:egg 99");
        for (int egg = 0; egg < 99; ++egg) ann.use();
        step(0.3);
        return entities("mobs_animal:chicken");
    };
    const Area wall = Area::between({0, -2, 3}, {0, 4, 4});
    fill(wall, "default:stone");
    // Stone leaves no room for a chick. As this round yields none, the chicks counted below all
    // come from the second.
    EXPECT_THAT(throw_eggs(), IsEmpty());

    fill(wall, "default:junglegrass");
    const auto chicks = throw_eggs();
    // Allows 1 to 19 chicks from 99 eggs. It must be an ASSERT, as chicks[0] is read next.
    ASSERT_NEAR(int(chicks.size()), 10, 9);
    const MobEntity& chick = *chicks[0].entity<MobEntity>();
    EXPECT_TRUE(chick.child && chick.tamed);
    EXPECT_EQ(chick.owner, "ann");
    EXPECT_EQ(chick.object.get_properties().textures, Texts(9, "mobs_chick.png"));
}

TEST_F(Produce, MilkLeavesItsBucketWhenDrunkOrCooked) {
    // Lowered first, or full health would hide the gain of 8.
    ann.object().set_hp(5);
    ann.hold("mobs:bucket_milk");
    ann.use();
    EXPECT_EQ(ann.object().get_hp(), 13);
    EXPECT_EQ(ann.wielded(), "bucket:bucket_empty");

    const auto cooked = core().crafting.get_craft_result(CraftMethod::cooking,
                                                         {core().items.stack("mobs:bucket_milk")});
    ASSERT_TRUE(cooked);
    EXPECT_EQ(cooked->item.name(), "mobs:cheese");
    EXPECT_EQ(cooked->decremented_input.at(0).name(), "bucket:bucket_empty");
}

}  // namespace
}  // namespace tesselund::testing
