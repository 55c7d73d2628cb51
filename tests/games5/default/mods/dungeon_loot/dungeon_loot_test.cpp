/*
 * Draws the contents of many dungeon chests and checks which items turn up, how many and at what
 * depth, then runs the map generation hooks on a dungeon made by hand. Draws are random, so the
 * tests look at the largest finds or at a share over thousands of chests. Some tests replace the
 * module's loot_types through config before they draw.
 */
#include "tesselund/games5/default/mods/dungeon_loot/dungeon_loot.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/farming/farming.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

using ::testing::Key;

class DungeonLoot : public GameTest {
protected:
    void SetUp() override { start({default_::module(), dungeon_loot::module()}); }

    dungeon_loot::DungeonLoot& config() { return core().modules.get<dungeon_loot::DungeonLoot>(); }

    // The most of each item that any of many chests at that height holds.
    std::map<std::string, int> best_finds(int height) {
        std::map<std::string, int> best;
        // One chest may hold an item in several stacks, so counts are summed per chest before the
        // largest is kept. Items that no chest held don't appear in the map.
        for (int chest = 0; chest < 5000; ++chest) {
            std::map<std::string, int> held;
            for (const ItemStack& stack : dungeon_loot::draw_loot(core(), core().random, height)) {
                EXPECT_TRUE(stack.is_known()) << stack.name();
                held[stack.name()] += stack.count();
            }
            for (const auto& [name, count] : held) best[name] = std::max(best[name], count);
        }
        return best;
    }
};

TEST_F(DungeonLoot, GetsBetterWithDepth) {
    EXPECT_THAT(best_finds(500),
                ElementsAre(Pair("default:acacia_sapling", 1), Pair("default:apple", 10),
                            Pair("default:junglesapling", 1), Pair("default:pick_steel", 1),
                            Pair("default:pine_sapling", 1), Pair("default:sapling", 1),
                            Pair("default:steel_ingot", 1), Pair("default:stick", 5),
                            Pair("default:sword_steel", 1), Pair("default:torch", 15)));
    // The pairs sit on both sides of a limit: bronze starts at -20, and the most apples go from 10
    // to 20 at -200 and to 40 at -2001.
    const struct {
        int height;
        const char* item;
        int most;
    } cases[] = {
        {-19, "default:bronze_ingot", 0},   {-20, "default:bronze_ingot", 1},
        {-199, "default:apple", 10},        {-200, "default:apple", 20},
        {-2000, "default:apple", 20},       {-2001, "default:apple", 40},
        {-1799, "default:diamondblock", 0}, {-3000, "default:diamondblock", 10},
        {-3000, "default:pick_diamond", 1},
    };
    for (const auto& [height, item, most] : cases) {
        // Indexing the map gives 0 for an item that was never found, which is what a most of 0
        // checks.
        EXPECT_EQ(best_finds(height)[item], most) << item << height;
    }
}

TEST_F(DungeonLoot, KeepsToChancesWeightsAndTheTypesLimit) {
    // Ice has weight 0 and must never be drawn. loot_types keeps a pointer to this list, so it has
    // to outlive the draws.
    const dungeon_loot::BasicList list = {
        {"default:sand", 1, 50}, {"default:clay", 1, 50}, {"default:ice", 0, 50}};
    config().loot_types = {{"rubble", 7, 0.25, &list}, {"none", 1, -1, &config().tools_list}};
    int stocked = 0;
    for (int chest = 0; chest < 2000; ++chest) {
        int items = 0;
        for (const ItemStack& stack : dungeon_loot::draw_loot(core(), core().random, -500)) {
            items += stack.count();
        }
        EXPECT_LE(items, 7);
        stocked += items > 0;
    }
    // A chance of 0.25 over 2000 chests gives 500 on average, with a standard deviation of about
    // 19, so 60 is roughly three of them.
    EXPECT_NEAR(stocked, 500, 60);
    EXPECT_THAT(best_finds(-500), ElementsAre(Key("default:clay"), Key("default:sand")));
}

TEST_F(DungeonLoot, FarmingAddsBreadAndSeeds) {
    stop();
    start({default_::module(), dungeon_loot::module(), farming::module()});
    std::map<std::string, int> best = best_finds(-500);
    EXPECT_EQ(best["farming:bread"], 10);
    EXPECT_EQ(best["farming:seed_cotton"], 5);
    EXPECT_EQ(best["farming:seed_wheat"], 5);
}

TEST_F(DungeonLoot, OnlyADungeonOfFourRoomsGetsAChestOnAFloor) {
    config().loot_types = {{"tools", 1, 1, &config().tools_list}};
    const Area all = {{0, 0, 0}, {40, 4, 4}};
    // A corner of the second room, which spans x 10 to 14, and the only place given a floor. The
    // chest must therefore stand here.
    const Cell floored_corner = {14, 1, 0};
    load(all);
    set(floored_corner.below(), "default:cobble");

    Dungeon dungeon;
    // Each round checks for no chest before it adds a room, so one, two and three rooms are shown
    // to be too few. Only the fourth call may place it.
    for (const int x : {0, 10, 20, 30}) {
        EXPECT_EQ(count(all, "default:chest"), 0);
        dungeon.rooms.push_back({{x, 1, 0}, {x + 4, 4, 4}});
        for (const auto& hook : core().hooks.on_generated) hook.call({all, 7, {dungeon}});
    }
    EXPECT_EQ(count(all, "default:chest"), 1);
    EXPECT_THAT(list_at(floored_corner), Contains("default:pick_steel"));
}

}  // namespace
}  // namespace tesselund::testing
