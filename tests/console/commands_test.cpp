/*
 * Plays through the console line by line, on a world with one player, and checks replies, events
 * and log. Commands that succeed are checked by their effect, often read back with another command
 * such as count, list or node. Lines that must fail are checked for a refusal with a message and
 * for an unchanged state, and those that may hold a password for what they leave behind. The last
 * tests cover the data shown about the game and the drawn surroundings.
 */
#include "tests/console/console_test.h"

namespace tesselund::testing {
namespace {

class Commands : public ConsoleTest {
protected:
    // Ann joins before each test, so commands that act for a player act for her until another
    // joins or is chosen.
    void SetUp() override {
        open_world();
        run("join ann");
    }
};

TEST_F(Commands, APlayerDigsCraftsAndPlaces) {
    run({"set 1,0,0..2,0,0 default:tree", "dig 1,0,0"});
    EXPECT_THAT(events("log"), Contains("ann digs default:tree at (1,0,0)"));
    // Slots are counted from 1 here, but the JSON list from 0, so ["main"][1] is slot 2. The log
    // gives 8 planks and one is placed, which leaves 7.
    run({"move me/main/1 me/craft/5 1", "move me/craft_result/1 me/main/2", "wield 2",
         "place 2,0,0 -z"});
    // The corners may come in either order. The box has 4 cells: the placed plank at (2,0,-1),
    // next to the tree on its -z side, the tree itself, and two of air, one of them where Ann dug.
    EXPECT_EQ(run("count 2,0,-1..1,0,0"),
              R"({"air": 2, "default:tree": 1, "default:wood": 1})"_json);
    EXPECT_EQ(run("list me")["main"][1], "default:wood 7");

    run({"go 0.5,-2,3", "hold default:pick_wood 1 300"});
    JsonValue player = run("player");
    // Taken out so that the rest can be compared as one exact text, in which whole numbers appear
    // without a decimal point.
    player.erase("armor_groups");
    EXPECT_EQ(
        player.dump(),
        R"({"breath":10,"hp":20,"id":1,"name":"ann","physics":{"gravity":1,"jump":1,"speed":1},)"
        R"("pos":[0.5,-2,3],"wielded":"default:pick_wood 1 300"})");
}

TEST_F(Commands, TheOperatorsWritesAndTheEndAreLogged) {
    run("set 1,0,0..2,0,0 default:chest 3");
    // ElementsAre also demands that nothing else was logged: one line for the whole box, not one
    // per cell.
    EXPECT_THAT(events("log"),
                ElementsAre("The operator sets default:chest with param2 3 at (1,0,0)..(2,0,0)"));
    run("hold default:pick_wood 1 300");
    EXPECT_THAT(events("log"),
                ElementsAre("The operator sets the wielded item of ann to \"default:pick_wood 1 "
                            "300\""));
    run("quit");
    EXPECT_THAT(events("log"), Contains("The server stops: the command quit"));
}

// Each stored block is made unreadable; the far one is unloaded, and then stays so.
TEST_F(Commands, AnOperatorsWriteIntoADamagedBlockIsLoggedAsWhatWasDone) {
    // The block must be saved before its stored data can be spoilt, and the steps that follow let
    // the copy in memory go; otherwise the writes would still reach the good copy.
    run({"set 9000,0,0 default:dirt", "save"});
    session->world().engine.database().execute("UPDATE blocks SET data = x'00'");
    run("step 40");
    // Blocks are 16 nodes wide, so 9007 is the last cell of the damaged block and 9008 the first
    // of the next, 563 times 16. The three writes therefore fail wholly, fail for 1 of 2 cells,
    // and succeed, and the log must tell these apart.
    const std::pair<std::string_view, std::string> writes[] = {
        {"set 9000,0,0 default:stone",
         "The operator could not set default:stone at (9000,0,0): no cell could be written"},
        {"set 9007,0,0..9008,0,0 default:stone",
         "The operator sets default:stone at (9007,0,0)..(9008,0,0), but 1 of its 2 cells could "
         "not be written"},
        {"set 9008,0,0 default:dirt", "The operator sets default:dirt at (9008,0,0)"},
    };
    for (const auto& [line, logged] : writes) {
        answer(line);
        EXPECT_THAT(events("log"), Contains(logged)) << line;
    }
}

TEST_F(Commands, AFarNodeIsLoadedAndShownWhole) {
    // Nobody has been near this place, so the command has to load it first; the answer is real air
    // with its light and climate.
    EXPECT_EQ(run("node 9000,0,0"), R"({"name": "air", "param2": 0, "level": 0, "light": 15,
        "heat": 20, "humidity": 50, "timer": null, "meta": {}, "lists": {}})"_json);

