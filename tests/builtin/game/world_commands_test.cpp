/*
 * Runs the chat commands that deal with the world and the server: settings, time, entities, map
 * blocks, rollback and shutdown. Replies are compared first, then the nodes, entities, log lines
 * or messages to other players that result. Work that goes on after the reply, such as an emerge,
 * is driven by step(), and forget_events() before it separates the later messages from the first
 * answer. Rollback tests also use step() to let earlier changes grow too old to count.
 */
#include "tests/builtin/game/command_game.h"

namespace tesselund::testing {
namespace {

using ::testing::EndsWith;
using WorldCommands = CommandGame;

// Digits beyond any number that the game can hold.
const std::string ENDLESS_NUMBER = "1" + std::string(400, '0');

TEST_F(WorldCommands, SetReadsWritesAndCreatesSettings) {
    // The lines depend on their order: a plain write to the unknown greeting is refused, -n
    // creates it, and from then on a plain write is enough. Blanks inside and at the end of a
    // value are kept, so "good  day " reads back unchanged.
    expect_replies(
        ann,
        {
            {"/set", "Invalid parameters (see /help set)."},
            {"/set greeting", "greeting = <not set>"},
            {"/set greeting hi", "Failed. Use '/set -n <name> <value>' to create a new setting."},
            {"/set -n greeting hi", "greeting = hi"},
            {"/set greeting good  day ", "greeting = good  day "},
            {"/set greeting", "greeting = good  day "},
            {"/set default_password", "default_password is set (a secret is not shown)"},
            {"/set default_password sesame", "default_password is set (a secret is not shown)"},
            {"/set -n Admin_Password sesame", "Admin_Password = sesame"},
            // A setting named "-n", whose value is what the log hides.
            {"/set -n -n default_password sesame", "-n is set (a secret is not shown)"},
            {"/set -n  default_password sesame", "-n is set (a secret is not shown)"},
            {"/set password_hint", "password_hint = <not set>"},
            {"/admin", "The administrator of this server is ann."},
            {"/mods", "test"},
        });
}

TEST_F(WorldCommands, TimeIsSetByTheClockOrInTicks) {
    const std::string changed = "Time of day changed.";
    // A day has 24000 ticks and negative ones count back from midnight, so -6000 is tick 18000, or
    // 18:00. An hour or minute too long for any integer must still give the range message and not
    // fail in the conversion.
    expect_replies(ann, {
                            {"/time -6000", changed},
                            {"/time", "Current time is 18:00"},
                            {"/time 6:05", changed},
                            {"/time 24:00", "Invalid hour (must be between 0 and 23 inclusive)."},
                            {"/time 1:60", "Invalid minute (must be between 0 and 59 inclusive)."},
                            {"/time " + ENDLESS_NUMBER + ":00",
                             "Invalid hour (must be between 0 and 23 inclusive)."},
                            {"/time 01:" + ENDLESS_NUMBER,
                             "Invalid minute (must be between 0 and 59 inclusive)."},
                        });
    // None of these is a clock time or a finite number of ticks; 1e999 exceeds the range of a
    // double.
    for (const char* line :
         {"/time 1:2:3", "/time noon", "/time inf", "/time nan", "/time 1e999"}) {
        expect_replies(ann, {{line, "Invalid time."}});
    }
    // bob lacks settime, so he may read the time but not set it. That it is still 6:05 shows that
    // the refused lines above changed nothing.
    expect_replies(
        bob, {
                 {"/time 0",
                  "You don't have permission to run this command (missing privilege: settime)."},
                 {"/time", "Current time is 6:05"},
                 {"/days", "Current day is 1"},
             });
    // Setting the time is logged as it was typed, -6000 and not 18000. Refused attempts and plain
    // readings of the time leave no line.
    EXPECT_THAT(log(LogLevel::action),
                ElementsAre("ann sets time to -6000", "ann sets time to 6:05", "bob runs /days"));
}

// A minute is 1000/60, about 16.67 ticks, so the conversion has to round. Cutting off both ways
// would store 13:10 as 13166 ticks and read back 9.96 minutes, shown as 13:09.
TEST_F(WorldCommands, EveryMinuteReadsBackAsItWasSet) {
    // Starting at 10 keeps two digits in the text; 13:9 would not read back in the form in which
    // it was typed.
    for (int minute = 10; minute < 60; ++minute) {
        ann.say(concat("/time 13:", minute));
        expect_replies(ann, {{"/time", concat("Current time is 13:", minute)}});
    }
}

TEST_F(WorldCommands, EntitiesAreSpawnedAndCleared) {
    expect_replies(
        ann, {
                 {"/spawnentity", "EntityName required"},
                 {"/spawnentity __builtin:item here", "Invalid parameters ('__builtin:item here')"},
                 {"/spawnentity test:ghost", "Failed to spawn entity."},
                 {"/spawnentity __builtin:item 4,5,6", "\"__builtin:item\" spawned."},
                 {"/clearobjects Full", "Invalid usage, see /help clearobjects."},
             });
    ASSERT_THAT(entities(), SizeIs(1));
    // The entity appears one node above the place named: 4,5,6 becomes (4,6,6).
    EXPECT_EQ(entities()[0].get_pos(), (Position{4, 6, 6}));

    ann.say("/clearobjects");
    EXPECT_THAT(entities(), IsEmpty());
    // bob did not give the command but is told of its start, with ann's name, and of its end.
    // ann's other replies never reached him.
    EXPECT_THAT(bob.chat(),
                ElementsAre(EndsWith("timeout.  (by ann)"), "*** Cleared all objects."));
}

TEST_F(WorldCommands, AQuickEmergeSendsOnlyItsLastMessage) {
    // The corners may come in either order and are printed as typed, rounded to one decimal:
    // 1010.26 becomes 1010.3.
    expect_replies(
        ann, {
                 {"/emergeblocks there", "Incorrect area format. Expected: (x1,y1,z1) (x2,y2,z2)"},
                 {"/emergeblocks here 30000",
                  "That area is too large to emerge, or lies outside the map."},
                 {"/emergeblocks (40000,0,0) (40001,0,0)",
                  "That area is too large to emerge, or lies outside the map."},
                 {"/emergeblocks (1030,0,0) (1010.26,0,0)",
                  "Started emerge of area ranging from (1030.0,0.0,0.0) to (1010.3,0.0,0.0)"},
             });
    // Drops the "Started" reply, so that the comparison below sees what came later.
    forget_events();
    step(5);
    // Blocks are 16 nodes wide. x from 1010 to 1030 touches the blocks 1008 to 1023 and 1024 to
    // 1039, which makes two. The emerge ends before a progress report is due.
    EXPECT_THAT(ann.chat(), ElementsAre(StartsWith("Finished emerging 2 blocks in ")));
}

// The second emerge waits behind the first, so that no block of it has come at its first report.
TEST_F(WorldCommands, ALongEmergeReportsUntilItEnds) {
    // 256 nodes along each axis, starting on a block's edge, are 16 blocks each way, or 4096 in
    // all. The second area, x from 3000 to 3020, crosses one edge at 3008 and so has two blocks.
    ann.say("/emergeblocks (1600,0,0) (1855,255,255)");
    ann.say("/emergeblocks (3000,0,0) (3020,0,0)");
    forget_events();
    step(60);
    ASSERT_THAT(ann.chat(), Not(IsEmpty()));
    EXPECT_THAT(ann.chat().front(),
                ::testing::MatchesRegex(
                    R"(emergeblocks update: [0-9]+/4096 blocks emerged \([0-9]+\.[0-9]%\))"));
    // The waiting emerge has neither a count nor a total yet. Its share must be printed as 0.0%,
    // not as the result of dividing zero by zero.
    EXPECT_THAT(ann.chat(), Contains("emergeblocks update: 0/0 blocks emerged (0.0%)"));
    EXPECT_THAT(ann.chat(), Contains(StartsWith("Finished emerging 4096 blocks in ")));
    EXPECT_THAT(ann.chat().back(), StartsWith("Finished emerging 2 blocks in "));
}

// "here", a player's name or the hand stand for something that the log names as it was found.
TEST_F(WorldCommands, ThatFindTheirAreaPlaceOrItemLogWhatTheyFound) {
    ann.hold("test:stone 5");
    // The rows run in order and rely on it. ann starts at (0,1,0), so "here 3" reaches from
    // (-3,-2,-3) to (3,4,3). After she has gone to (1,2,3), bob is put beside her at (2,2,3) and
    // the entity appears above her at (1,3,3). The 3168 stones given to bob are 32 stacks of 99,
    // which leaves no room for the single stone of the next row.
    const std::pair<std::string_view, Texts> logged[] = {
        {"/deleteblocks here", {"ann clears the area ranging from (0.0,1.0,0.0) to (0.0,1.0,0.0)"}},
        {"/deleteblocks here 30000",
         {"ann could not clear all the blocks of the area ranging from "
          "(-30000.0,-29999.0,-30000.0) "
          "to (30000.0,30001.0,30000.0)"}},
        {"/emergeblocks here 3",
         {"ann starts to emerge the area ranging from (-3.0,-2.0,-3.0) to (3.0,4.0,3.0)"}},
        {"/pulverize", {"ann pulverizes test:stone 5"}},
        {"/teleport 1,2,3", {"ann teleports to (1,2,3)"}},
        {"/teleport bob 4,5,6", {"ann teleports bob to (4,5,6)"}},
        {"/teleport bob ann", {"ann teleports bob to ann at (2,2,3)"}},
        {"/spawnentity __builtin:item",
         {"ann invokes /spawnentity, entityname=\"__builtin:item\"",
          "ann spawns __builtin:item at (1,3,3)"}},
        {"/give bob test:stone 5000",
         {"ann invoked /give, stackstring=\"test:stone 5000\"",
          "ann gives test:stone 3168 to bob"}},
        {"/give bob test:stone",
         {"ann invoked /give, stackstring=\"test:stone\"",
          "ann could not give test:stone to bob: there is no room"}},
        {"/giveme test:stone 2",
         {"ann invoked /giveme, stackstring=\"test:stone 2\"", "ann gives test:stone 2 to ann"}},
    };
    for (const auto& [line, expected] : logged) {
        // Clearing the record before each row lets the comparison demand exactly the lines of that
        // one command. Some write two, first the call and then its outcome.
        forget_events();
        ann.say(line);
        EXPECT_EQ(log(LogLevel::action), expected) << line;
    }
}

TEST_F(WorldCommands, DeletedBlocksAreGeneratedAnew) {
    expect_replies(ann,
                   {
                       {"/deleteblocks here 30000", "Failed to clear one or more blocks in area"},
                       {"/deleteblocks here 2",
                        "Successfully cleared area ranging from (-2.0,-1.0,-2.0) to (2.0,3.0,2.0)"},
                   });
    // The stone of the floor went with the deleted block, and the newly generated one has air in
    // its place.
    EXPECT_EQ(node_at(FLOOR), "air");
}

TEST_F(WorldCommands, RollbackCheckInspectsTheNextPunchedNodeOnce) {
    expect_replies(ann, {{"/rollback_check", "Rollback functions are disabled."}});
    // The setting takes effect in the running game, without a restart.
    core().settings.set("enable_rollback_recording", "true");
    // Placing against the floor fills SPOT, the node above, and digging it again gives two
    // recorded changes at (3,1,0).
    bob.place("test:stone", FLOOR);
    bob.dig(SPOT);
    // The arguments are range, seconds and limit; seconds default to 86400 and the limit to 5. A
    // limit of 101 is refused, while an endless range is taken as infinite. The last line decides
    // what the punch below inspects: range 1.
    expect_replies(ann,
                   {
                       {"/rollback_check 0 5 101", "That limit is too high!"},
                       {"/rollback_check 0 5 " + ENDLESS_NUMBER, "That limit is too high!"},
                       {"/rollback_check " + ENDLESS_NUMBER + " " + ENDLESS_NUMBER,
                        "Punch a node (range=inf, seconds=infs, limit=5)"},
                       {"/rollback_check 0 5 1", "Punch a node (range=0, seconds=5s, limit=1)"},
                       {"/rollback_check 1", "Punch a node (range=1, seconds=86400s, limit=5)"},
                   });
    forget_events();
    // Range 1 around (3,0,0) takes in the changes at (3,1,0). The second punch must add nothing,
    // because the first one used up the request.
    ann.punch(FLOOR);
    ann.punch(FLOOR);
    EXPECT_THAT(ann.chat(), ElementsAre("Checking (3,0,0)...",
                                        "(3,1,0) player:bob air -> test:stone 0 seconds ago.",
                                        "(3,1,0) player:bob test:stone -> air 0 seconds ago."));
    // Without arguments the range is 0, so the floor node alone is inspected, and nobody has
    // changed that one.
    ann.say("/rollback_check");
    ann.punch(FLOOR);
    EXPECT_EQ(ann.chat().back(), "Nobody has touched the specified location in 86400 seconds");
}

TEST_F(WorldCommands, RollbackRevertsAPlayerOrAnActor) {
    expect_replies(ann, {{"/rollback bob", "Rollback functions are disabled."}});
    core().settings.set("enable_rollback_recording", "true");
    expect_replies(
        ann, {{"/rollback", "Invalid parameters. See /help rollback and /help rollback_check."}});

    // A bare name stands for the actor "player:" plus that name, and a leading colon introduces an
    // actor written in full. Without a number the last 60 seconds are reverted.
    for (const auto& [line, seconds] :
         {std::pair{"/rollback bob", 60}, {"/rollback :player:bob  9", 9}}) {
        bob.dig(FLOOR);
        EXPECT_THAT(ann.say(line), ElementsAre(concat("Reverting actions of player:bob since ",
                                                      seconds, " seconds."),
                                               EndsWith("Reverting actions succeeded.")));
        EXPECT_EQ(node_at(FLOOR), "test:stone");
        // Makes this round's changes older than the 9 seconds of the next one, which then has just
        // its own dig to revert.
        step(20);
    }
}

TEST_F(WorldCommands, ARevertOfMoreThanAHundredChangesLeavesItsLogOut) {
    core().settings.set("enable_rollback_recording", "true");
    // Each turn makes two changes, a place and a dig, so 100 changes take 50 turns. The result is
    // the second reply, cut into lines.
    const auto revert = [&](int changes) {
        for (int change = 0; change < changes; change += 2) {
            bob.place("test:stone", FLOOR);
            bob.dig(SPOT);
        }
        const Texts replies = ann.say("/rollback bob");
        // Moves past the default 60 seconds, so that the next call does not count these changes
        // again.
        step(61);
        return split(replies.at(1), "\n");
    };
    const Texts whole = revert(100);
    // One line for each of the 100 changes and one for the success. At 102 changes a single notice
    // replaces the log.
    EXPECT_THAT(whole, SizeIs(101));
    // The newest change, the last dig, is undone first.
    EXPECT_EQ(whole.front(), "Reverted (3,1,0) test:stone -> air");
    EXPECT_THAT(revert(102),
                ElementsAre("(log is too long to show)", "Reverting actions succeeded."));
}

TEST_F(WorldCommands, ShutdownIsAnnounced) {
    ann.say("/shutdown");
    // The announcement goes to bob too, who did not give the command.
    EXPECT_THAT(bob.chat(), ElementsAre("*** Server shutting down (operator request)."));
}

}  // namespace
}  // namespace tesselund::testing
