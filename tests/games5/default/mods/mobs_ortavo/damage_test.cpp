/*
 * Punches creatures and checks what follows: lost health, wear on the weapon, knockback, the name
 * tag, drops at death and whom the creature then attacks. A scene that changes kind does so before
 * open, which registers it. Creatures come from add, or from revive where a saved text has to
 * preset fields such as health or owner. Hits go through object.punch where swing time and tool
 * matter, and through punch_fleshy for plain damage.
 */
#include "tests/games5/default/mods/mobs_ortavo/creature_test.h"

namespace tesselund::testing {
namespace {

using CreatureDamage = CreatureTest;

TEST_F(CreatureDamage, FollowsTheSwingTheArmourAndTheImmunities) {
    kind.armor = 60;
    kind.immune_to = {{"default:stick", 0}, {"default:apple", -3}};
    open();
    // The bare hand after a full swing takes 10 * 60 / 100 = 6, so 8 becomes 2. Half a swing takes
    // 3, and no swing at all still costs 1. The icy 50 adds nothing. An immunity entry replaces
    // the damage: 0 leaves 8, and -3 heals, but to hp_max 10 rather than 11.
    const struct {
        const char* wielded;
        double swing, health;
    } cases[] = {
        {"", 5, 2}, {"", 0.5, 5}, {"", 0, 7}, {"default:stick", 5, 8}, {"default:apple", 5, 10},
    };
    for (const auto& c : cases) {
        MobEntity& mob = revive("return {health = 8}");
        ann.hold(c.wielded);
        mob.object.punch(
            ann.object(), c.swing,
            {.full_punch_interval = 1, .damage_groups = {{"fleshy", 10}, {"icy", 50}}});
        EXPECT_EQ(mob.health, c.health) << c.wielded << " after " << c.swing;
    }
}

TEST_F(CreatureDamage, AFullPunchWearsTheWeaponAndKnocksBack) {
    kind.passive = true;
    open();
    MobEntity& mob = add();
    ann.hold("default:sword_wood");
    mob.object.punch(ann.object(), 2, {.full_punch_interval = 0.9}, {1, 0, 0});
    EXPECT_EQ(ann.object().get_wielded_item().wear(), 108);
    EXPECT_NEAR(distance(mob.object.get_velocity(), {2.5, 2, 0}), 0, 1e-9);
    EXPECT_THAT(particles(), ElementsAre("mobs_blood.png"));
    EXPECT_THAT(sounds(), ElementsAre("default_punch"));

    mob.pause_timer = 1.25;
    // Three steps bring the pause from 1.25 down to 0.95 and the timer stands still; the fourth
    // already counts, so the pause ends before it has run down to zero.
    for (int held = 0; held < 3; ++held) mob.on_step(0.1);
    EXPECT_EQ(mob.timer, 0);
    mob.on_step(0.1);
    EXPECT_EQ(mob.timer, 0.1);
}

TEST_F(CreatureDamage, ASlowWeaponOnlyLiftsAndAnImmunityStillProvokes) {
    kind.immune_to = {{"default:sword_wood", 0}};
    open();
    MobEntity& mob = add();
    ann.hold("default:sword_wood");
    mob.object.punch(ann.object(), 2,
                     {.full_punch_interval = 0.9, .damage_groups = {{"fleshy", 5}}}, {1, 0, 0});
    EXPECT_EQ(mob.health, 10);
    EXPECT_EQ(ann.object().get_wielded_item().wear(), 108);
    EXPECT_THAT(particles(), ElementsAre("mobs_blood.png"));
    EXPECT_NEAR(mob.pause_timer, 0.5, 1e-9);
    EXPECT_EQ(mob.attack, ann.object());

    // Clearing the pause and the speed leaves only the second punch to be seen: with an interval
    // of 1.4 it lifts by 2, pushes nowhere and starts no pause.
    mob.pause_timer = 0;
    mob.object.set_velocity({});
    mob.object.punch(ann.object(), 2, {.full_punch_interval = 1.4}, {1, 0, 0});
    EXPECT_EQ(mob.object.get_velocity(), (Vector{0, 2, 0}));
    EXPECT_EQ(mob.pause_timer, 0);
}

TEST_F(CreatureDamage, TheTagShowsTheHealthForAWhile) {
    open();
    MobEntity& mob = add();
    set_name(mob, "Rex");
    // The damages add up, so the health behind the four colours is 8, 7, 5 and 2 of 10.
    for (const auto& [damage, color] :
         {std::pair(2, "#00FF00"), {1, "#FFFF00"}, {2, "#FF6600"}, {3, "#FF0000"}}) {
        punch_fleshy(mob.object, mob.object, damage);
        EXPECT_EQ(mob.object.get_nametag().color, color);
    }
    EXPECT_EQ(mob.object.get_nametag().text, "health: 2 of 10");
    step(2.1);
    EXPECT_EQ(mob.object.get_nametag().text, "Rex");
}

TEST_F(CreatureDamage, ADeathDropsOnceWhateverOnDieDoes) {
    kind.drops = {{"default:apple", 1, 2, 2}, {"default:stick", 1'000'000}};
    kind.sounds.death = "groan";
    // Hits the dying creature again from inside its own death, which must not start a second death
    // with more drops and another groan.
    kind.on_die = [](MobEntity& mob, Position) { punch_fleshy(mob.object, mob.object, 1); };
    open();
    punch_fleshy(add().object, ann.object(), 10);
    EXPECT_THAT(entities("test:beast"), IsEmpty());
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("default:apple", 2)));
    EXPECT_THAT(sounds(), Contains("groan").Times(1));
    EXPECT_THAT(particles(), IsEmpty());
}

TEST_F(CreatureDamage, ItFightsBackUnlessItCannotOrWillNot) {
    open();
    const std::pair<const char*, bool> cases[] = {
        {"return {}", true},
        {"return {owner = \"bob\"}", true},
        {"return {owner = \"ann\"}", false},
        {"return {child = true}", false},
    };
    for (const auto& [saved, fights] : cases) {
        MobEntity& mob = revive(saved);
        punch_fleshy(mob.object, ann.object(), 1);
        EXPECT_EQ(mob.attack == ann.object(), fights) << saved;
    }
}

TEST_F(CreatureDamage, NoCreatureEverTargetsItself) {
    kind.group_attack = true;
    open();
    MobEntity& pet = revive("return {owner = \"ann\", tamed = true}");
    MobEntity& bully = add(east(2));
    MobEntity& bystander = add(east(4));

    // A blast has no attacker to blame, so neither the pet nor its group may pick a target.
    pet.on_blast(3);
    EXPECT_EQ(pet.health, 7);
    EXPECT_FALSE(pet.attack);
    EXPECT_FALSE(bystander.attack);

    punch_fleshy(pet.object, bully.object, 1);
    EXPECT_EQ(pet.attack, bully.object);
    EXPECT_EQ(bystander.attack, bully.object);
    // The bully is of the pet's kind and near enough to be called for help, yet must not be set
    // upon itself.
    EXPECT_EQ(bully.state, State::stand);
}

}  // namespace
}  // namespace tesselund::testing
