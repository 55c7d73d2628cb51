// Whole games on the built program: from the menu into generated land, something of every module,
// and the world as it was left after a restart.
#include <regex>

#include "tests/play/play_test.h"

namespace tesselund::testing {
namespace {

using ::testing::AllOf;
using ::testing::Ge;

const std::vector<std::string> MODULES_WITHOUT_ITEMS = {"creative", "dungeon_loot", "weather",
                                                        "wieldview"};

class Games : public PlayTest {
protected:
    // The first cell named in `around`'s legend for that node.
    std::string nearest(const std::string& node, int radius = 16) {
        const std::string map = run("around " + std::to_string(radius));
        std::smatch found;
        const std::regex legend(" " + node + R"(, nearest at \((-?\d+,-?\d+,-?\d+)\))");
        if (!std::regex_search(map, found, legend)) {
            ADD_FAILURE() << "no " << node << " around:\n" << map;
            return "0,0,0";
        }
        return found[1];
    }
    std::string list(const std::string& where, const std::string& list = "main") {
        return run("list " + where)[list].dump();
    }
    std::map<std::string, int> objects() {
        std::map<std::string, int> names;
        for (const JsonValue& object : run("objects")) ++names[object["name"]];
        return names;
    }

    // Every registered item of the module is put on a floor, right-clicked, punched, used,
    // dug and dropped there, at a place of its own. Gives the modules that registered no item.
    std::vector<std::string> handle_every_item() {
        const JsonValue items = run("show items");
        std::vector<std::string> without_items;
        int x = 100;
        for (const JsonValue& module : run("show modules")) {
            if (handle_items_of(items, module["name"], x += 4) == 0) {
                without_items.push_back(module["name"]);
            }
        }
        return without_items;
    }
    int handle_items_of(const JsonValue& items, const std::string& module, int x) {
        const std::string floor = std::to_string(x) + ",29,200", on = std::to_string(x) + ",30,200";
        int handled = 0;
        for (const auto& [name, item] : items.items()) {
            if (item["mod_origin"] != module) continue;
            ++handled;
            SCOPED_TRACE(name);
            run_all({"set " + floor + " default:stone", "go " + std::to_string(x) + ",31,198",
                     "hold " + name + " 5"});
            answer("place " + floor);
            answer("place " + on);
            answer("punch " + on);
            answer("use " + on);
            answer("hold default:pick_diamond");
            answer("dig " + on);
            if (run("player")["hp"] == 0) run("respawn");
            run_all({"hold " + name, "drop", "step 0.5"});
        }
        return handled;
    }

