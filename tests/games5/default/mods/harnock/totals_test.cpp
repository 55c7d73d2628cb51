/*
 * Dresses ann in armor pieces and compares the totals, armor groups, physics, textures and item
 * groups with worked figures. The tests on worn pieces load their modules with begin(), put pieces
 * on with wear() and then read totals() or ann's object. Settings have to be in place before the
 * start, because they are read while the modules load. Expected levels are sums of group values,
 * times 1.1 for a complete set and times 0.9 where shields are loaded.
 */
#include "tesselund/games5/default/mods/harnock/hazmat_suit/hazmat_suit.h"
#include "tesselund/games5/default/mods/harnock/shields/shields.h"
#include "tesselund/games5/default/mods/harnock/technic_armor/technic_armor.h"
#include "tesselund/games5/default/mods/harnock/wieldview/wieldview.h"
#include "tests/games5/default/mods/harnock/armory.h"

namespace tesselund::testing {
namespace {

using Totals = Armory;

// The cap covers the head without belonging to a set. The boots have a foot value of 0, which
// shows what a piece without protection can still contribute.
void register_oddities(Core& core) {
    core.items.register_tool("test:cap", {.groups = {{"armor_head", 10}}});
    core.items.register_tool(
        "test:boots_spring",
        {.groups = {{"armor_feet", 0}, {"physics_jump", 2}, {"armor_radiation", 9}},
         .extra = Value::record({{"texture", "springs"}})});
}

TEST_F(Totals, AddUpThePiecesThatCount) {
    begin({technic_armor::module(), hazmat_suit::module(), test_module(register_oddities)});
    const auto carbon = full_set("technic_armor", "carbon");
    struct Case {
        Texts pieces;
        double level, heal, radiation;
        int count;
    };
    // A complete set earns a tenth more: the carbon pieces sum to 62 and give 68.2. One foreign
    // helmet forfeits that, so lead's 8 plus the other carbon pieces' 49 stays at 57. The suit
    // counts as four pieces by itself. In the last row only the cap counts, since a second head
    // piece adds nothing.
    const Case cases[] = {
        {carbon, 68.2, 40, 28, 4},
        {full_set("technic_armor", "lead"), 40.7, 0, 59, 4},
        {full_set("harnock", "admin"), 4400, 4000, 0, 4},
        {{"hazmat_suit:suit_hazmat"}, 30.8, 20, 48, 4},
        {{"technic_armor:helmet_lead", carbon[1], carbon[2], carbon[3]}, 57, 30, 32, 4},
        {{"test:cap", carbon[1], carbon[2], carbon[3]}, 59, 30, 24, 4},
        {{"default:dirt", "test:cap", "hazmat_suit:boots_hazmat", "", carbon[0]}, 10, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tesselund::join(c.pieces, " "));
        wear(c.pieces);
        EXPECT_DOUBLE_EQ(totals().level, c.level);
        EXPECT_EQ(totals().heal, c.heal);
        EXPECT_EQ(totals().count, c.count);
        const ArmorGroups& groups = ann.object().get_armor_groups();
        // The level is taken off 100 without a floor at zero, so the admin set's 4400 leaves
        // -4300.
        EXPECT_NEAR(groups.get("fleshy"), 100 - c.level, 1e-9);
        EXPECT_EQ(groups.get("level"), std::floor(c.level / 20));
        EXPECT_EQ(groups.get("radiation"), 100 - c.radiation);
    }

    // With a foot value of 0 the boots do not count as armor, so their radiation value reaches no
    // group, yet their jump value still adds 2 to the normal 1.
    wear({"test:boots_spring"});
    EXPECT_EQ(ann.object().get_armor_groups(), (ArmorGroups{{"fleshy", 100}}));
    EXPECT_EQ(ann.object().get_physics_override(), (PhysicsOverride{.jump = 3}));
}

TEST_F(Totals, NeedAShieldForTheSetBonusWhereThereAreShields) {
    begin({shields::module(), hazmat_suit::module()});
    Texts steel = full_set("harnock", "steel");
    wear(steel);
    // Once shields are loaded, four steel pieces are no longer a complete set: 48 * 0.9 = 43.2,
    // without the 1.1. The shield adds 10 and completes it.
    EXPECT_DOUBLE_EQ(totals().level, 48 * 0.9);
    steel.push_back("shields:shield_steel");
    wear(steel);
    EXPECT_DOUBLE_EQ(totals().level, 58 * 0.9 * 1.1);
    // The suit fills four parts at 9 each but brings no shield, so it gets no bonus either: 36 *
    // 0.9 = 32.4.
    wear({"hazmat_suit:suit_hazmat"});
    EXPECT_DOUBLE_EQ(totals().level, 4 * 9 * 0.9);
}

TEST_F(Totals, ShowOnTheModelWithTheWieldedItem) {
    begin({wieldview::module(), test_module(register_oddities)});
    wear({"test:boots_spring", "harnock:helmet_gold"});
    ann.hold("default:pick_steel");
    step();
    // The layers are skin, armor and wielded item. Pieces are stacked in the order worn, and the
    // boots appear under their own texture name instead of one made from the item name.
    EXPECT_THAT(ann.object().get_properties().textures,
                ElementsAre("character.png", "springs.png^harnock_helmet_gold.png",
                            core().items.find("default:pick_steel")->inventory_image));
    EXPECT_THAT(
        ann.object().get_inventory_formspec(),
        HasSubstr(";character_preview.png^springs_preview.png^harnock_helmet_gold_preview.png]"));
    wear({});
    step();
    EXPECT_THAT(ann.object().get_properties().textures,
                ElementsAre("character.png", "harnock_trans.png", "harnock_trans.png"));
}

TEST_F(Totals, OfTheTechnicPiecesAreRoundedDown) {
    begin({technic_armor::module(), shields::module(), installed("moreores")});
    // Each pair is protection/radiation, in the order of the parts in the inner loop. The space
    // after the last pair is needed, because the loop adds one after every piece.
    const std::pair<const char*, const char*> metals[] = {
        {"lead", "8/8 12/30 11/13 6/8 8/0 "},   {"brass", "9/4 14/15 12/6 7/4 9/0 "},
        {"cast", "12/4 20/14 17/6 10/4 12/0 "}, {"stainless", "13/4 21/14 18/6 10/4 13/0 "},
        {"tin", "8/3 12/12 11/5 6/3 8/0 "},     {"silver", "9/5 14/18 12/7 7/5 9/0 "},
    };
    for (const auto& [metal, expected] : metals) {
        std::string found;
        using namespace harnock;
        for (const BodyPart& part : {HELMET, CHESTPLATE, LEGGINGS, BOOTS, SHIELD}) {
            const ItemStack piece =
                core().items.stack(concat("technic_armor:", part.key, "_", metal));
            found += concat(piece.group(concat("armor_", part.element)), "/",
                            piece.group("armor_radiation"), " ");
        }
        EXPECT_EQ(found, expected) << metal;
    }
}

using ArmorConfiguration = Armory;

TEST_F(ArmorConfiguration, ScalesTheTotalsAndChoosesTheMaterials) {
    configure(R"(-- A comment.
        ARMOR_LEVEL_MULTIPLIER = 2
        ARMOR_HEAL_MULTIPLIER = 0.5
        ARMOR_RADIATION_MULTIPLIER = 2
        ARMOR_MATERIALS = {gold = "default:apple", mithril = "default:dirt"})");
    begin({hazmat_suit::module(), technic_armor::module()});
    wear({"hazmat_suit:suit_hazmat"});
    // Twice the 30.8 that the suit gives by default. Heal is halved from 20 and radiation doubled
    // from 48, while fire and water have no multiplier here.
    EXPECT_DOUBLE_EQ(totals().level, 61.6);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::array{totals().heal, totals().radiation, totals().fire, totals().water}),
                ElementsAre(10, 96, 4, 4));

