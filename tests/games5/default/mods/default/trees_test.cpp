/*
 * Grows trees from saplings in a box of air high above the ground, then checks how saplings wait,
 * how players place them and how protection is asked about. The growth tests clear the box with
 * plant, fire the timer by hand instead of waiting for it, and read trunk, crown or timer from the
 * world. Because plant wipes the box first, rounds of a loop don't see each other's trees. Each
 * test calls begin before it touches the world.
 */
#include "tesselund/games5/default/mods/default/trees.h"

#include "tests/games5/default/mods/default/base_game.h"

namespace tesselund::testing {
namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;
using ::testing::Optional;

// Both limits are included. A timer that isn't running gives an empty optional, which fails to
// match whatever the limits are.
auto is_between(double least, double most) {
    return Optional(AllOf(Ge(least), Le(most)));
}

// reach and height bound the tree as counted from its foot. With reach 2, height 6 and the foot at
// (8,400,8), x and z may run from 6 to 10 and y from 401 to 406.
struct Species {
    const char *sapling, *trunk, *leaves, *subject;
    int reach, height;
};

// The order matters: the test of the older generators finds its expected heights by position in
// this array, so a new or moved row needs the same change there.
constexpr Species SPECIES[] = {
    {"default:sapling", "default:tree", "default:leaves", "A sapling", 2, 6},
    {"default:junglesapling", "default:jungletree", "default:jungleleaves", "A jungle sapling", 2,
     15},
    {"default:pine_sapling", "default:pine_tree", "default:pine_needles", "A pine sapling", 2, 12},
    {"default:acacia_sapling", "default:acacia_tree", "default:acacia_leaves", "An acacia sapling",
     4, 6},
    {"default:aspen_sapling", "default:aspen_tree", "default:aspen_leaves", "An aspen sapling", 2,
     12},
};

class Trees : public BaseGame {
protected:
    // High above any generated land.
    static constexpr Cell FOOT = {8, 400, 8};
    static constexpr Area CLEARING = {FOOT - Cell{8, 4, 8}, FOOT + Cell{8, 20, 8}};

    // The box is cleared before ground and sapling go in. Events are forgotten last, so that a log
    // read later holds only what the growth wrote.
    void plant(std::string_view sapling, std::string_view ground = "default:dirt") {
        fill(CLEARING, "air");
        set(FOOT.below(), ground);
        set(FOOT, sapling);
        forget_events();
    }

    std::vector<Cell> find(const Texts& names) {
        return core().world.find_nodes_in_area(CLEARING, core().items.node_set(names));
    }

