/*
 * Checks that a world, its players and its settings come back from disk as they were saved, and
 * that damaged, mistyped or unwritable files are refused or reported and left as they are. Several
 * tests share one scheme: furnish() leaves examples of many kinds of state, the game is stopped,
 * crashed or killed, and expect_furnished() compares what a new start reads. The box's timer
 * starts at 100 and serves as a clock: its value after the start tells which save was read. A save
 * falls due every 5 seconds of stepped time, which the step lengths rely on. The tests of settings
 * files and server lists use the world folder only as a place for files and start no game.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "tesselund/host/menu/server_list.h"
#include "tesselund/host/services/setting_bounds.h"
#include "tesselund/host/storage/bytes.h"
#include "tesselund/host/storage/world_database.h"
#include "tesselund/platform/files.h"
#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

class Storage : public HostTest {
protected:
    // The negative x matters: -17 belongs to the block whose lowest corner is at x = -32, the
    // corner that the damaged-block test expects in its message.
    static constexpr Cell BOX = {-17, 3, 5};

    // Needs a running game that ann has not joined before, because expect_furnished() counts her
    // joins. The order matters: the saw is moved from her hand into the box's second slot before
    // the nails are held, so that both items exist afterwards.
    void furnish() {
        const Player ann = join("ann");
        set(BOX, "test:box", 7);
        // The explicit length 3 keeps the null byte inside the string; built from the literal
        // alone, the text would end after "a".
        meta(BOX).set_string("note", std::string("a\0b", 3));
        world().start_timer(BOX, 100);
        ann.hold("test:saw 1 9 sharp");
        ann.move(ann.slot(0), box_slot(BOX, 1));
        ann.hold("test:nail 5");
        ann.go({1.5, 2, 3});
        core().objects.add_entity({4, 0, 0}, "test:probe", "note");
        core().key_value_store.put("store", "key", "value");
    }
    // Joins ann again, so it can run only once after furnish() and while she is offline: her join
    // count must be exactly 2, one from there and one from here. The timer is what remains of 100
    // at the moment of the save that was read.
    void expect_furnished(double timer) {
        const Player ann = join("ann");
        EXPECT_EQ(node(BOX).param2, 7);
        EXPECT_EQ(meta(BOX).get_string("note"), std::string("a\0b", 3));
        EXPECT_THAT(list_at(BOX), ElementsAre("", "test:saw 1 9 sharp"));
        EXPECT_EQ(world().get_timer(BOX), timer);
        EXPECT_EQ(std::pair(ann.wielded(), ann.object().get_pos()),
                  std::pair(std::string("test:nail 5"), Position{1.5, 2, 3}));
        // Asserted, not merely expected, because the next line indexes the first entity and would
        // read past the end of an empty list.
        ASSERT_THAT(entities(), SizeIs(1));
        EXPECT_EQ(entities()[0].entity<Probe>()->note, "note");
        EXPECT_EQ(core().key_value_store.get("store", "key"), "value");
        EXPECT_EQ(core().statistics.get("player|join|ann"), 2);
    }
    std::string database_path() const { return world_path() + "/world.sqlite"; }
};

TEST_F(Storage, EverythingSurvivesARestart) {
    begin();
    furnish();
    step(2);
    restart();
    // 100 less the 2 seconds stepped. No periodic save was due yet, so this state comes from the
    // orderly stop within the restart.
    expect_furnished(98);
    EXPECT_EQ(std::filesystem::status(database_path()).permissions(), std::filesystem::perms(0600));
}

TEST_F(Storage, AKilledGameComesBackAsAtItsLastSave) {
    // The game is started inside the child, since an SQLite connection must not be carried across
    // a fork. SIGKILL cannot be caught, so no destructor or shutdown code gets to save anything,
    // and the parent waits for the child's end before it opens the same world.
    if (::fork() == 0) {
        begin();
        furnish();
        // Saves fall at 5 and 10 seconds, so the last one holds the timer at 100 - 10 = 90. What
        // ann does after the eleventh second must be lost as a whole.
        step(11);
        const Player ann(*this, "ann");
        ann.drop();
        ann.move(box_slot(BOX, 1), ann.slot(3));
        ::raise(SIGKILL);
    }
    ::wait(nullptr);
    begin();
    expect_furnished(90);
    // The saw had gone from the box to ann after the last save. It must be back in the box and not
    // with her too, which would double it.
    EXPECT_EQ(Player(*this, "ann").count("test:saw"), 0);
}

TEST_F(Storage, NoSaveIsMadeWhileItemsAreNowhere) {
    begin();
    const Player ann = join("ann");
    // The nail stands for an item that has left one place and not yet reached the next. A save
    // during the wait would record it nowhere, so saving is put off until the callback has handed
    // it over.
    const auto hold_nails = [&](double seconds) {
        core().time.after_holding_items(seconds, [&] { ann.give("test:nail"); });
    };
    step(4.5);
    hold_nails(1);
    // Time is now 5.4 seconds, past the save due at 5, but the hold that began at 4.5 still has
    // 0.1 to go. Once it ends at 5.5, the delayed save takes place with the nail in it.
    step(0.9);
    EXPECT_EQ(ann.count("test:nail"), 0);
    step(0.1);
    crash();
    restart();
    EXPECT_EQ(join("ann").count("test:nail"), 1);
    // An orderly stop does not wait out the 1000 seconds: the pending callback still runs before
    // the last save, so the second nail is there after the restart.
    hold_nails(1000);
    restart();
    EXPECT_EQ(join("ann").count("test:nail"), 2);
}

TEST_F(Storage, AFailedSaveKeepsEverythingAndIsTriedAgain) {
    begin();
    furnish();
    Player(*this, "ann").leave();
    // Makes SQLite refuse writes on this connection while reads go on working. Ann has left by
    // now, so her state has to outlast her session as well.
    engine().database().execute("PRAGMA query_only = ON");
    step(40);
    // 40 seconds with a try every 5 give 8 failures, one message for each. The try at 45 seconds
    // succeeds and stores the timer at 100 - 45 = 55.
    EXPECT_THAT(take_errors(),
                ::testing::AllOf(SizeIs(8), ::testing::Each(HasSubstr("could not be saved"))));
    engine().database().execute("PRAGMA query_only = OFF");
    step(5);
    crash();
    restart();
    expect_furnished(55);
}

TEST_F(Storage, ASaveIntoAWorldThatWasRemovedFailsAndKeepsEverything) {
    begin();
    furnish();
    // On POSIX systems an open file stays writable after its name is removed, so SQLite alone
    // could report success for data that vanishes at close. The save has to notice that the path
    // is gone, and must not create the folder anew.
    std::filesystem::remove_all(world_path());
    EXPECT_FALSE(engine().save());
    EXPECT_FALSE(engine().shutdown());
    EXPECT_THAT(take_errors(),
                ElementsAre(HasSubstr("world.sqlite is gone"), HasSubstr("world.sqlite is gone")));
    EXPECT_FALSE(std::filesystem::exists(world_path()));
    // Even after the failed shutdown the world is still in memory.
    EXPECT_EQ(node(BOX).param2, 7);
}

TEST_F(Storage, ADatabaseFileThatCannotBeWrittenStopsTheStartUntilItIsMended) {
    begin();
    stop();
    for (const std::string file : {"world.sqlite", "world.sqlite-shm"}) {
        const std::string path = concat(world_path(), "/", file);
        // SQLite normally removes its -shm file when the last connection closes, so an empty one
        // is put there to have something to protect.
        if (!std::filesystem::exists(path)) replace_file(path, "");
        std::filesystem::permissions(path, std::filesystem::perms(0444));
        EXPECT_THAT([&] { begin(); }, ThrowsMessage<Error>(concat("The world ", world_path(),
                                                                  " could not be opened: ", path,
                                                                  " cannot be written")));
        // Starting again after the mending also shows that the refused start left no lock or
        // half-open state behind.
        std::filesystem::permissions(path, std::filesystem::perms(0600));
        begin();
        stop();
    }
}

TEST_F(Storage, AStartThatFailsLeavesNothingThatItMade) {
    const auto fail = [](Core&) { throw Error("a module is broken"); };
    EXPECT_THROW(begin(fail), Error);
    EXPECT_TRUE(std::filesystem::is_empty(world_path()));
    // A link that leads nowhere yet is the operator's, not the start's.
    const std::string link = world_path() + "/log.txt";
    std::filesystem::create_symlink("logs/log.txt", link);
    EXPECT_THROW(begin(fail), Error);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    begin();
    stop();
    // The clean-up after a failed start covers only what that same start created. Here the
    // database comes from the earlier, successful run and has to stay.
    EXPECT_THROW(begin(fail), Error);
    EXPECT_TRUE(std::filesystem::exists(database_path()));
}

TEST_F(Storage, UnknownNamesSurviveAndAliasesApply) {
    begin();
    furnish();
    stop();
    // This start has test:tack and the alias but not the box's node type, so the box and the saw
    // are names without a definition. The alias is applied on reading: 5 nails arrive as 5 tacks.
    start({test_module([](Core& core) {
        core.items.register_craftitem("test:tack", {});
        core.items.register_alias("test:nail", "test:tack");
    })});
    const Player ann = join("ann");
    EXPECT_EQ(ann.wielded(), "test:tack 5");
    // Taking the saw out of the unknown box must have no effect, as the list checked below shows.
    ann.move(box_slot(BOX, 1), ann.slot(1));
    step(101);
    stop();
    begin();
    EXPECT_EQ(node_at(BOX), "test:box");
    EXPECT_THAT(list_at(BOX), ElementsAre("", "test:saw 1 9 sharp"));
    // 101 seconds outlast the timer's 100, yet the unknown node keeps it at 0 instead of losing
    // it, which would read as no timer.
    EXPECT_EQ(world().get_timer(BOX), 0);
}

TEST_F(Storage, ADamagedBlockIsReportedReadsAsUnloadedAndIsNeverOverwritten) {
    begin();
    set(BOX, "test:box");
    save();
    const auto stored = [&] {
        host::Rows row = engine().database().query("SELECT data FROM blocks");
        return row.next() ? row.bytes(0) : "";
    };
    std::string damaged = stored();
    // One flipped bit in the middle is enough to be detected, and the stored length stays the
    // same.
    damaged[damaged.size() / 2] ^= 1;
    engine().database().execute("UPDATE blocks SET data = ?", damaged);
    restart();
    join("ann");
    set(BOX, "test:stone");
    // Passes the save due at 5 seconds. The attempted change to stone must not lead to a write,
    // because that would destroy what might still be recovered from the block.
    step(6);
    EXPECT_EQ(node_at(BOX), "ignore");
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("(-32,0,0) is damaged")));
    EXPECT_EQ(stored(), damaged);
}

// A player's record begins with the position and the look direction, as three doubles each.
TEST_F(Storage, APlayerWhosePlaceIsNoPlaceInTheMapIsKeptOutAndKept) {
    begin();
    join("ann").leave();
    save();
    const auto stored = [&] {
        host::Rows row = engine().database().query("SELECT data FROM players");
        return row.next() ? row.bytes(0) : "";
    };
    const std::string sound = host::decompress(stored());
    // Offsets 0, 8 and 16 are the three numbers of the position, and 40 is the last of the look
    // direction, 24 + 2 * 8. Each round starts from the sound bytes, so only one number is wrong
    // at a time.
    const std::pair<std::size_t, double> faults[] = {
        {0, std::nan("")}, {8, 1e300}, {16, -MAP_LIMIT - 1.0}, {40, INFINITY}};
    for (const auto& [offset, number] : faults) {
        std::string bytes = sound;
        std::memcpy(bytes.data() + offset, &number, sizeof number);
        engine().database().execute("UPDATE players SET data = ?", host::compress(bytes));
        const std::string damaged = stored();
        EXPECT_THAT([&] { join("ann"); }, ThrowsMessage<Error>(HasSubstr("ann is damaged")));
        // A player who was refused must not be saved as a new one over the damaged record.
        save();
        EXPECT_EQ(stored(), damaged);
    }
}

TEST_F(Storage, AWorldThatIsOpenNewerOrNoDatabaseStopsTheStartUntouched) {
    begin();
    host::Journal journal;
    host::SettingsFile settings;
    EXPECT_THAT([&] { host::Engine(journal, settings, {world_path()}); },
                ThrowsMessage<Error>(HasSubstr("already open")));
    engine().database().execute("PRAGMA user_version = 2");
    stop();
    // The first round meets the raised format number, the second the 4096 letters written at the
    // end of the first. Comparing the file's bytes shows that a refused start changes nothing in
    // it.
    for (const char* complaint : {"newer format", "not a database"}) {
        const std::optional<std::string> before = read_file(database_path());
        EXPECT_THAT([&] { begin(); }, ThrowsMessage<Error>(HasSubstr(complaint)));
        EXPECT_EQ(read_file(database_path()), before);
        replace_file(database_path(), std::string(4096, 'x'));
    }
}

TEST_F(Storage, AWorldThatLostItsConfigurationIsGivenNoOtherSeed) {
    begin();
    stop();
    // With the database still there, the world counts as an existing one, so the missing file is
    // an error and is not written afresh as for a new world.
    std::filesystem::remove(world_path() + "/world.conf");
    EXPECT_THAT([&] { begin(); }, ThrowsMessage<Error>(HasSubstr("world.conf is missing")));
}

// The game writes each key once, so a line added later cannot change what the land was made with.
TEST_F(Storage, AWorldsConfigurationIsToldWhereItIsWrongAndItsFirstLinesHold) {
    begin();
    stop();
    const std::string file = world_path() + "/world.conf";
    replace_file(file,
                 *read_file(file) +
                     "junk\nmg_name = v6\nmg_nmae = v6\nload_mod_a = yes\nload_mod_b = false\n");
    begin();
    EXPECT_EQ(engine().world_config().mg_name, "void");
    EXPECT_THAT(engine().world_config().modules, ElementsAre(Pair("a", false), Pair("b", false)));
    EXPECT_THAT(log(LogLevel::warning),
                ElementsAre(file + ", line 4: this is no `key = value` line; it is passed over",
                            file + ", line 5: \"mg_name\" is given again, after line 2; this line "
                                   "is passed over",
                            file + ", line 6: \"mg_nmae\" is no key of a world; nothing reads it",
                            file + R"(, line 7: load_mod_a = "yes" is neither true nor false; it )"
                                   "counts as false"));
}

// Land of another kind would be made beside the old, or a new world of a kind nobody asked for.
TEST_F(Storage, AGeneratorThatIsNotThereStopsTheStart) {
    EXPECT_THAT(
        [&] {
            begin({}, {{"mg_name", "vodi"}});
        },
        ThrowsMessage<Error>(HasSubstr(
            R"(the settings: mg_name names the map generator "vodi", which does not exist)")));
    // The generator's name is checked before a new world leaves any file behind. In an existing
    // world the name comes from world.conf, so the message names that file instead of the
    // settings.
    EXPECT_TRUE(std::filesystem::is_empty(world_path()));
    begin();
    stop();
    const std::string file = world_path() + "/world.conf";
    replace_file(file, replace_all(*read_file(file), "void", "nonsense"));
    EXPECT_THAT([&] { begin(); },
                ThrowsMessage<Error>(HasSubstr(file + R"( names the map generator "nonsense")")));
}

TEST(DocumentedSettings, TellWhatNothingReadsAndWhatCannotBeMeant) {
    host::DocumentedSettings documented;
    documented.add("flag", {.type = "bool", .may_be_empty = true});
    documented.add("count", {.type = "int"});
    documented.add("port", {.type = "int", .may_be_empty = true});
    documented.add("speed", {.type = "float"});
    documented.add("mode", {.type = "enum", .values = {"bones", "drop"}});
    documented.add("text", {.type = "string"});
    documented.add_family("_chance", {.type = "int", .may_be_empty = true});
    // Key, value and expected complaint, where an empty complaint means that the value is
    // accepted. An empty flag is a mistake despite may_be_empty, while an empty port is not. A
    // family needs something before its suffix: "mobs:cow_chance" belongs to it, the bare
    // "_chance" does not.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"flag", "true", ""},
        {"flag", "OFF", ""},
        {"flag", "2", ""},
        {"flag", "maybe", R"(flag = "maybe" is neither true nor false; it counts as false)"},
        {"flag", "", R"(flag = "" is neither true nor false; it counts as false)"},
        {"count", "-3", ""},
        {"count", "1.5", R"(count = "1.5" is no whole number)"},
        {"count", "", R"(count = "" is no whole number)"},
        {"port", "", ""},
        {"speed", "0.25", ""},
        {"speed", "fast", R"(speed = "fast" is no number)"},
        {"mode", "drop", ""},
        {"mode", "Drop", R"(mode = "Drop" is not one of bones, drop)"},
        {"text", "any thing", ""},
        {"mobs:cow_chance", "3", ""},
        {"mobs:cow_chance", "often", R"(mobs:cow_chance = "often" is no whole number)"},
        {"_chance", "3", R"("_chance" is no setting of the game; nothing reads it)"},
        {"creative_mod", "true", R"("creative_mod" is no setting of the game; nothing reads it)"},
    };
    for (const auto& [key, value, mistake] : cases) {
        EXPECT_EQ(documented.mistake(key, value).value_or(""), mistake) << key << " = " << value;
        // With no documentation at all nothing is judged; otherwise every key would be called
        // unknown.
        EXPECT_EQ(host::DocumentedSettings().mistake(key, value), std::nullopt);
    }
}

TEST_F(Storage, SettingsKeepAnyTextAndTheOperatorsComments) {
    const std::string path = world_path() + "/settings.conf";
    replace_file(path, "# mine\nplain = old\nother=1\n");
    const Texts texts = {"",        " padded ", "two\nlines = x", "\"quoted\"",
                         "a=b # c", "#hash",    "back\\slash"};
    host::SettingsFile written(path);
    // Each text serves as key and as value, so both sides need quoting that survives line breaks,
    // equals signs, hashes, outer spaces and emptiness.
    for (const std::string& text : texts) written.set(text, text);
    written.set("plain", "new");
    written.set_for_this_run("other", "2");
    written.save();
    const host::SettingsFile read(path);
    for (const std::string& text : texts) EXPECT_EQ(read.get(text), text);
    // The changed line stays in its place, and "other=1" keeps its value and spacing because a
    // value set for this run is never written to the file.
    EXPECT_THAT(*read_file(path), StartsWith("# mine\nplain = new\nother=1\n"));
}

TEST_F(Storage, SettingsMistakesAreToldWithTheFileTheLineAndTheKey) {
    const std::string path = world_path() + "/settings.conf";
    replace_file(path,
                 "# the server\nname = ann\n\ndefault_password hunter2\nactive_block_range = "
                 "1000\nname = bob\ntime_speed = abc\nserver_map_save_interval = 2.5\n");
    host::SettingsFile settings(path);
    settings.set_for_this_run("time_speed", "-3");
    host::Journal journal;
    host::report_setting_problems(settings, journal);
    Texts told;
    for (const host::Event& event : journal.take_events())
        told.push_back(std::get<host::LogEvent>(event).text);
    EXPECT_THAT(told,
                ElementsAre(path + ", line 4: this is no `key = value` line; it is passed over",
                            path + ", line 6: \"name\" is given again, after line 2; this line "
                                   "is used",
                            path + ", line 5: active_block_range = \"1000\" is above 8; the game "
                                   "uses 8",
                            "the settings of this run: time_speed = \"-3\" is below 0; the game "
                            "uses 0"));
    EXPECT_EQ(settings.get("name"), "bob");
    settings.set("active_block_range", "abc");
    // Text that is no number gives 2, whereas a number that is too large is cut to the limit of 8.
    EXPECT_EQ(host::bounded_number(settings, host::ACTIVE_BLOCK_RANGE), 2);
    EXPECT_EQ(settings.origin_of("active_block_range"), path);
}

TEST_F(Storage, SettingsAreWrittenThroughALinkAndNeverInPlaceOfADevice) {
    const std::string real = world_path() + "/real.conf", link = world_path() + "/link.conf";
    replace_file(real, "");
    std::filesystem::create_symlink(real, link);
    host::SettingsFile settings(link);
    // The text must arrive in the real file. Renaming a new file over the link would leave that
    // one empty and cut the two apart.
    settings.set("key", "value");
    settings.save();
    EXPECT_EQ(read_file(real), "key = value\n");

    const std::string pipe = world_path() + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_THROW(replace_file(pipe, ""), Error);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST_F(Storage, AServerListWithATypingErrorIsNotWrittenOver) {
    // The comma after the last entry makes the text invalid JSON. Writing the list from memory
    // would replace whatever the operator was editing, so the deletion throws instead.
    const std::string path = world_path() + "/servers.json", text = R"([{"address": "home"},])";
    replace_file(path, text);
    const std::vector<Value> read = {Value::record({{"address", "home"}})};
    EXPECT_THROW(host::delete_server(path, read, 1, host::JsonCodec()), Error);
    EXPECT_EQ(read_file(path), text);
}

TEST_F(Storage, JsonRefusesWhatItCannotHold) {
    const host::JsonCodec json;
    const Value value =
        Value::record({{"a", Value::list({1, 2.5, "x", true})}, {"b", Value::record()}});
    EXPECT_EQ(json.write_json(value), R"({"a":[1,2.5,"x",true],"b":{}})");
    EXPECT_EQ(json.parse_json(*json.write_json(value)), value);
    // JSON has no NaN and its text must be valid Unicode, so writing yields no value. Nesting
    // 100,000 lists deep is refused too, where unlimited recursion could exhaust the stack.
    EXPECT_FALSE(json.write_json(double(NAN)));
    EXPECT_FALSE(json.write_json("\xff"));
    EXPECT_FALSE(json.parse_json(std::string(100'000, '[') + std::string(100'000, ']')));
}

}  // namespace
}  // namespace tesselund::testing
