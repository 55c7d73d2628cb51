/*
 * Sets off explosions at chosen cells and compares the map, the action log, sounds, particles and
 * dropped items with what a blast should do. A test calls begin first, since this starts the game
 * and loads the land around the centre, then lays out nodes and calls boom, which does its work
 * before it returns. Steps are needed only for what follows a blast, such as the marker node at
 * its centre going away. Outcomes that depend on chance are checked against an expected number
 * with a tolerance.
 */
#include "tesselund/builtin/game/falling.h"
#include "tesselund/games5/default/mods/tnt/drops.h"
#include "tests/games5/default/mods/tnt/tnt_fixture.h"
#include "tests/support/map_faces.h"

namespace tesselund::testing {
namespace {

using ::testing::EndsWith;

class Blast : public TntTest {
protected:
    // As close around the centre as they fit.
    void pack_explosives(int number) {
        // The second pass covers the inner cube again, so cells already packed have to be skipped.
        // The countdown stands last in the condition so that only cells that really get an
        // explosive use it up. The two shells have room for 26 + 98 = 124.
        for (const int reach : {1, 2}) {
            Area::around(centre, reach).for_each([&](Cell cell) {
                if (cell != centre && node_at(cell) != "tnt:tnt" && number-- > 0) {
                    set(cell, "tnt:tnt");
                }
            });
        }
    }
};

TEST_F(Blast, ClearsTheFirstShellAndMostOfTheSecond) {
    begin();
    bystander();
    fill(Area::around(centre, 3), "default:sandstone");
    boom();

    // The centre holds the marker node of the blast instead of air, hence 26 and not 27.
    EXPECT_EQ(count(Area::around(centre, 1), "air"), 26);
    const int destroyed = count(Area::around(centre, 2), "air");
    // The second shell has 125 - 27 = 98 cells, of which about 80 percent go: 26 + 78.4 is 104.4
    // on average. The tolerance is about three and a half standard deviations.
    EXPECT_NEAR(destroyed, 26 + 98 * 0.8, 14);
    // The wider cube has no more air than the smaller one, so the third shell is untouched.
    EXPECT_EQ(count(Area::around(centre, 3), "air"), destroyed);
    EXPECT_THAT(blasts(), ElementsAre(concat("exploded=1 radius=2 radius_want=2 destroyed=",
                                             destroyed, " melted=0")));
    EXPECT_THAT(sounds(), ElementsAre("tnt_explode"));
    EXPECT_THAT(particles(), ElementsAre("tnt_boom.png", "tnt_smoke.png", "default_sandstone.png"));
    EXPECT_EQ(node_at(centre), "tnt:boom");
    step(0.5);
    EXPECT_EQ(node_at(centre), "air");
}

TEST_F(Blast, GrowsByTheExplosivesItSwallows) {
    // A maximum that is not a number does not hold the growth back, as the last case reaches 26.
    // The radius used is the wanted one rounded up: 6.5 gives 7 and 25.1 gives 26.
    begin({{"tnt_radius_max", "many"}});
    const std::pair<int, const char*> cases[] = {
        {1, "exploded=2 radius=3 radius_want=3 "},
        {5, "exploded=6 radius=7 radius_want=6.5 "},
        {14, "exploded=15 radius=11 radius_want=10.8 "},
        {70, "exploded=71 radius=26 radius_want=25.1 "},
    };
    for (const auto& [explosives, line] : cases) {
        pack_explosives(explosives);
        forget_events();
        boom();
        EXPECT_THAT(blasts(), ElementsAre(StartsWith(line)));
        EXPECT_EQ(count(Area::around(centre, 2), "tnt:tnt"), 0);
    }
}

TEST_F(Blast, OutOfTimeEndsWithTheFirstPass) {
    begin({{"tnt_time_max", "-1"}});
    fill(Area::around(centre, 2), "default:stone");
    boom();
    // The time is over from the start, yet the first pass is completed, so the 26 nearest cells go
    // and the radius stays at 1 although 2 was wanted.
    EXPECT_THAT(blasts(), ElementsAre("exploded=1 radius=1 radius_want=2 destroyed=26 melted=0"));
}

TEST_F(Blast, ThatIsSetOffEndsBeforeTheOuterOneGoesOn) {
    begin({{"tnt_radius_max", "2"}});
    // The outer walk meets the explosive first, and the inner one the glass at its far side.
    set({-1, -1, -1}, "tnt:tnt");
    set({-2, -1, -1}, "default:glass");
    boom();

    EXPECT_THAT(sounds(), ElementsAre("tnt_explode", "tnt_ignite", "tnt_explode"));
    // The sound comes at the start of a blast and the particles at its end, so the first three
    // belong to the inner blast. It took the glass, which leaves the outer one without any drop to
    // show and with the plain blast image.
    EXPECT_THAT(particles(), ElementsAre("tnt_boom.png", "tnt_smoke.png", "default_glass.png",
                                         "tnt_boom.png", "tnt_smoke.png", "tnt_blast.png"));
    EXPECT_THAT(blasts(), SizeIs(2));
    EXPECT_EQ(node_at({-1, -1, -1}), "tnt:boom");
}

TEST_F(Blast, SetsAnExplosiveOffOnceThoughItsFootingIsGone) {
    begin();
    bystander();
    // The floor would catch the explosive if it fell, and the 8 seconds leave time for any further
    // explosion. Two log lines therefore mean that it went off exactly once.
    fill({{-9, -6, -9}, {9, -6, 9}}, "default:stone");
    set({2, 0, 0}, "tnt:tnt");
    boom();
    EXPECT_THAT(entities(builtin::FALLING_NODE_ENTITY), IsEmpty());
    step(8);
    EXPECT_THAT(blasts(), SizeIs(2));
}

TEST_F(Blast, RunsThroughAChainOfAnyLength) {
    // The whole row goes off within one call of boom, without a step in between. If each blast ran
    // inside the call of the one before, the call stack would have to hold 20,000 of them.
    constexpr int length = 20'000;
    begin({{"tnt_radius_max", "2"}});
    const Area line = {{1, 8, 8}, {length, 8, 8}};
    fill(line, "tnt:tnt");
    boom({0, 8, 8});
    // The extra blast is the first one, which lies just outside the row.
    EXPECT_EQ(blasts().size(), length + 1);
    EXPECT_EQ(count(line, "tnt:boom"), length);
}

TEST_F(Blast, LeavesNodesThatAnswerItToThemselves) {
    std::vector<double> intensities;
    begin({}, [&](Core& core) {
        core.items.register_node("test:gauge", {.on_blast = [&](Cell, std::optional<double> felt) {
                                     // The pointed-to value is read without a check, so a blast
                                     // has to pass an intensity whenever it asks a node.
                                     intensities.push_back(*felt);
                                     return ItemList{};
                                 }});
    });
    set({1, 1, 0}, "test:gauge");
    set({-1, 0, 0}, "default:chest_locked");
    set({1, 0, 0}, "default:chest");
    meta({1, 0, 0}).inventory().set_stack("main", 3, core().items.stack("default:diamond 7"));
    boom();

    EXPECT_THAT(intensities, ElementsAre(::testing::DoubleEq(2)));
    EXPECT_EQ(node_at({-1, 0, 0}), "default:chest_locked");
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("default:chest", 1), Pair("default:diamond", 7)));

