/*
 * Lets players place, open, dig and craft doors, trapdoors and gates, and checks the nodes,
 * facings and metadata that result. A door fills two cells: the lower one holds the door node and
 * its state, the upper one a doors:hidden node. Trapdoors and gates fill one cell and change
 * between a closed and an open node. Most tests start the world with play, which also lays the
 * floor and joins ann, and then work on the cell DOOR, which must be free again before the next
 * item is placed. Two tests first build an older world and then start doors on it.
 */
#include "tesselund/games5/default/mods/doors/doors.h"

#include "tesselund/games5/default/mods/default/default.h"
#include "tests/support/game_test.h"

namespace tesselund::testing {
namespace {

constexpr Cell FLOOR = {5, 4, 5}, DOOR = FLOOR.above(), TOP = DOOR.above();
constexpr const char* WOOD = "doors:door_wood";

class Doors : public GameTest {
protected:
    // Whatever a test passes in runs inside a test module listed after default and doors, so it
    // can register doors of its own through them.
    Player play(std::function<void(Core&)> more = [](Core&) {}) {
        start({default_::module(), doors::module(), test_module(std::move(more))});
        set(FLOOR, "default:stone");
        return join("ann");
    }
    std::string at(Cell cell) { return concat(node_at(cell), " ", node(cell).param2); }
    // The lowest bit of the state means open and the next one hinged on the right, so 0 and 2 are
    // closed, 1 and 3 open. The _a node goes with 0 and 3, _b with 1 and 2. Opening turns param2
    // up by one for a left hinge and down by one for a right hinge, modulo 4: facing 0 becomes 1
    // from state 0 but 3 from state 2.
    std::string door() { return concat(at(DOOR), " state ", meta(DOOR).get_string("state")); }
    // Needs a door at DOOR, as value() throws on an empty result.
    bool is_open() { return doors::get(core(), DOOR).value().state(); }
    // Calls the node's own blast handler without any explosion, so nodes that vanish were removed
    // by the handler and the returned items are its drops.
    ItemList blast(Cell cell) { return node(cell).definition().on_blast(cell, 1); }
    void dig_with_a_pick(const Player& player) {
        player.hold("default:pick_diamond");
        player.dig(DOOR);
    }
};

TEST_F(Doors, OpenAndCloseAtARightClick) {
    const Player ann = play();
    ann.place("doors:door_wood 2", FLOOR);
    EXPECT_EQ(door(), "doors:door_wood_a 0 state 0");
    EXPECT_EQ(at(TOP), "doors:hidden 0");

    forget_events();
    ann.place(DOOR);
    EXPECT_EQ(door(), "doors:door_wood_b 1 state 1");
    // Not even sneaking sets a door against a door.
    ann.sneak();
    ann.place(DOOR, {1, 0, 0});
    EXPECT_EQ(door(), "doors:door_wood_a 0 state 0");
    EXPECT_THAT(sounds(), ElementsAre("doors_door_open", "doors_door_close"));
    EXPECT_EQ(ann.wielded(), WOOD);
}

TEST_F(Doors, HingeOnTheRightWhenADoorStandsOnTheLeft) {
    const Player ann = play();
    // look is where the player faces and left the cell on that side of the door. A right-hinged
    // door's upper node stores one quarter less than the closed door's facing, (facedir + 3)
    // modulo 4, so 0 gives 3 and 2 gives 1. The lower node takes that same value while open.
    const struct {
        Cell look, left;
        int facedir, quarter_left;
    } cases[] = {{{0, 0, 1}, {-1, 0, 0}, 0, 3},
                 {{1, 0, 0}, {0, 0, 1}, 1, 0},
                 {{0, 0, -1}, {1, 0, 0}, 2, 1},
                 {{-1, 0, 0}, {0, 0, -1}, 3, 2}};
    for (const auto& c : cases) {
        set(DOOR + c.left, "doors:trapdoor");
        ann.look(c.look);
        ann.place(WOOD, FLOOR);
        EXPECT_EQ(door(), concat("doors:door_wood_b ", c.facedir, " state 2"));
        EXPECT_EQ(at(TOP), concat("doors:hidden ", c.quarter_left));
        ann.place(DOOR);
        EXPECT_EQ(door(), concat("doors:door_wood_a ", c.quarter_left, " state 3"));
        ann.place(DOOR);
        EXPECT_EQ(door(), concat("doors:door_wood_b ", c.facedir, " state 2"));
        set(DOOR, "air");
        set(DOOR + c.left, "air");
    }
}

TEST_F(Doors, WithoutStateOrWithAnOddFacingStillOpen) {
    const Player ann = play();
    set(DOOR, "doors:door_wood_b", 22);
    // Without a stored state, a _b node counts as state 2, closed with a right hinge. The facing
    // 22 is reduced modulo 4 to 2, and opening takes one off, which gives 1 and state 3.
    ann.place(DOOR);
    EXPECT_EQ(door(), "doors:door_wood_a 1 state 3");
}

TEST_F(Doors, NeedTwoFreeAndUnprotectedCells) {
    const Player ann = play();
    ann.hold(WOOD);
    for (const Cell cell : {DOOR, TOP}) {
        set(cell, "default:glass");
        ann.place(FLOOR);
        set(cell, "air");
    }
    // The privilege doesn't help here: once is_protected says yes for either cell, the door is
    // refused and stays in hand.
    ann.grant({"protection_bypass"});
    for (const Cell cell : {DOOR, TOP}) {
        core().is_protected = [cell](Position pos, std::string_view) { return pos == cell; };
        ann.place(FLOOR);
    }
    EXPECT_EQ(count({DOOR, TOP}, "air"), 2);
    EXPECT_EQ(ann.wielded(), WOOD);
}

TEST_F(Doors, ReplaceGrassAndTellThePlacementHooks) {
    const Player ann = play();
    Texts told;
    // The hook must run once, for the lower cell only, with the grass as the old node. It returns
    // true, and the door is still taken from the hand.
    core().hooks.on_placenode.add([&](Cell cell, NodeRecord placed, ObjectRef, NodeRecord old,
                                      ItemStack&, const PointedThing&) {
        told.push_back(concat(cell, " ", old.name(), " ", placed.name()));
        return true;
    });
    set(DOOR, "default:grass_1");
    ann.place(WOOD, DOOR);
    EXPECT_THAT(told, ElementsAre("(5,5,5) default:grass_1 doors:door_wood_a"));
    EXPECT_EQ(ann.wielded(), "");
}

TEST_F(Doors, GoWholeWhenDugAndLetSandFall) {
    const Player ann = play();
    ann.place(WOOD, FLOOR);
    set(TOP.above(), "default:sand");
    ann.dig(DOOR);
    // Gives the sand time to fall through both cells that the door has left.
    step(2);
    EXPECT_EQ(ann.count(WOOD), 1);
    EXPECT_EQ(node_at(DOOR), "default:sand");
    EXPECT_EQ(node_at(TOP), "air");
}

TEST_F(Doors, ComeOutOfABlastAsOneItemUnlessLocked) {
    const Player ann = play();
    for (const char* item : {WOOD, "doors:trapdoor"}) {
        ann.place(item, FLOOR);
        // Opens it first, so the blast meets the open node and still has to return the item it was
        // placed from.
        ann.place(DOOR);
        EXPECT_THAT(blast(DOOR), ElementsAre(core().items.stack(item)));
        EXPECT_EQ(count({DOOR, TOP}, "air"), 2);
    }
    // The door comes last because the checks after the loop need its upper half at TOP. The
    // trapdoor leaves that cell free for it.
    for (const char* item : {"doors:trapdoor_steel", "doors:door_steel"}) {
        set(DOOR, "air");
        ann.place(item, FLOOR);
        EXPECT_THAT(blast(DOOR), IsEmpty());
        EXPECT_THAT(node_at(DOOR), StartsWith(item));
    }
    EXPECT_THAT(blast(TOP), IsEmpty());
    EXPECT_EQ(node_at(TOP), "doors:hidden");
}

TEST_F(Doors, OfSteelYieldOnlyToTheirOwnerOrABypass) {
    const Player ann = play(), bob = join("bob"), warden = join("warden");
    warden.grant({"protection_bypass"});
    for (const char* item : {"doors:door_steel", "doors:trapdoor_steel"}) {
        SCOPED_TRACE(item);
        ann.place(item, FLOOR);
        EXPECT_EQ(ann.wielded(), "");
        forget_events();
        bob.place(DOOR);
        dig_with_a_pick(bob);
        EXPECT_FALSE(is_open());
        EXPECT_THAT(sounds(), Not(Contains("doors_steel_door_open")));

        warden.place(DOOR);
        EXPECT_TRUE(is_open());
        ann.place(DOOR);
        EXPECT_FALSE(is_open());
        // Called without a player, toggle skips the question of ownership. It leaves the door
        // open, so ann digs the open node and gets the plain item back.
        EXPECT_TRUE(doors::get(core(), DOOR)->toggle());
        EXPECT_EQ(meta(DOOR).get_string("infotext"), "Owned by ann");
        dig_with_a_pick(ann);
        EXPECT_EQ(ann.count(item), 1);
    }
}

TEST_F(Doors, OfSteelWithoutAnOwnerOpenForAllButOnlyABypassDigsThem) {
    const Player ann = play();
    set(DOOR, "doors:door_steel_a");
    // The door was set directly and not placed by a player, so it has no owner. It opens for ann,
    // but the dig that follows must fail.
    ann.place(DOOR);
    dig_with_a_pick(ann);
    EXPECT_TRUE(is_open());
    EXPECT_FALSE(node(DOOR).definition().can_dig(DOOR, {}));
    ann.grant({"protection_bypass"});
    dig_with_a_pick(ann);
    EXPECT_EQ(node_at(DOOR), "air");
}

TEST_F(Doors, CostNothingInCreativeMode) {
    const Player ann = play();
    core().settings.set("creative_mode", "true");
    for (const char* item : {WOOD, "doors:trapdoor_steel"}) {
        set(DOOR, "air");
        ann.place(item, FLOOR);
        EXPECT_THAT(node_at(DOOR), StartsWith(item));
        EXPECT_EQ(ann.wielded(), item);
    }
}

TEST_F(Doors, ObjectAnswersWhetherItMoved) {
    const Player ann = play();
    for (const char* item : {WOOD, "doors:trapdoor"}) {
        ann.place(item, FLOOR);
        EXPECT_FALSE(doors::get(core(), TOP));
        // The object is fetched once and used through several changes, so it has to look up the
        // node on each call instead of remembering it.
        const doors::DoorObject object = doors::get(core(), DOOR).value();
        EXPECT_FALSE(object.close());
        EXPECT_TRUE(object.open());
        EXPECT_FALSE(object.open());
        EXPECT_TRUE(object.close(ann.object()));

        set(DOOR, "doors:gate_wood_open");
        // A gate now stands in the door's cell. Since each call returns false, the || chain runs
        // through all four.
        EXPECT_FALSE(object.state() || object.open() || object.close() || object.toggle());
        set(DOOR, "air");
    }
}

TEST_F(Doors, OfAnotherModuleAskItWhoMayOpenAndDig) {
    const Player ann = play([](Core& core) {
        // Ann places these doors herself but may neither open nor dig them: having placed one
        // gives no right where the module supplies its own check.
        const auto only_bob = [](Cell, ObjectRef player) {
            return player.get_player_name() == "bob";
        };
        const NodeDefinition node = {.groups = {{"cracky", 3}}, .can_dig = only_bob};
        doors::register_(core, "test:door", {.node = node, .can_open = only_bob});
        doors::register_trapdoor(
            core, "test:hatch",
            {.node = node, .tile_front = "a", .tile_side = "b", .can_open = only_bob});
    });
    const Player bob = join("bob");
    for (const char* item : {"test:door", "test:hatch"}) {
        ann.place(item, FLOOR);
        ann.place(DOOR);
        dig_with_a_pick(ann);
        EXPECT_FALSE(is_open());
        bob.place(DOOR);
        EXPECT_TRUE(is_open());
        dig_with_a_pick(bob);
        EXPECT_EQ(bob.count(item), 1);
    }
}

TEST_F(Doors, OlderRegistrationWarnsAndFallsBackOnATile) {
    const Player ann = play([](Core& core) {
        // The bare name vault gets the doors prefix, and only_placer_can_open makes the placer the
        // owner, stored as doors_owner.
        doors::register_door(core, "vault",
                             {.node = {.groups = {{"cracky", 3}}}, .only_placer_can_open = true});
    });
    EXPECT_THAT(log(LogLevel::warning),
                Contains("doors registered door \"doors:vault\" using deprecated API method "
                         "\"doors.register_door()\" but did not provide the \"tiles\" parameter. "
                         "A fallback tiledef will be used instead.")
                    .Times(1));
    ann.place("doors:vault", FLOOR);
    EXPECT_EQ(node(DOOR).definition().tiles.at(0).name, "doors_door_steel.png");
    EXPECT_EQ(meta(DOOR).get_string("doors_owner"), "ann");
}

TEST_F(Doors, IncompleteOrForeignDefinitionsAreRefused) {
    play([](Core& core) {
        // Registration happens while the module starts, so the checks run in here. The first three
        // calls lack a node definition, the fourth lacks the side tile, and the last has a name
        // without a module prefix.
        const NodeDefinition node = {.groups = {{"cracky", 3}}};
        EXPECT_THROW(doors::register_(core, "test:door", {}), Error);
        EXPECT_THROW(doors::register_fencegate(core, "test:gate", {}), Error);
        EXPECT_THROW(doors::register_trapdoor(core, "test:hatch", {{}, "a", "b"}), Error);
        EXPECT_THROW(doors::register_trapdoor(core, "test:hatch", {node, "a"}), Error);
        EXPECT_THROW(doors::register_trapdoor(core, "hatch", {node, "a", "b"}), Error);
    });
}

TEST_F(Doors, OfAnOlderWorldAreConvertedOnLoading) {
    // The upper node keeps the facing of the closed door, less one for a right hinge. In the
    // second row, state 3 at facing 1 was facing 2 when closed, and one less gives 1. In the
    // third, state 1 at facing 1 was facing 0 when closed, so it gives 0.
    const struct {
        Cell cell;
        const char* old_name;
        int right;
        const char* name;
        int state, upper_facedir;
    } cases[] = {{{1, 5, 1}, ":doors:door_wood_b_1", 0, "doors:door_wood_a 1", 0, 1},
                 {{2, 5, 1}, ":doors:door_wood_b_1", 1, "doors:door_wood_a 1", 3, 1},
                 {{3, 5, 1}, ":doors:door_wood_b_2", 0, "doors:door_wood_b 1", 1, 0},
                 {{4, 5, 1}, ":doors:door_wood_b_2", 1, "doors:door_wood_b 1", 2, 0}};
    // This first run knows only the old names and leaves their nodes in the stored world. The
    // later play starts the same world with doors, and loading then converts them.
    start({test_module([&](Core& core) {
        for (const auto& c : cases) core.items.register_node(c.old_name, {});
    })});
    for (const auto& c : cases) {
        set(c.cell, c.old_name + 1, 1);
        meta(c.cell).set_int("right", c.right);
        meta(c.cell).set_string("doors_owner", "bob");
    }
    stop();

    play();
    step();
    for (const auto& c : cases) {
        EXPECT_EQ(at(c.cell), c.name);
        EXPECT_EQ(meta(c.cell).get_int("state"), c.state);
        EXPECT_EQ(meta(c.cell).get_string("doors_owner"), "bob");
        EXPECT_EQ(at(c.cell.above()), concat("doors:hidden ", c.upper_facedir));
    }
}

TEST_F(Doors, OfAnOlderWorldLoseTheirOldUpperHalfThoughItIsNotLoadedYet) {
    const Cell lower = {5, 335, 5};
    start({test_module([](Core& core) {
        core.items.register_node(":doors:door_wood_b_1", {});
        core.items.register_node("test:older_upper_half", {});
    })});
    set(lower, "doors:door_wood_b_1", 1);
    set(lower.above(), "test:older_upper_half");
    stop();

    play();
    // Asks for the lower cell alone. The conversion must still replace the old node in the cell
    // above with the hidden one.
    load({lower, lower});
    step(1);
    EXPECT_EQ(at(lower.above()), "doors:hidden 1");
    EXPECT_EQ(at(lower), "doors:door_wood_a 1");
}

TEST_F(Doors, TrapdoorsAndGatesSwingOnAnyLandAndKeepTheirFacing) {
    const Player ann = play();
    const struct {
        const char *closed, *open, *sound;
    } cases[] = {{"doors:trapdoor", "doors:trapdoor_open", "doors_door_"},
                 {"doors:gate_wood_closed", "doors:gate_wood_open", "doors_fencegate_"}};
    for (const auto& c : cases) {
        // Swinging them works even where all land is protected. Digging is tried only after
        // protection is lifted, and it meets the open node but yields the closed item.
        core().is_protected = [](Position, std::string_view) { return true; };
        set(DOOR, c.closed, 3);
        forget_events();
        ann.place(DOOR);
        EXPECT_EQ(at(DOOR), concat(c.open, " 3"));
        ann.place(DOOR);
        EXPECT_EQ(at(DOOR), concat(c.closed, " 3"));
        EXPECT_THAT(sounds(), ElementsAre(concat(c.sound, "open"), concat(c.sound, "close")));

        core().is_protected = [](Position, std::string_view) { return false; };
        ann.place(DOOR);
        dig_with_a_pick(ann);
        EXPECT_EQ(ann.count(c.closed), 1);
    }
}

TEST_F(Doors, AreCrafted) {
    const Player ann = play();
    const std::string w = "default:pine_wood", s = "default:steel_ingot", k = "default:stick";
    // The same six planks give a door when stacked two wide and three high, and two trapdoors when
    // laid three wide and two high.
    EXPECT_EQ(ann.preview_craft({{w, w}, {w, w}, {w, w}}), WOOD);
    EXPECT_EQ(ann.preview_craft({{w, w, w}, {w, w, w}}), "doors:trapdoor 2");
    EXPECT_EQ(ann.preview_craft({{s, s}, {s, s}}), "doors:trapdoor_steel");
    EXPECT_EQ(ann.preview_craft({{k, w, k}, {k, w, k}}), "doors:gate_pine_wood_closed");
}

}  // namespace
}  // namespace tesselund::testing
