/*
 * Drives players through the host from joining to rollback: accounts and bans, chat and its log,
 * health and breath, forms, building, inventory moves and crafting. Most tests register their
 * nodes, items and hooks in the callback given to begin(), let a player join, act through the
 * Player helper and then compare the hand, the lists, the nodes or the log. A refused act shows in
 * one of two ways, as a thrown Error or as a state that did not change, and each test checks the
 * one it expects. Callbacks capture local variables by reference, so a test can change their
 * answers between two acts.
 */
#include <filesystem>
#include <optional>

#include "tests/host/host_test.h"
#include "tests/support/file_size_limit.h"

namespace tesselund::testing {
namespace {

using Players = HostTest;

TEST_F(Players, JoinOnlyWithAGoodNameTheirPasswordAndNoBan) {
    begin();
    // The first join under a new name makes the account with the password given, and later joins
    // have to match it.
    join("ann", "secret").leave();
    EXPECT_THAT(core().auth.get_auth_handler().get_auth("ann")->password, StartsWith("$argon2id$"));
    for (const char* password : {"", "Secret"}) EXPECT_THROW(join("ann", password), Error);
    // These are an empty name, a space, a slash, 21 characters, and a name that differs from an
    // existing account only in case.
    for (const char* name : {"", "a b", "a/b", "twenty-one-characters", "ANN"})
        EXPECT_THROW(join(name), Error) << name;
    join("ann", "secret");
    EXPECT_THROW(join("ann", "secret"), Error);
    // A ban also puts out a player who is connected, and it outlasts the restart below.
    engine().operate([&] { core().server.ban_player("ann"); });
    EXPECT_THAT(core().players.get_connected_players(), IsEmpty());
    restart();
    EXPECT_THAT([&] { join("ann", "secret"); }, ThrowsMessage<Error>(HasSubstr("banned")));
    EXPECT_TRUE(core().server.unban_player_or_ip("ann"));
    join("ann", "secret").say("/setpasword ann secret");
    // The mistyped command carries the password, so its text must not get into the log. Leaving
    // off the first letter catches both spellings used above.
    EXPECT_THAT(log(LogLevel::action), Not(Contains(HasSubstr("ecret"))));
}

// Whoever is turned away is in the log with the reason, and no player is told a path of the server.
TEST_F(Players, AreRefusedWithALineInTheLog) {
    begin();
    join("ann", "secret").leave();
    join("cat");
    join("bob");
    engine().operate([&] { core().server.ban_player("bob"); });
    // A name that could never join may be a password typed in its place.
    const std::tuple<const char*, const char*, std::string_view, std::string> refusals[] = {
        {"a b", "", "A join", std::string(PLAYER_NAME_RULE)},
        {"cat", "", "A join as \"cat\"", "cat has already joined"},
        {"ann", "Secret", "A join as \"ann\"", "Wrong password for ann"},
        {"bob", "", "A join as \"bob\"", "bob is banned from this server"},
        {"ANN", "", "A join as \"ANN\"",
         "Cannot create new player called 'ANN'. Another account called 'ann' is already "
         "registered. Please check the spelling if it's your account or use a different "
         "nickname."},
        {"eve", "", "A join as \"eve\"",
         "The server could not make an account for eve; its log says why."},
    };
    for (const auto& [name, password, who, reason] : refusals) {
        // Earlier events are dropped so that the log holds exactly the one line of this refusal.
        forget_events();
        // A disk too full for the account file.
        std::optional<FileSizeLimit> full_disk;
        // The limit lasts until full_disk goes out of scope at the end of the round, so only this
        // join meets it. Both sides would be char pointers without the string_view, and pointers
        // would be compared instead of text.
        if (name == std::string_view("eve")) full_disk.emplace(4);
        // The player reads the same reason as the log, but never the world's path, which appears
        // only in the error for the operator below.
        EXPECT_THAT([&] { join(name, password); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(reason), Not(HasSubstr(world_path())))));
        EXPECT_THAT(log(LogLevel::action), ElementsAre(concat(who, " is refused: ", reason)));
    }
    EXPECT_THAT(log(LogLevel::info), Not(Contains(HasSubstr("'eve'"))));
    EXPECT_THAT(take_errors(),
                ElementsAre(StartsWith(concat(
                    "The account of eve could not be stored: ", world_path(), "/auth.txt"))));
}

TEST_F(Players, CannotLockThemselvesOutOfASingleplayerWorld) {
    // The mode has to be set before begin() starts the host.
    singleplayer = true;
    begin();
    const Player owner = join("singleplayer");
    owner.say("/setpassword singleplayer secret");
    owner.say("/ban singleplayer");
    restart();
    // The join gives no password, so it fails if either the password or the ban took hold.
    EXPECT_NO_THROW(join("singleplayer"));
}

TEST_F(Players, CannotForgeALogLine) {
    begin();
    join("ann").say("hi\naction: bob digs");
    // The line break is logged as a backslash and an n, so the forged text stays within the chat
    // line.
    EXPECT_THAT(log(LogLevel::action), Contains("CHAT: <ann> hi\\naction: bob digs"));
    // The controls of the second block too: next line, and the terminal's sequence introducer.
    Player(*this, "ann").say("hi\u0085action: bob \u009b2J digs \u00e9\u00a0");
    // Control characters become a backslash and their decimal code: 0x85 is 133 and 0x9b is 155,
    // with the "2J" of the message following. The accented letter and the no-break space are no
    // controls and stay.
    EXPECT_THAT(log(LogLevel::action),
                Contains("CHAT: <ann> hi\\133action: bob \\1552J digs \u00e9\u00a0"));
}

TEST_F(Players, KeepAMistypedCommandToThemselves) {
    begin();
    const Player ann = join("ann"), bob = join("bob");
    // A leading blank does not turn a command into chat, and a tab ends its name as a space does.
    // The reply repeats the name alone, without the arguments.
    for (const char* line : {"/setpasword ann hunter2", " /setpasword\tann hunter2  "}) {
        EXPECT_THAT(ann.say(line), ElementsAre("-!- Invalid command: /setpasword"));
    }
    EXPECT_THAT(bob.chat(), IsEmpty());
    EXPECT_THAT(log(LogLevel::action), Each(Not(HasSubstr("hunter2"))));
    // A slash counts only at the start; elsewhere the line is plain chat.
    EXPECT_THAT(ann.say("see /here"), ElementsAre("<ann> see /here"));
}

TEST_F(Players, DieOnceEvenWhenAHookHurtsThemAgain) {
    int deaths = 0;
    begin([&](Core& core) {
        // The hook halves each change, so setting 10 from 20 is a change of -10 that becomes -5
        // and leaves 15.
        core.hooks.on_player_hpchange.add([](ObjectRef, int change) { return change / 2; });
        core.hooks.on_dieplayer.add([&](ObjectRef player) {
            ++deaths;
            // Hurting the player inside the death hook must not start a second death, or this hook
            // would call itself again.
            player.set_hp(-50);
        });
    });
    const Player ann = join("ann");
    ann.object().set_hp(10);
    EXPECT_EQ(ann.object().get_hp(), 15);
    ann.go({5, 5, 5});
    // Half of the way from 15 to -100 is still deadly. If -100 were cut to 0 before the hook, -15
    // would become -7 and leave 8.
    ann.object().set_hp(-100);
    EXPECT_THROW(ann.drop(), Error);
    restart();
    // The player is still dead after the restart, so a respawn is possible, and coming back in
    // that state is not counted as another death.
    join("ann").respawn();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(std::pair(ann.object().get_hp(), ann.object().get_pos()), std::pair(20, Position()));
}

TEST_F(Players, DrownWhenTheirBreathIsGoneAndBurnInHarmfulNodes) {
    begin([](Core& core) {
        core.items.register_node("test:mud", {.drowning = 1});
        core.items.register_node("test:embers", {.damage_per_second = 4});
    });
    const Player ann = join("ann");
    set({0, 2, 0}, "test:mud");
    step(13);
    // The breath has run out within the 13 seconds, and three losses of 1 have brought the health
    // from 20 to 17.
    EXPECT_EQ(std::pair(ann.object().get_breath(), ann.object().get_hp()), std::pair(0, 17));
    // The embers also replace the mud, so breath returns while two seconds at 4 a second take 8 of
    // the 17 points.
    fill({{}, {0, 2, 0}}, "test:embers");
    step(2);
    EXPECT_EQ(std::pair(ann.object().get_breath(), ann.object().get_hp()), std::pair(4, 9));
    // The setting works at once, without a restart.
    core().settings.set("enable_damage", "false");
    step(2);
    EXPECT_EQ(ann.object().get_hp(), 9);
}

TEST_F(Players, KeepWhatACallbackDidToTheirHandMeanwhile) {
    struct Case {
        // slot_becomes is what the callback puts into the hand, result is what it returns, and
        // hand is what must be left. Each use starts with 5 wands.
        const char *slot_becomes, *result, *hand;
    };
    // What the use changed is applied to what the hand holds by then: a result of 4 from 5 means
    // one used up, so 7 become 6. A result equal to the 5 changes nothing, an emptied hand stays
    // empty, and a callback that already wrote its own 4 is not charged twice.
    const Case cases[] = {{"test:wand 5", "test:wand 4", "test:wand 4"},
                          {"", "test:wand 5", ""},
                          {"", "test:wand 4", ""},
                          {"test:wand 7", "test:wand 4", "test:wand 6"},
                          {"test:wand 4", "test:wand 4", "test:wand 4"}};
    // The item is registered once and reads this variable at every use, so it has to live outside
    // the begin() callback.
    Case now{};
    begin([&](Core& core) {
        core.items.register_craftitem("test:wand", {.on_use = [&](ItemStack, ObjectRef user,
                                                                  const PointedThing&) -> NewStack {
                                          user.set_wielded_item(stack(now.slot_becomes));
                                          return stack(now.result);
                                      }});
    });
    const Player ann = join("ann");
    for (const Case& each : cases) {
        now = each;
        ann.hold("test:wand 5");
        ann.use();
        EXPECT_EQ(ann.wielded(), each.hand) << each.slot_becomes << " / " << each.result;
    }
}

TEST_F(Players, SubmitOnlyTheFormThatTheyWereShown) {
    Texts received;
    begin([&](Core& core) {
        core.items.register_node(
            "test:sign",
            {.on_receive_fields = [&](Cell, std::string_view, const Fields& fields, ObjectRef) {
                received.push_back(fields.at("text"));
            }});
    });
    const Player ann = join("ann");
    set({}, "test:sign");
    meta({}).set_string("formspec", "field[text;;${text}]");
    // The bracket would end the field and the placeholder would pull in the form itself, so the
    // value must go in escaped and must not be expanded again.
    meta({}).set_string("text", "a]b${formspec}");
    // The node has a form, but it has not been shown to the player yet.
    EXPECT_THROW(ann.submit({{"text", "unasked"}}), Error);
    ann.place({});
    EXPECT_EQ(ann.form()->text, "field[text;;a\\]b${formspec}]");
    // The quit field closes the form after its fields are delivered, so the next submit is
    // refused.
    ann.submit({{"text", "one"}, {"quit", "true"}});
    EXPECT_THROW(ann.submit({{"text", "closed"}}), Error);
    EXPECT_THAT(received, ElementsAre("one"));
}

TEST_F(Players, BuildNothingBeyondTheMapWhereNobodyCouldDigIt) {
    begin();
    const Player ann = join("ann");
    const Cell top = {0, MAP_LIMIT, 0};
    set(top, "test:stone");
    // Placing against the topmost node aims at the cell above it, outside the map. The item has to
    // stay in the hand.
    EXPECT_THROW(ann.place("test:box", top), Error);
    EXPECT_EQ(ann.wielded(), "test:box");
}

TEST_F(Players, ChangeNothingWithoutThePrivilegeInteract) {
    begin({}, {{"default_privs", "shout"}});
    const Player ann = join("ann");
    set({}, "test:box");
    // Each act would leave a trace if it went through: placing, moving and dropping would take the
    // stone, digging would take the box. None of them throws.
    ann.place("test:stone", {});
    ann.move(ann.slot(0), box_slot({}, 0));
    ann.drop();
    ann.dig({});
    EXPECT_EQ(ann.wielded(), "test:stone");
    EXPECT_EQ(node_at({}), "test:box");
}

TEST_F(Players, MoveWhatTheCallbacksAllowAndSwapOnlyWhenBothWaysAre) {
    begin();
    const Player ann = join("ann");
    // Both callbacks read these by reference, so the test sets their answers before each move.
    int may_put = 3, may_take = 99;
    Texts told;
    const InventoryRef shelf = core().inventories.create_detached(
        "shelf", {.allow_put = [&](auto&, auto&) { return may_put; },
                  .allow_take = [&](auto&, auto&) { return may_take; },
                  .on_put =
                      [&](auto&, const InventoryTransfer& put) {
                          told.push_back("put " + put.stack.to_string());
                      },
                  .on_take =
                      [&](auto&, const InventoryTransfer& take) {
                          told.push_back("take " + take.stack.to_string());
                      }});
    shelf.set_size("main", 1);
    const Slot on_shelf = {shelf.location(), "main", 0};
    const auto both = [&] {
        return concat(ann.wielded(), " | ", shelf.get_stack("main", 0).to_string());
    };

    ann.hold("test:nail 10");
    ann.move(ann.slot(0), on_shelf);
    // 10 nails are offered and 3 allowed, so the move is cut down to 3 instead of being refused.
    EXPECT_EQ(both(), "test:nail 7 | test:nail 3");
    may_take = ENDLESS;
    ann.move(on_shelf, ann.slot(0), 2);
    // An endless take gives the hand its 2 nails but leaves the 3 on the shelf.
    EXPECT_EQ(both(), "test:nail 9 | test:nail 3");
    ann.hold("test:saw");
    // Moving the saw onto the nails is a swap, which needs leave to take exactly what lies there.
    // An endless source keeps its stack, 2 is short of the 3 nails and 0 refuses outright, so
    // nothing may move.
    for (const int refusal : {ENDLESS, 2, 0}) {
        may_take = refusal;
        ann.move(ann.slot(0), on_shelf);
        EXPECT_EQ(both(), "test:saw | test:nail 3");
    }
    // Now all 3 nails may leave and the one saw may enter, so the swap goes through and both
    // callbacks are told.
    may_take = 3;
    ann.move(ann.slot(0), on_shelf);
    EXPECT_EQ(both(), "test:nail 3 | test:saw");
    EXPECT_THAT(told, ElementsAre("put test:nail 3", "take test:nail 2", "put test:saw",
                                  "take test:nail 3"));

    // The list is made first, so the refusal below is not for want of a slot.
    ann.inventory().set_size("armor", 1);
    join("bob");
    EXPECT_THROW(ann.move(ann.slot(0), ann.slot(0, "armor")), Error);
    // A player cannot move items out of another player's inventory, even to a shelf that would
    // accept them.
    EXPECT_THROW(Player(*this, "bob").move(ann.slot(0), on_shelf), Error);
}

TEST_F(Players, LoseNothingToANodeThatVanishesWhileItIsAsked) {
    begin([](Core& core) {
        core.items.override_item("test:box", [&core](NodeDefinition& box) {
            box.allow_metadata_inventory_put = [&core](Cell cell, const InventoryTransfer&) {
                // The box is gone by the time the callback allows 9, so the host must not take the
                // nails from the hand on the strength of that answer.
                core.world.remove_node(cell);
                return 9;
            };
        });
    });
    const Player ann = join("ann");
    set({}, "test:box");
    ann.hold("test:nail 5");
    ann.move(ann.slot(0), box_slot({}, 0));
    EXPECT_EQ(ann.wielded(), "test:nail 5");
}

// Gives each crafting test a host with shaped, shapeless and repair recipes, registered at the
// start because they name items.
class Crafting : public HostTest {
protected:
    void SetUp() override {
        begin([](Core& core) {
            core.items.register_craftitem("test:wire", {.groups = {{"metal", 1}}});
            core.crafts.register_shaped("test:lamp", {{"test:nail", ""}, {"", "test:stone"}});
            core.crafts.register_shaped("test:glass", {{"group:metal", ""}, {"", "test:stone"}});
            core.crafts.register_craft({.type = CraftType::shapeless,
                                        .output = "test:slab 40",
                                        .recipe = {{"group:metal", "test:nail", "test:water"}},
                                        .replacements = {{"test:water", "test:leaves"}}});
            // The output is no registered item, so a lamp in the grid must give no result at all.
            core.crafts.register_shapeless("absent:thing", {"test:lamp"});
            // The bonus is a share of 65536. Wear of 40000 and 50000 leaves 25536 + 15536 = 41072
            // of use, a wear of 24464; taking off 2 percent, about 1311, gives 23153.
            core.crafts.register_craft({.type = CraftType::toolrepair, .additional_wear = -0.02});
        });
    }
};

TEST_F(Crafting, MatchesAnywhereInTheGridAndANamedItemWins) {
    const Player ann = join("ann");
    // The first grid holds the lamp recipe shifted by one row and one column. The third is its
    // mirror image, which does not match, and the fifth has two wires but no nail.
    const std::pair<std::vector<Texts>, const char*> cases[] = {
        {{{}, {"", "test:nail"}, {"", "", "test:stone"}}, "test:lamp"},
        {{{"test:wire"}, {"", "test:stone"}}, "test:glass"},
        {{{"", "test:nail"}, {"test:stone"}}, ""},
        {{{"test:nail", "test:water"}, {}, {"test:wire"}}, "test:slab 40"},
        {{{"test:wire", "test:water", "test:wire"}}, ""},
        {{{"test:lamp"}}, ""},
        {{{"test:saw 1 40000", "test:saw 1 50000"}}, "test:saw 1 23153"},
        {{{"test:saw 1 100", "test:saw 1 200"}}, "test:saw"}};
    for (const auto& [grid, result] : cases) EXPECT_EQ(ann.preview_craft(grid), result);
}

TEST_F(Crafting, UsesTheGridOnlyForResultsThatFitAndLeavesReplacements) {
    const Player ann = join("ann");
    ann.preview_craft({{"test:nail 9", "test:wire 9", "test:water 3"}});
    // 120 slabs would need three crafts and do not fit one slot, so only two are made. The grid
    // pays for whole crafts only.
    ann.move(ann.slot(0, "craft_result"), ann.slot(0), 120);
    EXPECT_EQ(ann.wielded(), "test:slab 80");
    // One water is still in its slot, so the leaves of these two crafts go elsewhere in the
    // inventory.
    EXPECT_EQ(ann.count("test:leaves"), 2);
    ann.move(ann.slot(0, "craft_result"), ann.slot(5));
    EXPECT_EQ(ann.inventory().get_stack("craft", 0), stack("test:nail 6"));
    // The third craft uses up the water, and its leaves can take the emptied slot.
    EXPECT_EQ(ann.inventory().get_stack("craft", 2), stack("test:leaves"));
    // The preview is worked out again after each craft, and without water nothing matches.
    EXPECT_TRUE(ann.inventory().is_empty("craft_result"));
}

TEST_F(Players, DeedsAreRolledBackUnlessThatWouldLoseItems) {
    begin({}, {{"enable_rollback_recording", "true"}});
    const Player ann = join("ann");
    fill({{1, 0, 0}, {3, 0, 0}}, "test:stone");
    ann.dig({1, 0, 0});
    // The dig is saved and the later deeds are not yet, so the lookup below has to find both
    // kinds.
    save();
    ann.place({2, 0, 0});
    ann.place("test:box", {3, 0, 0});
    meta({3, 1, 0}).inventory().set_stack("main", 0, stack("test:nail"));
    // Within 1 of this cell lie the dug stone and the stone placed at {2, 1, 0}; the box at {3, 1,
    // 0} is too far off.
    EXPECT_EQ(core().rollback.get_node_actions({1, 0, 0}, 1, 60, 5)->size(), 2u);
    // Removing the box would lose its nail, so the box stays and the call reports failure, but the
    // other two deeds are still undone.
    EXPECT_FALSE(core().rollback.revert_actions_by("player:ann", 60).success);
    EXPECT_THAT((Texts{node_at({1, 0, 0}), node_at({2, 1, 0}), node_at({3, 1, 0})}),
                ElementsAre("test:stone", "air", "test:box"));
}

}  // namespace
}  // namespace tesselund::testing
