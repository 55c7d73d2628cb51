// The example of docs/modules.md is bell.cpp, and is played here.
#include "mods/default/default.h"
#include "platform/files.h"
#include "tests/support/game_test.h"

namespace tesselund::bell {
Module module();
}

namespace tesselund::testing {
namespace {

using Bell = GameTest;

TEST_F(Bell, IsCraftedAndRingsOnlyAfterAPause) {
    start({default_::module(), bell::module()});
    const Player ann = join("ann");
    EXPECT_EQ(ann.preview_craft({{"default:stick"}, {"default:gold_ingot"}}), "bell:bell");
    set({1, 0, 0}, "bell:bell");
    for (const double pause : {0, 1, 5}) {
        step(pause);
        ann.punch({1, 0, 0});
    }
    EXPECT_THAT(ann.say("/rings"), ElementsAre("Rings: 2"));
}

TEST(Docs, ShowTheExampleAsItIsCompiled) {
    const std::filesystem::path root = TESSELUND_ROOT;
    EXPECT_THAT(*read_file(root / "docs/modules.md"),
                HasSubstr(*read_file(root / "tests/docs/bell.cpp")));
}

}  // namespace
}  // namespace tesselund::testing
