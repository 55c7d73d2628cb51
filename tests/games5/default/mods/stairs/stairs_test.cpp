/*
 * Places stairs and slabs against a block and reads back the node name and param2, which holds the
 * facing. The cases cover the facing chosen from the player and the pointed face, two slabs
 * joining into a full block, and the reasons for which a slab stays in the hand. Later tests turn
 * to protection, creative mode, materials registered by another module and the replacement of old
 * upside-down nodes. What is left in the hand shows whether a placement was paid for.
 */
#include "tesselund/games5/default/mods/stairs/stairs.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

constexpr Cell BLOCK = {5, 5, 5};
constexpr Cell EAST = {1, 0, 0}, WEST = {-1, 0, 0}, NORTH = {0, 0, 1}, SOUTH = {0, 0, -1};
constexpr const char* SLAB = "stairs:slab_wood";

class Stairs : public GameTest {
protected:
    Player play(SettingList settings = {}) {
        start({default_::module(), stairs::module()}, std::move(settings));
        return join("ann");
    }
    void reset(std::string_view name, int param2 = 0) {
        fill(Area::around(BLOCK, 1), "air");
        set(BLOCK, name, param2);
    }
    std::string at(Cell cell) { return concat(node_at(cell), " ", node(cell).param2); }
};

TEST_F(Stairs, RiseAwayFromThePlacerAndHangFromCeilings) {
    const Player ann = play();
    // A hanging stair is turned over, so its facings run the other way round: 0, 1, 2, 3 become
    // 20, 23, 22, 21, which is 20 + (4 - upright) % 4.
    const struct {
        Cell standing;
        int upright, hanging;
    } cases[] = {{SOUTH, 0, 20}, {WEST, 1, 23}, {NORTH, 2, 22}, {EAST, 3, 21}};
    for (const auto& c : cases) {
        reset("default:stone");
        ann.go(BLOCK + scaled(c.standing, 3));
        ann.place("stairs:stair_wood 2", BLOCK, UP);
        ann.place(BLOCK, DOWN);
        EXPECT_EQ(at(BLOCK.above()), concat("stairs:stair_wood ", c.upright));
        EXPECT_EQ(at(BLOCK.below()), concat("stairs:stair_wood ", c.hanging));
        EXPECT_EQ(ann.wielded(), "");
    }
}

TEST_F(Stairs, SlabLiesAgainstThePointedFaceAndJoinsOnItsOpenSide) {
    const Player ann = play();
    ann.look(EAST);
    // Dividing the facing by 4 gives the side that the slab lies against, and the remainder its
    // turn: 21 is 5 * 4 + 1 for DOWN, 12 is 3 * 4 for EAST.
    const std::pair<Cell, int> cases[] = {{UP, 1},    {DOWN, 21}, {EAST, 12},
                                          {WEST, 16}, {NORTH, 4}, {SOUTH, 8}};
    for (const auto& [face, facedir] : cases) {
        reset("default:stone");
        ann.place("stairs:slab_wood 3", BLOCK, face);
        EXPECT_EQ(at(BLOCK + face), concat(SLAB, " ", facedir));
        // The second slab is aimed at the open side of the first. The two become one full block
        // that keeps the facing, nothing is set beyond it, and one slab of the three remains.
        ann.place(BLOCK + face, face);
        EXPECT_EQ(at(BLOCK + face), concat("default:wood ", facedir));
        EXPECT_EQ(node_at(BLOCK + face + face), "air");
        EXPECT_EQ(ann.wielded(), SLAB);
    }
}

TEST_F(Stairs, SlabOnAnotherSideOfItsLikeMeetsIt) {
    const Player ann = play();
    // Across the flat side the new slab is turned over to touch the old one, so 22 gives 2 and 3
    // gives 23. On the other sides it copies the old facing, even the 24 that lies beyond the
    // usual range of 0 to 23.
    const struct {
        int old;
        Cell face;
        int placed;
    } cases[] = {{22, UP, 2},  {3, DOWN, 23}, {2, EAST, 2},
                 {12, UP, 12}, {4, DOWN, 4},  {24, EAST, 24}};
    for (const auto& c : cases) {
        reset(SLAB, c.old);
        ann.place("stairs:slab_wood 2", BLOCK, c.face);
        EXPECT_EQ(at(BLOCK), concat(SLAB, " ", c.old));
        EXPECT_EQ(at(BLOCK + c.face), concat(SLAB, " ", c.placed));
        EXPECT_EQ(ann.wielded(), SLAB);
    }
}

