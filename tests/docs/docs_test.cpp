// The examples of docs/modules.md and docs/embedding.md are bell.cpp and embedding.cpp: the docs
// must show them as they are compiled, and they are played here.
#include "games5/default/game.h"
#include "mods/default/default.h"
#include "platform/files.h"
#include "tests/support/game_test.h"

namespace tesselund::bell {
Module module();
}

namespace my_engine {
std::unique_ptr<tesselund::Core> start_game(const tesselund::SharedServices& shared,
                                            const tesselund::GameServices& game,
                                            tesselund::WorkerEnvironment& worker);
}

namespace tesselund::testing {
namespace {

using Bell = GameTest;
using Embedding = GameTest;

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

// On the services of this host, with none of its modules loaded.
TEST_F(Embedding, StartsTheWholeGame) {
    start();
    WorkerEnvironment worker(core());
    const std::unique_ptr<Core> game = my_engine::start_game(core(), core(), worker);
    EXPECT_EQ(game->modules.installed().size(), game_default::select_modules().size());
    EXPECT_TRUE(game->items.find_node("default:chest"));
    EXPECT_TRUE(worker.job_processor);
}

TEST(Docs, ShowTheExamplesAsTheyAreCompiled) {
    const std::filesystem::path root = TESSELUND_ROOT;
    EXPECT_THAT(*read_file(root / "docs/modules.md"),
                HasSubstr(*read_file(root / "tests/docs/bell.cpp")));
    EXPECT_THAT(*read_file(root / "docs/embedding.md"),
                HasSubstr(*read_file(root / "tests/docs/embedding.cpp")));
}

}  // namespace
}  // namespace tesselund::testing
