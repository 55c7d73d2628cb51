#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tesselund/games5/default/game.h"
#include "tesselund/platform/error.h"

namespace tesselund::game_default {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The older creature mod and the newer framework with its packs never load together, whether a
// world or a run asks for both.
TEST(ModuleSelection, RefusesBothCreatureFrameworksAndNamesThem) {
    const struct {
        Selection selection;
        const char* names;
    } cases[] = {
        {{.chosen = {{"mobs", true}, {"mobs_ortavo", true}}}, "mobs and mobs_ortavo"},
        {{.chosen = {{"mobs", true}, {"mobs_npc", true}}}, "mobs and mobs_npc"},
        {{.enable = {"mobs", "mobs_animal"}}, "mobs and mobs_animal"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { select_modules(row.selection); },
                    ThrowsMessage<Error>(HasSubstr(row.names)))
            << row.names;
    }
}

}  // namespace
}  // namespace tesselund::game_default
