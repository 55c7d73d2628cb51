/*
 * Checks what a creature's saved text holds and what comes back from it, through a restart of the
 * game, through revive with a text of the test's choosing, and by reading the record itself. The
 * two ways of saving differ: snapshot leaves the living creature as it is, while get_staticdata
 * also ends its fight. Kinds that lack a required field are refused as well.
 */
#include "tesselund/platform/serialize.h"
#include "tests/games5/default/mods/mobs_ortavo/creature_test.h"

namespace tesselund::testing {
namespace {

using SavedCreature = CreatureTest;

TEST(CreatureKind, WithoutABodyIsRefusedByName) {
    const std::pair<std::string, void (*)(MobDefinition&)> flaws[] = {
        {"textures", [](MobDefinition& kind) { kind.textures.clear(); }},
        {"collisionbox", [](MobDefinition& kind) { kind.collisionbox.reset(); }},
        {"visual", [](MobDefinition& kind) { kind.visual.reset(); }},
    };
    for (const auto& [field, spoil] : flaws) {
        // A kind is registered when its game opens, so every flaw needs a game of its own.
        Paddock game;
        spoil(game.kind);
        EXPECT_THAT([&] { game.open(); },
                    ::testing::ThrowsMessage<Error>(HasSubstr("\"test:beast\" has no " + field)));
    }
}

TEST_F(SavedCreature, RollsWholeHealthBetweenItsBoundsRoundedDown) {
    kind.hp_min = 3;
    kind.hp_max = 5;
    open({{"mob_difficulty", "1.5"}});
    std::set<double> rolled;
    for (int i = 0; i < 100; ++i) rolled.insert(add().health);
    // The bounds are scaled before the roll: 3 * 1.5 = 4.5 and 5 * 1.5 = 7.5, rounded down to 4
    // and 7. Scaling a roll of 3, 4 or 5 could never give a 5. With 100 rolls a missing value is
    // next to impossible.
    EXPECT_THAT(rolled, ElementsAre(4, 5, 6, 7));
}

TEST_F(SavedCreature, ComesBackAsItWas) {
    kind.textures = {{"a.png"}, {"b.png"}, {"c.png"}, {"d.png"}};
    kind.gotten_texture = {"shorn.png"};
    kind.gotten_mesh = "shorn.b3d";
    kind.child_texture = {{"young.png"}};
    kind.order = Order::follow;
    open();
    MobEntity& mob = add();
    make_child(mob, "ann");
    mob.gotten = true;
    mob.health = 6.5;
    mob.type = MobType::npc;
    mob.order = Order::none;
    mob.extra.set("game_name", "Bob");
    // The quotes in the name must survive being written into the saved text and read back.
    set_name(mob, "\"Rex\"");
    mob.update_look();
    Value before = mob.describe();
    // The creature that comes back has its old_health set to its health, which the description
    // taken here does not have yet.
    before.set("old_health", 6.5);

    restart();
    join("ann");
    load(Area::around({}, 1));
    ASSERT_TRUE(within(1, [&] { return !entities().empty(); }));
    const ObjectRef back = entities().at(0);
    Value after = back.entity()->describe();
    // The timer has already run on in the steps since loading, so it is left out of the
    // comparison.
    after.set("timer", 0);
    EXPECT_EQ(serialize(after), serialize(before));
    EXPECT_EQ(back.get_nametag().text, "\"Rex\"");
    // Being a child decides the texture and the size, being shorn the mesh, and both hold at once
    // after loading.
    EXPECT_THAT(back.get_properties().textures, ElementsAre("young.png"));
    EXPECT_EQ(back.get_properties().mesh, "shorn.b3d");
    EXPECT_EQ(back.get_properties().collisionbox, kind.collisionbox->scaled(0.5));
}

// A field that it shares with its kind follows the kind, also one that a later start changes.
TEST_F(SavedCreature, SavesOnlyWhatDiffersFromItsKind) {
    open();
    MobEntity& mob = add();
    mob.owner = "ann";
    // Food of 0 is no difference from the kind, so it is missing from the record below, whereas
    // the owner is there.
    mob.food = 0;
    const Value record = deserialize(mob.get_staticdata());
    Texts saved;
    for (const Value::Field& field : record.fields()) saved.push_back(field.name);
    EXPECT_THAT(saved, ElementsAre("base_colbox", "base_mesh", "base_size", "base_texture",
                                   "health", "owner", "remove_ok", "state"));
}

TEST_F(SavedCreature, OfADamagedTextIsFresh) {
    open();
    // Fresh creatures are alike here because the kind has one texture and equal health bounds, so
    // nothing is left to chance.
    const std::string fresh = serialize(add().describe());
    for (const auto text :
         {"garbage", "return {health = ", "return 7", "return {1, 2}", R"(return {state = ""})",
          R"(return {health = "x", owner = 5, tamed = 1, state = "dance", type = {}, food = "a",
                        base_texture = {1}, base_size = {x = "a"}, base_colbox = {1, 2},
                        nametag = true, dogshoot_switch = 9})",
          "return {health = -4, base_texture = {}, base_colbox = {-1e9, 0, 0, 1, 1, 1}}"}) {
        EXPECT_EQ(serialize(revive(text).describe()), fresh) << text;
    }
    // Lets the revived creatures run for a while; a bad value that slipped through would show as
    // an error in TearDown.
    step(2);
}

TEST_F(SavedCreature, FightsOnThroughAPeriodicSaveButNotThroughARealOne) {
    kind = monster();
    kind.drawtype = "side";
    open({{"remove_far_mobs", "true"}});
    MobEntity& mob = add();
    EXPECT_EQ(mob.state, State::stand);
    EXPECT_EQ(mob.rotate, radians(90));
    ann.go(east(1));
    step(1.1);
    save();
    EXPECT_EQ(mob.attack, ann.object());
    EXPECT_EQ(mob.describe()["state"].text(), "attack");
    // The periodic save writes a standing creature, although the living one goes on attacking.
    EXPECT_EQ(deserialize(mob.snapshot())["state"].text(), "stand");

    // An untamed creature is not kept under remove_far_mobs, as the next scene shows, so it is
    // tamed before the real save.
    mob.tamed = true;
    mob.get_staticdata();
    EXPECT_FALSE(mob.attack);
    EXPECT_EQ(mob.state, State::stand);
}

TEST_F(SavedCreature, IsKeptUnderRemoveFarMobsOnlyWhenTamed) {
    open({{"remove_far_mobs", "true"}});
    add();
    add(east(3)).tamed = true;
    restart();
    join("ann");
    step(1);
    ASSERT_THAT(entities(), SizeIs(1));
    EXPECT_TRUE(entities()[0].entity<MobEntity>()->tamed);
}

TEST_F(SavedCreature, OfAnOldNameBecomesAFreshOneOfTheNew) {
    content = [](Mobs& mobs) {
        mobs.register_egg("test:beast", "Beast", "hide.png", false);
        mobs.alias_mob("mobs:beast", "test:beast");
    };
    open();
    core().objects.add_entity(HOME, "mobs:beast", "return {health = 2}");
    step(0.1);
    ASSERT_THAT(entities(), SizeIs(1));
    // The replacement starts with full health; the 2 saved under the old name is not taken over.
    EXPECT_EQ(entities("test:beast").at(0).entity<MobEntity>()->health, 10);
    EXPECT_EQ(core().items.stack("mobs:beast").name(), "test:beast");
}

}  // namespace
}  // namespace tesselund::testing
