/*
 * Lets ann dig a test ore and follows one dig from its checks to the drops, the tool's wear and
 * the callbacks. The node's own can_dig and the protection of the position can each refuse, and
 * then node and tool stay as they were. Otherwise the drops are handed out while the node still
 * stands, then it is removed, and the callbacks come last. The final cases skip the dig and ask
 * for the drops of a definition directly.
 */
#include "tesselund/builtin/game/digging.h"

#include "tests/builtin/game/sample_game.h"

namespace tesselund::testing {
namespace {

using namespace builtin;

class Digging : public SampleGame {
protected:
    // The default tool "" is the bare hand, while nullopt means that no tool is given at all. The
    // two differ for entries that name their tools.
    Texts drops_of(const Drop& drop, std::optional<std::string_view> tool = "") {
        change("test:ore", [&](ItemDefinition& ore) { ore.drop = drop; });
        Texts drops;
        for (const ItemStack& item : get_node_drops(core(), "test:ore", tool)) {
            drops.push_back(item.to_string());
        }
        return drops;
    }

    void dig_ore() {
        set(SPOT, "test:ore");
        // Each dig starts with a new pick, so wear from an earlier one does not count.
        ann.hold("test:pick");
        ann.dig(SPOT);
    }
};

TEST_F(Digging, YieldsTheDropsAndWearsTheToolOutsideCreativeMode) {
    dig_ore();
    EXPECT_EQ(node_at(SPOT), "air");
    EXPECT_EQ(ann.count("test:gem"), 2);
    EXPECT_GT(ann.object().get_wielded_item().wear(), 0);
    EXPECT_THAT(log(LogLevel::action), ElementsAre("ann digs test:ore at (3,1,0)"));

    core().settings.set("creative_mode", "true");
    dig_ore();
    // A worn pick would have its wear in this text, so the bare name shows that creative mode
    // spares the tool.
    EXPECT_EQ(ann.wielded(), "test:pick");
}

TEST_F(Digging, ScattersAllThatDoesNotFit) {
    fill_inventory();
    change("test:ore", [](ItemDefinition& ore) { ore.drop = "test:gem 150"; });
    dig_ore();
    // All 150 lie in the world, so none was lost for want of room.
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("test:gem", 150)));
    for (const ObjectRef item : entities()) EXPECT_EQ(nearest_cell(item.get_pos()), SPOT);
}

TEST_F(Digging, IsRefusedByTheNode) {
    change("test:ore",
           [](ItemDefinition& ore) { ore.can_dig = [](Cell, ObjectRef) { return false; }; });
    dig_ore();
    EXPECT_EQ(node_at(SPOT), "test:ore");
    EXPECT_EQ(ann.wielded(), "test:pick");
    EXPECT_THAT(log(LogLevel::info),
                ElementsAre("ann tried to dig test:ore which is not diggable (3,1,0)"));
}

TEST_F(Digging, IsRefusedByProtectionWhichMayDisarmTheDigger) {
    core().is_protected = [&](Position, std::string_view) {
        // Empties the hand and answers true, which marks the position as protected. The digger
        // must not put back the pick it saw before this call.
        return ann.object().set_wielded_item({});
    };
    dig_ore();
    EXPECT_EQ(node_at(SPOT), "test:ore");
    EXPECT_EQ(ann.wielded(), "");
    EXPECT_THAT(log(LogLevel::action),
                ElementsAre("ann tried to dig test:ore at protected position (3,1,0)"));

    // The check still runs and still disarms her, but no longer stops the dig. The worn pick must
    // not return to the empty hand.
    ann.grant({"protection_bypass"});
    dig_ore();
    EXPECT_EQ(node_at(SPOT), "air");
    EXPECT_EQ(ann.count("test:pick"), 0);
}

TEST_F(Digging, TellsDropHandlerCallbackAndHooksInOrderWithTheOldMetadata) {
    Texts calls;
    change("test:ore", [&](ItemDefinition& ore) {
        ore.on_construct = [&](Cell cell) { meta(cell).set_string("owner", "bob"); };
        // Runs when the node is removed. The callback after the dig must still see "bob", so the
        // metadata has to be copied before that.
        ore.on_destruct = [&](Cell cell) { meta(cell).set_string("owner", "nobody"); };
        ore.after_dig_node = [&](Cell, NodeRecord, const Metadata& old, ObjectRef) {
            calls.push_back("owner " + old.fields.at("owner"));
        };
    });
    core().actions.handle_node_drops = [&](Cell cell, const ItemList& drops, ObjectRef) {
        calls.push_back(drops.at(0).to_string() + " from " + node_at(cell));
    };
    core().hooks.on_dignode.add([&](Cell cell, NodeRecord old, ObjectRef) {
        calls.push_back(old.name() + " is " + node_at(cell));
    });
    dig_ore();
    EXPECT_THAT(calls, ElementsAre("test:gem 2 from test:ore", "owner bob", "test:ore is air"));
}

TEST_F(Digging, DropsAreTheNodeAnItemOrTheEntriesThatFitTheTool) {
    // Without a drop of its own the node yields itself, while an empty name or an empty table
    // yields nothing.
    EXPECT_THAT(drops_of({}), ElementsAre("test:ore"));
    EXPECT_THAT(drops_of(""), IsEmpty());
    EXPECT_THAT(drops_of(DropTable{}), IsEmpty());

    // A plain tool name must match in full, and "~" matches a part of it: "~pi" fits both
    // test:pick and test:pike. A lone "~" fits even the bare hand, but not a missing tool. Rarity
    // 0 does not hold the sand back.
    const DropTable table = {
        .items = {{.items = {"test:gem", "test:ice"}, .tools = Texts{"test:pick"}},
                  {.items = {"test:log"}, .tools = Texts{"none", "~pi"}},
                  {.items = {"test:sand"}, .rarity = 0, .tools = Texts{"~"}}}};
    EXPECT_THAT(drops_of(table, "test:pick"),
                ElementsAre("test:gem", "test:ice", "test:log", "test:sand"));
    EXPECT_THAT(drops_of(table, "test:pike"), ElementsAre("test:log", "test:sand"));
    EXPECT_THAT(drops_of(table, ""), ElementsAre("test:sand"));
    EXPECT_THAT(drops_of(table, std::nullopt), IsEmpty());
}

TEST_F(Digging, ARareDropTakesThePlaceOfTheCommonOne) {
    // At most one entry drops, and they are tried in order: the gem comes up once in 4 digs, and
    // the sand otherwise.
    const DropTable table = {1, {{{"test:gem"}, 4}, {{"test:sand"}}}};
    std::map<Texts, int> outcomes;
    for (int dig = 0; dig < 1000; ++dig) ++outcomes[drops_of(table)];
    EXPECT_THAT(outcomes, SizeIs(2));
    // The spread of such a count is about 14, so 50 leaves ample room for chance.
    EXPECT_NEAR(outcomes[Texts{"test:gem"}], 250, 50);
}

}  // namespace
}  // namespace tesselund::testing
