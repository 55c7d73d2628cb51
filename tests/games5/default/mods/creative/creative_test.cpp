/*
 * Runs the creative inventory as a player would, by submitting form fields and moving stacks, and
 * reads the result from the form and the detached inventories. register_samples adds items whose
 * names and descriptions give known counts for each search. Each player has a list of their own to
 * take from, while the trash is shared, and the tests rely on both being reachable by name.
 */
#include "tesselund/games5/default/mods/creative/creative.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/harnock/harnock/harnock.h"
#include "tesselund/platform/form_reader.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

// 48 gems, a pick and a block answer to "zz".
void register_samples(Core& core) {
    // Numbers from 10 to 57 all have two digits, so the gems sort by name in numeric order.
    for (int i = 10; i < 58; ++i) {
        core.items.register_craftitem(concat("test:gem", i), {.description = "Fuzzy Gem"});
    }
    core.items.register_tool("test:zz_pick", {.description = "Pick"});
    core.items.register_node("test:block", {.description = "BUZZ [100%]"});
    // Matches "zz" by name but has no description, which keeps it out of the lists, as the group
    // does for the next one.
    core.items.register_node("test:zz_nameless", {});
    core.items.register_node(
        "test:zz_hidden", {.description = "Hidden", .groups = {{"not_in_creative_inventory", 1}}});
}

Slot detached(std::string_view name, int index = 0, std::string list = "main") {
    return {InventoryLocation::detached(name), std::move(list), index};
}

class CreativeMode : public GameTest {
protected:
    void begin(const char* creative_mode = "true") {
        start({default_::module(), creative::module(), harnock::module(),
               test_module(register_samples)},
              {{"creative_mode", creative_mode}});
        join("ann");
    }
    void submit(const Fields& fields) {
        // The form is opened before each submission.
        ann.open_inventory();
        ann.submit(fields);
    }
    void search(const char* text) { submit({{"creative_search", ""}, {"creative_filter", text}}); }
    // Returns the first element of that type, or an empty one if the form has none.
    static FormElement element(const Player& player, std::string_view type) {
        for (const FormElement& found : read_form(player.object().get_inventory_formspec())) {
            if (found.type == type) return found;
        }
        return {};
    }
    // The form names its list "detached:creative_ann"; without the prefix the name can be used to
    // address the inventory.
    static std::string list_name(const Player& player) {
        return replace_all(element(player, "list").text(0), "detached:", "");
    }
    Texts listed() {
        Texts names;
        for (const ItemStack& stack :
             core().inventories.detached("creative_ann").get_list("main")) {
            names.push_back(stack.to_string());
        }
        return names;
    }
    // "<page>/ <pages> from <first index>"
    std::string page() {
        // For example "2/ 3 from 24": the second of three pages, whose list starts at index 24.
        const Texts row = element(ann, "table").items(3);
        return concat(row.at(1), row.at(3), " from ", element(ann, "list").text(4));
    }

    const Player ann{*this, "ann"};
};

TEST_F(CreativeMode, ListsByTabAndFilter) {
    begin();
    search("ZZ");
    // The 48 gems and the block match by description and the pick by name, whatever the case of
    // the letters.
    EXPECT_THAT(listed(), SizeIs(50));
    EXPECT_EQ(listed().front(), "test:block");
    EXPECT_EQ(listed().back(), "test:zz_pick");

    // The filter stays in force while the tabs change. Tabs 3, 4 and 5 split the 50 hits into 1, 1
    // and 48, and even the meaningless tab "x" shows a full list.
    const std::pair<const char*, std::size_t> tabs[] = {{"3", 1},  {"7", 50}, {"4", 1},
                                                        {"x", 50}, {"5", 48}, {"2", 50}};
    for (const auto& [tab, size] : tabs) {
        submit({{"creative_tabs", tab}});
        EXPECT_THAT(listed(), SizeIs(size)) << tab;
    }
    // Pressing enter in the field searches too. The brackets and the percent sign must match
    // literally and come back unchanged in the field.
    submit({{"key_enter_field", "creative_filter"}, {"creative_filter", "[100%]"}});
    EXPECT_THAT(listed(), ElementsAre("test:block"));
    EXPECT_EQ(element(ann, "field").text(4), "[100%]");
    // Clearing wins over the text sent with it: stone, which does not match "zz", is listed again.
    submit({{"creative_clear", ""}, {"creative_filter", "zz"}});
    EXPECT_THAT(listed(), Contains("default:stone"));

    submit({{"creative_tabs", "1"}});
    submit({{"quit", "true"}});
    // The crafting page, tab 1, must still be showing some time after the form was closed.
    step(1.1);
    EXPECT_EQ(element(ann, "list").text(1), "craft");
    EXPECT_EQ(element(ann, "tabheader").text(3), "1");
}

