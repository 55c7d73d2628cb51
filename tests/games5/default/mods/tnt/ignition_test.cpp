/*
 * Follows the ways in which explosives and gunpowder catch fire: torches, rough handling,
 * neighbouring nodes, burning powder and other blasts. Most tests lay nodes around the centre,
 * light them and advance the clock just short of and just past a fuse, reading the burning node
 * names and the blast log in between. The last two cover explosives defined by another module and
 * the rule for when the ordinary one exists at all.
 */
#include "tests/games5/default/mods/tnt/tnt_fixture.h"

namespace tesselund::testing {
namespace {

class Ignition : public TntTest {
protected:
    // Explosives fall without support, so each gets a locked chest below it, a node that a blast
    // leaves standing.
    void lay(Cell cell, std::string_view name) {
        set(cell.below(), "default:chest_locked");
        set(cell, name);
    }
};

TEST_F(Ignition, ATorchLightsALongFuse) {
    begin();
    const Player ann = bystander();
    lay(centre, "tnt:tnt");
    ann.hold("default:torch");
    ann.punch(centre);
    step(3.9);
    EXPECT_EQ(node_at(centre), "tnt:tnt_burning");
    step(0.2);
    EXPECT_EQ(node_at(centre), "tnt:boom");
    step(0.5);
    EXPECT_EQ(node_at(centre), "air");
    EXPECT_THAT(blasts(), SizeIs(1));
}

TEST_F(Ignition, ALitExplosiveFallsAndStartsItsFuseAnew) {
    begin();
    bystander();
    set(centre.below(4), "default:stone");
    set(centre, "tnt:tnt");
    tnt::burn(core(), centre);
    // Counted from the lighting, a fuse of 4 seconds would be over by now. The explosive still
    // burns where it landed, so the time began again there, and it ends within the next 1.5
    // seconds.
    step(4.2);
    EXPECT_EQ(node_at(centre.below(3)), "tnt:tnt_burning");
    step(1.5);
    EXPECT_THAT(blasts(), SizeIs(1));
}

TEST_F(Ignition, RoughHandlingSometimesSetsItOff) {
    begin();
    const Player ann = bystander();
    for (int dig = 0; dig < 400; ++dig) {
        set(centre, "tnt:tnt");
        ann.dig(centre);
    }
    // About one dig in ten sets it off, 40 of 400, and the tolerance is three standard deviations.
    // A dig gives either the item or a blast, so both together make 400.
    EXPECT_NEAR(blasts().size(), 40, 18);
    EXPECT_EQ(ann.count("tnt:tnt") + blasts().size(), 400);

    forget_events();
    for (int punch = 0; punch < 4000; ++punch) {
        set(centre, "tnt:tnt");
        ann.punch(centre);
    }
    // A punch does so about once in 200 times.
    EXPECT_NEAR(blasts().size(), 20, 13);
}

TEST_F(Ignition, GunpowderBurnsOverSlopesButNotStraightUp) {
    begin();
    const Player ann = bystander();
    const Cell slope = {1, -1, 0}, explosive = {2, -1, 1};
    lay(centre, "tnt:gunpowder");
    lay(slope, "tnt:gunpowder");
    lay(explosive, "tnt:tnt");
    set(centre.above(), "tnt:gunpowder");
    ann.punch(centre);
    EXPECT_EQ(node_at(centre), "tnt:gunpowder");

    ann.hold("default:torch");
    ann.punch(centre);
    step(1.1);
    EXPECT_EQ(node_at(centre), "air");
    EXPECT_EQ(node_at(centre.above()), "tnt:gunpowder");
    // The powder burns for about a second and passes the fire on diagonally, even one cell down,
    // but not to the cell right above it.
    EXPECT_EQ(node_at(slope), "tnt:gunpowder_burning");
    step(1.1);
    EXPECT_EQ(node_at(explosive), "tnt:tnt_burning");
    step(1.1);
    // Lit by gunpowder, the explosive goes off within 1.1 seconds, far sooner than with a torch.
    EXPECT_THAT(blasts(), SizeIs(1));
}

TEST_F(Ignition, GunpowderIsLitByLavaBasicFlamesAndBlasts) {
    begin();
    const std::pair<const char*, const char*> cases[] = {
        {"default:lava_source", "tnt:gunpowder_burning"},
        {"fire:basic_flame", "tnt:gunpowder_burning"},
        {"fire:permanent_flame", "tnt:gunpowder"},
    };
    for (const auto& [neighbour, outcome] : cases) {
        lay(centre, "tnt:gunpowder");
        set({1, 0, 0}, neighbour);
        run_rules(centre, "TNT ignition");
        EXPECT_EQ(node_at(centre), outcome) << neighbour;
    }
    // The permanent flame of the last case left the powder unlit, so the change has to come from
    // the blast.
    boom({1, 0, 0});
    EXPECT_EQ(node_at(centre), "tnt:gunpowder_burning");
}

TEST_F(Ignition, AnotherModulesExplosiveGoesOffByItsOwnDefinition) {
    tnt::TntDefinition* kept = nullptr;
    begin({}, [&](Core& core) {
        kept = &tnt::register_tnt(core, {.name = "test:keg", .radius = 4, .tiles = {.side = "s"}});
        tnt::register_tnt(core, {.name = "mine"});
    });
    // The module prefix is cut from the stored name, and the damage radius follows as twice the
    // radius, 2 * 4 = 8. Only the side tile was given, so the others are named after the keg.
    EXPECT_EQ(kept->name, "keg");
    EXPECT_EQ(kept->damage_radius, 8);
    const std::vector<Tile>& tiles = core().items.find_node("test:keg_burning")->tiles;
    EXPECT_EQ(concat(tiles[0].name, " ", tiles[1].name, " ", tiles[2].name),
              "keg_top_burning_animated.png keg_bottom.png s");
    EXPECT_TRUE(core().items.find_node("tnt:mine"));

    // The pointer refers to the definition in use, so this change still affects the later blast.
    kept->disable_drops = true;
    set({1, 0, 0}, "test:keg");
    boom();
    set({2, 0, 0}, "default:glass");
    EXPECT_THAT(blasts(), SizeIs(1));
    step(0.15);
    EXPECT_THAT(blasts(), SizeIs(2));
    EXPECT_EQ(node_at({2, 0, 0}), "air");
    EXPECT_THAT(dropped_items(), IsEmpty());

    core().modules.get<tnt::Tnt>().effectors.at("test:keg")(centre);
    EXPECT_THAT(blasts(), SizeIs(3));
}

TEST_F(Ignition, UnlessSetOnlyASingleplayerGameHasExplosives) {
    for (const bool alone : {false, true}) {
        singleplayer = alone;
        // The game is started directly because begin would switch explosives on by a setting. Even
        // without them gunpowder can be crafted and the burning node exists.
        start({default_::module(), fire::module(), tnt::module()});
        const Player player = join(alone ? "singleplayer" : "ann");
        EXPECT_EQ(player.preview_craft({{"default:gravel", "default:coal_lump"}}), "tnt:gunpowder");
        EXPECT_EQ(player.preview_craft({{"", "default:wood", ""},
                                        {"default:wood", "tnt:gunpowder", "default:wood"},
                                        {"", "default:wood", ""}}),
                  alone ? "tnt:tnt" : "");
        EXPECT_EQ(core().items.find_node("tnt:tnt") != nullptr, alone);
        EXPECT_TRUE(core().items.find_node("tnt:tnt_burning"));
        stop();
    }
}

}  // namespace
}  // namespace tesselund::testing
