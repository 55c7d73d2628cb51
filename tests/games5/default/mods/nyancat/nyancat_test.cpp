/*
 * Checks the trails that are made on request through the default module and those that are sown
 * when a chunk is generated. The sowing draws from a generator seeded by the chunk, so the test
 * builds the same generator and repeats its draws in order: the try, x, y, z, the facing and the
 * length. One draw more, or in another place, would shift all expectations after it.
 */
#include "tesselund/games5/default/mods/nyancat/nyancat.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

constexpr const char *HEAD = "nyancat:nyancat", *RAINBOW = "nyancat:nyancat_rainbow";

class Trails : public GameTest {
protected:
    void SetUp() override { start({default_::module(), nyancat::module()}); }

    // A chunk seed whose first try sows, and its generator after that draw.
    static std::pair<std::uint32_t, Random> lucky_seed() {
        for (std::uint32_t chunk_seed = 0;; ++chunk_seed) {
            // The number added must equal the one that the sowing adds, or the two generators part
            // from the first draw.
            Random random(chunk_seed + 9324342);
            if (random.between(0, 1000) == 0) return {chunk_seed, random};
        }
    }
    // Calls the hooks directly, without generating anything, so the area has to be loaded first
    // for nodes to be written there.
    void announce(Area chunk, std::uint32_t chunk_seed) {
        load(chunk);
        for (const auto& hook : core().hooks.on_generated) hook.call({chunk, chunk_seed});
    }
};

TEST_F(Trails, RunInTheFacingDirectionThroughAnything) {
    const Cell head = {5, 5, 5};
    const Area around = Area::around(head, 4);
    const struct {
        int given, facedir;
        // Three nodes from the head: facing 3 ends at x 5 - 3 = 2, and facing 0 at z 5 + 3 = 8.
        // Facings outside 0 to 3 count as 0.
        Cell end;
    } cases[] = {{3, 3, {2, 5, 5}}, {2, 2, {5, 5, 2}}, {5, 0, {5, 5, 8}}, {-1, 0, {5, 5, 8}}};
    for (const auto& c : cases) {
        fill(around, "default:stone");
        core().modules.get<default_::Default>().make_nyancat(head, c.given, 3);
        EXPECT_EQ(node_at(head), HEAD);
        EXPECT_EQ(node_at(c.end), RAINBOW);
        EXPECT_EQ(node(c.end).param2, c.facedir);
        EXPECT_EQ(count(around, RAINBOW), 3);
    }
}

TEST_F(Trails, AreSownByTheChunkSeedInThePartOfAChunkThatLiesDeepEnough) {
    auto [chunk_seed, random] = lucky_seed();
    // Sixteen nodes wider than the chunk on each side, so that even the longest trail of 15 is
    // counted whole.
    const Area reach = {{-16, -32, -16}, {79, -17, 79}};
    load(reach);
    announce({{0, -31, 0}, {63, -17, 63}}, chunk_seed);
    // Its lowest layer is a few nodes short of one try.
    announce({{0, -32, 0}, {62, -17, 63}}, chunk_seed);
    EXPECT_EQ(count(reach, HEAD), 0);

    // The full lowest layer has 64 x 64 = 4096 nodes and earns one try, where the chunk before had
    // 63 x 64 = 4032.
    announce({{0, -32, 0}, {63, -17, 63}}, chunk_seed);
    // Values in braces are evaluated from left to right, which keeps the draws in the order x, y,
    // z.
    const Cell head = {random.between(0, 63), random.between(-32, -32), random.between(0, 63)};
    EXPECT_EQ(node_at(head), HEAD);
    EXPECT_EQ(node(head).param2, random.between(0, 3));
    EXPECT_EQ(count(reach, RAINBOW), random.between(3, 15));
}

}  // namespace
}  // namespace tesselund::testing