    const std::string home = "--seed=5";
};

// A server with two players in generated land, started and then opened again from the menu.
TEST_F(Games, AServerFromTheMenuThroughEveryModuleAndBackAfterARestart) {
    start({home});
    run_all({"submit world_create=", "submit te_world_name=home te_seed=7 world_create_confirm=",
             "submit maintab_3=", "submit te_playername=ann te_passwd=secret start_server=",
             "join bob pw", "as ann"});
    EXPECT_EQ(run("player")["name"], "ann");

    // The land as generated: a trunk dug, and crafted into planks.
    const std::string trunk = nearest(R"(default:\w*tree)", 40);
    run_all({"dig " + trunk, "move me/main/1 me/craft/1", "move me/craft_result/1 me/main/2"});
    EXPECT_THAT(list("me"), ::testing::ContainsRegex("wood [0-9]"));

    // A floor high in the air, for the rest.
    run_all({"set -8,29,-8..8,29,8 default:stone", "go 0,30,-4"});
    run_all({"hold default:chest", "place 0,29,0", "hold default:apple 5",
             "move me/main/1 0,30,0/main/1 5"});
    EXPECT_THAT(list("0,30,0"), HasSubstr("default:apple 5"));
    run_all({"hold default:furnace", "place 1,29,0", "hold default:cobble 2",
             "move me/main/1 1,30,0/src/1", "hold default:coal_lump",
             "move me/main/1 1,30,0/fuel/1", "step 12"});
    EXPECT_THAT(list("1,30,0", "dst"), HasSubstr("default:stone"));

    run_all({"hold doors:door_wood", "place 2,29,0"});
    const std::string closed = run("node 2,30,0").dump();
    run("place 2,30,0");
    EXPECT_NE(run("node 2,30,0").dump(), closed);

    run_all({"hold protector:protect", "place 4,29,4", "as bob", "hold default:pick_diamond",
             "dig 5,29,5"});
    EXPECT_THAT(events("chat"), Contains(HasSubstr("ann")));
    EXPECT_EQ(run("node 5,29,5")["name"], "default:stone");

    run_all({"as ann", "set -3,29,-3 default:dirt", "hold farming:hoe_steel", "use -3,29,-3",
             "hold farming:seed_wheat", "place -3,29,-3"});
    EXPECT_EQ(run("node -3,30,-3")["name"], "farming:seed_wheat");

    run_all({"set -6,30,-6 default:water_source", "hold bucket:bucket_empty", "use -6,30,-6"});
    EXPECT_THAT(run("player")["wielded"], HasSubstr("bucket:bucket_water"));

    const JsonValue bare = run("player")["armor_groups"];
    run_all({"hold harnock:helmet_steel", "move me/main/1 detached:ann_armor/armor/1"});
    EXPECT_NE(run("player")["armor_groups"], bare);

    // Bob dies with his things and leaves bones; a monster and a sheep come and go.
    run_all({"as bob", "go -4,30,4", "hold default:mese_crystal 3", "/die"});
    EXPECT_EQ(run("node -4,30,4")["name"], "bones:bones");
    EXPECT_THAT(list("-4,30,4"), HasSubstr("default:mese_crystal 3"));
    run_all({"respawn", "as ann", "/spawnentity mobs_animal:sheep_white",
             "/spawnentity mobs_monster:stone_monster", "step 1"});
    EXPECT_THAT(
        objects(),
        AllOf(Contains(std::pair<const std::string, int>("mobs_animal:sheep_white", 1)),
              Contains(std::pair<const std::string, int>("mobs_monster:stone_monster", 1))));

    run_all({"set 30,29,30 default:wood", "hold fire:flint_and_steel", "use 30,29,30"});
    EXPECT_EQ(run("node 30,30,30")["name"], "fire:basic_flame");

    // Those without items are played above, or have nothing that a player could touch.
    EXPECT_THAT(handle_every_item(), ::testing::IsSubsetOf(MODULES_WITHOUT_ITEMS));

    const std::string kept[] = {
        list("0,30,0"),  list("1,30,0", "dst"),     run("node 2,30,0").dump(),
        list("-4,30,4"), run("node 4,30,4").dump(), run("count -8,29,-8..8,40,8").dump()};
    const std::string ann = run("list me").dump();
    finish();

    start({home});
    run_all({"submit maintab_3=", "submit te_playername=ann te_passwd=secret start_server="});
    const std::string again[] = {
        list("0,30,0"),  list("1,30,0", "dst"),     run("node 2,30,0").dump(),
        list("-4,30,4"), run("node 4,30,4").dump(), run("count -8,29,-8..8,40,8").dump()};
    EXPECT_THAT(again, ::testing::ElementsAreArray(kept));
    EXPECT_EQ(run("list me").dump(), ann);
    EXPECT_EQ(answer("join bob wrong")["ok"], false);
    run("join bob pw");
}

// The older creatures, creative play, weather, liquids that flow for real and accounts in the
// database, in a singleplayer world that a second player joins.
TEST_F(Games, TheOtherChoicesThroughEveryModuleAndBackAfterARestart) {
    const std::vector<std::string> options = {"--world",
                                              "w",
                                              "--singleplayer",
                                              "--seed",
                                              "3",
                                              "--enable",
                                              "mobs",
                                              "--set",
                                              "creative_mode=true",
                                              "--set",
                                              "weather=true",
                                              "--set",
                                              "liquid_real=true",
                                              "--set",
                                              "auth_kv=true",
                                              "--set",
                                              "mg_name=v6"};
    start(options);
    std::vector<std::string> folders;
    for (const JsonValue& module : run("show modules")) folders.push_back(module["folder"]);
    EXPECT_THAT(folders, AllOf(Contains("mobs"), Not(Contains("mobs_animal"))));

    run_all({"go 0,40,0", "set -6,39,-6..6,39,6 default:stone", "join bob pw", "as singleplayer",
             "inventory"});
    EXPECT_THAT(events("form"), Contains(HasSubstr("detached:creative_singleplayer")));
    run_all({"hold default:cobble 5", "place 0,39,0"});
    EXPECT_EQ(run("player")["wielded"], "default:cobble 5");

    run_all({"set 3,40,3 default:water_source", "hold sponge:sponge", "place 3,39,2", "step 2"});
    EXPECT_EQ(run("node 3,40,3")["name"], "air");

    run_all({"/spawnentity mobs:sheep_white", "hold default:sword_diamond"});
    JsonValue sheep;
    for (const JsonValue& object : run("objects")) {
        if (object["name"] == "mobs:sheep_white") sheep = object;
    }
    ASSERT_EQ(sheep["name"], "mobs:sheep_white");
    // Others of its kind may come by meanwhile.
    const auto is_there = [&] {
        for (const JsonValue& object : run("objects")) {
            if (object["id"] == sheep["id"]) return true;
        }
        return false;
    };
    for (int blow = 0; blow < 20 && is_there(); ++blow)
        run_all({"punch #" + to_string(sheep["id"]), "step 1"});
    EXPECT_FALSE(is_there());

    run_all({"go 0,40,-10", "set 0,39,20 default:stone", "set 0,40,20 tnt:tnt",
             "hold fire:flint_and_steel", "use 0,40,20", "step 5"});
    EXPECT_EQ(run("node 0,40,20")["name"], "air");
    run("step 60");

    // Those without items are played above, or have nothing that a player could touch.
    EXPECT_THAT(handle_every_item(), ::testing::IsSubsetOf(MODULES_WITHOUT_ITEMS));
    const std::string land = run("count -6,39,-6..6,45,6").dump();
    finish();

    EXPECT_FALSE(std::filesystem::exists(folder.path() / "w/auth.txt"));
    start(options);
    EXPECT_EQ(answer("join bob wrong")["ok"], false);
    run("join bob pw");
    EXPECT_EQ(run("count -6,39,-6..6,45,6").dump(), land);
}

}  // namespace
}  // namespace tesselund::testing
