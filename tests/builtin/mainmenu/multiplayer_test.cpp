/*
 * Drives the multiplayer tab through submitted fields and compares the table, the settings, the
 * record of the game to start and the list file on disk. Two sources feed the same table: the
 * local favourites, read from the user's folder, and a public list, which arrives only with a
 * later poll(). Rows are counted from 1, "CHG:" selects one and "DCL:" also joins it. Much of the
 * checking concerns what must stay as it is: stored passwords, entries the table does not show,
 * and a file that cannot be read.
 */
#include "tesselund/host/menu/server_list.h"
#include "tesselund/host/services/json_codec.h"
#include "tests/builtin/mainmenu/menu_test.h"

namespace tesselund::testing {
namespace {

class Multiplayer : public MenuTest {
protected:
    // Each entry lacks or bends something: blanks around a name or an address, a port that is not
    // the usual one, no port at all. Both settings are in place before open(), so the menu starts
    // on this tab.
    void SetUp() override {
        write("favorites.json", R"([
            {"name": " Home, sweet ", "address": "home", "port": "30000", "description": "Cosy",
             "clients": 2, "clients_max": 8, "password": true, "pvp": true,
             "playername": "ann", "playerpassword": "hunter2"},
            {"address": " plain ", "port": "30000", "clients": 1},
            {"address": "odd", "port": "123", "creative": true},
            {"address": "portless"}])");
        write("public.json", R"([{"name": "Square", "address": "square", "port": 1}])");
        settings.set("serverlist_file", (folder.path() / "public.json").string());
        settings.set("main_menu_tab", "multiplayer");
        open();
    }
    // Eight cells make a row: clients, a slash, the maximum, four flags and the label.
    std::string table() const { return join(rows("favourites"), "|"); }
    // Taking the events empties the journal, so a second call tells only what came since, and
    // errors among them no longer reach TearDown().
    Texts warnings() {
        Texts found;
        for (const host::Event& event : journal.take_events()) {
            const auto* line = std::get_if<host::LogEvent>(&event);
            if (line && line->level == LogLevel::warning) found.push_back(line->text);
        }
        return found;
    }
};

TEST_F(Multiplayer, ListsTheFavourites) {
    // A count without its maximum is shown as unknown: "plain" has 1 client, yet reads "?|/|?".
    // The label is the trimmed name, or else the address, with the port added only when it is
    // given and is not 30000, hence "odd:123" but "plain".
    EXPECT_EQ(table(),
              "2|/|8|1|0|0|1|Home, sweet|?|/|?|0|0|0|0|plain|?|/|?|0|1|0|0|odd:123|"
              "?|/|?|0|0|0|0|portless");
    submit({{"favourites", "CHG:1"}});
    EXPECT_EQ(field("te_address") + " " + field("te_name"), "home ann");
    EXPECT_THAT(form(), HasSubstr("Cosy"));
    // The form must not carry the stored password; connecting has to find it by the selected
    // server.
    EXPECT_THAT(form(), Not(HasSubstr("hunter2")));
}

TEST_F(Multiplayer, AStoredPasswordGoesOnlyToItsOwnServer) {
    struct Case {
        Fields fields;
        const char* started;
    };
    // The stored password and description go along only while address and port are both those of
    // the selected row, and a typed password comes before the stored one. With "evil" or port 1
    // both stay empty, which leaves the two blanks at the end. A double click takes the address
    // from its row and passes over the field, so "evil" has no effect there.
    const Case cases[] = {
        {{{"btn_mp_connect", ""}}, "home:30000 hunter2 Cosy"},
        {{{"key_enter", ""}, {"te_pwd", "typed"}}, "home:30000 typed Cosy"},
        {{{"btn_mp_connect", ""}, {"te_address", "evil"}}, "evil:30000  "},
        {{{"btn_mp_connect", ""}, {"te_port", "1"}}, "home:1  "},
        {{{"favourites", "DCL:1"}, {"te_address", "evil"}}, "home:30000 hunter2 Cosy"},
        {{{"favourites", "DCL:3"}}, "odd:123  "},
    };
    for (const Case& each : cases) {
        // The case before has left its menu in the started state, so each one needs a new menu.
        open();
        submit({{"favourites", "CHG:1"}});
        submit(each.fields);
        const GameData& game = gamedata();
        EXPECT_EQ(menu->state(), State::started);
        EXPECT_EQ(
            concat(game.address, ":", game.port, " ", game.password, " ", game.serverdescription),
            each.started);
        EXPECT_EQ(settings.get("address"), game.address);
    }
}

TEST_F(Multiplayer, ADamagedListIsPassedOverWithAWarning) {
    // Hides the fixture's warnings() inside this test, as only the number matters here.
    const auto warnings = [&] {
        int count = 0;
        for (const host::Event& event : journal.take_events()) {
            const auto* line = std::get_if<host::LogEvent>(&event);
            count += line && line->level == LogLevel::warning;
        }
        return count;
    };
    write("favorites.json", R"([{"address": "fine", "port": 1}, {"name": "lost"}, 7, [], null])");
    // Drops what the menu opened by SetUp() has logged, so that the count begins with the damaged
    // list.
    journal.take_events();
    open();
    EXPECT_EQ(table(), "?|/|?|0|0|0|0|fine:1");
    // One warning for each entry passed over: the one without an address, the number, the array
    // and the null. The sound entry among them is still listed.
    EXPECT_EQ(warnings(), 4);

    // When the text as a whole is not JSON there are no entries to save, so one warning covers the
    // file.
    write("favorites.json", R"([{"address": "cut short")");
    open();
    EXPECT_EQ(table(), "");
    EXPECT_EQ(warnings(), 1);
    submit({{"te_address", "new"}, {"te_port", "2"}, {"btn_mp_connect", ""}});
    EXPECT_THROW(menu->game_start(), Error);
    // The unreadable file stays byte for byte as it was, so its owner can still mend it by hand.
    EXPECT_EQ(read_file(folder.path() / "favorites.json"), R"([{"address": "cut short")");
}

TEST_F(Multiplayer, AServerWithoutAPortIsNotJoined) {
    // Row 4 is "portless". The refusal has to come before the address is stored, or the setting
    // would name a server that was not joined.
    submit({{"favourites", "DCL:4"}});
    EXPECT_EQ(menu->state(), State::open);
    EXPECT_EQ(settings.get("address"), std::nullopt);
}

TEST_F(Multiplayer, ArrowsMoveAndDeleteRemovesTheSelectedRow) {
    // Without a selected row the arrow selects none, so the deletion after it has nothing to act
    // on and all four entries stay.
    press("key_down");
    press("btn_delete_favorite");
    EXPECT_THAT(menu->get_favorites(), SizeIs(4));

    submit({{"favourites", "CHG:1"}});
    // At the first row the arrow has nowhere to go, yet it stores that row's address again; the
    // altered setting makes this visible.
    settings.set("address", "elsewhere");
    press("key_up");
    EXPECT_EQ(menu->get_selected_row("favourites"), 1);
    EXPECT_EQ(settings.get("address"), "home");

    submit({{"favourites", "CHG:2"}});
    press("key_down");
    EXPECT_EQ(field("te_port"), "123");
    press("btn_delete_favorite");
    EXPECT_THAT(table(), Not(HasSubstr("odd")));
    // After a deletion no row is selected, and the fields go back to an empty address and the
    // usual port, so the next connect cannot go to the deleted server.
    EXPECT_EQ(field("te_address") + ":" + field("te_port"), ":30000");
    EXPECT_EQ(menu->get_selected_row("favourites"), std::nullopt);
    EXPECT_THAT(*read_file(folder.path() / "favorites.json"), HasSubstr("hunter2"));
}

TEST_F(Multiplayer, ADeletionKeepsAllTheOthersHoldAndConnectingAddsNoFavourite) {
    // The nameless rest of a deletion: an entry without an address, which the table does not show,
    // and a note the menu has no use for. Both must survive the rewriting of the file.
    const std::string kept = R"([{"name": "lost"},
        {"address": "home", "port": 30000, "playername": "ann", "playerpassword": "hunter2",
         "note": {"by": ["hand"]}}])";
    write("favorites.json", R"([{"address": "gone", "port": "1"},)" + kept.substr(1));
    open();
    submit({{"favourites", "CHG:1"}});
    press("btn_delete_favorite");
    const host::JsonCodec json;
    // Compared as parsed values, since the rewritten file may differ in its spacing.
    EXPECT_EQ(json.parse_json(*read_file(folder.path() / "favorites.json")), json.parse_json(kept));

    const std::string before = *read_file(folder.path() / "favorites.json");
    submit({{"favourites", "CHG:1"}});
    // First a server that is not in the list, then one that is: neither attempt may touch the
    // file, whether to add an entry or to store the typed password.
    submit({{"te_address", "far"}, {"te_port", "1"}, {"te_pwd", "typed"}, {"btn_mp_connect", ""}});
    EXPECT_THROW(menu->game_start(), Error);
    submit({{"te_address", "home"}, {"te_port", "30000"}, {"btn_mp_connect", ""}});
    EXPECT_THROW(menu->game_start(), Error);
    EXPECT_EQ(read_file(folder.path() / "favorites.json"), before);
}