TEST_F(Stairs, SlabIsKeptWhenThereIsNoRoomOrNoFullBlock) {
    const Player ann = play();
    reset(SLAB);
    set(BLOCK + EAST, "default:stone");
    ann.place(SLAB, BLOCK, EAST);
    EXPECT_EQ(ann.wielded(), SLAB);

    // The straw block belongs to a module that is off here.
    for (const char* slab : {"stairs:slab_mossycobble", "stairs:slab_straw"}) {
        reset(slab);
        ann.place(slab, BLOCK);
        EXPECT_EQ(node_at(BLOCK), slab);
        // A pair that cannot become a full block must not fall back to a slab in the cell above
        // either.
        EXPECT_EQ(node_at(BLOCK.above()), "air");
        EXPECT_EQ(ann.wielded(), slab);
    }
}

TEST_F(Stairs, ProtectedSlabJoinsOnlyForWhoMayBypass) {
    const Player ann = play();
    int violations = 0;
    core().is_protected = [](Position pos, std::string_view) { return pos == BLOCK; };
    core().hooks.on_protection_violation.add([&](Position, std::string_view) { ++violations; });
    reset(SLAB);
    ann.place(SLAB, BLOCK);
    EXPECT_EQ(node_at(BLOCK), SLAB);
    EXPECT_EQ(ann.wielded(), SLAB);

    // The cell still counts as protected, so it is the privilege alone that lets the second
    // attempt through. It also adds no violation, which leaves the count at 1.
    ann.grant({"protection_bypass"});
    ann.place(BLOCK);
    EXPECT_EQ(node_at(BLOCK), "default:wood");
    EXPECT_EQ(violations, 1);
}

TEST_F(Stairs, CreativeSlabsCostNothing) {
    const Player ann = play({{"creative_mode", "true"}});
    reset(SLAB);
    ann.place(SLAB, BLOCK, EAST);
    // The single slab is used twice, once beside the block and once to join with it, and is still
    // in the hand.
    ann.place(BLOCK, UP);
    EXPECT_EQ(node_at(BLOCK + EAST), SLAB);
    EXPECT_EQ(node_at(BLOCK), "default:wood");
    EXPECT_EQ(ann.wielded(), SLAB);
}

TEST_F(Stairs, AnotherModulesMaterialIsCraftedAndMarked) {
    start({default_::module(), stairs::module(), test_module([](Core& core) {
               stairs::register_stair_and_slab(core, "clay", "default:clay", {{"crumbly", 3}},
                                               {"clay.png"}, "Clay Stair", "Clay Slab", {});
           })});
    const Player ann = join("ann");
    const std::string c = "default:clay";
    // The stair recipe has to work in both mirror images.
    EXPECT_EQ(ann.preview_craft({{c, "", ""}, {c, c, ""}, {c, c, c}}), "stairs:stair_clay 8");
    EXPECT_EQ(ann.preview_craft({{"", "", c}, {"", c, c}, {c, c, c}}), "stairs:stair_clay 8");
    EXPECT_EQ(ann.preview_craft({{c, c, c}}), "stairs:slab_clay 6");
    EXPECT_EQ(core().items.find("stairs:stair_clay")->groups,
              (Groups{{"crumbly", 3}, {"stair", 1}}));
    EXPECT_EQ(core().items.find("stairs:slab_clay")->groups, (Groups{{"crumbly", 3}, {"slab", 1}}));
    // The old upside-down names are not registered for materials that come from another module.
    EXPECT_EQ(core().items.find("stairs:slab_clayupside_down"), nullptr);
}

TEST_F(Stairs, OlderUpsideDownNodesAreReplacedWhenAsked) {
    play({{"enable_stairs_replace_abm", "true"}});
    set(BLOCK, "stairs:stair_woodupside_down", 1);
    set(BLOCK + EAST, "stairs:slab_brickupside_down", 2);
    step(17);
    // The old nodes carry upright facings, which are converted on replacement: 1 becomes 20 + (4 -
    // 1) = 23 and 2 becomes 20 + (4 - 2) = 22.
    EXPECT_EQ(at(BLOCK), "stairs:stair_wood 23");
    EXPECT_EQ(at(BLOCK + EAST), "stairs:slab_brick 22");
}

}  // namespace
}  // namespace tesselund::testing
