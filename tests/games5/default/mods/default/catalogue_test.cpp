/*
 * Starts a world with the base module and checks what it registered: the names that items and
 * recipes refer to, the size of the catalogue, and what crafting, burning, digging, light and
 * drops make of it. The tests read the registries through core() after begin() or begin_with(), so
 * one of these must come first. Where a rule shows only in play, a joined player holds an item or
 * lays out a craft grid. The sound test needs no game and calls its function directly.
 */
#include "tesselund/builtin/game/digging.h"
#include "tests/games5/default/mods/default/base_game.h"

namespace tesselund::testing {
namespace {

using Catalogue = BaseGame;

TEST_F(Catalogue, NamesOnlyItemsThatExist) {
    begin();
    Items& items = core().items;
    Texts named;
    for (const auto& [name, item] : items.registered_items()) {
        // These four fields name other items by plain text. They are collected unfiltered and
        // judged together with the drops and recipes in the last loop.
        named.insert(named.end(), {item.melt, item.freeze, item.liquid_alternative_source,
                                   item.liquid_alternative_flowing});
        // A drop is either a single name or a table. Of a table, the first item of each entry is
        // taken, and at(0) throws on an entry without items.
        if (const auto* drop = std::get_if<std::string>(&item.drop)) named.push_back(*drop);
        if (const auto* table = std::get_if<DropTable>(&item.drop)) {
            for (const DropEntry& entry : table->items) named.push_back(entry.items.at(0));
        }
    }
    for (const auto& [alias, name] : items.registered_aliases()) {
        // Aliases into stairs: point at another module's items, which are not registered while the
        // base module runs alone.
        if (!name.starts_with("stairs:")) named.push_back(name);
    }
    for (const CraftRecipe& recipe : core().crafts.registered_crafts()) {
        named.push_back(recipe.output);
        for (const Texts& row : recipe.recipe) named.insert(named.end(), row.begin(), row.end());
    }

    for (const std::string& name : named) {
        // A name such as "group:wood" is no item of its own. It passes if at least one registered
        // item matches it, so a group without members is reported.
        const auto fits = [&](const auto& item) { return items.matches(item.first, name); };
        EXPECT_TRUE(items.stack(name).is_known() ||
                    std::ranges::any_of(items.registered_items(), fits))
            << name;
    }
}

TEST_F(Catalogue, IsComplete) {
    begin();
    std::map<ItemType, int> items;
    for (const auto& [name, item] : core().items.registered_items()) {
        // The prefix keeps out items that do not belong to the module, such as the engine's own
        // "air".
        if (name.starts_with("default:")) ++items[item.type];
    }
    // The map is sorted by item type, so the pairs must stand in the order of the enumerators. A
    // type without items would have no pair at all.
    EXPECT_THAT(items, ElementsAre(Pair(ItemType::node, 101), Pair(ItemType::craft, 18),
                                   Pair(ItemType::tool, 24)));

    std::map<CraftType, int> recipes;
    for (const CraftRecipe& recipe : core().crafts.registered_crafts()) ++recipes[recipe.type];
    EXPECT_THAT(recipes, ElementsAre(Pair(CraftType::shaped, 88), Pair(CraftType::shapeless, 2),
                                     Pair(CraftType::cooking, 9), Pair(CraftType::fuel, 39),
                                     Pair(CraftType::toolrepair, 1)));
    EXPECT_THAT(core().items.registered_aliases(), SizeIs(97));
}

TEST_F(Catalogue, EveryGridRecipeGivesItsOwnOutput) {
    begin();
    const Player ann = join("ann");
    // A craft grid holds real items, so a member stands in for each group. A recipe that uses a
    // group not listed here makes at() throw, and the group must then be added.
    const std::map<std::string, std::string> members = {{"group:wood", "default:pine_wood"},
                                                        {"group:stone", "default:cobble"},
                                                        {"group:sand", "default:desert_sand"},
                                                        {"group:stick", "default:stick"}};
    // The recipe is taken by value because its group cells are overwritten below; the registry
    // must stay as it is.
    for (CraftRecipe recipe : core().crafts.registered_crafts()) {
        // Cooking, fuel and tool repair recipes are not laid out in a grid.
        if (recipe.type != CraftType::shaped && recipe.type != CraftType::shapeless) continue;
        for (Texts& row : recipe.recipe) {
            for (std::string& cell : row) {
                if (cell.starts_with("group:")) cell = members.at(cell);
            }
        }
        // Two recipes that fit the same grid would show here, since the preview can give just one
        // of their outputs. The expected output goes through a stack, so both sides are spelled
        // alike.
        EXPECT_EQ(ann.preview_craft(recipe.recipe), core().items.stack(recipe.output).to_string());
    }
}

TEST_F(Catalogue, WoodBurnsByItsSpeciesOrElseByItsGroup) {
    begin_with([](Core& core) {
        // This node is in the group "tree" but has no fuel recipe of its own, so its 30 seconds
        // must come from the group. Aspen with 22 and jungle wood with 38 have to win over that
        // same group.
        core.items.register_node("test:palm", {.groups = {{"tree", 1}}});
    });
    const std::pair<const char*, double> fuels[] = {{"default:aspen_tree", 22},
                                                    {"default:jungletree", 38},
                                                    {"test:palm", 30},
                                                    {"default:pine_needles", 1}};
    for (const auto& [fuel, seconds] : fuels) {
        EXPECT_EQ(core()
                      .crafting.get_craft_result(CraftMethod::fuel, {core().items.stack(fuel)})
                      .value()
                      .time,
                  seconds)
            << fuel;
    }
}

TEST_F(Catalogue, ToolsDigByRatingAndLevel) {
    begin();
    // The rows sit on both sides of a limit: iron ore refuses the wooden pick and yields to stone,
    // obsidian refuses stone and yields to steel, and the diamond block refuses bronze and yields
    // to mese.
    const struct {
        const char *tool, *node;
        bool digs;
    } cases[] = {
        {"", "default:tree", true},
        {"", "default:stone", false},
        {"", "default:sandstone", false},
        {"default:pick_wood", "default:stone", true},
        {"default:pick_wood", "default:stone_with_iron", false},
        {"default:pick_stone", "default:stone_with_iron", true},
        {"default:pick_stone", "default:obsidian", false},
        {"default:pick_steel", "default:obsidian", true},
        {"default:pick_bronze", "default:diamondblock", false},
        {"default:pick_mese", "default:diamondblock", true},
        {"default:pick_diamond", "default:cloud", false},
    };
    for (const auto& [tool, name, digs] : cases) {
        // Groups and tool capabilities alone decide the result, so neither a player nor a placed
        // node is needed. An item without capabilities makes value() throw.
        const DigParams params =
            get_dig_params(definition(name).groups, definition(tool).tool_capabilities.value());
        EXPECT_EQ(params.diggable, digs) << tool << " on " << name;
    }
}

TEST_F(Catalogue, WhatGivesLightInTheHandLightsADarkRoom) {
    begin();
    // The larger cube comes first and the smaller one hollows it out, which leaves a stone shell
    // around a room from -2 to 2 on each axis. In the other order the room would be filled up.
    fill(Area::around({}, 3), "default:stone");
    fill(Area::around({}, 2), "air");
    const Player ann = join("ann");
    ann.go({0, 0, 0});
    const std::pair<const char*, int> cases[] = {{"default:torch", default_::LIGHT_MAX - 1},
                                                 {"default:meselamp", default_::LIGHT_MAX},
                                                 {"default:pick_mese", 5},
                                                 {"default:lava_source", 5},
                                                 {"default:cobble", 0}};
    // The same player changes items without a pause, so the light has to follow the hand. The last
    // row, cobble, shows that the glow of the item before it goes away again.
    for (const auto& [item, level] : cases) {
        ann.hold(item);
        EXPECT_EQ(core().world.get_node_light({0, 0, 0}), level) << item;
        // Light loses one level per cell, and this cell is two above the player: the mese pick
        // gives 5 at the hand and 3 here. Cobble would give -2, hence the floor of zero.
        EXPECT_EQ(core().world.get_node_light({0, 2, 0}), std::max(0, level - 2)) << item;
    }
}

TEST_F(Catalogue, RareDropsComeInPlaceOfTheCommonOne) {
    begin();
    const std::tuple<const char*, const char*, int> cases[] = {
        {"default:gravel", "default:flint", 16},
        {"default:aspen_leaves", "default:aspen_sapling", 20}};
    for (const auto& [common, rare, rarity] : cases) {
        std::map<std::string, int> drops;
        // The number of digs grows with the rarity so that about 200 rare drops are expected in
        // both cases: 3200 digs at one in 16, and 4000 at one in 20.
        for (int dig = 0; dig < 200 * rarity; ++dig) {
            for (const ItemStack& drop : builtin::get_node_drops(core(), common, ""))
                ++drops[drop.name()];
        }
        // The drops are random. The spread is about 14 around 200, so a margin of 50 seldom fails
        // by chance and still notices a wrong rarity.
        EXPECT_NEAR(drops[rare], 200, 50) << rare;
        // Rare and common drops together equal the number of digs, so the rare one replaces the
        // common one and does not come on top of it.
        EXPECT_EQ(drops[rare] + drops[common], 200 * rarity);
    }
}

TEST_F(Catalogue, ASettingDecidesWhetherSoilFlows) {
    // The value 1 turns the flow off, also when written "1.0". With "2" the soil still flows but
    // loses its liquid_drop group, and a word that is no number acts like "0.5".
    const struct {
        const char* setting;
        bool flows;
        int liquid_drop;
    } cases[] = {{"many", true, 1}, {"0.5", true, 1}, {"1.0", false, 0}, {"2", true, 0}};
    for (const auto& [setting, flows, liquid_drop] : cases) {
        SCOPED_TRACE(setting);
        // The setting shapes the definitions while the module loads, so each row needs a fresh
        // start. The definition must be read before stop() ends that game.
        begin({{"flowing_sand_disable", setting}});
        const NodeDefinition& gravel = definition("default:gravel");
        EXPECT_EQ(gravel.liquidtype, flows ? LiquidType::source : LiquidType::none);
        EXPECT_EQ(gravel.paramtype2, flows ? ParamType2::leveled : ParamType2::none);
        EXPECT_EQ(gravel.leveled, flows ? 1 : 0);
        EXPECT_EQ(gravel.groups.get("liquid_drop"), liquid_drop);
        stop();
    }
}

TEST_F(Catalogue, AFenceKeepsWhatItsAuthorGaveAndGetsTheRest) {
    begin_with([](Core& core) {
        // The leading colon is not part of the name: the node is looked up as "yard:fence" below.
        default_::register_fence(core, ":yard:fence",
                                 {"iron.png",
                                  "default:steel_ingot",
                                  {.wield_image = "own.png", .groups = {{"cracky", 1}}}});
    });
    const NodeDefinition& fence = definition("yard:fence");
    // The given groups are kept and "fence" is added to them, while the image that was left out is
    // built around the texture.
    EXPECT_EQ(fence.groups, (Groups{{"cracky", 1}, {"fence", 1}}));
    EXPECT_EQ(fence.wield_image, "own.png");
    EXPECT_THAT(fence.inventory_image, HasSubstr("^iron.png^"));
    EXPECT_FALSE(fence.is_ground_content);
    // Two rails reach from the edge of the cell at -0.5 to the post at -0.125. They are 0.125
    // thick and centred at heights 0.25 and -0.25.
    EXPECT_THAT(fence.node_box.value().connect_left,
                ElementsAre(Box{-0.5, 0.1875, -0.0625, -0.125, 0.3125, 0.0625},
                            Box{-0.5, -0.3125, -0.0625, -0.125, -0.1875, 0.0625}));
    // The material given above takes the outer places of both rows, with a stick between them.
    const Texts row = {"default:steel_ingot", "default:stick", "default:steel_ingot"};
    EXPECT_EQ(join("ann").preview_craft({row, row}), "yard:fence 4");
}

TEST(Sounds, TheCallerWinsOverTheMaterialAndTheMaterialOverTheDefaults) {
    // Only the footstep is passed in, so the other two sounds have to be filled in by the
    // function.
    EXPECT_EQ(default_::node_sound_stone_defaults({.footstep = SoundSpec{"own", 2}}),
              (NodeSounds{.footstep = SoundSpec{"own", 2},
                          .dug = SoundSpec{"default_hard_footstep", 1},
                          .place = SoundSpec{"default_place_node_hard", 1}}));
}

TEST_F(Catalogue, APlayerWearsAModelOrElseASprite) {
    begin();
    const ObjectRef ann = join("ann").object();
    EXPECT_EQ(ann.get_properties().visual, Visual::mesh);

    // The model must be registered before it is set, because an unknown name falls back to the
    // sprite, as the last step shows.
    default_::player_register_model(
        core(), "knight.b3d",
        {.animation_speed = 20, .textures = {"mail.png"}, .animations = {{"stand", {3, 9}}}});
    default_::player_set_model(core(), ann, "knight.b3d");
    EXPECT_EQ(ann.get_properties().mesh, "knight.b3d");
    EXPECT_THAT(ann.get_properties().textures, ElementsAre("mail.png"));
    // Setting the model also starts its "stand" frames, 3 to 9, at the model's own speed of 20.
    EXPECT_EQ(ann.get_animation(), (Animation{{3, 9}, 20}));

    default_::player_set_model(core(), ann, "unheard_of.b3d");
    EXPECT_EQ(ann.get_properties().visual, Visual::upright_sprite);
}

}  // namespace
}  // namespace tesselund::testing