    // With the callbacks ignored, the gauge is not asked a second time and the locked chest is
    // destroyed like any other node. With drops disabled, the two items of the first blast stay
    // the only ones.
    boom(centre, {.ignore_on_blast = true, .disable_drops = true});
    EXPECT_THAT(intensities, SizeIs(1));
    EXPECT_EQ(node_at({-1, 0, 0}), "air");
    EXPECT_THAT(dropped_items(), SizeIs(2));
}

TEST_F(Blast, DropsAChestOnceThoughTwoBlastsReachIt) {
    begin({{"tnt_radius_max", "2"}});
    set({-1, -1, 0}, "default:chest");
    set({-1, 0, 0}, "tnt:tnt");
    boom();
    EXPECT_THAT(blasts(), SizeIs(2));
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("default:chest", 1)));
}

TEST_F(Blast, SparesProtectedLandButNotTheExplosivesOnIt) {
    begin();
    core().is_protected = [](Position pos, std::string_view name) {
        // Only questions asked without a player's name are refused, so the stone survives just
        // because the blast asks in nobody's name.
        return pos.x > 0 && name.empty();
    };
    set({1, 0, 0}, "default:stone");
    set({1, 1, 0}, "tnt:tnt");
    set({-1, 0, 0}, "default:stone");
    boom();
    EXPECT_EQ(node_at({1, 0, 0}), "default:stone");
    EXPECT_EQ(node_at({1, 1, 0}), "air");
    EXPECT_EQ(node_at({-1, 0, 0}), "air");

    boom(centre, {.ignore_protection = true});
    EXPECT_EQ(node_at({1, 0, 0}), "air");
}