// Another program may change the file while the list is shown; the row chosen names what was shown.
TEST_F(Multiplayer, ADeletionTakesTheServerThatWasShownOrNone) {
    const std::filesystem::path path = folder.path() / "favorites.json";
    // Reads the file anew, so it tells what is on the disk and not what the table shows.
    const auto addresses = [&] {
        Texts found;
        for (const FavoriteSpec& server : host::read_server_list(path, menu->environment()).servers)
            found.emplace_back(trim(server.address));
        return join(found, " ");
    };
    const std::string twin = R"({"address": "twin", "port": "1"})";
    write("favorites.json", concat("[", twin, ",", twin, R"(, {"address": "odd", "port": "1"}])"));
    open();
    // The table still shows twin, twin, odd, while the file now holds new, twin, twin. Row 3 means
    // "odd", which is gone, so going by position would delete a twin. Nothing is deleted, and the
    // table is read again.
    write("favorites.json", concat(R"([{"address": "new", "port": "1"},)", twin, ",", twin, "]"));
    submit({{"favourites", "CHG:3"}});
    press("btn_delete_favorite");
    EXPECT_EQ(addresses(), "new twin twin");
    EXPECT_THAT(warnings(), ElementsAre(HasSubstr("No server was deleted")));
    EXPECT_EQ(table(), "?|/|?|0|0|0|0|new:1|?|/|?|0|0|0|0|twin:1|?|/|?|0|0|0|0|twin:1");

    // Shown are new, twin, twin, and row 3 is the second twin. In the file the second twin is now
    // the third entry, after "top"; that one goes, and "twin top new" remains.
    write("favorites.json", concat("[", twin, R"(, {"address": "top", "port": "1"},)", twin,
                                   R"(, {"address": "new", "port": "1"}])"));
    submit({{"favourites", "CHG:3"}});
    press("btn_delete_favorite");
    EXPECT_EQ(addresses(), "twin top new");
    EXPECT_THAT(warnings(), IsEmpty());
    // The file can hold passwords, so only its owner may read or write it, also after it was
    // rewritten.
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));
}