    const Texts row = {"default:apple", "", "default:apple"};
    EXPECT_EQ(ann.preview_craft({row, row}), "harnock:boots_gold");
    // The configured table replaces the default materials, so steel is gone. Naming an ingredient
    // for mithril is not enough to register its boots.
    for (const char* absent : {"harnock:boots_steel", "harnock:boots_mithril",
                               "technic_armor:boots_tin", "technic_armor:shield_lead"}) {
        EXPECT_FALSE(core().items.find(absent)) << absent;
    }
}

TEST_F(ArmorConfiguration, ThatIsFaultyStopsTheLoadWithItsLine) {
    for (const char* line : {"launch()", "ARMOR_UPDATE_TIME = \"soon\"", "ARMOR_DROP = 1",
                             "ARMOR_MATERIALS = {wood = 3}", "ARMOR_FIRE_NODES = {{\"air\", 1}}"}) {
        Game game;
        replace_file(game.world_path() + "/armor.conf", concat("ARMOR_DROP = true\n", line));
        EXPECT_THAT(
            [&] {
                game.start({default_::module(), harnock::module()});
            },
            ::testing::ThrowsMessage<Error>(HasSubstr("/armor.conf:2: ")))
            << line;
    }
}

}  // namespace
}  // namespace tesselund::testing
