/*
 * Checks where a protection node refuses others, whom it lets through and what it tells them. The
 * claim call starts the game with ann's node at HOME, and settings and further modules go in with
 * it because they take effect at the start. Some tests ask the core's is_protected directly,
 * others dig, place or punch as a player would. A refusal also sends a chat line to the refused
 * player, so the tests compare messages as well as answers.
 */
#include "tesselund/games5/default/mods/beds/beds.h"
#include "tesselund/games5/default/mods/bucket/bucket.h"
#include "tesselund/games5/default/mods/doors/doors.h"
#include "tesselund/games5/default/mods/dye/dye.h"
#include "tesselund/games5/default/mods/farming/farming.h"
#include "tesselund/games5/default/mods/fire/fire.h"
#include "tesselund/games5/default/mods/flowers/flowers.h"
#include "tesselund/games5/default/mods/sponge/sponge.h"
#include "tesselund/games5/default/mods/spring/spring.h"
#include "tesselund/games5/default/mods/stairs/stairs.h"
#include "tesselund/games5/default/mods/tnt/tnt.h"
#include "tesselund/games5/default/mods/wool/wool.h"
#include "tesselund/games5/default/mods/xpanes/xpanes.h"
#include "tests/games5/default/mods/protector/claimed_land.h"

namespace tesselund::testing {
namespace {

using Areas = ClaimedLand;

TEST_F(Areas, ReachTheRadiusAlongEveryAxis) {
    // A radius that is no number gives way to 5, as the rows show: an offset of 5 is still inside
    // and 5.1 is not.
    claim({{"protector_radius", "no number"}});
    const std::pair<Vector, bool> cases[] = {
        {{5, 5, 5}, true},   {{-5, -5, -5}, true}, {{4.9, 0, -4.9}, true}, {{6, 0, 0}, false},
        {{0, -6, 0}, false}, {{0, 0, 6}, false},   {{5.1, 0, 0}, false},   {{0, 0, -5.1}, false},
    };
    for (const auto& [offset, is_protected] : cases) {
        SCOPED_TRACE(pos_to_string(offset));
        EXPECT_EQ(refuses(bob, Position(HOME) + offset), is_protected);
        // The empty name belongs to no player and is refused wherever a stranger is.
        EXPECT_EQ(core().is_protected(Position(HOME) + offset, ""), is_protected);
        EXPECT_FALSE(refuses(ann, Position(HOME) + offset));
    }
    // One line for each of the three protected rows; the questions asked for ann and for the empty
    // name tell bob nothing.
    EXPECT_EQ(bob.chat(), Texts(3, OWNED_BY_ANN));
    EXPECT_EQ(meta(HOME).get_string("infotext"), "Protection (owned by ann)");
}

// A radius is taken as given, as far as the placing of a protection node can search.
TEST_F(Areas, ReachAnyRadiusThatCanBeSearched) {
    const std::tuple<const char*, int, Texts> cases[] = {
        {"101", 101, {}},
        {"500",
         101,
         {"the settings: protector_radius = 500 is more than one area search can cover: 101 is "
          "used instead"}},
    };
    for (const auto& [given, reach, warnings] : cases) {
        SCOPED_TRACE(given);
        claim({{"protector_radius", given}});
        // The node must really stand there, since a search wider than allowed would fail while it
        // is being placed.
        EXPECT_EQ(node_at(HOME), "protector:protect");
        // A corner of the area, which shows that the reach is a cube and not a ball.
        EXPECT_TRUE(refuses(bob, HOME + Cell{reach, 0, -reach}));
        EXPECT_FALSE(refuses(bob, HOME + Cell{0, reach + 1, 0}));
        EXPECT_EQ(log(LogLevel::warning), warnings);
    }
}

TEST_F(Areas, HoldAfterARestartAlsoFromTheNextBlock) {
    claim();
    // Map blocks are 16 nodes wide, so 320 = 20 x 16 is the first node of its block and 317 lies
    // in the block before. The claim on 317 must be found although its node is in the neighbouring
    // block.
    const Cell far_home = {320, 1, 320}, beside = far_home - Cell{3, 0, 3};
    place_protector(ann, far_home);
    set(beside, "default:dirt");
    restart();
    join("bob").dig(beside);
    EXPECT_EQ(node_at(beside), "default:dirt");
}

TEST_F(Areas, LetMembersAndThePrivilegedBuildButNotClaim) {
    claim({{"protector_hurt", "3"}});
    protector::add_member(meta(HOME), "bob");
    const Player cat = join("cat"), dan = join("dan");
    // Each of the three may build for a different reason: bob as a member, cat and dan by their
    // privileges.
    cat.grant({"delprotect"});
    dan.grant({"protection_bypass"});

    for (const Player& player : {bob, cat, dan}) {
        EXPECT_FALSE(refuses(player, HOME));
        // Two areas that reach 5 each share the nodes at x 5 when they are 10 apart, so this claim
        // is turned down and the node stays in hand.
        place_protector(player, HOME + Cell{10, 0, 0});
        EXPECT_THAT(player.chat(),
                    ElementsAre(OWNED_BY_ANN, "Overlaps into above players protected area"));
        EXPECT_EQ(player.wielded(), "protector:protect");
        // Being turned down for an overlap costs no health, even with protector_hurt set.
        EXPECT_EQ(player.object().get_hp(), 20);
    }
    // At a distance of 11 the new area begins at x 6, just outside ann's, which ends at 5.
    place_protector(bob, HOME + Cell{11, 0, 0});
    EXPECT_EQ(meta(HOME + Cell{11, 0, 0}).get_string("owner"), "bob");
}

TEST_F(Areas, NeedEveryNodeWithinReachToAgree) {
    claim();
    // The areas now cover x -5 to 5 and x -2 to 8, so HOME is in both and x -3 only in the first.
    place_protector(ann, HOME + Cell{3, 0, 0});
    EXPECT_TRUE(refuses(bob, HOME));
    // Two nodes refuse, but the player is told once.
    EXPECT_THAT(bob.chat(), ElementsAre(OWNED_BY_ANN));
    protector::add_member(meta(HOME), "bob");
    // Still refused, because the second node has its own member list and bob is not on it.
    EXPECT_TRUE(refuses(bob, HOME));
    EXPECT_FALSE(refuses(bob, HOME - Cell{3, 0, 0}));
}

TEST_F(Areas, FallBackOnTheEarlierTestAndSpeakThroughTheTranslator) {
    // Stands in for another mod that has put its own test and a translator in place. The claim
    // call lists the protector after it, so the protector finds both when it loads.
    const auto load = [](Core& core) {
        core.is_protected = [](Position pos, std::string_view) { return pos.y < 0; };
        core.modules.emplace<TranslationPackage>().translator_for = [](std::string_view) {
            return [](std::string_view text, const Texts& arguments) {
                return "* " + fill_placeholders(text, arguments);
            };
        };
    };
    claim({}, {{.name = "glossel", .load = load}});
    // This spot is inside ann's own area, so her refusal can come only from the earlier test.
    EXPECT_TRUE(refuses(ann, {0, -1, 0}));
    EXPECT_TRUE(refuses(bob, HOME));
    EXPECT_THAT(bob.chat(), ElementsAre("* This area is owned by ann!"));
    EXPECT_THAT(console(), Contains("* [MOD] Protector Ortavo loaded"));
}

TEST_F(Areas, AreReportedToWhoeverUsesAProtectionBlock) {
    claim();
    protector::set_member_list(meta(HOME), {"cat", "dan"});
    set({9, 0, 0}, "default:stone");
    ann.hold("protector:protect2");
    // The first use is within reach of HOME and gives the owner, place and members; the second, at
    // x 9, is out of reach and gives the last two lines.
    ann.use(HOME.below());
    ann.use({9, 0, 0});
    EXPECT_THAT(ann.chat(), ElementsAre("This area is owned by ann.",
                                        "Protection located at: (0,1,0)", "Members: cat dan.",
                                        "This area is not protected.", "You can build here."));
}

TEST_F(Areas, RefuseEveryItemOfTheGame) {
    claim({{"enable_tnt", "true"}},
          {beds::module(), bucket::module(), doors::module(), dye::module(), farming::module(),
           fire::module(), flowers::module(), sponge::module(), spring::module(), stairs::module(),
           tnt::module(), wool::module(), xpanes::module()});
    const Cell target = {3, 0, 0};
    // Two nodes around the target, to catch items that change a neighbour instead of the node they
    // are used on.
    const Area site = Area::around(target, 2);
    for (const char* ground : {"default:dirt_with_grass", "farming:soil_wet", "stairs:slab_wood",
                               "default:water_source"}) {
        set(target, ground);
        // Taken once for each ground. The first item that changes anything ends the test, so the
        // later items are compared with the same state.
        const VoxelBuffer before = core().world.read_voxels(site);
        for (const auto& [name, item] : core().items.registered_items()) {
            // The empty name is the bare hand, which cannot be placed. Water can be pointed at
            // only by items that point at liquids, so the others are passed over there.
            if (name.empty() ||
                (ground == std::string_view("default:water_source") && !item.liquids_pointable)) {
                continue;
            }
            bob.place(name, target);
            ASSERT_EQ(bob.wielded(), name) << "placed on " << ground;
            if (item.on_use) bob.use(target);
            ASSERT_TRUE(core().world.read_voxels(site).ids == before.ids) << name << " " << ground;
        }
    }
    set(target, "default:dirt");
    // A tool that suits dirt, so that only the protection can keep the node in place.
    bob.hold("default:shovel_steel");
    bob.dig(target);
    EXPECT_EQ(node_at(target), "default:dirt");
}

TEST_F(Areas, ShieldTheirVisitorsAndTheSpawnFromPlayers) {
    claim(
        {{"protector_pvp", "true"}, {"protector_pvp_spawn", "3"}, {"static_spawnpoint", "20,0,0"}});
    // Moves the victim, restores full health and lets a second pass, so that neither an earlier
    // wound nor an earlier punch decides the result.
    const auto hurts = [this](const Player& hitter, const Player& victim, Position pos) {
        victim.go(pos);
        victim.object().set_hp(20);
        step(1);
        hitter.punch(victim.object());
        return victim.object().get_hp() < 20;
    };
    // The spawn is at x 20 with a radius of 3: 22.9 is 2.9 away and shielded, 23 is exactly 3 away
    // and no longer is. This shield gives the hitter no message.
    EXPECT_FALSE(hurts(bob, ann, {22.9, 0, 0}));
    EXPECT_TRUE(hurts(bob, ann, {23, 0, 0}));
    EXPECT_THAT(bob.chat(), IsEmpty());
    // Within her area ann may hit bob, but bob may not hit her: the right to build there decides,
    // not the victim.
    EXPECT_TRUE(hurts(ann, bob, {2, 1, 0}));
    EXPECT_FALSE(hurts(bob, ann, {2, 1, 0}));
    EXPECT_THAT(bob.chat(), ElementsAre(OWNED_BY_ANN));

    // An item is not a player, so its punch goes through the shield and takes 2 of the 20 health
    // that the last try left her with.
    const ObjectRef thing = add_item(core(), {}, core().items.stack("default:dirt"));
    ann.object().punch(thing, 1, {.full_punch_interval = 1, .damage_groups = {{"fleshy", 2}}});
    EXPECT_EQ(ann.object().get_hp(), 18);
}

TEST_F(Areas, ShieldNobodyUnlessAskedTo) {
    claim();
    ann.go(HOME.above());
    bob.punch(ann.object());
    EXPECT_LT(ann.object().get_hp(), 20);
    EXPECT_THAT(console(), Contains("[Protector] pvp_protect is disabled"));
}

}  // namespace
}  // namespace tesselund::testing
