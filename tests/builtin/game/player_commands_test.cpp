/*
 * Runs chat commands that act on players and compares the replies, then looks at what the commands
 * left behind: positions, inventories, chat, the action log or the statistics. The lines handed to
 * expect_replies build on one another, so a later reply can depend on what an earlier line did.
 * ann issues most of the commands, while bob is mostly the one they are aimed at. The name "cat"
 * belongs to no player.
 */
#include "tests/builtin/game/command_game.h"

namespace tesselund::testing {
namespace {

using PlayerCommands = CommandGame;

TEST_F(PlayerCommands, TeleportTakesCoordinatesWithinTheLimit) {
    core().settings.set("map_generation_limit", "100");
    // Coordinates may be separated by commas, by blanks or by both. The limit itself is still
    // inside, so 100 and -100 pass while 101 and -101 are refused.
    expect_replies(ann,
                   {
                       {"/teleport 100, -100 2.5", "Teleporting to (100,-100,2.5)"},
                       {"/teleport 0,-101,0", "Cannot teleport out of map bounds!"},
                       {"/teleport bob  1,2,3", "Teleporting bob to (1,2,3)"},
                       {"/teleport bob 101,0,0", "Cannot teleport out of map bounds!"},
                       {"/teleport 1,2,3-",
                        "Invalid parameters (\"1,2,3-\") or player not found (see /help teleport)"},
                   });
    // Each refused line came after the accepted one for the same player, so these positions also
    // show that a refusal moves nobody.
    EXPECT_EQ(ann.object().get_pos(), (Position{100, -100, 2.5}));
    EXPECT_EQ(bob.object().get_pos(), (Position{1, 2, 3}));
}

TEST_F(PlayerCommands, TeleportFindsAFreePlaceBesideAPlayer) {
    // With teleport alone bob may move himself to ann. Moving somebody else needs bring as well,
    // and a name that nobody bears gets the same reply.
    bob.grant({"teleport"});
    set({1, 1, 0}, "test:stone");
    const std::string no_bring =
        "You don't have permission to teleport other players (missing bring privilege)";
    expect_replies(bob, {
                            {"/teleport ann", "Teleporting to ann at (-1,1,0)"},
                            {"/teleport ann 1,2,3", no_bring},
                            {"/teleport cat", no_bring},
                        });
    // Stone now fills the cells around ann at her height, her own included. No free place is left,
    // so bob lands on her position (0,1,0); with stone at (1,1,0) alone he was sent to (-1,1,0).
    fill({{-1, 1, -1}, {1, 1, 1}}, "test:stone");
    expect_replies(ann, {{"/teleport bob ann", "Teleporting bob to ann at (0,1,0)"}});
}

TEST_F(PlayerCommands, GiveTellsHowMuchWasAdded) {
    // The other slots stay full of ice, so ann's stack of 90 gems is the one place for more. Of 10
    // further gems 9 bring it to 99, and the gem after that finds no room.
    fill_inventory();
    ann.hold("test:gem 90");
    expect_replies(ann,
                   {
                       {"/give bob", "Name and ItemString required"},
                       {"/give cat test:gem", "cat is not a known player"},
                       {"/give bob  test:gem 150", "\"test:gem 150\" added to bob's inventory."},
                       {"/giveme", "ItemString required"},
                       {"/giveme test:gem 0", "Cannot give an empty item"},
                       {"/giveme test:gold", "Cannot give an unknown item"},
                       {"/giveme test:gem 10", "\"test:gem 10\" partially added to inventory."},
                       {"/giveme test:gem 1", "\"test:gem\" could not be added to inventory."},
                       {"/pulverize", "An item was pulverized."},
                       {"/pulverize", "Unable to pulverize, no item in hand."},
                   });
    EXPECT_EQ(bob.count("test:gem"), 150);
    EXPECT_THAT(bob.chat(), ElementsAre("\"test:gem 150\" added to inventory."));
    // The call is logged although the item is unknown and nothing was given.
    EXPECT_THAT(log(LogLevel::action), Contains("ann invoked /giveme, stackstring=\"test:gold\""));
    // Five /giveme lines ran, and the count equals the four that name an item.
    EXPECT_EQ(core().statistics.get("player|giveme|ann"), 4);
}

TEST_F(PlayerCommands, MessagesReachEverybodyOrOnePlayer) {
    expect_replies(ann, {
                            {"/me waves", "* ann waves"},
                            {"/msg bob ", "Invalid usage, see /help msg."},
                            {"/msg cat hi", "The player cat is not online."},
                            {"/msg bob  hi", "Message sent."},
                        });
    // The first blank after the name ends it and the second belongs to the message, hence two
    // blanks before "hi". The refused messages leave nothing in bob's chat.
    EXPECT_THAT(bob.chat(), ElementsAre("* ann waves", "PM from ann:  hi"));
}

TEST_F(PlayerCommands, DieKillsAndIsCounted) {
    bob.say("/die");
    EXPECT_EQ(bob.object().get_hp(), 0);
    EXPECT_EQ(core().statistics.get("player|suicide|bob"), 1);
}

TEST_F(PlayerCommands, KickAndBanSendAPlayerAway) {
    expect_replies(
        ann, {{"/kick cat", "Failed to kick player cat"}, {"/kick bob go  home", "Kicked bob"}});
    EXPECT_THAT(log(LogLevel::action), Contains("ann kicks bob with reason \"go  home\""));
    // bob has left with the kick, and /ban finds a player only while he is connected, so he has to
    // join again below.
    expect_replies(ann, {{"/ban bob", "No such player."}});

    join("bob");
    EXPECT_THAT(ann.say("/ban bob"), Contains(StartsWith("Banned ")));
    EXPECT_THROW(join("bob"), Error);
    expect_replies(ann, {
                            {"/ban", "Ban list: " + core().server.get_ban_description("bob")},
                            {"/unban bob", "Unbanned bob"},
                            {"/unban bob", "Failed to unban player/IP."},
                        });
    EXPECT_NO_THROW(join("bob"));
}

TEST_F(PlayerCommands, StatShowsAPlayersCountersBesideTheTotals) {
    core().statistics.add("use", "bob", 2500);
    core().statistics.add("use", "ann", 500);
    expect_replies(ann, {{"/stat cat", "No such player."}});
    ann.say("/stat bob");
    // The checks below dereference the form, so the test must stop here if none was shown.
    ASSERT_TRUE(ann.form());
    EXPECT_EQ(ann.form()->name, "stat");
    EXPECT_THAT(ann.form()->text, StartsWith("size[4.9,4.6]label[0.25,-0.1;Stat]label[1.8,-0.1;"
                                             "Player]label[3.5,-0.1;Total]label[-.25,0;" +
                                             std::string(60, '_') + "]"));
    EXPECT_THAT(ann.form()->text,
                HasSubstr("label[0.25,4.5;Uses]label[1.8,4.5;2.500 k]label[3.5,4.5;3.000 k]"));
}

}  // namespace
}  // namespace tesselund::testing
