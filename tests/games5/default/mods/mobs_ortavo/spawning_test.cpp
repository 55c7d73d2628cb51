/*
 * Runs a creature's spawning rule by hand, in a fresh world for each table row, and looks at what
 * turns up; then checks how an operator's chance setting becomes the chance of the rule. The
 * content callback registers the spawn and is set before the game opens, while open brings in the
 * settings of the row. The rule is found again by its label, which is the creature's name followed
 * by "spawning".
 */
#include "tests/games5/default/mods/mobs_ortavo/creature_test.h"

namespace tesselund::testing {
namespace {

constexpr Cell GROUND = {0, 0, 0};

TEST(NaturalSpawning, NeedsTheRightTimeLightHeightAndRoom) {
    const struct {
        const char* when;
        // Run after the game is open, since it may move players, place nodes or set the clock of
        // the running world.
        void (*arrange)(Paddock&);
        std::size_t spawned;
        // Rows that leave out the rule or the settings get the defaults, so a row names only the
        // condition that it is about.
        SpawnDefinition rule;
        Game::SettingList settings;
    } cases[] = {
        {"all is well", [](Paddock&) {}, 1, {.min_height = 1, .max_height = 1, .day_toggle = true}},
        {"too high", [](Paddock&) {}, 0, {.max_height = 0}},
        {"too bright", [](Paddock&) {}, 0, {.max_light = 7}},
        {"by day, for the night", [](Paddock&) {}, 0, {.day_toggle = false}},
        {"at dawn, for the night",
         [](Paddock& g) { g.core().time.set_timeofday(0.1875); },
         1,
         {.day_toggle = false}},
        {"at dawn, for the day",
         [](Paddock& g) { g.core().time.set_timeofday(0.1875); },
         0,
         {.day_toggle = true}},
        {"a player is near", [](Paddock& g) { g.ann.go(east(10)); }, 0},
        {"one cell of room", [](Paddock& g) { g.set(GROUND.above(2), "default:stone"); }, 0},
        {"protected", [](Paddock& g) { g.protect([](Position) { return true; }); }, 0},
        {"protected, but allowed",
         [](Paddock& g) { g.protect([](Position) { return true; }); },
         1,
         {},
         {{"mobs_spawn_protected", "2"}}},
        {"turned off", [](Paddock&) {}, 0, {}, {{"test:beast_chance", "0"}}},
        {"not listed", [](Paddock& g) { g.mobs().spawning_mobs.clear(); }, 0},
    };
    for (const auto& c : cases) {
        Paddock game;
        game.content = [&](Mobs& mobs) {
            // The row is const, so the rule is copied before the name and the count that all rows
            // share are filled in.
            SpawnDefinition rule = c.rule;
            rule.name = "test:beast";
            rule.active_object_count = 5;
            mobs.spawn(rule);
        };
        game.open(c.settings);
        c.arrange(game);
        game.run_rules(GROUND, "test:beast spawning");
        // A wrong count has to end the test here, because the check below reads element 0, which
        // an empty list does not have.
        ASSERT_THAT(game.entities(), SizeIs(c.spawned)) << c.when;
        if (c.spawned) {
            EXPECT_EQ(game.entities()[0].get_pos(), HOME.above(0.5));
        }
    }
}

// The chance that the operator gives is made whole and at least 1, and the line names what the
// rule runs with.
TEST(NaturalSpawning, TellsTheChanceThatItRunsWith) {
    // "2.7" loses its fraction and "-3" is raised to 1. "often" is no number, so the rule keeps
    // 5000 and no line is expected, which the null pointer stands for.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"200", 200, "200"}, {"2.7", 2, "2"}, {"-3", 1, "1"}, {"often", 5000, nullptr}};
    for (const auto& [given, chance, told] : cases) {
        Paddock game;
        game.content = [](Mobs& mobs) { mobs.spawn({.name = "test:beast"}); };
        game.open({{"test:beast_chance", given}});
        const auto& abms = game.core().rules.registered_abms();
        const auto rule = std::ranges::find(abms, "test:beast spawning", &AbmDefinition::label);
        ASSERT_NE(rule, abms.end()) << given;
        EXPECT_EQ(rule->chance, chance) << given;
        Texts lines;
        std::ranges::copy_if(game.console(), std::back_inserter(lines),
                             [](std::string_view line) { return contains(line, "Chance"); });
        // Comparing the whole list also fails on a second line about the chance, not only on a
        // missing one.
        EXPECT_EQ(
            lines,
            told ? Texts{concat("[Mobs Ortavo] Chance setting for test:beast changed to ", told)}
                 : Texts{})
            << given;
    }
}

}  // namespace
}  // namespace tesselund::testing