TEST_F(Multiplayer, ThePublicListArrivesLaterAndNeverStandsInForTheLocalOne) {
    submit({{"cb_public_serverlist", "true"}});
    // The button goes as soon as the box is ticked, before the public list has arrived.
    EXPECT_FALSE(element("btn_delete_favorite"));
    menu->poll();
    EXPECT_EQ(table(), "?|/|?|0|0|0|0|Square");
    submit({{"favourites", "CHG:1"}});
    // A press can still be submitted without the button; row 1 of the public list must not be
    // taken for row 1 of the favourites.
    press("btn_delete_favorite");
    EXPECT_THAT(menu->get_favorites(), SizeIs(4));

    // The box is cleared before the answer is fetched, so the late public list must be dropped.
    submit({{"cb_public_serverlist", "true"}});
    submit({{"cb_public_serverlist", "false"}});
    menu->poll();
    EXPECT_THAT(table(), HasSubstr("Home"));

    settings.set("serverlist_file", "");
    submit({{"cb_public_serverlist", "true"}});
    // Emptied just before poll(), so the message looked for has to come from the poll.
    journal.take_events();
    menu->poll();
    EXPECT_EQ(table(), "");
    EXPECT_THAT(journal.take_events(),
                Contains(VariantWith<host::ConsoleEvent>(
                    Field(&host::ConsoleEvent::text, HasSubstr("serverlist_file")))));

    settings.set("serverlist_file", (folder.path() / "mistyped.json").string());
    // The box is still ticked from the step before; clearing and ticking it asks for the list
    // again with the new path.
    submit({{"cb_public_serverlist", "false"}});
    submit({{"cb_public_serverlist", "true"}});
    menu->poll();
    EXPECT_EQ(table(), "");
    EXPECT_THAT(journal.take_events(),
                Contains(VariantWith<host::LogEvent>(
                    Field(&host::LogEvent::text, HasSubstr("mistyped.json\", which does not")))));
}

}  // namespace
}  // namespace tesselund::testing
