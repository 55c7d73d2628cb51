/*
 * Drives the parts of the menu that create, select, configure, delete, play and host worlds, and
 * checks both the form and the folders on disk. Three ways of counting worlds meet here: the row
 * in a list, the raw index kept in the settings, and the folder name that a started game goes by.
 * Most tests add worlds before open(), and some then change the disk behind the menu's back to see
 * that it does not trust its older picture.
 */
#include "tests/builtin/mainmenu/menu_test.h"

namespace tesselund::testing {
namespace {

class Worlds : public MenuTest {
protected:
    // Opens the dialog and confirms it in a second step, as a player would. Whether the world was
    // made is left for the caller to check.
    void create(const std::string& name, Fields fields = {}) {
        press("world_create");
        fields.insert({{"te_world_name", name}, {"world_create_confirm", ""}});
        submit(fields);
    }
    // Reads the file on disk; value() throws when the world has no configuration.
    host::WorldConfig config_of(const std::string& name) {
        return host::read_world_config(folder.path() / "worlds" / name).value();
    }
};

TEST_F(Worlds, ANewWorldHasItsGameGeneratorAndSeedAndIsSelected) {
    add_world("alps");
    add_world("zoo", "other");
    open();
    press("world_create");
    journal.take_events();
    // The comma, the bracket and the semicolon divide a form's text, so the name comes through
    // whole only if it is escaped. It is not sent again with the next submit, so the dialog has to
    // remember it.
    submit({{"games", "CHG:2"}, {"te_world_name", "a,b];c"}});
    EXPECT_THAT(journal.take_events(), IsEmpty()) << "a redraw would lose the choice";
    submit({{"te_seed", "42"}, {"dd_mapgen", "void"}, {"key_enter", "true"}});

    EXPECT_EQ(menu->state(), State::open);
    // "alps" belongs to the first game and is filtered out: the new world's game has become the
    // chosen one.
    EXPECT_THAT(rows("sp_worlds"), ElementsAre("a,b];c [other]", "zoo [other]"));
    const host::WorldConfig config = config_of("a,b];c");
    EXPECT_EQ(concat(config.gameid, " ", config.mg_name, " ", config.seed), "other void 42");
    // No row was clicked, so play can only start the new world if creating it has also selected
    // it.
    press("play");
    EXPECT_EQ(menu->game_start().world_path.filename(), "a,b];c");
    EXPECT_TRUE(gamedata().singleplayer);
}

TEST_F(Worlds, RefusedNamesMakeNothing) {
    add_world("moon", "other");
    open();
    // "moon" belongs to the other game and is not in the list shown, yet its folder exists and the
    // name is taken. Names that would lead out of the worlds folder, or that hold a backslash or a
    // line break, are refused with a message about the name.
    const std::pair<const char*, const char*> refusals[] = {
        {"", "No worldname given or no game selected"},
        {"moon", "A world named \"moon\" already exists"},
        {".", "name"},
        {"..", "name"},
        {"../out", "name"},
        {"a\\b", "name"},
        {"a\nb", "name"},
    };
    for (const auto& [name, message] : refusals) {
        create(name);
        EXPECT_THAT(error(), HasSubstr(message));
        press("btn_error_confirm");
        EXPECT_TRUE(element("sp_worlds"));
    }
    // A refused creation still stores the typed seed, but not the chosen generator.
    create("moon", {{"te_seed", "7"}, {"dd_mapgen", "void"}});
    EXPECT_EQ(settings.get("fixed_map_seed"), "7");
    EXPECT_EQ(settings.get("mg_name"), "biomes");
    press("btn_error_confirm");
    create("odd", {{"dd_mapgen", "no such generator"}});
    EXPECT_THAT(world_folders(), ElementsAre("moon"));
    // This is where "../out" would have ended up, seen from the worlds folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "out"));
}

TEST_F(Worlds, OnlyItsOwnButtonsEndTheCreateDialog) {
    open();
    press("world_create");
    // Choosing from a drop-down list sends fields too; that alone must leave the dialog open.
    submit({{"dd_mapgen", "void"}});
    EXPECT_TRUE(element("world_create_confirm"));
    submit({{"te_world_name", "alps"}, {"world_create_cancel", ""}});
    EXPECT_THAT(rows("sp_worlds"), IsEmpty());
}

TEST_F(Worlds, RowsAndArrowsNameWorldsByTheirRawIndex) {
    for (const char* name : {"Zoo", "alps", "bay"}) add_world(name);
    open();
    // With no world selected, play has nothing to start and the menu stays open.
    press("play");
    EXPECT_EQ(menu->state(), State::open);

    // The rows read alps, bay, Zoo, with case ignored, while the raw indexes are Zoo 1, alps 2,
    // bay 3. From row 2, bay, down leads to Zoo, "1", and stays there; up leads to bay, "3", then
    // to alps, "2", and stays again.
    submit({{"sp_worlds", "CHG:2"}});
    const std::pair<const char*, const char*> moves[] = {
        {"key_down", "1"}, {"key_down", "1"}, {"key_up", "3"}, {"key_up", "2"}, {"key_up", "2"}};
    for (const auto& [key, raw_index] : moves) {
        press(key);
        EXPECT_EQ(settings.get("mainmenu_last_selected_world"), raw_index);
    }
    submit({{"sp_worlds", "DCL:3"}});
    EXPECT_EQ(menu->game_start().world_path.filename(), "Zoo");
    EXPECT_EQ(settings.get("mainmenu_last_selected_world"), "1");
}

TEST_F(Worlds, AWorldThatWentAwayMeanwhileIsNotMadeAnew) {
    add_world("alps");
    open();
    // The list still shows the world, so the menu can be asked for something that is gone.
    std::filesystem::remove_all(folder.path() / "worlds/alps");
    submit({{"sp_worlds", "CHG:1"}, {"world_configure", ""}});
    EXPECT_THAT(error(), HasSubstr("alps has no world.conf"));
    press("btn_error_confirm");
    submit({{"sp_worlds", "DCL:1"}});
    // The double click is accepted by the menu; only game_start() looks at the disk and refuses,
    // and so no empty world is made under the old name.
    ASSERT_EQ(menu->state(), State::started);
    EXPECT_THAT([&] { menu->game_start(); },
                ::testing::ThrowsMessage<Error>(HasSubstr("\"alps\" is no longer there")));

    add_world("bay");
    open();
    // Here the folder is still there, but its configuration has lost the game and the generator,
    // and that is refused as well.
    write("worlds/bay/world.conf", "seed = 1");
    submit({{"sp_worlds", "DCL:1"}});
    EXPECT_THROW(menu->game_start(), Error);
}

TEST_F(Worlds, HostingFillsTheRecordAndRemembersThePort) {
    add_world("moon", "other");
    open();
    // Both boxes are sent while the first tab is shown, yet only creative mode is taken over; the
    // announcement is not ticked on the server's tab.
    submit({{"cb_creative_mode", "true"}, {"cb_server_announce", "true"}});
    press("maintab_3");
    EXPECT_TRUE(is_ticked("cb_creative_mode"));
    EXPECT_FALSE(is_ticked("cb_server_announce"));
    // The address field is offered only when bind_address is set, and hosting without it must not
    // create that setting.
    EXPECT_FALSE(element("te_serveraddr"));
    EXPECT_EQ(settings.get("menu_last_game"), "default");
    // The world belongs to "other" although "default" is the chosen game, so this list is not
    // filtered by game.
    submit({{"srv_worlds", "CHG:1"}});
    submit({{"te_playername", "bob"}, {"start_server", ""}});
    EXPECT_EQ(menu->game_start().playername, "bob");
    EXPECT_EQ(settings.get("bind_address"), std::nullopt);

    open();
    settings.set("bind_address", "::");
    submit({{"srv_worlds", "CHG:1"}});
    submit({{"te_playername", "ann"},
            {"te_passwd", "secret"},
            {"te_serverport", "123"},
            {"te_serveraddr", "::1"},
            {"start_server", ""}});
    const host::GameStart start = menu->game_start();
    EXPECT_EQ(concat(start.playername, " ", start.password, " ", start.singleplayer),
              "ann secret false");
    EXPECT_EQ(settings.get("port"), "123");
    EXPECT_EQ(settings.get("bind_address"), "::1");
    // Hosting the world has made its game, the second one, the last used.
    EXPECT_EQ(settings.get("main_menu_last_game_idx"), "2");
}

TEST_F(Worlds, DeletingAsksFirstAndSparesAnOpenWorld) {
    add_world("Zoo");
    add_world("alps");
    write("precious/file", "");
    // The link points out of the world's folder. Deleting the world has to remove the link and not
    // follow it into "precious".
    std::filesystem::create_directory_symlink(folder.path() / "precious",
                                              folder.path() / "worlds/alps/link");
    open();
    submit({{"sp_worlds", "CHG:1"}, {"world_delete", ""}});
    EXPECT_THAT(form(), HasSubstr("Delete World \"alps\"?"));
    // The question takes the place of the tabs, so one cannot leave it unanswered that way.
    EXPECT_FALSE(element("maintab_1"));
    press("world_delete_cancel");
    {
        // Holds the world as a running server would, up to the end of the block; the same deletion
        // then succeeds because the lock is released.
        const host::WorldLock in_use(folder.path() / "worlds/alps");
        press("world_delete");
        press("world_delete_confirm");
        EXPECT_THAT(error(), HasSubstr("open"));
        press("btn_error_confirm");
    }
    EXPECT_THAT(rows("sp_worlds"), SizeIs(2));

    press("world_delete");
    press("world_delete_confirm");
    EXPECT_EQ(settings.get("mainmenu_last_selected_world"), "2");
    EXPECT_THAT(rows("sp_worlds"), ElementsAre("Zoo [default]"));
    EXPECT_THAT(world_folders(), ElementsAre("Zoo"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "precious/file"));
}

TEST_F(Worlds, WithoutAGameNothingIsFilteredOrMade) {
    // Has to come before open(), which hands the games to the menu.
    games.clear();
    add_world("moon", "other");
    write("worlds/damaged/world.conf", "seed = x");
    open();
    // The world is listed though its game is not installed, while the one whose seed is not a
    // number is left out.
    EXPECT_THAT(rows("sp_worlds"), ElementsAre("moon [other]"));
    EXPECT_FALSE(element("play") || element("world_create") || element("world_configure"));
    press("maintab_3");
    // The button is missing from the form, but a submit can still name it, so the creation has to
    // refuse by itself.
    create("alps");
    EXPECT_EQ(error(), "ERROR: No worldname given or no game selected");
}

TEST_F(Worlds, TheirModulesStayAbleToLoadTogether) {
    add_world("alps");
    open();
    submit({{"sp_worlds", "CHG:1"}});
    struct Step {
        const char *box, *state;
        Texts on;
    };
    // Each step starts from what the last one saved. Ticking cows brings in base and new_mobs and
    // drops old_mobs, which cannot go with them. Clearing base takes all that needs it along, and
    // clearing new_mobs takes cows but leaves base.
    const Step steps[] = {
        {"cb_mod_old_mobs", "true", {"base", "old_mobs"}},
        {"cb_mod_cows", "true", {"base", "new_mobs", "cows"}},
        {"cb_mod_base", "false", {}},
        {"cb_mod_cows", "true", {"base", "new_mobs", "cows"}},
        {"cb_mod_new_mobs", "false", {"base"}},
    };
    for (const Step& step : steps) {
        press("world_configure");
        submit({{step.box, step.state}});
        press("btn_config_world_save");
        EXPECT_EQ(menu->get_world_modules(1), step.on) << step.box << " " << step.state;
    }
    // Ticking cows would bring back new_mobs as well; cancelling must discard both and leave the
    // saved "base".
    press("world_configure");
    submit({{"cb_mod_cows", "true"}});
    press("btn_config_world_cancel");
    EXPECT_THAT(menu->get_world_modules(1), ElementsAre("base"));
    EXPECT_TRUE(element("sp_worlds"));
}

}  // namespace
}  // namespace tesselund::testing
