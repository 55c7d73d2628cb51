// A game with explosives switched on.
#pragma once

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/tnt/tnt.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {

class TntTest : public GameTest {
protected:
    static constexpr Cell centre = {0, 0, 0};

    void begin(
        SettingList settings = {}, std::function<void(Core&)> content = [](Core&) {}) {
        settings.try_emplace("enable_tnt", "true");
        start({default_::module(), fire::module(), tnt::module(), test_module(std::move(content))},
              std::move(settings));
        load(Area::around(centre, 30));
    }

    // A player far from the blasts, who keeps their blocks active.
    Player bystander() {
        Player ann = join("ann");
        ann.go({0, 15, 15});
        return ann;
    }

    void boom(Cell cell = centre, const tnt::TntDefinition& definition = {}) {
        tnt::boom(core(), cell, definition);
    }

    // The log line of each blast, without its prefix.
    Texts blasts() const {
        constexpr std::string_view prefix = "tnt:tnt : ";
        Texts lines;
        for (const std::string& line : log(LogLevel::action)) {
            if (line.starts_with(prefix)) lines.push_back(line.substr(prefix.size()));
        }
        return lines;
    }
};

}  // namespace tesselund::testing
