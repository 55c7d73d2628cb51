/*
 * Checks the order in which modules load, the registration of items under names, aliases and
 * groups, the stacks made of them, and the arithmetic of digging and punching. A Registration case
 * hands start a module whose function registers items while it loads, and afterwards asks core()
 * about them, so start must come first. The module and punch cases call plain functions and need
 * no running core.
 */
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

using ::testing::AllOf;
using ::testing::ThrowsMessage;

Texts load_order(std::vector<Module> modules) {
    Texts names;
    for (const Module& module : in_load_order(std::move(modules))) names.push_back(module.name);
    return names;
}

TEST(Modules, LoadAfterWhatTheyNeedAndOtherwiseByName) {
    // By name a comes first, but it needs c, so c goes before it. Then b would follow, but it
    // wants to be after d. Its other wish, "absent", names no module and is passed over.
    EXPECT_THAT(load_order({{"d"}, {"a", "", {"c"}}, {"b", "", {}, {"d", "absent"}}, {"c"}}),
                ElementsAre("c", "a", "d", "b"));
}

TEST(Modules, ThatCannotBeOrderedAreNamed) {
    // Wraps the call in a function because ThrowsMessage needs something to call; the lambda keeps
    // its own copy of the modules.
    const auto failure = [](std::vector<Module> modules) { return [=] { load_order(modules); }; };
    EXPECT_THAT(failure({{"a", "", {"gone"}}}),
                ThrowsMessage<Error>(AllOf(HasSubstr("\"a\""), HasSubstr("\"gone\""))));
    // A wish to load after another module closes a circle just as a need does. The module a only
    // leads into the circle and is not named as part of it.
    EXPECT_THAT(failure({{"a", "", {"b"}}, {"b", "", {"c"}}, {"c", "", {}, {"b"}}}),
                ThrowsMessage<Error>(HasSubstr(": b -> c -> b")));
    // Two modules of one name are told apart by the last part of their paths.
    EXPECT_THAT(failure({{"a", "x/one"}, {"a", "two"}}),
                ThrowsMessage<Error>(HasSubstr("\"one\" and \"two\"")));
}

class Registration : public GameTest {
protected:
    void start_with_items() {
        start({test_module([](Core& core) {
            core.items.register_craftitem("test:nail", {});
            core.items.register_tool("test:saw", {});
            core.items.register_alias("spike", "test:nail");
        })});
    }
    ItemStack stack(std::string_view text) { return core().items.stack(text); }
};

TEST_F(Registration, ANameLiesInItsModuleUnlessItBeginsWithAColon) {
    // In turn: another module's name, no module, nothing after the colon, and a space, which would
    // split the name in an item string.
    for (const char* name : {"other:thing", "thing", "test:", "test:a b"}) {
        EXPECT_THAT(
            [&] { start({test_module([&](Core& core) { core.items.register_node(name, {}); })}); },
            ThrowsMessage<Error>(AllOf(StartsWith("Module \"test\" failed"), HasSubstr(name))));
    }
    // The leading colon is not part of the stored name, and the origin is still the module that
    // registered the item.
    start({test_module([](Core& core) { core.items.register_node(":other:thing", {}); })});
    EXPECT_EQ(core().items.find("other:thing")->mod_origin, "test");
}

TEST_F(Registration, SetsAndGroupsFollowLaterRegistrationsAliasesAndOverrides) {
    std::optional<NodeSet> set;
    start({test_module([&](Core& core) {
        // Made before any of its nodes exist. The comma asks for both groups at once, and "old"
        // leads to test:new through two aliases that are registered later.
        set = core.items.node_set({"group:wood,dry", "old"});
        core.items.register_node("test:plank", {.groups = {{"wood", 1}, {"dry", 2}}});
        core.items.register_node("test:log", {.groups = {{"wood", 1}}});
        core.items.register_node("test:new", {});
        core.items.register_alias("old", "older");
        core.items.register_alias("older", "test:new");
        // An alias does not take the place of a registered item: test:log stays itself, and is
        // outside the set until the override below gives it the group dry.
        core.items.register_alias("test:log", "test:plank");
    })});
    Items& items = core().items;
    EXPECT_TRUE(set->contains(items.node("test:plank")));
    EXPECT_TRUE(set->contains(items.node("test:new")));
    EXPECT_FALSE(set->contains(items.node("test:log")));
    items.override_item("test:log", [](NodeDefinition& log) { log.groups.set("dry", 3); });
    EXPECT_TRUE(set->contains(items.node("test:log")));
    EXPECT_EQ(items.node("test:log").group(items.group("dry")), 3);
    EXPECT_THROW(items.override_item("test:none", [](NodeDefinition&) {}), Error);
}

