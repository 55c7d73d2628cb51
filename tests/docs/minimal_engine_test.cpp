/*
 * Drives a small game engine through its public calls and checks the resulting nodes, inventories
 * and log. Each test builds its own folder and then an engine over it, so no world state passes
 * from one test to the next; the engine, declared later, is destroyed first, while the folder
 * object still exists. Starting comes before joining, and a join yields the player reference that
 * placing and moving act for. Delayed calls and results of background jobs run only as the engine
 * is stepped, and what they raise lands in the error log rather than in the caller.
 */
#include "minimal_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tesselund/builtin/key_value_storage.h"
#include "tests/support/scratch_folder.h"

namespace tesselund::testing {
namespace {

using minimal_engine::InventorySlot;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(MinimalEngine, PlaysTheWholeGameFromTheGuide) {
    const ScratchFolder folder;
    minimal_engine::Engine engine(folder.path());
    engine.start();
    // A new player's hooks run before the line of the join, and a join's after it.
    engine.core.hooks.on_newplayer.add([&](ObjectRef) { engine.core.log.action("new"); });
    engine.core.hooks.on_joinplayer.add([&](ObjectRef) { engine.core.log.action("joined"); });
    const ObjectRef ann = engine.join("ann");
    Texts joining;
    // Other lines may be logged during the start and the join, so only these three kinds are kept;
    // ElementsAre then checks their order as well as their presence.
    std::ranges::copy_if(engine.log.lines, std::back_inserter(joining), [](const auto& line) {
        return line == "new" || line == "joined" || line.ends_with(" joins game");
    });
    EXPECT_THAT(joining, ElementsAre("new", "ann joins game", "joined"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "auth.txt"));
    EXPECT_EQ(ann.get_inventory().get_size("main"), 32);

    // Its own classes take the short forms of the calls.
    engine.world.set_node({0, -1, 0}, "default:dirt");
    // An empty remainder means that both pieces of wood fitted. The inventory was empty until now,
    // so they land where the hand takes from, and the next placing uses one.
    EXPECT_TRUE(
        ann.get_inventory().add_item("main", engine.core.items.stack("default:wood 2")).is_empty());
    // The first cell is the one pointed at, the second the one to be filled: the dirt below stays
    // and the wood goes on top of it.
    engine.place(ann, {0, -1, 0}, {0, 0, 0});
    // A chest keeps its inventory in its cell's metadata.
    ann.set_wielded_item(engine.core.items.stack("default:chest"));
    engine.place(ann, {0, -1, 0}, {1, 0, 0});
    bool has_waited = false;
    engine.time.after(0.1, [&] { has_waited = true; });
    // Two steps of 0.05 add up to the delay of 0.1, so the call is due by the end of the loop.
    for (int step = 0; step < 2; ++step) engine.step(0.05);

    EXPECT_EQ(engine.world.get_node({0, 0, 0}).name(), "default:wood");
    EXPECT_EQ(engine.world.get_node({1, 0, 0}).name(), "default:chest");
    EXPECT_EQ(engine.world.get_inventory({1, 0, 0}).get_size("main"), 32);
    // The hand held a single chest, which had replaced the last piece of wood, so placing it
    // leaves nothing.
    EXPECT_TRUE(ann.get_wielded_item().is_empty());
    EXPECT_TRUE(has_waited);
    EXPECT_THAT(engine.log.errors, IsEmpty());
}

TEST(MinimalEngine, LogsWhatACallRaisesWithTheModuleThatRan) {
    const ScratchFolder folder;
    minimal_engine::Engine engine(folder.path());
    const auto job = [](const Value&) { return Value(); };
    // Handing over a job before the start is refused at once, with an error to the caller instead
    // of a line in the log.
    EXPECT_THROW(engine.background.handle_async(job, Value(), [](const Value&) {}), Error);

    engine.start();
    // A delay of 0 still waits for the next step; the error is not raised here.
    engine.time.after(0, [] { throw Error("late"); });
    const auto fail = [](const Value&) { throw Error("lost"); };
    engine.background.handle_async(job, Value(), fail);
    engine.core.modules.set_running("bell");
    engine.background.handle_async(job, Value(), fail);
    engine.step(0.05);
    EXPECT_THAT(engine.log.errors,
                ElementsAre("Error in a delayed call of module ??: late",
                            "Error in the result of a background job of module ??: lost",
                            "Error in the result of a background job of module bell: lost"));
}

TEST(MinimalEngine, MovesItemsIntoAChestAsFarAsItsOwnerLetsThem) {
    const ScratchFolder folder;
    minimal_engine::Engine engine(folder.path());
    engine.start();
    const ObjectRef ann = engine.join("ann"), bob = engine.join("bob");
    for (const int x : {0, 1}) engine.world.set_node({x, -1, 0}, "default:dirt");
    const auto own = [](ObjectRef player, int index) {
        return InventorySlot{InventoryLocation::player(player.get_player_name()), "main", index};
    };
    const auto chest = [](Cell cell, int index) {
        return InventorySlot{InventoryLocation::node(cell), "main", index};
    };
    // Ann places both chests herself, which makes the locked one hers. Each placing uses up the
    // item in hand, so slot 0 is free again for the wood added afterwards.
    for (const auto& [player, cell, item] :
         {std::tuple(ann, Cell{0, 0, 0}, "default:chest"),
          std::tuple(ann, Cell{1, 0, 0}, "default:chest_locked")}) {
        player.set_wielded_item(engine.core.items.stack(item));
        engine.place(player, {cell.x, -1, cell.z}, cell);
    }
    (void)ann.get_inventory().add_item("main", engine.core.items.stack("default:wood 10"));
    const InventorySlot wood = own(ann, 0);
    ASSERT_EQ(ann.get_inventory().get_stack("main", 0).to_string(), "default:wood 10");

    // Ann's two moves succeed and take 10 to 6 and then to 2. Bob's two are refused without an
    // error: he may take neither from her locked chest nor from her inventory, so the counts stay
    // at 4 and 2.
    engine.move(ann, wood, chest({0, 0, 0}, 0), 4);
    engine.move(ann, wood, chest({1, 0, 0}, 0), 4);
    engine.move(bob, chest({1, 0, 0}, 0), own(bob, 0), 4);
    engine.move(bob, wood, own(bob, 0), 1);

    EXPECT_EQ(engine.world.get_inventory({0, 0, 0}).get_stack("main", 0).to_string(),
              "default:wood 4");
    EXPECT_EQ(engine.world.get_inventory({1, 0, 0}).get_stack("main", 0).to_string(),
              "default:wood 4");
    EXPECT_EQ(ann.get_inventory().get_stack("main", 0).to_string(), "default:wood 2");
    EXPECT_TRUE(bob.get_inventory().is_empty("main"));
    EXPECT_THAT(engine.log.lines, Contains("ann moves default:wood to chest at (0,0,0)"));

    // What was saved of a player is theirs again as they come back.
    engine.leave(ann);
    // Joining again gives a new reference; the stack is read through that one, not through the one
    // from before she left.
    EXPECT_EQ(engine.join("ann").get_inventory().get_stack("main", 0).to_string(),
              "default:wood 2");
    EXPECT_THAT(engine.log.errors, IsEmpty());
}

// A move onto the slot itself would give its items and take them again; the craft grid's result
// is the engine's to fill.
TEST(MinimalEngine, MovesNoSlotOntoItselfNorIntoTheCraftResult) {
    const ScratchFolder folder;
    minimal_engine::Engine engine(folder.path());
    engine.start();
    const ObjectRef ann = engine.join("ann");
    engine.world.set_node({0, -1, 0}, "default:dirt");
    ann.set_wielded_item(engine.core.items.stack("default:chest"));
    engine.place(ann, {0, -1, 0}, {0, 0, 0});
    const InventoryRef own = ann.get_inventory(), chest = engine.world.get_inventory({0, 0, 0});
    ASSERT_TRUE(own.set_stack("main", 0, engine.core.items.stack("default:wood 10")));
    ASSERT_TRUE(chest.set_stack("main", 0, engine.core.items.stack("default:wood 10")));
    const InventorySlot wood = {InventoryLocation::player("ann"), "main", 0},
                        result = {InventoryLocation::player("ann"), "craft_result", 0},
                        stored = {InventoryLocation::node({0, 0, 0}), "main", 0};
    // Moving 4 of 10 would show up as a changed count on either side. The checks stand inside the
    // loop so that a loss in one move cannot be hidden by a gain in a later one.
    for (const auto& [from, to] : {std::pair(wood, wood), std::pair(stored, stored),
                                   std::pair(wood, result), std::pair(stored, result)}) {
        engine.move(ann, from, to, 4);
        EXPECT_EQ(own.get_stack("main", 0).to_string(), "default:wood 10") << to.list;
        EXPECT_EQ(chest.get_stack("main", 0).to_string(), "default:wood 10") << to.list;
        EXPECT_TRUE(own.is_empty("craft_result"));
    }
}

// What befalls the hand while an item's callback runs stands: here the hand is emptied, as a death
// would empty it, and the callback's copy of the stack does not come back.
TEST(MinimalEngine, KeepsWhatBefellTheHandDuringACallback) {
    const ScratchFolder folder;
    minimal_engine::Engine engine(folder.path());
    Core& core = engine.core;
    // Only the builtin part is started here, in place of the whole engine, and the one module that
    // the test needs is loaded by hand below.
    builtin::start(core, "game");
    const auto load = [&core](Core&) {
        const auto on_place = [](ItemStack stack, ObjectRef player, const PointedThing&) {
            // The callback empties the hand first and then returns its own copy, reduced from 5 to
            // 4. Were that copy written back regardless, the hand would end up with "trick:coin
            // 4".
            player.set_wielded_item({});
            stack.take_item();
            return NewStack(stack);
        };
        core.items.register_craftitem("trick:coin", {.on_place = on_place});
    };
    core.modules.load(core, {{.name = "trick", .load = load}});
    const ObjectRef ann = engine.join("ann");
    ann.set_wielded_item(core.items.stack("trick:coin 5"));
    engine.place(ann, {0, -1, 0}, {0, 0, 0});
    EXPECT_TRUE(ann.get_wielded_item().is_empty()) << ann.get_wielded_item().to_string();
}

// A module that keeps a record reads it back; a text that is no JSON reads as nothing.
TEST(MinimalEngine, ReadsTheJsonThatItWrites) {
    const ScratchFolder folder;
    minimal_engine::Engine engine(folder.path());
    engine.start();
    // The values cover what a writer must escape or keep exact: a tab, quotes, a backslash, a
    // negative fraction and a boolean.
    const Value mail = Value::record(
        {{"ann", Texts{"tab\there", "quote \" and \\", ""}}, {"count", -2.5e-3}, {"seen", true}});
    ASSERT_TRUE(builtin::kv_put(engine.core, "mail", mail));
    EXPECT_EQ(builtin::kv_get(engine.core, "mail"), mail);

    const Json& json = engine.json;
    EXPECT_EQ(
        json.parse_json(R"( {"a" : [1, null, {}, "\u00e9\ud83d\ude00\/"]} )"),
        Value::record({{"a", Value::list({1, Value(), Value::record(), "\u00e9\U0001f600/"})}}));
    // The brackets balance, so nothing but the depth can make this text fail.
    std::string deep(MAX_VALUE_DEPTH + 2, '[');
    deep += std::string(MAX_VALUE_DEPTH + 2, ']');
    // The result must be nullopt, which differs from the empty Value that a valid null gives.
    // Among the faults are a trailing comma, a second value after the first, and a high surrogate
    // followed by an escape that is no low one. The c_str() gives the list one element type, as
    // the literals decay to const char* too.
    for (const std::string_view faulty : {"", "[1,]", R"({"a"})", "nul", "1 2", "\"open", "+1",
                                          R"("\x")", R"("\ud83d\u0041")", "inf", deep.c_str()})
        EXPECT_EQ(json.parse_json(faulty), std::nullopt) << faulty;
}

// Nothing is written beyond the map's edge, and a player stays within it.
TEST(MinimalEngine, KeepsEverythingWithinTheMap) {
    const ScratchFolder folder;
    minimal_engine::Engine engine(folder.path());
    engine.start();
    // One cell past the limit on a single axis is enough to be outside. Writes there are dropped
    // and reads give a neutral answer, with no error thrown.
    const Cell beyond = {MAP_LIMIT + 1, 0, 0};
    EXPECT_FALSE(engine.world.set_node(beyond, "default:dirt"));
    EXPECT_EQ(engine.world.get_node(beyond).name(), "ignore");
    EXPECT_EQ(engine.world.get_meta(beyond).get_string("infotext"), "");
    engine.world.start_timer(beyond, 1);
    EXPECT_EQ(engine.world.get_timer(beyond), std::nullopt);
    const ObjectRef ann = engine.join("ann");
    // The check asks only that the position is inside the map, not where the player ends up.
    ann.set_pos({0, -2.0 * MAP_LIMIT, 0});
    EXPECT_TRUE(is_in_map(ann.get_pos()));
}

// The account is written into the world's folder as the player joins.
TEST(MinimalEngine, CannotJoinAPlayerBeforeTheWorldFolderExists) {
    const ScratchFolder folder;
    // Nothing creates the subfolder "later". The start stands outside the EXPECT_THROW, so it must
    // succeed without the folder, and the join alone fails.
    minimal_engine::Engine engine(folder.path() / "later");
    engine.start();
    EXPECT_THROW(engine.join("ann"), Error);
}

}  // namespace
}  // namespace tesselund::testing
