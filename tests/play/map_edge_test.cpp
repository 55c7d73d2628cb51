// A game at the edge of a "void" map, played on the built program.
#include "tests/play/play_test.h"

namespace tesselund::testing {
namespace {

class MapEdge : public PlayTest {
protected:
    // Both halves of the test start this way. The options and the scratch folder are the same, so
    // the second call opens the world "w" that the first run saved.
    void begin() {
        start({"--world", "w", "--seed", "3", "--set", "mg_name=void", "--set", "enable_tnt=true"});
        run("join ann");
    }
    int items_around(const std::string& name) {
        int count = 0;
        for (const JsonValue& object : run("objects")) {
            const std::string itemstring = object["state"].value("itemstring", "");
            // The space keeps "default:sandstone" from matching a longer name that starts the
            // same. For "default:dirt 5" the rest is " 5", and stoi skips its blank and gives 5.
            if (itemstring.starts_with(name + " "))
                count += std::stoi(itemstring.substr(name.size()));
        }
        return count;
    }
};

TEST_F(MapEdge, WhatFallsLandsOnItAndWhatIsThrownOrBlastedComesToRestThroughARestart) {
    begin();
    run_all({"go 3,-31000,3", "set 0,-30996,0 default:sand", "punch 0,-30996,0", "step 3",
             "hold default:dirt 5", "drop", "step 3"});
    EXPECT_EQ(run("node 0,-31000,0")["name"], "default:sand");
    EXPECT_EQ(items_around("default:dirt"), 5);

    run_all({"go 30990,0,30990", "set 30998,-1,30998..31000,1,31000 default:sandstone",
             "set 31000,0,31000 tnt:tnt", "hold default:torch", "punch 31000,0,31000", "step 5"});
    // Taken before the next line runs, because `events` reads only the last answer, here that of
    // "step 5".
    const std::vector<std::string> blast_log = events("log");
    // All but the explosive itself, which is gone too.
    const int blasted = run("count 30998,-1,30998..31000,1,31000")["air"].get<int>() - 1;
    // The box has 27 cells, 26 of them sandstone. This bound keeps a blast that broke nothing from
    // passing, as 0 would match both checks below.
    EXPECT_GT(blasted, 10);
    EXPECT_THAT(blast_log, Contains(HasSubstr(" destroyed=" + std::to_string(blasted) + " ")));
    EXPECT_EQ(items_around("default:sandstone"), blasted);

    run_all({"go 0,31000.49,0", "hold default:dirt 5", "drop"});
    EXPECT_EQ(run("player")["wielded"], "");
    finish();

    begin();
    run_all({"go 3,-31000,3", "step 1"});
    EXPECT_EQ(run("node 0,-31000,0")["name"], "default:sand");
    EXPECT_EQ(items_around("default:dirt"), 5);
}

}  // namespace
}  // namespace tesselund::testing
