/*
 * Drives the game's menu through a console session in the test's own process, then checks how
 * modules are chosen and how forms become text. The menu tests call open_menu() first, as it makes
 * the session, then send lines and look at the page, the last answer or the files written. Opening
 * the menu again on the same folder acts as a restart. The tests of modules and form text need no
 * session and call the functions directly.
 */
#include "tesselund/games5/default/game.h"
#include "tesselund/platform/files.h"
#include "tests/console/console_test.h"

namespace tesselund::testing {
namespace {

class Menu : public ConsoleTest {
protected:
    // Leaves the menu open with the new world selected: the tests submit `play` next without
    // choosing one.
    void create_world() {
        run({"submit world_create=", "submit te_world_name=\"My world\" world_create_confirm="});
    }
    std::string page() { return session->form_text_for(""); }
    // Types the number that stands before that caption.
    void type_number_of(std::string_view caption, std::string_view text = "") {
        // The number is what stands between the last `[` before the caption and the `]` right in
        // front of it: "[12] New" sends "12 ". The first match counts, and a caption may be just
        // the beginning of one. A failed ASSERT leaves this helper, not the test that called it.
        const std::string shown = page();
        const std::size_t close = shown.find(concat("] ", caption));
        ASSERT_NE(close, shown.npos) << caption << " in\n" << shown;
        const std::size_t open = shown.rfind('[', close) + 1;
        run(concat(shown.substr(open, close - open), " ", text));
    }
};

TEST_F(Menu, AWorldIsMadePlayedAndFoundAgain) {
    open_menu();
    EXPECT_THAT(events("form", "to"), ElementsAre(""));
    // In the menu there is no world to dig in yet.
    EXPECT_EQ(answer("dig 0,0,0")["ok"], false);
    create_world();
    run({"submit play=", "hold \"default:apple 2\"", "quit"});
    EXPECT_TRUE(session->is_over());

    open_menu();
    EXPECT_THAT(page(), HasSubstr("[sp_worlds=CHG:1] (*) My world [default]"));
    // Playing comes from the DCL event on the row alone; no `play` is submitted.
    const JsonValue player = run({"submit sp_worlds=DCL:1", "player"});
    EXPECT_EQ(player["name"], "singleplayer");
    EXPECT_EQ(player["wielded"], "default:apple 2");
    run("/shutdown");
    EXPECT_TRUE(session->is_over());
}

TEST_F(Menu, NumbersWorkItAndAHostIsItsAdministrator) {
    open_menu(console::Marks::numbers);
    type_number_of("Create Server");
    type_number_of("New");
    type_number_of("World name", "alps");
    type_number_of("( ) v6");
    type_number_of("( ) void");
    // The two spaces keep this from matching "Create Server" or another longer caption.
    type_number_of("Create  ");
    type_number_of("Name", "ann");
    // With no text after the number, the session asks for the password and takes the next line as
    // the secret. Until then no line may be remembered, not even `help`.
    type_number_of("Password");
    EXPECT_TRUE(session->awaits_secret());
    EXPECT_FALSE(session->may_remember("help"));
    // Elsewhere a line that begins with # is a comment. As a secret it is taken whole, # included,
    // which the later `join ann #hunter2` confirms.
    run("#hunter2");
    type_number_of("[ ] Creative Mode");
    EXPECT_THAT(page(), HasSubstr("[x] Creative Mode"));
    EXPECT_THAT(page(), Not(HasSubstr("hunter2")));
    EXPECT_FALSE(session->may_remember("submit te_paswd=hunter2"));
    EXPECT_EQ(answer("99")["ok"], false);
    type_number_of("Start Game");

    run("/privs");
    EXPECT_THAT(events("chat"), ElementsAre(HasSubstr("server")));
    EXPECT_EQ(answer("join ann")["ok"], false);
    // Two players have joined by then; `player` tells of the one who joined last.
    EXPECT_EQ(run({"join bob", "join ann #hunter2", "player"})["name"], "ann");
    run("leave");
    EXPECT_EQ(answer("join ann")["ok"], false);
    run({"join ann #hunter2", "quit"});
    EXPECT_THAT(*read_file(folder.path() / "tesselund.conf"), Not(HasSubstr("hunter2")));
}

TEST_F(Menu, ATypedSeedWinsOverThatOfTheRun) {
    const auto seed_of = [&](const char* world) {
        return host::read_world_config(folder.path() / "worlds" / world).value().seed;
    };
    open_menu();
    create_world();
    run({"submit world_create=", "submit te_world_name=alps te_seed=7 world_create_confirm="});
    // open_menu() sets the run's seed to 1, which the world without a typed seed gets.
    EXPECT_EQ(seed_of("My world"), 1u);
    EXPECT_EQ(seed_of("alps"), 7u);
}

TEST_F(Menu, WhatCannotBeStartedComesBackAsAnError) {
    open_menu();
    create_world();
    {
        // Holds the world's lock as another program would, until the block ends.
        const host::WorldLock elsewhere(folder.path() / "worlds/My world");
        run("submit play=");
        EXPECT_THAT(page(), HasSubstr("already open"));
    }
    run({"submit btn_error_confirm=", "submit maintab_2=",
         "submit te_address=far te_port=1 te_pwd=hunter2 btn_mp_connect="});
    EXPECT_THAT(page(), HasSubstr("no network"));
    EXPECT_THAT(last.dump(), Not(HasSubstr("hunter2")));
    run({"submit btn_error_confirm=", "escape"});
    EXPECT_TRUE(session->is_over());
}

TEST_F(Menu, AWorldLoadsTheCreaturesChosenForIt) {
    open_menu();
    create_world();
    run({"submit world_configure=", "submit cb_mod_mobs=true",
         "submit btn_config_world_save=", "submit play="});
    // Choosing `mobs` leaves out `mobs_animal`, which is loaded by default.
    EXPECT_EQ(run("show modules mobs")["folder"], "mobs");
    EXPECT_EQ(answer("show modules mobs_animal")["ok"], false);
}

TEST(ModuleSelection, TheRunOverridesTheWorldAndTheWorldTheDefaults) {
    const auto creatures = [](const game_default::Selection& selection) {
        Texts folders;
        for (const Module& module : game_default::select_modules(selection)) {
            if (module.folder_name().starts_with("mobs")) folders.push_back(module.folder_name());
        }
        return join(folders, " ");
    };
    EXPECT_EQ(creatures({}), "mobs_animal mobs_monster mobs_npc mobs_ortavo");
    // The run's `mobs` beats the world's `mobs_npc`, and the two don't load together.
    EXPECT_EQ(creatures({.chosen = {{"mobs_npc", true}}, .enable = {"mobs"}}), "mobs");
    // A world may still name a module that is gone, and it is passed over; the run's own options
    // may not, as the last case shows.
    EXPECT_EQ(creatures({.chosen = {{"mobs", true}, {"gone", true}}}), "mobs");
    // Enabling `mobs_ortavo` for the run puts aside the world's `mobs`. Of the four defaults, the
    // world then takes out `mobs_npc` and the run `mobs_animal`, which leaves two.
    EXPECT_EQ(creatures({.chosen = {{"mobs", true}, {"mobs_npc", false}},
                         .enable = {"mobs_ortavo"},
                         .disable = {"mobs_animal"}}),
              "mobs_monster mobs_ortavo");
    EXPECT_THROW(creatures({.enable = {"mobs", "mobs_npc"}}), Error);
    EXPECT_THROW(creatures({.enable = {"tnt"}, .disable = {"tnt"}}), Error);
    EXPECT_THROW(creatures({.disable = {"gone"}}), Error);
}

TEST(ModuleSelection, ListsEveryModulesFolder) {
    std::set<std::string> listed, on_disk;
    for (const Module& module : game_default::all_modules()) listed.insert(module.folder_path());
    const std::filesystem::path mods = game_default::game_path() + "/mods";
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(mods)) {
        // A folder with an init.cpp counts as a module. Comparing whole sets catches both a folder
        // that isn't listed and a listed one that isn't there.
        if (file.filename() == "init.cpp")
            on_disk.insert(file.parent_path().lexically_relative(mods));
    }
    EXPECT_EQ(listed, on_disk);
}

TEST(FormText, NobodysTextSteersTheTerminal) {
    // The escape sequence would clear the screen, \a ring the bell and \r move the cursor back
    // over the line.
    const Form form =
        Form().label({}, colorize("#ff0000", "red") + "\x1b[2J\a").field("text", "Sign", "\r");
    const std::string text =
        form_text(console::read_widgets(form.text()), console::Marks::numbers, {});
    EXPECT_THAT(text, HasSubstr("\nred"));
    EXPECT_EQ(text.find_first_of("\x1b\a\r"), text.npos);
}

// A name from elsewhere, such as a server's, can't show a row of its own under its real one.
TEST(FormText, ALineBreakInARowOrCaptionStaysInItsLine) {
    // After its line break the row imitates the two spaces and the bracket with which a real row
    // begins. In rows and captions the break must show as a backslash and an n, while a label
    // keeps its real one.
    const Form form = Form()
                          .element("textlist", {XY{0, 0}, XY{4, 4}, "servers",
                                                Texts{"real\n  [servers=CHG:9] ( ) fake"}})
                          .button({0, 5}, {2, 1}, "go", "Go\n  [other=] Fake")
                          .label({0, 6}, "two\nlines");
    const std::string text =
        form_text(console::read_widgets(form.text()), console::Marks::names, {});
    EXPECT_THAT(text, HasSubstr("real\\n  [servers=CHG:9]"));
    EXPECT_THAT(text, HasSubstr("Go\\n  [other=] Fake"));
    EXPECT_THAT(text, HasSubstr("two\nlines"));
    EXPECT_THAT(split(text, "\n"), Not(Contains(StartsWith("  [servers=CHG:9]"))));
}

}  // namespace
}  // namespace tesselund::testing
