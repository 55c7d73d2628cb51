/*
 * Finds every dye that can be reached from flowers and coal by trying the recipes themselves, then
 * checks that each one colours wool. The fixture adds flowers of its own, known to the recipes by
 * their groups.
 */
#include "tesselund/games5/default/mods/wool/wool.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tesselund/games5/default/mods/dye/dye.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

class Wool : public GameTest {
    void SetUp() override {
        const Module flowers = test_module([](Core& core) {
            for (const char* colour : {"blue", "orange", "red", "violet", "white", "yellow"}) {
                core.items.register_craftitem(
                    concat("test:", colour),
                    {.groups = {{"flower", 1}, {concat("color_", colour), 1}}});
            }
        });
        start({default_::module(), dye::module(), wool::module(), flowers});
    }
};

TEST_F(Wool, TakesEveryColourThatFlowersAndCoalCanBeMixedInto) {
    const Player ann = join("ann");
    std::set<std::string> dyes;
    const auto craft = [&](const Texts& row) {
        const ItemStack made = core().items.stack(ann.preview_craft({row}));
        // Without a matching recipe the preview is empty, and an empty stack is in no group, so
        // failed mixtures drop out here.
        if (made.group("dye") != 0) dyes.insert(made.name());
    };
    for (const auto& [name, item] : core().items.registered_items()) {
        if (item.groups.has("flower") || name == "default:coal_lump") craft({name});
    }
    // The second round mixes what the first one made. Each round works on a copy, because crafting
    // adds to the set while the loops run.
    for (int round = 0; round < 2; ++round) {
        const std::set<std::string> palette = dyes;
        for (const std::string& first : palette) {
            for (const std::string& second : palette) craft({first, second});
        }
    }

    EXPECT_THAT(dyes, SizeIs(15));
    for (const std::string& dye : dyes) {
        // The wool takes the dye's colour whatever it had before: dye:red on pink wool gives
        // wool:red.
        EXPECT_EQ(ann.preview_craft({{"wool:pink", dye}}), replace_all(dye, "dye:", "wool:"));
    }
}

}  // namespace
}  // namespace tesselund::testing