    // FOOT up to three above is four cells, so a count of 4 means a trunk without a gap. The crown
    // is listed before the decay rule runs on its leaves and again afterwards; a leaf too far from
    // the trunk would be missing from the second list.
    void expect_lasting_tree(const Species& species) {
        EXPECT_THAT(log(LogLevel::action),
                    ElementsAre(concat(species.subject, " grows into a tree at (8,400,8)")));
        EXPECT_EQ(count({FOOT, FOOT.above(3)}, species.trunk), 4);
        EXPECT_EQ(core().world.get_timer(FOOT), std::nullopt);
        const std::vector<Cell> crown = find({species.leaves});
        EXPECT_GT(crown.size(), 20u);
        for (const Cell cell : crown) run_rules(cell, "Leaf decay");
        EXPECT_EQ(find({species.leaves}), crown);
    }
};

TEST_F(Trees, EachSaplingGrowsALastingTreeInsideTheRoomItWasTestedFor) {
    begin();
    for (const Species& species : SPECIES) {
        for (const char* ground : {"default:dirt", "default:dirt_with_snow"}) {
            SCOPED_TRACE(concat(species.sapling, " on ", ground));
            plant(species.sapling, ground);
            fire_timer(FOOT);
            expect_lasting_tree(species);
            const Area room = {FOOT + Cell{-species.reach, 1, -species.reach},
                               FOOT + Cell{species.reach, species.height, species.reach}};
            // The room starts one cell above the foot, so the trunk node at the foot has to be let
            // through separately.
            for (const Cell cell : find({"group:tree", "group:leafdecay", "default:snow"})) {
                EXPECT_TRUE(cell == FOOT || room.contains(cell)) << to_text(cell);
            }
        }
    }
}

TEST_F(Trees, TheOlderGeneratorsGrowTreesOfVaryingHeight) {
    begin({{"mg_name", "indev"}});
    // Acacia and aspen come from their schematics here too.
    const std::set<int> expected[] = {{4, 5}, {8, 9, 10, 11, 12}, {10, 11, 12, 13, 14}, {4}, {10}};
    for (const Species& species : SPECIES) {
        SCOPED_TRACE(species.sapling);
        std::set<int> heights;
        // The sets are compared whole, so these rounds must turn up each listed height and no
        // other.
        for (int round = 0; round < 25; ++round) {
            plant(species.sapling);
            fire_timer(FOOT);
            if (round == 0) expect_lasting_tree(species);
            heights.insert(count({FOOT, FOOT.above(20)}, species.trunk));
        }
        // The distance from the start of SPECIES is the index, such as 2 for the pine. This works
        // only while the loop takes its element by reference.
        EXPECT_EQ(heights, expected[&species - SPECIES]);
    }
}

TEST_F(Trees, OnlyAPineThatGrowsNearSnowIsSnowy) {
    begin();
    plant("default:pine_sapling");
    fire_timer(FOOT);
    EXPECT_THAT(find({"default:snow"}), IsEmpty());

    plant("default:pine_sapling", "default:dirt_with_snow");
    fire_timer(FOOT);
    EXPECT_THAT(find({"default:snow"}), Not(IsEmpty()));
    for (const Cell cell : find({"default:snow"}))
        EXPECT_EQ(node_at(cell.below()), "default:pine_needles");
}

TEST_F(Trees, AVoxelPineHasItsTiersAtAnyHeight) {
    begin();
    const Cell foot = {8, -40, 8};
    load(Area::around(foot, 20));
    default_::grow_pine_tree(core(), foot, true);
    // The trunk count includes the foot, hence the minus one: 12 nodes from y -40 would put the
    // top at -29. The layers below are counted from the top, so they hold for a trunk of any
    // length.
    const Cell top = foot.above(count({foot, foot.above(20)}, "default:pine_tree") - 1);
    const auto needles_at = [&](int height) {
        return count({top + Cell{-3, height, -3}, top + Cell{3, height, 3}},
                     "default:pine_needles");
    };
    EXPECT_EQ(needles_at(-7), 0);
    EXPECT_GT(needles_at(-4), 12);
    EXPECT_GT(needles_at(-3), 3);
    EXPECT_EQ(needles_at(-2), 0);
    EXPECT_EQ(node_at(top.above(3)), "default:snow");
}

TEST_F(Trees, AGrowingTreeReplacesNothingThatWasBuilt) {
    begin();
    using Grower = std::function<void(Core&, Cell)>;
    const Grower voxel_apple = [](Core& core, Cell cell) { default_::grow_tree(core, cell, true); };
    // The second entry is wrapped in Grower because a braced list in a range-based for needs one
    // common type.
    for (const Grower& grow : {voxel_apple, Grower(default_::grow_new_apple_tree)}) {
        plant("default:sapling");
        const Cell chest = FOOT.above(3);
        set(chest, "default:chest");
        meta(chest).inventory().set_stack("main", 0, core().items.stack("default:diamond"));
        set(FOOT + Cell{1, 4, 0}, "default:glass");
        grow(core(), FOOT);
        EXPECT_EQ(node_at(FOOT), "default:tree");
        EXPECT_EQ(list_at(chest).at(0), "default:diamond");
        EXPECT_THAT(find({"default:glass"}), SizeIs(1));
    }
    EXPECT_THROW(default_::grow_tree(core(), FOOT, false, true), Error);
    EXPECT_THROW(default_::grow_jungle_tree(core(), FOOT, true), Error);
}

TEST_F(Trees, ASaplingTriesAgainWithoutSoilOrLightButNotInAHarshClimate) {
    begin({{"weather", "true"}, {"void_heat", "14"}});
    plant("default:junglesapling", "default:stone");
    EXPECT_THAT(core().world.get_timer(FOOT), is_between(2400, 4800));
    fire_timer(FOOT);
    EXPECT_THAT(core().world.get_timer(FOOT), is_between(240, 600));

    // Fills a block of 3 by 3 by 3 and sets the sapling in its middle, so it has soil below but no
    // light.
    fill(Area::around(FOOT, 1), "default:dirt");
    set(FOOT, "default:sapling");
    fire_timer(FOOT);
    EXPECT_THAT(core().world.get_timer(FOOT), is_between(240, 600));

    plant("default:junglesapling");
    fire_timer(FOOT);
    EXPECT_EQ(node_at(FOOT), "default:junglesapling");
    EXPECT_EQ(core().world.get_timer(FOOT), std::nullopt);
    EXPECT_THAT(log(LogLevel::action), IsEmpty());

    // The sapling had no timer left when the world stopped, so the one found now was started on
    // loading.
    restart();
    load(CLEARING);
    step();
    EXPECT_THAT(core().world.get_timer(FOOT), is_between(1199, 2400));
}

// Loading a block again must not start a sapling's wait anew, or one whose block is often unloaded
// would never grow.
TEST_F(Trees, ASaplingKeepsItsTimerThroughARestart) {
    begin();
    plant("default:sapling");
    const double left = core().world.get_timer(FOOT).value();
    restart();
    load(CLEARING);
    step();
    EXPECT_THAT(core().world.get_timer(FOOT),
                ::testing::Optional(::testing::DoubleNear(left, 0.2)));
}

TEST_F(Trees, ASaplingTakesThePlaceOfGrassAndIsKeptInCreativeMode) {
    begin();
    const Player ann = join("ann");
    set(GROUND, "default:dirt");
    set(SPOT, "default:grass_3");
    ann.place("default:sapling 2", SPOT);
    EXPECT_EQ(node_at(SPOT), "default:sapling");
    EXPECT_EQ(ann.wielded(), "default:sapling");

    ann.place(GROUND);
    EXPECT_EQ(ann.wielded(), "default:sapling") << "the cell is taken";

    core().settings.set("creative_mode", "true");
    ann.place(GROUND, SIDES[0]);
    EXPECT_EQ(node_at(GROUND + SIDES[0]), "default:sapling");
    EXPECT_EQ(ann.wielded(), "default:sapling");
}

TEST_F(Trees, ASaplingIsRefusedWhereItOrItsTreeWouldBeInProtectedLand) {
    begin();
    const Player ann = join("ann");
    set(GROUND, "default:dirt");
    // Begins 4 cells from SPOT along x. An acacia there reaches 4 cells and touches it, while the
    // common sapling reaches only 2, which is why the last placement succeeds.
    protect({SPOT + Cell{4, 0, -9}, SPOT + Cell{9, 9, 9}});

    ann.place("default:acacia_sapling", GROUND);
    EXPECT_EQ(ann.wielded(), "default:acacia_sapling");
    EXPECT_THAT(ann.chat(), Contains("Tree will intersect protection"));

    forget_events();
    // Now the sapling itself would stand in protected land. That is recorded as a violation, with
    // no chat message about the tree.
    const Cell inside = SPOT + Cell{4, 0, 0};
    set(inside.below(), "default:dirt");
    ann.place("default:sapling", inside.below());
    EXPECT_THAT(ann.chat(), IsEmpty());
    EXPECT_THAT(violations, ElementsAre(SPOT, inside));

    ann.place(GROUND);
    EXPECT_EQ(node_at(SPOT), "default:sapling");
}

TEST_F(Trees, ProtectionIsAskedOnALattice) {
    begin();
    std::vector<Cell> asked;
    core().is_protected = [&](Position pos, std::string_view) {
        asked.push_back(nearest_cell(pos));
        return false;
    };
    // With an interval of 4, x from -2 to 2 needs only its two ends, while y from 1 to 6 is 5 long
    // and gets a point in between, asked as 3. Both ends are asked on each axis, and x runs
    // fastest.
    EXPECT_FALSE(default_::intersects_protection(core(), {{-2, 1, 7}, {2, 6, 7}}, "ann", 4));
    EXPECT_THAT(asked, ElementsAre(Cell{-2, 1, 7}, Cell{2, 1, 7}, Cell{-2, 3, 7}, Cell{2, 3, 7},
                                   Cell{-2, 6, 7}, Cell{2, 6, 7}));

    asked.clear();
    // An interval of 0 leads to asking about each cell.
    EXPECT_FALSE(default_::intersects_protection(core(), {{0, 0, 0}, {2, 0, 0}}, "ann", 0));
    EXPECT_THAT(asked, ElementsAre(Cell{0, 0, 0}, Cell{1, 0, 0}, Cell{2, 0, 0}));

    // Corners in the wrong order, here y 1 before y 0, are answered as if protected, and an error
    // is logged.
    EXPECT_TRUE(default_::intersects_protection(core(), {{0, 1, 0}, {0, 0, 0}}, "ann", 4));
    EXPECT_THAT(take_errors(), ElementsAre("maxp < minp in 'default.intersects_protection()'"));
}

}  // namespace
}  // namespace tesselund::testing
