#include "tesselund/games5/default/mods/bones/bones.h"
#include "tests/games5/default/mods/harnock/armory.h"

namespace tesselund::testing {
namespace {

using harnock::InventoryPlus, harnock::Skins, harnock::UnifiedInventory, harnock::Wardrobe;

// The table is captured by value, so the module can outlive the caller's copy, and each load
// stores a copy of its own. Its type is the key under which it is later looked up.
template <class Table>
Module offering(std::string name, Table table) {
    return {.name = std::move(name),
            .load = [table](Core& core) { core.modules.emplace<Table>(table); }};
}

class OutsidePages : public Armory {
protected:
    // The callbacks are given by position: one shows a page, one builds a page that merely names
    // itself, and one records the label of a button.
    Module inventory_plus() {
        return offering(
            "inventory_plus",
            InventoryPlus{
                [](ObjectRef player, auto text) { player.set_inventory_formspec(text); },
                [](ObjectRef, auto page) { return concat("label[0,0;", page, "]"); },
                [this](ObjectRef, auto, auto label) { calls.emplace_back(label); },
            });
    }
    static std::string press_armor_button(const Player& player) {
        // Shows a form that really has this button, so that the submitted field belongs to the
        // open page. What is returned is the page that the answer put in its place.
        player.object().set_inventory_formspec("button[0,0;1,1;armor;Armor]");
        player.open_inventory();
        player.submit({{"armor", ""}});
        return player.object().get_inventory_formspec();
    }
    std::string shown() const { return ann.object().get_inventory_formspec(); }

    Texts calls;
};

TEST_F(OutsidePages, OfInventoryPlusAreRenewedOnlyWhileOpen) {
    begin({inventory_plus(), bones::module()});
    EXPECT_THAT(calls, ElementsAre("Armor"));
    wear({"harnock:helmet_gold"});
    // A change while the page is closed must not bring it up.
    EXPECT_THAT(shown(), Not(HasSubstr("ann_armor")));
    // The page is built when the button is pressed, so it already counts the helmet put on before.
    EXPECT_THAT(press_armor_button(ann), HasSubstr(";Heal:  9]"));
    wear(full_set("harnock", "steel"));
    EXPECT_THAT(shown(), HasSubstr(";Level: 52.8]"));
    EXPECT_THAT(shown(), HasSubstr("listring[detached:ann_armor;armor]"));
    ann.say("/kill");
    // Death puts the main page back in place of the armour page that was open.
    EXPECT_EQ(shown(), "label[0,0;main]");
}

TEST_F(OutsidePages, WorkForAPlayerNamedLikeAPlaceholder) {
    begin({inventory_plus(), installed("crafting")});
    const std::string page = press_armor_button(join("armor_level"));
    // The name contains armor_level, which could also be a placeholder in the page. The list must
    // keep the full name, while the level itself is still filled in as 0.
    EXPECT_THAT(page, HasSubstr("list[detached:armor_level_armor;armor;"));
    EXPECT_THAT(page, HasSubstr(";Level: 0]"));
    EXPECT_FALSE(core().modules.get<InventoryPlus>().get_formspec(ann.object(), "main"));

    EXPECT_EQ(armor().get_armor_formspec("nobody"), "");
    EXPECT_THAT(take_errors(),
                ElementsAre("harnock: Player texture[nobody] is nil [get_armor_formspec]"));
}

TEST_F(OutsidePages, OfUnifiedInventoryAreBuiltWhenItAsks) {
    // Filled in through a reference when the armour module registers its page, so it has to be
    // declared before the game starts.
    UnifiedInventory::Page page;
    const UnifiedInventory fake = {
        [this](auto, const auto& button) { calls.push_back(button.image); },
        [&page](auto, const auto& registered) { page = registered; },
        [this](ObjectRef, auto name) { calls.emplace_back(name); },
    };
    begin({offering("unified_inventory", fake), bones::module()});
    wear({"harnock:helmet_gold"});
    // Only now is the armour page the open one. The helmet put on before this caused no call,
    // while the move that follows causes exactly one.
    core().modules.get<UnifiedInventory>().current_page["ann"] = "armor";
    ann.move(armor_slot(0), armor_slot(1));
    // The 2 passed in is the height at which the page begins; it returns in the coordinates of the
    // labels and of the list.
    EXPECT_THAT(page.get_formspec(ann.object(), 2), HasSubstr("label[0,2;Armor]"));
    EXPECT_THAT(page.get_formspec(ann.object(), 2), HasSubstr("label[5,2;Level: 9]"));
    EXPECT_THAT(page.get_formspec(ann.object(), 2),
                HasSubstr("list[detached:ann_armor;armor;0,2;"));
    ann.say("/kill");
    // The button is registered at the start, the page is renewed by the move, and death leads back
    // to the craft page.
    EXPECT_THAT(calls, ElementsAre("inventory_plus_armor.png", "armor", "craft"));
}

TEST_F(OutsidePages, OfInventoryEnhancedAreLeftAlone) {
    begin({installed("inventory_enhanced")});
    wear({"harnock:helmet_gold"});
    // Gives a delayed update time to run, which could still replace the page.
    step(1.1);
    EXPECT_THAT(shown(), Not(HasSubstr("ann_armor")));
}

// Builds a new game for each row, because the rows load different modules, and so does without the
// shared fixture.
TEST(OutsideSkins, AreWornFromTheJoinAndChangedByAForm) {
    // Bob's skin is flat and not made for the player model, which decides whether he may wear it
    // from the start.
    const Skins skins = {{{"ann", "red"}, {"bob", "flat"}}, [](std::string_view skin) {
                             return skin == "flat" ? Skins::Type::sprite : Skins::Type::model;
                         }};
    struct Case {
        Module module;
        const char *bobs_skin, *anns_preview;
    };
    const Case cases[] = {
        {offering("skins", skins), "character.png", "red_preview.png"},
        {offering("u_skins", skins), "character.png", "character_preview.png"},
        {offering("simple_skins", Skins{skins.skins}), "flat.png", "character_preview.png"},
        {offering("wardrobe", Wardrobe{{{"ann", "red.png"}, {"bob", "flat.png"}}}), "flat.png",
         "character_preview.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module.name);
        Game game;
        game.start({default_::module(), harnock::module(), c.module});
        const Player ann = game.join("ann"), bob = game.join("bob"), cat = game.join("cat");
        const auto skin = [](const Player& p) {
            return p.object().get_properties().textures.at(0);
        };
        game.step(1.1);
        EXPECT_EQ(skin(ann), "red.png");
        EXPECT_EQ(skin(bob), c.bobs_skin);
        // Cat has no entry in any table and keeps the default skin.
        EXPECT_EQ(skin(cat), "character.png");
        EXPECT_THAT(ann.object().get_inventory_formspec(), HasSubstr(c.anns_preview));

        bob.open_inventory();
        bob.submit({{"my_skins_set_2", ""}});
        game.step();
        // Choosing the skin by form works even in the rows where the flat one was passed over at
        // the join.
        EXPECT_EQ(skin(bob), "flat.png");
    }
}

}  // namespace
}  // namespace tesselund::testing
