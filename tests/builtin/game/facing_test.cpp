/*
 * Checks the conversions between a direction and the two numbers that store how a node is turned,
 * facedir and wallmounted. A table fixes the numbers for given directions, and a second case sends
 * directions there and back.
 */
#include "tesselund/builtin/game/facing.h"

#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

using namespace builtin;

TEST(Facing, ADirectionGivesItsFacedirAndWallmounted) {
    struct Case {
        Vector direction;
        int four_way, six_way, wallmounted;
    };
    // The longest axis decides. In {-2, -3, 1} that is y, which only the six-way and wallmounted
    // values follow, while the four-way one takes x. On a tie, as in {1, 1, -1}, z wins.
    const Case cases[] = {
        {{-2, 1, 1}, 3, 3, 3},   {{2, 1, 1}, 1, 1, 2},    {{1, 1, -2}, 2, 2, 5},
        {{1, 1, 2}, 0, 0, 4},    {{-2, -3, 1}, 3, 19, 1}, {{2, -3, 1}, 1, 13, 1},
        {{1, -3, -2}, 2, 10, 1}, {{1, -3, 2}, 0, 4, 1},   {{-2, 3, 1}, 3, 15, 0},
        {{2, 3, 1}, 1, 17, 0},   {{1, 3, -2}, 2, 6, 0},   {{1, 3, 2}, 0, 8, 0},
        {{1, 1, -1}, 2, 2, 5},   {{0, 0, 0}, 0, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(pos_to_string(c.direction));
        EXPECT_EQ(dir_to_facedir(c.direction), c.four_way);
        EXPECT_EQ(dir_to_facedir(c.direction, true), c.six_way);
        EXPECT_EQ(dir_to_wallmounted(c.direction), c.wallmounted);
    }
}

TEST(Facing, AValueLeadsBackToItsDirection) {
    for (const Cell face : FACES) {
        EXPECT_EQ(wallmounted_to_dir(dir_to_wallmounted(face)), face);
        EXPECT_EQ(facedir_to_dir(dir_to_facedir(face, true)), face);
    }
    for (const Cell side : SIDES) {
        // The vertical part of 2 outweighs the side's 1.
        EXPECT_EQ(facedir_to_dir(dir_to_facedir(side + scaled(DOWN, 2), true)), DOWN);
        EXPECT_EQ(facedir_to_dir(dir_to_facedir(side + scaled(UP, 2), true)), UP);
    }
    // Valid too, though no direction in the table gives it.
    EXPECT_EQ(facedir_to_dir(21), (Cell{-1, 0, 0}));
    EXPECT_FALSE(facedir_to_dir(24));
    EXPECT_FALSE(facedir_to_dir(-1));
    EXPECT_FALSE(wallmounted_to_dir(6));
}

}  // namespace
}  // namespace tesselund::testing