TEST_F(Blast, BurnsWoodAndGetsNothingFromUnknownGrouplessOrUnloadedCells) {
    begin({}, [](Core& core) { core.items.register_node("test:groupless", {}); });
    set({1, 0, 0}, "default:wood");
    // No definition has this name, so the node is written straight into the world.
    core().world.set_node({-1, 0, 0}, core().items.node("gone:node"));
    set({0, 1, 0}, "test:groupless");
    boom();
    EXPECT_EQ(node_at({1, 0, 0}), "fire:basic_flame");
    EXPECT_EQ(node_at({-1, 0, 0}), "air");
    EXPECT_EQ(node_at({0, 1, 0}), "air");

    ASSERT_TRUE(core().world.get_node({5000, 0, 0}).is_ignore());
    boom({5000, 0, 0});
    EXPECT_THAT(dropped_items(), IsEmpty());
    // A blast that yields no drops shows this image, here because its cells are not loaded.
    EXPECT_EQ(particles().back(), "tnt_blast.png");
}

// Beyond the map's edge lies nothing to destroy or count, and no room for a drop: at each face
// and in a corner, what the log counts is what the blast changed, and every drop comes out.
TEST_F(Blast, AtTheEdgeOfTheMapCountsItsCellsAndLosesNoDrop) {
    begin();
    std::vector<Cell> places = {{MAP_LIMIT, 0, MAP_LIMIT}, {-MAP_LIMIT, -MAP_LIMIT, MAP_LIMIT}};
    for (const MapFace& face : MAP_FACES) places.push_back(face.edge());
    for (const Cell place : places) {
        SCOPED_TRACE(pos_to_string(place));
        // At a face the crater has at most 5 * 5 * 3 = 75 cells, fewer than the 99 items that a
        // blast throws out of one kind, so no drop is cut off.
        const Area crater = Area::around(place, 2).overlap(MAP_AREA);
        load(Area::around(place, 3).overlap(MAP_AREA));
        for (int blast = 0; blast < 4; ++blast) {
            fill(crater, "default:sandstone");
            // Drops of earlier rounds would otherwise be added to the count. Four rounds are made
            // because the destroyed cells and the places of the drops vary by chance.
            for (const ObjectRef object : entities()) object.remove();
            forget_events();
            boom(place);
            const int changed = count(crater, "air");
            EXPECT_THAT(blasts(), ElementsAre(HasSubstr(concat(" destroyed=", changed, " "))));
            EXPECT_THAT(dropped_items(), ElementsAre(Pair("default:sandstone", changed)));
        }
    }
}

TEST_F(Blast, BringsDownWhatStoodOnTheCrater) {
    begin();
    fill({{-2, 2, -2}, {2, 2, 2}}, "default:stone");
    fill({{-2, 3, -2}, {2, 3, 2}}, "default:gravel");
    boom();
    // The gravel lies at height 3, out of reach of a blast of radius 2, so it can only fall, one
    // node for each hole below it.
    const int holes = count({{-2, 2, -2}, {2, 2, 2}}, "air");
    EXPECT_GT(holes, 0);
    EXPECT_THAT(entities(builtin::FALLING_NODE_ENTITY), SizeIs(holes));
}

TEST_F(Blast, MeltsNodesOnlyWhenLargeAndLiquidsAreReal) {
    begin({{"liquid_real", "true"}});
    const Area wall = {{-9, -9, 9}, {9, 9, 11}};
    const auto blast_with = [&](int explosives) {
        // The wall is renewed for every blast, so lava left by the previous one cannot enter the
        // count.
        fill(wall, "default:stone");
        pack_explosives(explosives);
        boom();
        return count(wall, "default:lava_source");
    };
    EXPECT_EQ(blast_with(12), 0);  // A radius of 10.
    const int melted = blast_with(13);
    // One more explosive takes the radius above 10, and only then does stone in the wall melt.
    EXPECT_GT(melted, 0);
    EXPECT_THAT(blasts().back(), EndsWith(concat(" melted=", melted)));

    core().modules.get<tnt::Tnt>().liquid_real = false;
    EXPECT_EQ(blast_with(13), 0);
}

TEST_F(Blast, LosesSomeRubbleEntryByEntry) {
    begin();
    tnt::Drops drops;
    for (int entry = 0; entry < 1200; ++entry) {
        for (const char* item : {"default:cobble 5", "default:dirt 5", "default:sand 5"}) {
            tnt::add_drop(core().random, drops, core().items.stack(item));
        }
    }
    // An entry of 5 is kept or lost as a whole: two thirds of 6000 are 4000 for cobble, three
    // quarters are 4500 for dirt, and sand loses nothing. Losing whole entries spreads the totals
    // more than single items would, and 240 is about three standard deviations.
    EXPECT_NEAR(drops["default:cobble"].count(), 4000, 240);
    EXPECT_NEAR(drops["default:dirt"].count(), 4500, 240);
    EXPECT_EQ(drops["default:sand"].count(), 6000);
}

