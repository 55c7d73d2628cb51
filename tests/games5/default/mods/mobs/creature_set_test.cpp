/*
 * Runs the same checks on the creatures of both editions and spells out where they differ. Each
 * test starts its edition with play_with(), names creatures through animal() and monster(), and
 * gives differing expectations as either(newer, older). Creatures are then added, clicked, killed
 * or asked to act directly, and the tests look at entities, drops, nodes and particles. Checks
 * that depend on chance use many calls and a wide margin.
 */
#include "tesselund/games5/default/mods/bucket/bucket.h"
#include "tesselund/games5/default/mods/dye/dye.h"
#include "tesselund/games5/default/mods/farming/farming.h"
#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/flowers/flowers.h"
#include "tesselund/games5/default/mods/wool/wool.h"
#include "tests/games5/default/mods/mobs/editions.h"

namespace tesselund::testing {
namespace {

using mobs::MobEntity;

class CreatureSet : public EditionTest {};
INSTANTIATE_TEST_SUITE_P(Editions, CreatureSet, both_editions(), edition_name);

TEST_P(CreatureSet, NamesNoItemOrProjectileThatIsMissing) {
    // The debugging setting goes with the check for logged errors below, and the extra modules
    // supply items that the creatures refer to.
    play_with(
        {bucket::module(), dye::module(), farming::module(), flowers::module(), wool::module()},
        {{"mod_debugging", "true"}});
    step();
    EXPECT_THAT(take_errors(), IsEmpty());

    int kinds = 0;
    for (const auto& [name, entity] : core().entities.registered_entities()) {
        // A creature shares its name with an item, its egg. Entities without such an item, such as
        // projectiles, are passed over.
        if (!core().items.registered_items().contains(name)) continue;
        ++kinds;
        const mobs::MobKind& kind = add(name).kind;
        for (const mobs::MobDrop& drop : kind.drops)
            EXPECT_TRUE(core().items.find(drop.name)) << drop.name;
        EXPECT_TRUE(kind.arrow.empty() || core().entities.find(kind.arrow)) << kind.arrow;
    }
    EXPECT_EQ(kinds, either(33, 32));
    for (const std::string& gift : core().modules.get<mobs::Mobs>().npc_drops) {
        EXPECT_TRUE(core().items.find(gift)) << gift;
    }
}

TEST_P(CreatureSet, CraftsToolsAndUsesCaughtAnimals) {
    play_with({dye::module(), farming::module()});
    const std::string string = "farming:string", stick = "default:stick";
    const std::string steel = "default:steel_ingot";
    EXPECT_EQ(ann.preview_craft({{string, "dye:black"}, {"default:paper"}}), "mobs:nametag");
    EXPECT_EQ(ann.preview_craft({{stick, "", stick}, {stick, "", stick}, {string, stick, string}}),
              "mobs:net");
    EXPECT_EQ(ann.preview_craft({{steel}, {stick, steel}}), "mobs:shears");
    // The parentheses make three copies of the bee in a single row.
    EXPECT_EQ(ann.preview_craft({Texts(3, animal("bee"))}), "mobs:beehive");

    const auto cooked =
        core().crafting.get_craft_result(CraftMethod::cooking, {core().items.stack(animal("rat"))});
    // Stops the test here if there is no result, since the next line dereferences it.
    ASSERT_TRUE(cooked);
    EXPECT_EQ(cooked->item.name(), "mobs:rat_cooked");
    EXPECT_THAT(add(animal("kitten")).kind.follow, Contains(animal("rat")));
}

TEST_P(CreatureSet, SpawnsUpToItsLimitOfObjects) {
    // The chance setting under the other edition's name means nothing.
    play_with({}, {{either("mobs:cow_chance", "mobs_animal:cow_chance"), "0"}});
    const struct {
        std::string kind, ground;
        Cell cell;
        int chance, limit;
    } cases[] = {
        {animal("cow"), "default:dirt_with_grass", nearest_cell(SPOT), 15000, either(3, 1)},
        {monster("lava_flan"), "default:lava_source", {20, -1, 20}, 1000, either(3, 2)},
    };
    for (const auto& row : cases) {
        set(row.cell, row.ground);
        // Tells whether a spawn rule acts when it is told of that many objects nearby. The number
        // is only passed in, so no crowd has to be built, and the clearing keeps creatures from an
        // earlier call out of the answer.
        const auto spawns_among = [&](int objects) {
            core().objects.clear_objects(ClearMode::quick);
            for (const AbmDefinition& rule : core().rules.registered_abms()) {
                // Rules are recognised by their chance alone, so a changed chance must be changed
                // in the table too, or no rule runs and nothing spawns.
                if (rule.chance == row.chance)
                    rule.action(row.cell, node(row.cell), {.wider = objects});
            }
            return !entities(row.kind).empty();
        };
        // The newer rules refuse at the limit, the older ones only beyond it.
        EXPECT_TRUE(spawns_among(either(row.limit - 1, row.limit))) << row.kind;
        EXPECT_FALSE(spawns_among(either(row.limit, row.limit + 1))) << row.kind;
    }
}

TEST_P(CreatureSet, AHenLaysAtTheRateThatSuitsHowOftenSheIsAsked) {
    play_with({});
    MobEntity& hen = add(animal("chicken"));
    // Both numbers of calls should give 50 eggs: one in 5,000 calls for the newer hen and one in
    // 500 for the older.
    for (int call = 0; call < either(250'000, 25'000); ++call) hen.kind.do_custom(hen, 0);
    EXPECT_NEAR(dropped_items()["mobs:egg"], 50, 25);
}

TEST_P(CreatureSet, OnlyTheOlderSheepIsShornWithoutWoolAndDropsItAtDeath) {
    play_with({});
    const MobEntity& sheep = add(animal("sheep_pink"));
    click(sheep, "mobs:shears");
    // Without the wool module the newer sheep keeps its coat. The older one is marked as shorn
    // although nothing drops, and the shears show no wear in either case.
    EXPECT_EQ(sheep.gotten, either(false, true));
    EXPECT_EQ(ann.wielded(), "mobs:shears");
    EXPECT_THAT(dropped_items(), IsEmpty());

    kill(sheep);
    // The older sheep drops its wool even after being shorn, and even though no module provides
    // that item.
    EXPECT_EQ(dropped_items()["wool:pink"], either(0, 1));
}

TEST_P(CreatureSet, ASheepIsDyedWithinItsSetAndShedsWoolAtItsHeight) {
    play_with({dye::module(), wool::module()});
    click(add(animal("sheep_white"), "ann"), "dye:blue");
    // Dyeing puts a sheep of another kind in the place of the white one, so it has to be looked up
    // again before it is shorn.
    click(*entities(animal("sheep_blue")).at(0).entity<MobEntity>(), "mobs:shears");
    EXPECT_EQ(entities("__builtin:item").at(0).get_pos(), SPOT.above(either(0.0, 0.5)));
}

TEST_P(CreatureSet, ASheepFromBeforeColoursComesBackWhite) {
    play_with({});
    // The stored state says that she is tamed, but the white sheep that replaces her starts afresh
    // and is not.
    core().objects.add_entity({3, 0, 0}, "mobs:sheep", "return {owner = \"ann\", tamed = true}");
    step();
    ASSERT_THAT(entity_names(), ElementsAre(animal("sheep_white")));
    EXPECT_FALSE(entities()[0].entity<MobEntity>()->tamed);
    EXPECT_EQ(core().items.stack("mobs:sheep").name(), animal("sheep_white"));
}

TEST_P(CreatureSet, OnlyTheNewerLavaFlanBurstsAndOnlyTheOlderTreeMonsterDrowns) {
    play_with({fire::module()});
    kill(add(monster("lava_flan")));
    EXPECT_EQ(node_at(nearest_cell(SPOT)), "fire:basic_flame");
    EXPECT_EQ(std::ranges::count(particles(), "fire_basic_flame.png"), either(1, 0));

    core().time.set_timeofday(0);
    // The water also replaces the flame left in this cell by the lava flan.
    fill(Area::around(nearest_cell(SPOT), 1), "default:water_source");
    MobEntity& tree = add(monster("tree_monster"));
    const double health = tree.health;
    // Called directly, so that exactly one round of damage is measured.
    mobs::do_env_damage(tree);
    EXPECT_EQ(health - tree.health, either(0, 1));
}

TEST_P(CreatureSet, TheLavaPickaxeCountsByTheRecipeOrByTheDrop) {
    play_with({});
    ann.hold("mobs:pick_lava");
    core().actions.handle_node_drops({}, {core().items.stack("default:clay_lump 4")}, ann.object());
    // Four lumps give one brick when the recipe is applied once to the whole stack, and four when
    // each lump is turned into a brick.
    EXPECT_EQ(ann.count("default:clay_brick"), either(1, 4));
}

}  // namespace
}  // namespace tesselund::testing
