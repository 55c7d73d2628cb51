// The sample game with two players: "ann", the administrator, and "bob", a newcomer.
#pragma once

#include "tests/builtin/game/sample_game.h"

namespace tesselund::testing {

class CommandGame : public SampleGame {
protected:
    struct Exchange {
        std::string line, reply;
    };

    void SetUp() override {
        play({{"name", "ann"}});
        join("bob");
        forget_events();
    }

    // The player says each line in turn, and gets just that reply.
    static void expect_replies(const Player& player, const std::vector<Exchange>& exchanges) {
        for (const auto& [line, reply] : exchanges) {
            EXPECT_THAT(player.say(line), ElementsAre(reply)) << line;
        }
    }

    Player bob{*this, "bob"};
};

}  // namespace tesselund::testing