    run({"set 9000,0,0 default:chest 3", "hold default:apple 5",
         "move me/main/1 9000,0,0/main/32 2"});
    const JsonValue chest = run("node 9000,0,0");
    EXPECT_EQ(chest["param2"], 3);
    // Slot 32, the last of the chest, is index 31 in the JSON list.
    EXPECT_EQ(chest["lists"]["main"][31], "default:apple 2");
    EXPECT_EQ(run("list 9000,0,0"), chest["lists"]);

    // Placing against a chest opens its form for the player; the chest is not built upon.
    run("place 9000,0,0");
    EXPECT_THAT(events("form", "to"), ElementsAre("ann"));
    EXPECT_THAT(session->form_text_for("ann"),
                HasSubstr("9000,0,0/main/1..32\n  32: default:apple 2"));
}

TEST_F(Commands, ObjectsAreListedAndReachedByTheirNumbers) {
    // The stone floor gives the dropped stack something to land on; after two seconds it lies
    // still, so its vertical speed is 0.
    run({"set -4,-1,-4..4,-1,4 default:stone", "hold default:dirt 3", "drop", "step 2"});
    const JsonValue item = run("objects").at(0);
    EXPECT_EQ(item["name"], "__builtin:item");
    EXPECT_EQ(item["state"]["itemstring"], "default:dirt 3");
    EXPECT_EQ(item["velocity"][1], 0);
    EXPECT_EQ(item["properties"]["visual"], "wielditem");

    const std::string punch = "punch #" + item["id"].dump();
    // The punch takes the item up and the object is gone. Its number is then refused, not passed
    // on to another object.
    EXPECT_EQ(run({punch, "objects"}), JsonValue::array());
    EXPECT_EQ(answer(punch)["ok"], false);
}

TEST_F(Commands, TheConsolePlaysWhoeverJoinedLastOrWasChosen) {
    // What follows say is taken as it stands: quotes and # have no meaning there and the last
    // blank is kept. The byte \xff is not valid UTF-8 and arrives as the replacement character.
    run({"join bob \"two words\"", "say  \"hi\" #1 \xff "});
    EXPECT_THAT(events("chat", "to"), ElementsAre("ann", "bob"));
    EXPECT_EQ(events("chat")[0], "<bob> \"hi\" #1 \uFFFD ");
    EXPECT_EQ(run({"as ann", "player"})["name"], "ann");
    // When the chosen player leaves, the console goes back to one who is still there.
    EXPECT_EQ(run({"as bob", "leave", "player"})["name"], "ann");
    // Only the whole password lets Bob in again. Quotes may also stand in the middle of a word, so
    // two" "words is the same as "two words".
    EXPECT_EQ(answer("join bob two")["ok"], false);
    run("join bob two\" \"words");
    // A comment or a blank line gives no answer at all, which differs from a refusal.
    EXPECT_FALSE(session->run("  # a comment") || session->run(" \r"));
}

TEST_F(Commands, BadLinesAreRefusedAndChangeNothing) {
    run({"set 0,0,0 default:stone", "hold default:dirt 5"});
    // Player, inventory and node together show whether a refused line did part of its work before
    // it failed.
    const auto state = [&] { return JsonValue{run("player"), run("list me"), run("node 0,0,0")}; };
    const JsonValue before = state();
    // Longer than the limit by the four characters of "say ".
    const std::string endless = "say " + std::string(console::Session::LONGEST_LINE, 'a');
    // The lines cover unknown commands, missing or surplus words, numbers that are not finite or
    // out of range, slots below 1 or above 32, names that do not exist, and boxes with too many
    // cells. For param2 the first value refused is 256, as it has to fit in a byte.
    for (const char* line : {"fly",
                             "1",
                             "escape",
                             "say",
                             "as nobody",
                             "join",
                             "join a/b",
                             "join ann",
                             "join \"bob",
                             "leave now",
                             "respawn",
                             "go 1,2",
                             "go 1,2,3,4",
                             "go 1,,3",
                             "go nan,0,0",
                             "go 0,inf,0",
                             "go 0,0,1e999",
                             "go 31001,0,0",
                             "go 1,2,3 4",
                             "look 0,0,0",
                             "sneak",
                             "sneak yes",
                             "wield 0",
                             "wield 33",
                             "wield 1.5",
                             "dig 0,0,0",
                             "place 0,0,0 north",
                             "place 0,0,0 up up",
                             "punch #0",
                             "punch #99",
                             "punch #x",
                             "use 1",
                             "drop 1",
                             "move me/main/1",
                             "move me/main/0 me/main/2",
                             "move me/main/1 me/main/33",
                             "move me/main/1 me/nowhere/1",
                             "move me/main/1 me/main/2 0",
                             "move me/main/1 detached:x/main/1",
                             "move me/main/1 you/main/1",
                             "submit a=b",
                             "submit a",
                             "step",
                             "step -1",
                             "step nan",
                             "step 1e12",
                             "hold default:dirt many",
                             "set 0,0,0 no:such",
                             "set 0,0,0 default:stick",
                             "set 0,0,0 ignore",
                             "set 0,0,0 air 256",
                             "set 0,0,0.. air",
                             "set -30000,-30000,-30000..30000,30000,30000 air",
                             "count 0,0,0..9000,9000,9000",
                             "list",
                             "show",
                             "show things",
                             "show items no:such",
                             "around 1000",
                             "quit now",
                             endless.c_str()}) {
        const JsonValue& refusal = answer(line);
        // Cut to 60 characters so that the overlong line does not flood the report.
        EXPECT_EQ(refusal["ok"], false) << std::string(line).substr(0, 60);
        EXPECT_THAT(refusal.value("error", ""), Not(IsEmpty()));
    }
    EXPECT_EQ(state(), before);
}

TEST_F(Commands, NoPasswordReachesAnErrorTheLogOrTheHistory) {
    // A misspelt command cannot be told from one with a password in it, so "jion bob hunter2"
    // counts as secret too. Nor may an error quote the line back, as a password typed alone is
    // then an unknown command.
    for (const char* line :
         {"join bob hunter2", "join bob hunter2 more", "join ann hunter2", "jion bob hunter2",
          "hunter2", "join bob \"hunter2", "join \"bob hunter2\"", "as bob hunter2",
          "/setpassword ann hunter2", "say /setpassword ann hunter2", "/setpasword ann hunter2",
          "say  /setpasword ann hunter2", "/set default_password hunter2",
          "/set -n  default_password hunter2", "submit te_pwd hunter2"}) {
        EXPECT_FALSE(session->may_remember(line)) << line;
        EXPECT_THAT(answer(line).value("error", ""), Not(HasSubstr("hunter2")));
        EXPECT_THAT(events("log"), Not(Contains(HasSubstr("hunter2"))));
    }
    // The other side of the rule: ordinary lines, among them a join without a password, must stay
    // in the history.
    for (const char* line : {"join cat", "/help all", "say hello", "dig 1,2,3", "submit page=2"}) {
        EXPECT_TRUE(session->may_remember(line)) << line;
    }
}

TEST_F(Commands, ShowGivesDataFieldsUnderTheirOwnNames) {
    const JsonValue stone = run("show items default:stone");
    EXPECT_EQ(stone["type"], "node");
    EXPECT_EQ(stone["mod_origin"], "default");
    EXPECT_EQ(stone["groups"]["cracky"], 3);
    EXPECT_EQ(stone["tiles"], R"(["default_stone.png"])"_json);
    // Fields that the definition does not set are left out and not shown as null.
    EXPECT_FALSE(stone.contains("node_box") || stone.contains("extra"));
    EXPECT_EQ(run("show items")["default:stone"], stone);
    EXPECT_EQ(run("show items farming:wheat_1")["next_plant"], "farming:wheat_2");

    const JsonValue hand = run("show items \"\"");
    // JSON keys are text, so the rating 3 is found under "3".
    EXPECT_TRUE(hand["tool_capabilities"]["groupcaps"]["crumbly"]["times"]["3"].is_number());
    EXPECT_FALSE(hand.contains("walkable"));
    // A shaped recipe is a list of rows, each a list of cells; the one for glass is a single
    // ingredient given as text.
    EXPECT_EQ(run("show recipes default:wood")["recipe"], R"([["default:tree"]])"_json);
    EXPECT_EQ(run("show recipes default:glass")["recipe"], "group:sand");
    EXPECT_EQ(run("show chatcommands ban")["privs"], R"(["ban"])"_json);
    EXPECT_EQ(run("show chatcommands ban")["logs_itself"], true);
    EXPECT_EQ(run("show aliases mapgen_stone"), "default:stone");

    // Kinds that are registered under a name come as an object keyed by it, the others as an
    // array.
    for (const char* kind : {"entities", "privileges"})
        EXPECT_TRUE(run(concat("show ", kind)).is_object());
    for (const char* kind : {"abms", "lbms", "ores", "biomes", "decorations", "modules"}) {
        EXPECT_TRUE(run(concat("show ", kind)).is_array()) << kind;
    }
}

TEST_F(Commands, AroundDrawsTheGroundItsHeightAndWhatStandsOnIt) {
    // Each column of the 3 by 3 map gets its own case: a trunk, the player's place, a rise of
    // sandstone, two kinds of grass, deep water, a hole without ground and a pillar 20 high.
    run({"set -1,-1,-1..1,-1,0 default:dirt", "set 1,0,0..1,3,0 default:sandstone",
         "set -1,0,0..-1,4,0 default:tree", "set -1,5,-1..0,5,0 default:leaves",
         "set 0,0,-1 default:grass_2", "set 1,0,-1 default:grass_5",
         "set -1,-40,1..-1,0,1 default:water_source", "set 1,-1,1..1,20,1 default:stone"});
    // Rows run from z = 1 down to -1, with symbols on the left and heights on the right. The trunk
    // has the height of the dirt below it, so it is not taken for ground, but the sandstone is,
    // and is given by its top, (1,3,0). The water and the hole lie too low for a digit and show
    // "_", the pillar too high, "^". Leaves overhead are not drawn, only named as in sight.
    EXPECT_THAT(run("around 1").get<std::string>(),
                ::testing::AllOf(HasSubstr("\n1   ~   t  __^\n0   T @ s  113\n-1  . , ,  111\n"),
                                 HasSubstr("T default:tree, nearest at (-1,0,0)"),
                                 HasSubstr("s default:sandstone, nearest at (1,3,0)"),
                                 HasSubstr("where you are is at y = -1."),
                                 HasSubstr("in sight: default:leaves, nearest at (0,5,0)")));
}

TEST_F(Commands, AroundInACaveTellsOfOreInTheWallButNotBehindIt) {
    // The cave is two cells of air. Iron at (1,1,0) borders on the upper one, while the gold at
    // (-2,1,0) has stone at (-1,1,0) in front of it and must not be mentioned.
    run({"set -3,-3,-3..3,3,3 default:stone", "set 0,0,0..0,1,0 air",
         "set 1,1,0 default:stone_with_iron", "set -2,1,0 default:stone_with_gold"});
    EXPECT_THAT(run("around 3").get<std::string>(),
                ::testing::AllOf(HasSubstr("default:stone_with_iron, nearest at (1,1,0)"),
                                 HasSubstr("where you are is at y = -1."), Not(HasSubstr("gold"))));
}

}  // namespace
}  // namespace tesselund::testing