TEST_F(Blast, ThrowsOutAtMostAStackOfEachKind) {
    begin();
    const auto portions = [&](const char* item, double radius) {
        for (const ObjectRef object : entities()) object.remove();
        tnt::eject_drops(core(), {{"", core().items.stack(item)}}, centre, radius);
        Texts found;
        for (const ObjectRef object : entities()) {
            found.push_back(*object.entity()->describe()["itemstring"].text());
        }
        return found;
    };
    EXPECT_THAT(portions("default:sand 98", 2), ElementsAre("default:sand 98"));
    // Of the 150 only 99 come out, as 4 + 95. The wider radius in the next case leaves 99 in one
    // portion.
    EXPECT_THAT(portions("default:sand 150", 2), ElementsAre("default:sand 4", "default:sand 95"));
    EXPECT_THAT(portions("default:sand 99", 10), ElementsAre("default:sand 99"));

    fill(Area::around(centre, 2), "default:stone");
    EXPECT_THAT(portions("default:pick_wood 1 500", 2), ElementsAre("default:pick_wood 1 500"));
    // With stone all around there is no free cell to throw into, so the item appears at the centre
    // itself, with its wear kept.
    EXPECT_EQ(entities()[0].get_pos(), Position(centre));
}

// Keeps the damage that a blast tells it of, and gives the answer it was handed.
struct Dummy : Entity {
    BlastAnswer on_blast(double told) override {
        damage = told;
        return answer;
    }
    BlastAnswer answer;
    double damage = 0;
};

TEST_F(Blast, PushesAndHurtsObjectsAsTheyAnswer) {
    begin({}, [](Core& core) {
        core.entities.register_entity("test:dummy",
                                      {.initial_properties = {.hp_max = 500},
                                       .create = [] { return std::make_unique<Dummy>(); }});
    });
    const auto dummy = [&](Position pos, BlastAnswer answer = {}) {
        const ObjectRef object = core().objects.add_entity(pos, "test:dummy");
        object.entity<Dummy>()->answer = std::move(answer);
        return object;
    };
    // Damage falls with distance, which counts as at least 1: 24 / 4 = 6 for the plain dummy and
    // 24 for the one at the centre. Five points are lost for each one told, so 30 and 120. The far
    // one lies just out of reach.
    const ObjectRef plain = dummy({4, 0, 0}), amid = dummy(centre), far = dummy({6.1, 0, 0});
    const ObjectRef pushed = dummy({0, 0, 3}, {.do_damage = false});
    const ObjectRef rooted =
        dummy({0, 0, -3}, {true, false, {core().items.stack("default:apple 2")}});
    const ObjectRef immortal = dummy({0, 1, 0});
    immortal.set_armor_groups({{"fleshy", 100}, {"immortal", 1}});
    immortal.set_velocity({0, 240, 0});
    const Player ann = join("ann");
    ann.go({-5, 0, 0});
    ann.object().set_armor_groups({{"fleshy", 50}});
    boom();

    EXPECT_EQ(plain.entity<Dummy>()->damage, 6);
    // The push is 60 divided by the distance, 15 at 4 and 20 at 3, give or take a little chance on
    // each axis.
    EXPECT_LT(distance(plain.get_velocity(), {15, 0, 0}), 0.87);
    EXPECT_LT(distance(pushed.get_velocity(), {0, 0, 20}), 0.87);
    // Immortality stops the damage but not the push. At distance 1 the speed would grow to 240 +
    // 60 = 300, and it is cut to 250.
    EXPECT_NEAR(length(immortal.get_velocity()), 250, 1e-9);
    // The object at the centre has no direction to be pushed in.
    for (const ObjectRef still : {amid, far, rooted}) EXPECT_EQ(still.get_velocity(), Vector());
    const std::pair<ObjectRef, int> losses[] = {{plain, 30}, {amid, 120},  {far, 0},
                                                {pushed, 0}, {rooted, 40}, {immortal, 0}};
    for (const auto& [object, loss] : losses) EXPECT_EQ(500 - object.get_hp(), loss);
    // At distance 5 the damage is 24 / 5 * 5 = 24, which the armour value of 50 halves to 12, and
    // 20 - 12 = 8.
    EXPECT_EQ(ann.object().get_hp(), 8);
    EXPECT_THAT(dropped_items(), ElementsAre(Pair("default:apple", 2)));
}

}  // namespace
}  // namespace tesselund::testing
