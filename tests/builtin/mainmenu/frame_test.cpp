/*
 * Checks the frame around the menu's tabs: which tab is shown and remembered, how dialogs, errors
 * and the escape key behave, and which menu is loaded at all. Tests write settings and worlds
 * first, open the menu, then submit fields and read the form that results. Where something must
 * change before the menu's code runs, prepare() and load() take the place of open(). The last two
 * tests need no menu and call the helpers directly.
 */
#include "tesselund/builtin/mainmenu/tabbuilder.h"
#include "tesselund/builtin/mainmenu/temp_folder.h"
#include "tesselund/builtin/mainmenu/translate.h"
#include "tesselund/builtin/mainmenu/widgets.h"
#include "tests/builtin/mainmenu/menu_test.h"

namespace tesselund::testing {
namespace {

using namespace builtin::mainmenu;

class Frame : public MenuTest {
protected:
    // The position of the tab on which the marker lies.
    int marked_tab() const {
        for (const FormElement& image : read_form(form())) {
            if (!image.text(2).ends_with("/base/pack/selected.png")) continue;
            // The marker has the same position as its tab. The loop needs no upper bound: past the
            // last tab value() throws, so a marker that lies on no tab fails the test.
            for (int tab = 1;; ++tab) {
                if (element(concat("maintab_", tab)).value().text(0) == image.text(0)) return tab;
            }
        }
        // No marker was drawn; tabs count from 1, so 0 cannot be mistaken for one.
        return 0;
    }
};

TEST_F(Frame, FiltersTheWorldsOnTheSingleplayerTabAlone) {
    add_world("Zoo");
    add_world("alps");
    add_world("moon", "other");
    // There are two games, so 7 points at none, and the menu falls back to the first game. Its
    // worlds are sorted without regard to case, alps before Zoo.
    settings.set("main_menu_last_game_idx", "7");
    open();
    EXPECT_EQ(settings.get("main_menu_tab"), "singleplayer");
    EXPECT_THAT(rows("sp_worlds"), ElementsAre("alps [default]", "Zoo [default]"));

    press("maintab_3");
    EXPECT_THAT(rows("srv_worlds"), ElementsAre("alps [default]", "moon [other]", "Zoo [default]"));

    // Opening again returns to the tab that was stored, still without the filter by game.
    open();
    EXPECT_EQ(marked_tab(), 3);
    EXPECT_THAT(rows("srv_worlds"), SizeIs(3));

    press("maintab_1");
    press("menubar_btn_other");
    EXPECT_THAT(rows("sp_worlds"), ElementsAre("moon [other]"));
}

TEST_F(Frame, OptionalTabsMoveTheLaterOnes) {
    settings.set("main_menu_mod_mgr", "true");
    settings.set("main_menu_game_mgr", "true");
    open();
    press("maintab_5");
    EXPECT_THAT(rows("gamelist"), ElementsAre("Default", "Other"));
    press("maintab_8");
    EXPECT_THAT(form(), HasSubstr("Tesselund 1."));
    press("maintab_6");
    press("btn_mod_store");
    EXPECT_THAT(form(), HasSubstr("The mod store is empty."));
    press("btn_mod_store_close");
    EXPECT_THAT(form(), HasSubstr("old_mobs"));

    settings.set("main_menu_mod_mgr", "false");
    settings.set("main_menu_game_mgr", "false");
    // The tab used last, the mod manager, no longer exists, so the menu falls back to the first.
    // Six tabs remain.
    open();
    EXPECT_EQ(marked_tab(), 1);
    EXPECT_FALSE(element("maintab_7"));
}

TEST_F(Frame, EscapeClosesTheDialogAndThenTheMenu) {
    add_world("alps");
    add_world("moon", "other");
    settings.set("main_menu_tab", "server");
    open();
    press("world_create");
    // The first escape closes just the dialog and leaves the menu open.
    menu->escape();
    EXPECT_THAT(rows("srv_worlds"), ElementsAre("alps [default]")) << "the last game's worlds";
    EXPECT_EQ(menu->state(), State::open);
    // The next submission draws the server tab with the worlds of every game again.
    submit({{"cb_creative_mode", "true"}});
    EXPECT_THAT(rows("srv_worlds"), SizeIs(2));
    menu->escape();
    EXPECT_EQ(menu->state(), State::closed);
}

TEST_F(Frame, AnErrorStaysUntilItIsConfirmed) {
    prepare();
    // The message has to be set between prepare() and load(). It is written like form code, and
    // must appear as text without adding a button.
    gamedata().errormessage = "no]button[0,0;1,1;x;y";
    load(menu->environment());
    press("maintab_2");
    EXPECT_EQ(error(), "ERROR: no]button[0,0;1,1;x;y");
    press("key_enter");
    EXPECT_EQ(menu->state(), State::open);
    press("btn_error_confirm");
    // The tab pressed while the error was showing was chosen all the same, and appears once the
    // error is gone.
    EXPECT_TRUE(element("btn_mp_connect"));
}

TEST_F(Frame, ForgedSubmissionsChangeNothing) {
    // With one world and one favourite, row 2 is already out of range.
    add_world("alps");
    write("favorites.json", R"([{"address": "a", "port": "1"}])");
    const std::vector<Fields> forgeries = {
        {{"maintab_0", ""}},
        {{"maintab_9", ""}},
        {{"maintab_", ""}},
        {{"sp_worlds", "DCL:2"}},
        {{"srv_worlds", "CHG:-1"}},
        {{"sp_worlds", "DCL"}},
        {{"favourites", "DCL:2"}},
        {{"favourites", "CHG:99999999999"}},
        {{"TPs", "CHG:x"}},
        {{"cb_creative_mode", "maybe"}},
        {{"cb_shaders", ""}},
        {{"world_delete_confirm", ""}},
        {{"btn_mp_connect", ""}},
        {{"btn_config_world_save", ""}},
        {{"start_server", ""}},
        {{"btn_delete_favorite", ""}},
        {{"cb_waving_water", "true"}},
    };
    // An unset key is written differently from an empty one, so a setting that is created empty
    // counts as a change too.
    const auto written = [&] {
        std::string values;
        for (const char* key : {"creative_mode", "mainmenu_last_selected_world", "address",
                                "remote_port", "mainmenu_last_selected_TP", "texture_path",
                                "enable_shaders", "enable_waving_water", "public_serverlist"})
            values += concat(key, "=", settings.get(key).value_or("(unset)"), " ");
        return values;
    };
    for (const char* tab : {"singleplayer", "multiplayer", "server", "texture_packs", "settings"}) {
        settings.set("main_menu_tab", tab);
        if (settings.get("main_menu_tab") == "server")
            settings.set("mainmenu_last_selected_world", "1");
        open();
        // Taken after open(), since opening the menu may itself write settings.
        const std::string before = form(), settings_before = written();
        for (const Fields& fields : forgeries) {
            // Past the host, which would mend most of them.
            menu->environment().button_handler(fields);
            EXPECT_EQ(form(), before) << tab << ": " << fields.begin()->first;
            EXPECT_EQ(written(), settings_before) << tab << ": " << fields.begin()->first;
            EXPECT_EQ(menu->state(), State::open) << tab << ": " << fields.begin()->first;
        }
    }
    EXPECT_THAT(world_folders(), ElementsAre("alps"));
}

TEST_F(Frame, TheSettingAndThePlatformChooseTheMenu) {
    struct Case {
        const char *script, *platform;
        bool tabbed;
    };
    // An empty script leaves the choice to the platform: tabs on Linux, the simple menu on
    // Android. A named script wins over the platform, as the last two cases show.
    for (const Case& each :
         {Case{"", "Linux", true}, Case{"", "Android", false}, Case{"tq_init", "Android", true},
          Case{"init_simple", "Linux", false}}) {
        settings.set("main_menu_script", each.script);
        prepare();
        menu->environment().platform_name = each.platform;
        load(menu->environment());
        EXPECT_EQ(element("maintab_1").has_value(), each.tabbed) << each.script << each.platform;
    }
    // The last case set "Linux", so it was loading the simple menu that changed the name.
    EXPECT_EQ(menu->environment().platform_name, "Android");

    submit({{"te_world_name", "pocket"}, {"world_create", ""}});
    press("play");
    EXPECT_EQ(menu->game_start().world_path, folder.path() / "worlds/pocket");

    // A script name that the menu does not know makes opening fail, with no fallback to one of the
    // menus.
    settings.set("main_menu_script", "../evil");
    EXPECT_THROW(open(), Error);
}

TEST(TabStateChange, LeavesWhatItDoesNotHoldButTheEscapeLock) {
    TabBuilder frame;
    frame.checkretval({{.current_tab = "wait", .is_dialog = true, .ignore_menu_quit = true}});
    // No change at all leaves even the escape lock in place.
    frame.checkretval(std::nullopt);
    EXPECT_TRUE(frame.ignore_menu_quit);
    // This change holds neither tab nor dialog, so "wait" and is_dialog stay. The escape lock is
    // the exception: a change that does not ask for it again releases it.
    frame.checkretval({{.skipformupdate = true}});
    EXPECT_EQ(frame.current_tab, "wait");
    EXPECT_TRUE(frame.is_dialog && frame.skipformupdate);
    EXPECT_FALSE(frame.ignore_menu_quit);
}

TEST(MenuSupport, WrapsFillsAndNamesTexts) {
    // "one, two" has 8 characters and fits the width of 9. Its comma must be escaped, or the list
    // would show it as two rows.
    const Form list = text2textlist({}, {}, "notes", 9, "one, two\r\nthree", false);
    EXPECT_THAT(read_form(list.text())[0].items(3), ElementsAre("one, two", "three", ""));
    // The text is replaced in a single pass, so the "$2" put in for $1 is not replaced again. $3
    // has no argument and stays, as does the lone dollar sign.
    EXPECT_EQ(translate("$2 and $1, $3$", {"$2", "b"}), "b and $2, $3$");

    Random random;
    const std::filesystem::path path = tempfolder(random);
    EXPECT_THAT(path.filename().string(), StartsWith("QVTempModFolder_"));
    // equivalent() compares the folders themselves, so a different spelling of the same path does
    // not matter.
    EXPECT_TRUE(
        std::filesystem::equivalent(path.parent_path(), std::filesystem::temp_directory_path()));
}

}  // namespace
}  // namespace tesselund::testing
