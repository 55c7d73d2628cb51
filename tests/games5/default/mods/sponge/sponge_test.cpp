/*
 * Counts how many cells of a liquid-filled cube turn to air when a sponge is put in its middle and
 * the node rules run there. A game has to be started with play before anything is dried or
 * crafted, since the liquid_real setting decides both whether sponges work and whether the iron
 * one has a recipe.
 */
#include "tesselund/games5/default/mods/sponge/sponge.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

constexpr Cell CENTRE = {8, 8, 8};
constexpr Area LAKE = Area::around(CENTRE, 3);

class Sponges : public GameTest {
protected:
    void play(bool liquid_real) {
        start({default_::module(), sponge::module()}, {{"liquid_real", to_text(liquid_real)}});
    }
    int cells_dried(std::string_view sponge, std::string_view liquid) {
        fill(LAKE, liquid, 1);
        set(CENTRE, sponge);
        run_rules(CENTRE);
        return count(LAKE, "air");
    }
    std::string craft_iron_sponge() {
        const std::string s = "default:steel_ingot";
        return join("ann").preview_craft({{s, s, s}, {s, "sponge:sponge", s}, {s, s, s}});
    }
};

TEST_F(Sponges, DryTheCubeAroundThem) {
    play(true);
    // The sponge's own cell is not air, so a cube of 3 gives 27 - 1 = 26 and one of 5 gives 125 -
    // 1 = 124. The lake is 7 wide, so a longer reach would show as a higher count.
    EXPECT_EQ(cells_dried("sponge:sponge", "default:water_source"), 26);
    EXPECT_EQ(cells_dried("sponge:sponge", "default:water_flowing"), 26);
    EXPECT_EQ(cells_dried("sponge:sponge", "default:lava_source"), 0);
    EXPECT_EQ(cells_dried("sponge:iron", "default:water_source"), 124);
    EXPECT_EQ(cells_dried("sponge:iron_sponge", "default:lava_flowing"), 124);
    EXPECT_EQ(craft_iron_sponge(), "sponge:iron");
}

TEST_F(Sponges, DoNothingWithoutRealLiquids) {
    play(false);
    EXPECT_EQ(cells_dried("sponge:iron", "default:water_source"), 0);
    EXPECT_EQ(craft_iron_sponge(), "");
}

}  // namespace
}  // namespace tesselund::testing
