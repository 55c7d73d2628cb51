// The examples of docs/modules.md and docs/embedding.md are the other files of this folder: the
// docs must show them as they are compiled, and they are played here or beside them. The bell's
// module and its test are built as the game's are, from their own CMakeLists.txt, and the engine
// of tests/package/ is built with the lines of docs/embedding.md. So is the game in README.md;
// docs/console.md must name every command and option, and docs/formats.md every table.
#include <regex>
#include <sstream>

#include "console/commands/commands.h"
#include "console/options.h"
#include "console/screen.h"
#include "tesselund/games5/default/game.h"
#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/host/storage/database.h"
#include "tesselund/platform/files.h"
#include "tests/support/game_test.h"
#include "tests/support/scratch_folder.h"

namespace my_engine {
std::unique_ptr<tesselund::Core> start_game(const tesselund::SharedServices& shared,
                                            const tesselund::GameServices& game,
                                            tesselund::WorkerEnvironment& worker);
}

namespace tesselund::testing {
namespace {

using Embedding = GameTest;
using Formats = GameTest;

// On the services of this host, with none of its modules loaded.
TEST_F(Embedding, StartsTheWholeGame) {
    start();
    WorkerEnvironment worker(core());
    const std::unique_ptr<Core> game = my_engine::start_game(core(), core(), worker);
    EXPECT_EQ(game->modules.installed().size(), game_default::select_modules().size());
    EXPECT_TRUE(game->items.find_node("default:chest"));
    EXPECT_TRUE(worker.job_processor);
}

const std::filesystem::path ROOT = TESSELUND_ROOT;

// The lines that the reader of a terminal sees from "You are" on, less the spaces at their ends.
Texts seen_on_terminal(const console::Options& options, const Texts& typed) {
    console::Session session(options, {.marks = console::Marks::numbers});
    std::ostringstream text;
    console::Screen screen(session, false, text, text);
    screen.show(session.take_news());
    for (const std::string& line : typed) {
        text << session.prompt() << line << "\n";
        if (const std::optional<console::Answer> answer = session.run(line)) screen.show(*answer);
    }
    session.finish();
    screen.show_log(session.take_news());
    Texts lines = split(text.str(), "\n", EmptyPieces::keep);
    lines.erase(lines.begin(), std::ranges::find_if(
                                   lines, [](auto& line) { return line.starts_with("You are"); }));
    for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
    return lines;
}

TEST(Docs, ShowTheExamplesAsTheyAreCompiled) {
    const std::pair<std::string_view, std::string_view> shown[] = {
        {"modules.md", "tesselund/games5/default/mods/bell/init.cpp"},
        {"modules.md", "tesselund/games5/default/mods/bell/bell.h"},
        {"modules.md", "tesselund/games5/default/mods/bell/CMakeLists.txt"},
        {"modules.md", "bell/bell_test.cpp"},
        {"modules.md", "bell/CMakeLists.txt"},
        {"modules.md", "mailbox.cpp"},
        {"embedding.md", "embedding.cpp"},
        {"embedding.md", "minimal_engine.h"},
    };
    for (const auto& [page, example] : shown) {
        EXPECT_THAT(*read_file(ROOT / "docs" / page),
                    HasSubstr(*read_file(ROOT / "tests/docs" / example)))
            << example;
    }
    // The engine that is built both ways holds the lines that the guide shows for its build and for
    // a module of its own.
    const std::string page = *read_file(ROOT / "docs/embedding.md"), mark = "```cmake\n";
    const std::string built = *read_file(ROOT / "tests/package/engine/CMakeLists.txt");
    int blocks = 0;
    for (std::size_t start = page.find(mark); start != page.npos; start = page.find(mark, start)) {
        start += mark.size();
        const std::size_t end = page.find("```", start);
        ASSERT_NE(end, page.npos);
        EXPECT_THAT(built, HasSubstr(page.substr(start, end - start)));
        ++blocks;
    }
    EXPECT_EQ(blocks, 2);
}

// The game of README.md is what a terminal shows for its lines, but for the clock, which runs on
// between a terminal's lines.
TEST(Docs, ShowAGameThatIsPlayedSo) {
    const std::string readme = *read_file(ROOT / "README.md");
    const std::size_t start = readme.find("    You are"),
                      end = readme.find("\nOn a terminal", start);
    ASSERT_NE(end, readme.npos);
    Texts shown, typed;
    for (std::string line : split(readme.substr(start, end - start), "\n", EmptyPieces::keep)) {
        line.erase(0, 4);
        if (line.starts_with("singleplayer> ")) typed.push_back(line.substr(14));
        shown.push_back(std::regex_replace(line, std::regex("time is .*"), "time is 8:00"));
    }
    const ScratchFolder folder;
    const console::Options options = {.world = folder.path() / "mine",
                                      .singleplayer = true,
                                      .user_dir = folder.path(),
                                      .seed = 7};
    Texts seen = seen_on_terminal(options, typed);
    seen.resize(std::min(seen.size(), shown.size()));
    EXPECT_EQ(seen, shown);
}

TEST_F(Formats, NameEveryTableOfTheDatabase) {
    start();
    save();
    const std::string page = *read_file(ROOT / "docs/formats.md");
    host::Database database(world_path() + "/world.sqlite");
    host::Rows table = database.query("SELECT name FROM sqlite_schema WHERE type = 'table'");
    int tables = 0;
    for (; table.next(); ++tables) {
        EXPECT_THAT(page, HasSubstr(concat("| `", table.bytes(0), "` |"))) << table.bytes(0);
    }
    EXPECT_GT(tables, 0);
    host::Rows version = database.query("PRAGMA user_version");
    ASSERT_TRUE(version.next());
    EXPECT_THAT(page, HasSubstr(concat("the format's version, now ", version.whole(0), ",")));
}

TEST(Docs, NameEveryCommandAndOptionOfTheConsole) {
    const std::string page = *read_file(ROOT / "docs/console.md");
    for (const auto commands : {console::menu_commands(), console::player_commands(),
                                console::operator_commands(), console::general_commands()}) {
        for (const console::Command& command : commands)
            EXPECT_THAT(page, HasSubstr(concat("`", command.name))) << command.name;
    }
    const std::string help = std::get<std::string>(console::read_options({"--help"}));
    const std::regex option("--[a-z-]+");
    for (auto found = std::sregex_iterator(help.begin(), help.end(), option);
         found != std::sregex_iterator(); ++found) {
        EXPECT_THAT(page, HasSubstr(concat("`", found->str()))) << found->str();
    }
}

}  // namespace
}  // namespace tesselund::testing
