// What is wrong in the operator's settings is told at the start, where it was given.
#include "tesselund/builtin/mainmenu/setting_types.h"
#include "tesselund/platform/files.h"
#include "tests/console/console_test.h"

namespace tesselund::testing {
namespace {

// A test writes tesselund.conf, opens a session and compares the warnings among the events of the
// last answer with those expected. Right after opening, that answer is the news of the start.
class SettingsFiles : public ConsoleTest {
protected:
    // The lines of tesselund.conf, each with the warning that it is to give, or "".
    void open_world_with(const std::vector<std::pair<std::string, std::string>>& lines) {
        std::string text;
        int number = 0;
        for (const auto& [line, warning] : lines) {
            text += line + '\n';
            // Counted before the warning is put together, so the first line is 1. Lines that
            // expect no warning count as well.
            ++number;
            if (!warning.empty())
                expected.push_back(concat(path(), ", line ", number, ": ", warning));
        }
        // The file has to be there before the session opens, since the warnings come with its
        // start.
        replace_file(path(), text);
        open_world();
    }
    std::string path() const { return (folder.path() / "tesselund.conf").string(); }
    // Sees only the answer to the latest line. After run() with several lines, warnings given by
    // the earlier ones are no longer here.
    Texts warnings() const {
        Texts told;
        for (const JsonValue& event : last["events"]) {
            if (event["type"] == "log" && event["level"] == "warning")
                told.push_back(event["text"]);
        }
        return told;
    }

    Texts expected;
};

TEST_F(SettingsFiles, AKeyOrValueThatTheDocumentationDoesNotAllowIsToldWithItsLine) {
    // Given to the run and not in the file, so its warning names the run's settings in place of a
    // path and line. open_menu() adds only mg_name to these options, so the value stays.
    options.settings["enable_fire"] = "sometimes";
    // The position in this list is the line number: `time_speed = 10` is the fifteenth entry,
    // which the warning for the sixteenth names. A line put in above it shifts that number.
    open_world_with({
        {"creative_mod = true", R"("creative_mod" is no setting of the game; nothing reads it)"},
        {"enable_damage = maybe",
         R"(enable_damage = "maybe" is neither true nor false; it counts as false)"},
        {"enable_pvp = off", ""},
        {"bones_mode = bonez", R"(bones_mode = "bonez" is not one of bones, drop, keep)"},
        {"cloud_height = 1.5", R"(cloud_height = "1.5" is no whole number)"},
        {"tnt_radius = big", R"(tnt_radius = "big" is no number)"},
        {"remote_port =", ""},
        {"mobs_animal:sheep_chance = 30", ""},
        {"mobs_animal:sheep_chanse = 30",
         R"("mobs_animal:sheep_chanse" is no setting of the game; nothing reads it)"},
        {"default_privs = intreact,shout",
         R"(default_privs names the privilege "intreact", which no module registers)"},
        {"basic_privs = interact,shout,all", ""},
        {"protector_radius = 500",
         "protector_radius = 500 is more than one area search can cover: 101 is used instead"},
        {"static_spawnpoint = 1,2", R"(static_spawnpoint = "1,2" is no position in the map)"},
        {"junk", "this is no `key = value` line; it is passed over"},
        {"time_speed = 10", ""},
        {"time_speed = 20", R"("time_speed" is given again, after line 15; this line is used)"},
        {"active_block_range = 9", R"(active_block_range = "9" is above 8; the game uses 8)"},
    });
    expected.push_back(
        R"(the settings of this run: enable_fire = "sometimes" is neither true nor false; it )"
        "counts as false");
    // The match is exact but for the order, so a warning about a line marked "" fails the test
    // just as an absent one does.
    EXPECT_THAT(warnings(), ::testing::UnorderedElementsAreArray(expected));
}

// The menu writes its check boxes before the game starts: their values are the ones in force.
TEST_F(SettingsFiles, AValueThatTheMenuSetBeforeThePlayIsNotToldAsTheFileHadIt) {
    // All three values are bad. The menu replaces the first two before play begins, so only the
    // third may be told, still with its line in the file.
    replace_file(path(), "creative_mode = perhaps\nenable_damage = maybe\nbones_mode = bonez\n");
    open_menu();
    run({"submit world_create=", "submit te_world_name=mine world_create_confirm=",
         "submit cb_creative_mode=true", "submit cb_enable_damage=false", "submit play="});
    EXPECT_THAT(
        warnings(),
        ElementsAre(path() + R"(, line 3: bones_mode = "bonez" is not one of bones, drop, keep)"));
}

// Every setting at its documented default, and what the game writes of its own, is sound.
TEST_F(SettingsFiles, NoSettingThatTheGameDocumentsOrWritesIsToldAsAMistake) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const builtin::mainmenu::SettingTypeEntry& entry : builtin::mainmenu::setting_types()) {
        // Categories have no value to set, and settings whose documented default is empty are left
        // out.
        if (!entry.is_category() && !entry.default_value.empty())
            lines.emplace_back(concat(entry.name, " = ", entry.default_value), "");
    }
    open_world_with(lines);
    EXPECT_THAT(warnings(), IsEmpty());
    run("quit");
    // Without this the session would open the world from open_world_with() again instead of the
    // menu.
    options.world.reset();
    open_menu();
    run({"submit world_create=", "submit te_world_name=mine world_create_confirm=",
         "submit cb_creative_mode=true", "submit play="});
    EXPECT_THAT(warnings(), IsEmpty());
    run("quit");
    // Reads the file once more after the menu and the game have written to it.
    open_world();
    EXPECT_THAT(warnings(), IsEmpty());
    // Makes sure that the file just read does hold these two settings, so that the silence above
    // says something about them.
    EXPECT_THAT(*read_file(path()),
                AllOf(HasSubstr("mg_params = "), HasSubstr("creative_mode = ")));
}

}  // namespace
}  // namespace tesselund::testing