TEST_F(Registration, ItemStringsKeepCountWearAndMetadata) {
    start_with_items();
    // The fields are name, count, wear and metadata. Defaults at the end are left out, but one in
    // the middle stays to hold its place, as the 1 does before the wear 300.
    for (const char* text : {"", "test:nail", "test:nail 7", "test:saw 1 300",
                             "unknown:thing 2 0 8", R"(test:nail 1 0 "a \"b\"\n")"}) {
        EXPECT_EQ(stack(text).to_string(), text);
    }
    // The alias gives way to its target, and the count is cut to 65535.
    EXPECT_EQ(stack("spike 99999999999").to_string(), "test:nail 65535");
    for (const char* text : {"test:nail -1", "test:nail x", "test:nail 1 0 \"open"})
        EXPECT_FALSE(core().items.read_stack(text)) << text;
}

TEST_F(Registration, AListFillsLikeStacksFirstAndGivesBackTheRest) {
    start_with_items();
    // Of the 120 nails 9 top up the 90 to 99, then 99 fill the empty slot, and 120 - 9 - 99 = 12
    // come back. The bent nail has metadata of its own and takes none.
    ItemList list = {{}, stack("test:nail 90"), stack("test:nail 1 0 bent")};
    EXPECT_EQ(add_to_list(list, stack("test:nail 120")), stack("test:nail 12"));
    EXPECT_THAT(list, ElementsAre(stack("test:nail 99"), stack("test:nail 99"),
                                  stack("test:nail 1 0 bent")));
    // A reference to no inventory takes nothing and gives the whole stack back.
    EXPECT_EQ(InventoryRef().add_item("main", stack("test:nail")), stack("test:nail"));
}

TEST_F(Registration, AToolDigsByItsFastestFittingGroupAndLastsItsUses) {
    start_with_items();
    // Group a digs rating 1 in 3 seconds, up to level 2, for 30 uses; b digs it in 1 second.
    // Rating 2 has no time in either, so it cannot be dug.
    const ToolCapabilities saw = {
        .groupcaps = {{"a", {{{1, 3.0}}, 30, 2}}, {"b", {{{1, 1.0}}, 0}}}};
    EXPECT_EQ(get_dig_params({{"a", 1}, {"b", 1}}, saw).time, 1);
    EXPECT_FALSE(get_dig_params({{"a", 2}}, saw).diggable);
    EXPECT_FALSE(get_dig_params({{"a", 1}, {"level", 3}}, saw).diggable);
    int digs = 0;
    // At level 2 the slower group a does the digging. The stack becomes empty when the tool is
    // worn out, which ends the loop; wear rounded too low would need a 31st dig.
    for (ItemStack tool = stack("test:saw"); !tool.is_empty(); ++digs)
        tool.add_wear(get_dig_params({{"a", 1}, {"b", 1}, {"level", 2}}, saw).wear);
    EXPECT_EQ(digs, 30);
}

TEST(Punches, ScaleWithTimeAndArmourAndNeverHeal) {
    const ToolCapabilities sword = {.full_punch_interval = 2, .damage_groups = {{"fleshy", 10}}};
    // Waiting longer than the full interval adds nothing. Half the interval against armour of 70
    // gives 10 * 0.5 * 0.7 = 3.5, cut to 3, and negative armour gives 0 instead of healing.
    EXPECT_EQ(get_punch_damage({{"fleshy", 100}}, sword, 9), 10);
    EXPECT_EQ(get_punch_damage({{"fleshy", 70}}, sword, 1), 3);
    EXPECT_EQ(get_punch_damage({{"fleshy", -50}}, sword, 9), 0);
    EXPECT_EQ(get_punch_damage({{"fleshy", 100}, {"immortal", 1}}, sword, 9), 0);
}

}  // namespace
}  // namespace tesselund::testing
