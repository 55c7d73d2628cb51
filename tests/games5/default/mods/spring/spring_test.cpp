/*
 * Runs the node rules once on a spring and checks that it turned into its target node with the
 * expected param2. The cases share a single cell, as setting the next spring overwrites the last
 * result.
 */
#include "tesselund/games5/default/mods/spring/spring.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

using Springs = GameTest;

TEST_F(Springs, TurnIntoMarkedNodes) {
    start({default_::module(), spring::module()});
    // In these cases the plain springs leave a param2 of 128 and the compressed ones 159.
    const std::pair<const char*, const char*> cases[] = {
        {"spring:water", "default:water_source 128"},
        {"spring:water_compressed", "default:water_source 159"},
        {"spring:lava", "default:lava_source 128"},
        {"spring:dirt", "default:dirt 128"},
        {"spring:dirt_compressed", "default:dirt 159"},
        {"spring:sand", "default:sand 128"}};
    const Cell cell = {5, 5, 5};
    for (const auto& [spring, result] : cases) {
        set(cell, spring);
        run_rules(cell);
        EXPECT_EQ(concat(node_at(cell), " ", node(cell).param2), result);
    }
}

}  // namespace
}  // namespace tesselund::testing
