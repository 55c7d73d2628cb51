#include "tests/games5/default/mods/mobs/editions.h"

namespace tesselund::testing {
namespace {

class Loader : public PackTest {};

// Each kind tells of its chance as it registers, so the lines show the order of loading.
TEST_F(Loader, RegistersTheKindsInItsOrderAndThenAnnouncesItself) {
    const Texts spawning = {
        "chicken",       "cow",          "rat",          "sheep_white",    "pumba",  "bee",
        "bunny",         "kitten",       "dirt_monster", "dungeon_master", "oerkki", "sand_monster",
        "stone_monster", "tree_monster", "lava_flan",    "mese_monster",   "spider"};
    Game::SettingList settings;
    Texts expected;
    for (const std::string& kind : spawning) {
        settings[concat("mobs:", kind, "_chance")] = "5";
        expected.push_back(concat("[Mobs Ortavo] Chance setting for mobs:", kind, " is now 5"));
    }
    expected.push_back("[MOD] Mobs Ortavo loaded");

    play({mobs::module()}, settings);
    EXPECT_EQ(console(), expected);
}

}  // namespace
}  // namespace tesselund::testing
