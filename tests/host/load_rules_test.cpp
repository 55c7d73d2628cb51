// A load-time rule brings the nodes of a stored block up to date, once: rules such as the one that
// gives saplings a timer would otherwise undo, at each load, what the block kept.
#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

class LoadRules : public HostTest {
protected:
    void begin_with(Texts rules) {
        begin([this, rules](Core& core) {
            for (const std::string& rule : rules) {
                core.rules.register_lbm(
                    {rule, {"test:glass"}, [this, rule](Cell, NodeRecord) { ++runs[rule]; }});
            }
        });
        join("ann");
    }
    void go_away_and_back() {
        const Player ann(*this, "ann");
        ann.go({1000, 0, 0});
        step(60);
        ann.go({});
        step(1);
    }

    std::map<std::string, int> runs;
};

TEST_F(LoadRules, DISABLED_RunOnceOnABlockHoweverOftenItIsLoaded) {
    begin_with({"test:old"});
    set({}, "test:glass");
    for (int round = 0; round < 3; ++round) go_away_and_back();
    restart();
    join("ann");
    go_away_and_back();
    EXPECT_LE(runs["test:old"], 1);

    // A rule that is new to the world brings the old block up to date, once.
    stop();
    runs.clear();
    begin_with({"test:old", "test:new"});
    go_away_and_back();
    go_away_and_back();
    restart();
    join("ann");
    go_away_and_back();
    EXPECT_THAT(runs, ElementsAre(Pair("test:new", 1)));
}

}  // namespace
}  // namespace tesselund::testing
