/*
 * Checks the spawner node in both editions, first through its form and then through the rules that
 * make it spawn. SetUp() places one spawner, whose settings live in its metadata as a line of
 * kind, lowest light, highest light, amount and player distance. enter() sends such a line through
 * the form, which can refuse it. spawned() writes it straight into the metadata, so that the rules
 * also meet lines the form would turn down.
 */
#include "tests/games5/default/mods/mobs/editions.h"

namespace tesselund::testing {
namespace {

class Spawner : public EditionTest {
protected:
    static constexpr Cell SPAWNER = {10, 0, 0};

    void SetUp() override {
        play_with({}, {{animal("cow") + "_chance", "0"}});
        set(SPAWNER, "mobs:spawner");
    }

    void enter(const std::string& text) {
        ann.place(SPAWNER);
        // Clears what opening the form may have caused, so that later checks see only the effect
        // of submitting.
        forget_events();
        ann.submit({{"text", text}});
    }

    // How many creatures appear in that many runs under the settings. None stays.
    int spawned(const std::string& settings, int runs = 8) {
        meta(SPAWNER).set_string("command", settings);
        // A run adds one creature at most, so eight runs are enough to pass every amount tried
        // here and show that spawning stops.
        for (int run = 0; run < runs; ++run) run_rules(SPAWNER);
        const int creatures = int(entities().size());
        core().objects.clear_objects(ClearMode::quick);
        return creatures;
    }
};
INSTANTIATE_TEST_SUITE_P(Editions, Spawner, both_editions(), edition_name);

TEST_P(Spawner, TakesOnlySettingsWithinBounds) {
    const std::string cow = animal("cow");
    for (const std::string& text :
         {cow + " 0 15 10 20", cow + " 12 5 2.5 0 please", meta(SPAWNER).get_string("command")}) {
        enter(text);
        EXPECT_EQ(meta(SPAWNER).get_string("command"), text);
        EXPECT_EQ(meta(SPAWNER).get_string("infotext"),
                  "Spawner Active (" + split(text, " ")[0] + ")");
        EXPECT_THAT(ann.chat(), IsEmpty());
    }
    for (const std::string& text :
         Texts{" ", "mobs:unicorn 0 15 1 0", cow + " 0 15 1", cow + " -1 15 1 0", cow + " 0 16 1 0",
               cow + " 0 15 11 0", cow + " 0 15 1 21", cow + " nan 15 1 0", cow + " 0 15 inf 0",
               cow + " 0 15 1 1e999"}) {
        enter(text);
        EXPECT_THAT(ann.chat(), ElementsAre("Mob Spawner settings failed!")) << text;
    }
    EXPECT_EQ(meta(SPAWNER).get_string("command"), "mobs:pumba 10 15 0 0");

    enter(animal("sheep_black") + " 0 15 1 0");
    EXPECT_EQ(ann.chat().empty(), either(true, false));
}

TEST_P(Spawner, HeedsProtection) {
    int violations = 0;
    core().is_protected = [](Position, std::string_view) { return true; };
    core().hooks.on_protection_violation.add([&](Position, std::string_view) { ++violations; });
    enter("");
    enter(animal("cow") + " 0 15 1 0");
    // The empty entry is no attempt at a change, so only the second one is reported.
    EXPECT_EQ(violations, 1);
    EXPECT_EQ(meta(SPAWNER).get_string("infotext"), "Spawner Not Active (enter settings)");
}

TEST_P(Spawner, SpawnsUpToItsAmountWhereLightAndPlayersAllow) {
    const struct {
        const char* numbers;
        int creatures;
    } cases[] = {
        {"0 15 0 0", 0},  {"0 15 3 0", 3},   {"0 15 2.5 0", 3}, {"0 14 3 0", 0},
        {"15 15 1 0", 1}, {"0 15 1 10", 1},  {"0 15 1 9", 0},   {"0 15 1", 1},
        {"0 15", 0},      {"dim 15 1 0", 0}, {"0 15 nan 0", 0}, {"0 15 inf 0", 0},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(spawned(concat(animal("cow"), " ", row.numbers)), row.creatures) << row.numbers;
    }
    EXPECT_EQ(spawned("mobs:unicorn 0 15 1 0"), 0);
}

TEST_P(Spawner, CountsAKindThatItKnowsByItsOlderName) {
    // In the newer edition this name is an alias. If the count looked for the alias, the limit of
    // two would never be reached.
    EXPECT_EQ(spawned("mobs:cow 0 15 2 0"), 2);
    run_rules(SPAWNER);
    EXPECT_THAT(entity_names(), ElementsAre(animal("cow")));
}

TEST_P(Spawner, UsesOnlyAirAtItsOwnHeight) {
    const Cell corner = SPAWNER + Cell{5, 0, -5};
    fill(Area::between(SPAWNER - Cell{5, 0, 5}, SPAWNER + Cell{5, 0, 5}), "default:glass");
    set(SPAWNER, "mobs:spawner");
    EXPECT_EQ(spawned(animal("cow") + " 0 15 1 0"), 0);

    set(corner, "air");
    // The settings written by spawned() are still there, so opening one corner is all that
    // changes.
    run_rules(SPAWNER);
    EXPECT_EQ(entities().at(0).get_pos(), Position(corner).above(0.5));
}

}  // namespace
}  // namespace tesselund::testing
