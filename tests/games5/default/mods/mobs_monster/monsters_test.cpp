/*
 * Checks the projectiles, drops and special traits of monsters. Shots do not wait for a monster to
 * aim: shoot() launches the projectile itself, and the test looks at what it struck. Other tests
 * set a mob's health, kill it or read its kind directly, so no fight has to play out.
 */
#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/mobs_monster/mobs_monster.h"
#include "tests/games5/default/mods/mobs_ortavo/pack_test.h"

namespace tesselund::testing {
namespace {

class Monsters : public PackTest {
protected:
    void SetUp() override { play({fire::module(), mobs_ortavo::module(), mobs_monster::module()}); }

    // Along +z, for long enough to hit whatever stands five nodes on.
    void shoot(std::string_view projectile, Position from) {
        // The area has to be loaded before the launch, since a shot may start away from where ann
        // stands. At 6 nodes a second, the one second below carries it past a target 5 nodes off.
        load(Area::around(nearest_cell(from), 8));
        core().modules.get<mobs::Mobs>().launch(from, projectile, {0, 0, 6});
        step(1);
    }
};

TEST_F(Monsters, ShootersHurtAPlayerWithTheirOwnProjectiles) {
    for (const auto& [kind, damage] : {std::pair{"dungeon_master", 8}, {"mese_monster", 2}}) {
        const mobs::MobEntity& monster = add(concat("mobs_monster:", kind));
        // The name is copied and the monster removed before the shot, so that the damage measured
        // is the projectile's alone.
        const std::string projectile = monster.kind.arrow;
        monster.object.remove();
        ann.object().set_hp(20);
        shoot(projectile, {0, 0, -5});
        EXPECT_EQ(ann.object().get_hp(), 20 - damage) << kind;
    }
}

TEST_F(Monsters, AWallStopsAMeseArrowAndIsHoledByAFireball) {
    // 5 by 5 nodes, 25 in all, with both shots aimed at the middle one.
    const Area wall = Area::between({8, -2, 0}, {12, 2, 0});
    fill(wall, "default:stone");
    shoot("mobs_monster:mese_arrow", {10, 0, -5});
    EXPECT_THAT(entities(), IsEmpty());
    EXPECT_EQ(count(wall, "default:stone"), 25);

    shoot("mobs_monster:fireball", {10, 0, -5});
    EXPECT_NE(node_at({10, 0, 0}), "default:stone");
    // The hole may take 9 nodes at most, a 3 by 3 patch: 25 - 9 = 16.
    EXPECT_GE(count(wall, "default:stone"), 16);
}

TEST_F(Monsters, WoodCannotHurtAnOerkkiAndGoldHealsIt) {
    mobs::MobEntity& oerkki = add("mobs_monster:oerkki");
    oerkki.health = oerkki.old_health = 10;
    // The order counts: wood must leave the 10 as it is, and the lump then brings it to 20.
    for (const auto& [weapon, health] :
         {std::pair{"default:sword_wood", 10}, {"default:gold_lump", 20}}) {
        ann.hold(weapon);
        ann.punch(oerkki.object);
        EXPECT_EQ(oerkki.health, health) << weapon;
    }
}

TEST_F(Monsters, ADyingLavaFlanLeavesAFlameButDestroysNothing) {
    const Cell cell = nearest_cell(SPOT);
    kill(add("mobs_monster:lava_flan"));
    EXPECT_EQ(node_at(cell), "fire:basic_flame");
    EXPECT_THAT(particles(), Contains("fire_basic_flame.png"));

    set(cell, "default:chest");
    // The chest has taken the flame's place, so the second flan dies in an occupied cell and must
    // leave it alone.
    kill(add("mobs_monster:lava_flan"));
    EXPECT_EQ(node_at(cell), "default:chest");
}

TEST_F(Monsters, OnlyTheLavaPickaxeCooksWhatItDigs) {
    const struct {
        const char *tool, *node, *drop;
    } digs[] = {
        {"mobs:pick_lava", "default:stone_with_iron", "default:steel_ingot"},
        {"mobs:pick_lava", "default:stone_with_coal", "default:coal_lump"},
        {"default:pick_steel", "default:stone_with_iron", "default:iron_lump"},
    };
    // The rows drop three different items, so ann's inventory need not be emptied in between. Coal
    // has no cooked form in the table: even the lava pickaxe yields the plain lump.
    for (const auto& dig : digs) {
        set({2, 0, 0}, dig.node);
        ann.hold(dig.tool);
        ann.dig({2, 0, 0});
        EXPECT_EQ(ann.count(dig.drop), 1) << dig.tool << " on " << dig.node;
    }
}

TEST_F(Monsters, DropsOfAnAbsentModuleTurnIntoBaseItems) {
    for (const char* kind : {"mobs_monster:spider", "mobs_monster:tree_monster"}) {
        for (const mobs::MobDrop& drop : add(kind).kind.drops) {
            // Names with this prefix belong to a module that SetUp() does not play, so they must
            // resolve to items of the base game.
            if (!drop.name.starts_with("ethereal:")) continue;
            EXPECT_THAT(core().items.stack(drop.name).name(), StartsWith("default:"));
        }
    }
}

}  // namespace
}  // namespace tesselund::testing
