// Pipes where the menu expects files. It never waits for a writer: it goes on as it would without
// the file.
#include <sys/stat.h>

#include "tesselund/platform/files.h"
#include "tests/play/play_test.h"

namespace tesselund::testing {
namespace {

class PipesInTheMenu : public PlayTest {
protected:
    // Makes the parent folders and then a pipe with no writer, on which a plain open for reading
    // would block for good. Mode 0600 lets the owner read it, so permissions are not what stops
    // the menu.
    void pipe_at(const std::filesystem::path& file) {
        std::filesystem::create_directories((folder.path() / file).parent_path());
        ASSERT_EQ(::mkfifo((folder.path() / file).c_str(), 0600), 0) << file;
    }
};

TEST_F(PipesInTheMenu, AreFilesThatCannotBeRead) {
    pipe_at("user/textures/pack/info.txt");
    pipe_at("user/favorites.json");
    pipe_at("user/worlds/broken/world.conf");
    std::filesystem::create_directories(folder.path() / "user/worlds/fine");
    replace_file(folder.path() / "user/worlds/fine/world.conf",
                 "gameid = default\nmg_name = void\nseed = 1\n");
    start({"--set", "texture_path=user/textures/pack", "--set", "main_menu_tab=texture_packs"});
    std::vector<std::string> warnings;
    for (const JsonValue& event : program->started()["events"]) {
        if (event["type"] == "log") warnings.push_back(event["text"]);
    }
    // Exactly these two warnings, in this order. The pipe at info.txt must log nothing and shows
    // only as the text checked below.
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr("Skipping the world \"broken\""),
                            HasSubstr("favorites.json could not be read: it is no plain")));
    EXPECT_THAT(program->started().dump(), HasSubstr("No information available"));

    // The favourites tab must still be drawn, with an empty list in its table.
    run("submit maintab_2=");
    EXPECT_THAT(last.dump(), HasSubstr("table[4,0.5;11,5.5;favourites;;0]"));
    // The broken world must not keep the other one from being played.
    run_all({"submit maintab_1=", "submit sp_worlds=DCL:1", "hold default:apple"});
    EXPECT_EQ(run("player")["wielded"], "default:apple");
}

}  // namespace
}  // namespace tesselund::testing