TEST_F(CreativeMode, TurnsPagesInARing) {
    begin();
    // A page holds 24 items. The 48 gems fill exactly two, with no empty third, and 50 hits need
    // three. Without hits there is nowhere to turn, so the page stays 1 of 0.
    const std::pair<const char*, const char*> last_pages[] = {
        {"fuzzy", "2/ 2 from 24"}, {"zz", "3/ 3 from 48"}, {"no such thing", "1/ 0 from 0"}};
    for (const auto& [filter, last] : last_pages) {
        search(filter);
        const std::string first = page();
        submit({{"creative_prev", ""}});
        EXPECT_EQ(page(), last);
        submit({{"creative_next", ""}});
        EXPECT_EQ(page(), first);
    }
    search("zz");
    submit({{"creative_next", ""}});
    // This field arrives with a page number of its own, which must not move the player from page
    // 2.
    submit({{"pagenum", "CHG:1"}});
    EXPECT_EQ(page(), "2/ 3 from 24");
}

TEST_F(CreativeMode, GivesWithoutEndToTheOwnerAlone) {
    begin();
    search("buzz");
    const Player bob = join("bob");
    // Ann's list exists for bob too, but he may not take from it.
    bob.move(detached("creative_ann"), bob.slot(0));
    EXPECT_EQ(bob.wielded(), "");

    ann.move(detached("creative_ann"), ann.slot(0));
    // Nothing can be put back: ann keeps her block, and the list still offers it.
    ann.move(ann.slot(0), detached("creative_ann"));
    EXPECT_EQ(ann.wielded(), "test:block");
    EXPECT_THAT(listed(), ElementsAre("test:block"));
    EXPECT_THAT(log(LogLevel::action), Contains("ann takes test:block from creative inventory"));

    ann.move(ann.slot(0), detached("creative_trash"));
    EXPECT_EQ(ann.wielded(), "");
    // The trash accepts a stack without keeping it, so its slot is free for the next one.
    EXPECT_THAT(core().inventories.detached("creative_trash").get_list("main"),
                ElementsAre(ItemStack()));
}

// Lists are named "creative_" and the player, armour inventories the player and "_armor". So
// player armor would share "creative_armor" with the armour of player creative, and player trash
// would share the trash itself.
TEST_F(CreativeMode, KeepsPlayersWithAwkwardNamesToTheirOwnInventories) {
    begin();
    // One list is made before the armour inventory of the same name, and one after.
    const Player trash = join("trash"), armor = join("armor"), creative = join("creative"),
                 creative_x = join("creative_x"), x_armor = join("x_armor");
    for (const Player& player : {trash, armor, x_armor}) {
        // Takes from whichever list the player's form names, so a renamed list passes as long as
        // it works for its owner.
        player.move(detached(list_name(player)), player.slot(0));
        EXPECT_NE(player.wielded(), "") << player.name();
        player.move(player.slot(0), detached("creative_trash"));
        EXPECT_EQ(player.wielded(), "") << player.name();
    }
    for (const Player& player : {creative, creative_x}) {
        player.hold("harnock:helmet_steel");
        // Here the plain armour name is used: it must lead to the player's own armour, not to
        // somebody's creative list.
        player.move(player.slot(0), detached(player.name() + "_armor", 0, "armor"));
        EXPECT_FALSE(player.inventory().is_empty("armor")) << player.name();
    }
    // With no clash, the usual name is kept.
    EXPECT_EQ(list_name(join("y_armor")), "creative_y_armor");
}

TEST_F(CreativeMode, BuildsForFreeAndDigsOneOfEachKind) {
    begin();
    fill({{1, 0, 0}, {3, 0, 0}}, "default:stone");
    // Slot 5 is wielded so that the dug items show up in slots 0 and 1.
    ann.wield(5);
    ann.dig({1, 0, 0});
    ann.dig({2, 0, 0});
    // The second cobble is dropped from the count because ann already has one. The worn pick is a
    // new kind, and she gets it without its wear.
    core().actions.handle_node_drops({}, {core().items.stack("default:pick_steel 1 900")},
                                     ann.object());
    EXPECT_EQ(ann.count("default:cobble"), 1);
    EXPECT_EQ(ann.inventory().get_stack("main", 1).to_string(), "default:pick_steel");

    ann.place("default:obsidian", {3, 0, 0});
    // Placing uses nothing up, so the single obsidian is still in hand.
    EXPECT_EQ(ann.wielded(), "default:obsidian");
    // Slot 6 is empty, so the obsidian is dug by hand, and no second one is added.
    ann.wield(6);
    ann.dig({3, 1, 0});
    EXPECT_EQ(node_at({3, 1, 0}), "air");
    EXPECT_EQ(ann.count("default:obsidian"), 1);
    EXPECT_THAT(dropped_items(), IsEmpty());
}

TEST_F(CreativeMode, LeavesAnOrdinaryGameAlone) {
    begin("false");
    EXPECT_FALSE(core().inventories.detached("creative_ann").exists());
    set({1, 0, 0}, "default:stone");
    ann.place("default:stone 2", {1, 0, 0});
    // One of the two stones was spent on building. The trash refuses the other, since it works
    // only in creative mode.
    ann.move(ann.slot(0), detached("creative_trash"));
    EXPECT_EQ(ann.wielded(), "default:stone");
}

}  // namespace
}  // namespace tesselund::testing
