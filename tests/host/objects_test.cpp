/*
 * Checks how objects fall, collide, climb, are found, take punches and survive storage on a
 * running host. The fixture starts the host, lets a player join and lays a stone floor; a test
 * then spawns probes, lets time pass with step() and reads the outcome back through their
 * ObjectRef. A ref turns false once its object is gone, so tests that expect an object to return
 * look it up anew with entities(). Resting heights follow from the upper face of the node below
 * plus the 0.3 that a probe's box reaches downwards.
 */
#include "tests/host/host_test.h"
#include "tests/support/map_faces.h"

namespace tesselund::testing {
namespace {

class Objects : public HostTest {
protected:
    void SetUp() override {
        begin();
        join("ann");
        // Cells are centred on whole numbers, so the floor's upper face is at -0.5 and a probe
        // rests on it at y = -0.2.
        fill({{-5, -1, -5}, {20, -1, 5}}, "test:stone");
    }
    ObjectRef probe(Position pos, std::string_view note = "") {
        return core().objects.add_entity(pos, "test:probe", note);
    }
    ObjectRef thrown(Position pos, Vector velocity) {
        const ObjectRef object = probe(pos);
        object.set_velocity(velocity);
        object.set_acceleration({0, -10, 0});
        return object;
    }
};

TEST_F(Objects, ComeToRestOnTheCollisionBoxHoweverFastTheyFall) {
    set({2, 0, 0}, "test:slab");
    set({4, 0, 0}, "test:slab", 20);
    // At 250 nodes a second the first body covers its 30 nodes in under an eighth of a second, so
    // looking only at where a step ends could miss the floor.
    const ObjectRef bodies[] = {thrown({0, 30, 0}, {0, -250, 0}), thrown({2, 3, 0}, {}),
                                thrown({4, 3, 0}, {})};
    step(2);
    // The faces below are at -0.5 for the floor, 0 for the slab and 0.5 for the slab turned by
    // param2 20; adding 0.3 gives these heights.
    const double heights[] = {-0.2, 0.3, 0.8};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(bodies[i].get_pos().y, heights[i], 1e-9);
        EXPECT_EQ(bodies[i].get_velocity().y, 0);
    }
}

TEST_F(Objects, StepUpOnlyWithinTheirStepHeightAndSlideAlongWalls) {
    fill({{2, 0, -5}, {3, 0, 5}}, "test:slab");
    fill({{4, 0, -5}, {4, 1, 5}}, "test:stone");
    // This one meets its slab a hair's breadth before the end of a step's way.
    fill({{-5, -1, 7}, {10, -1, 7}}, "test:stone");
    fill({{3, 0, 7}, {10, 0, 7}}, "test:slab");
    const ObjectRef low = thrown({0, -0.2, -3}, {2, 0, 1}), high = thrown({0, -0.2, 0}, {2, 0, 0}),
                    late = thrown({0, -0.2, 7}, {2, 0, 0});
    for (const ObjectRef& climber : {high, late})
        climber.change_properties(
            [](ObjectProperties& properties) { properties.stepheight = 0.6; });
    step(3);
    // Without a step height the slab's side at x = 1.5 stops the box at 1.5 - 0.3 = 1.2. Only x is
    // stopped: z goes on from -3 to 0 in the 3 seconds.
    EXPECT_LT(distance(low.get_pos(), {1.2, -0.2, 0}), 1e-9);
    EXPECT_EQ(low.get_velocity(), (Vector{0, 0, 1}));
    // The slab is 0.5 above the floor, within the step height of 0.6. The wall behind it is two
    // nodes high, so its side at 3.5 ends the way at 3.2.
    EXPECT_LT(distance(high.get_pos(), {3.2, 0.3, 0}), 1e-9);
    // Climbing costs no way: 3 seconds at speed 2 make exactly 6.
    EXPECT_LT(distance(late.get_pos(), {6, 0.3, 7}), 1e-9);
}

// A body put partly into a wall, or past a side of the map, is shoved out of it and falls along it:
// neither the wall nor what lies beyond the edge holds it up.
TEST_F(Objects, PutPartlyIntoAWallFallAlongItToTheFloor) {
    fill({{5, 0, -5}, {5, 5, 5}}, "test:stone");
    struct Wall {
        std::string name;
        Cell out;
        // The cell beside the wall, above the floor.
        Cell beside;
    };
    std::vector<Wall> walls = {{"a wall", {1, 0, 0}, {4, 0, 0}}};
    for (const MapFace& face : MAP_FACES) {
        // Only the sides of the map act as walls, so its top and bottom are left out.
        if (face.out.y == 0) walls.push_back({face.name, face.out, face.edge()});
    }
    const Player ann(*this, "ann");
    for (const Wall& wall : walls) {
        SCOPED_TRACE(wall.name);
        const Cell floor = wall.beside.below();
        // Next to an edge these areas would stick out of the map, hence the overlap here and in
        // the fill.
        load(Area::around(floor, 3).overlap(MAP_AREA));
        fill(Area{floor - Cell{2, 0, 2}, floor + Cell{2, 0, 2}}.overlap(MAP_AREA), "test:stone");
        // The player comes along because objects far from players are put away with their block.
        ann.go(wall.beside);
        // Shifted by 0.35, the box reaches 0.65 from the middle of the cell, which is 0.15 into
        // the wall.
        const ObjectRef body =
            thrown(Position(wall.beside.above(2)) + Position(wall.out) * 0.35, {});
        step(3);
        const Position pos = body.get_pos();
        EXPECT_NEAR(pos.y, floor.y + 0.8, 1e-9);
        EXPECT_EQ(body.get_velocity().y, 0);
        // Its box touches the wall and reaches no further.
        const Vector off = pos - Position(wall.beside);
        // The wall's face is 0.5 from the middle of the cell, so a box of 0.3 that just touches it
        // sits at 0.2.
        EXPECT_NEAR(off.x * wall.out.x + off.z * wall.out.z, 0.2, 1e-6);
        body.remove();
    }
}

TEST_F(Objects, RefuseABodyOrStepLargerThanTheHostServes) {
    const ObjectRef body = probe({});
    // A refused change must leave the old properties in force, which the two checks after these
    // throws confirm.
    EXPECT_THROW(body.change_properties([](ObjectProperties& p) { p.stepheight = NAN; }), Error);
    EXPECT_THROW(body.change_properties([](ObjectProperties& p) { p.collisionbox.y2 = 9; }), Error);
    EXPECT_EQ(body.get_properties().collisionbox, Box::cube(0.3));
    EXPECT_EQ(body.get_properties().stepheight, 0);
    // The limit itself is still accepted.
    body.change_properties([](ObjectProperties& p) { p.collisionbox = Box::cube(MAX_BODY_REACH); });

    // A door's box may reach into the cell above; no box may reach farther.
    const std::pair<Box, bool> shapes[] = {{{-0.5, -0.5, -0.5, 0.5, 1.5, -0.375}, true},
                                           {{-0.5, -0.5, -0.5, 0.5, 2.5, 0.5}, false},
                                           {{-0.5, -0.6, -0.5, 0.5, 0.5, 0.5}, false},
                                           {{-0.5, -0.5, -0.5, 0.5, 0.5, NAN}, false}};
    for (const auto& [box, is_served] : shapes) {
        // Nodes are registered while a host starts, so the one from SetUp or from the round before
        // has to end first.
        crash();
        const auto start_with_node = [&] {
            begin([&](Core& core) {
                core.items.register_node("test:tall", {.node_box = NodeBox::of(box)});
            });
        };
        if (is_served) {
            start_with_node();
        } else {
            EXPECT_THAT(start_with_node, ThrowsMessage<Error>(HasSubstr("test:tall")));
        }
    }
}

TEST_F(Objects, AreFoundWithinARadiusOldestFirstAlsoAfterMoving) {
    const ObjectRef first = probe({20, 0, 0}), second = probe({14, 0, 0});
    for (int i = 0; i < 20; ++i) probe({-20, 0, 0});
    // Both lie exactly 3 away, so the radius is inclusive.
    EXPECT_THAT(core().objects.get_objects_inside_radius({17, 0, 0}, 3),
                ElementsAre(first, second));
    first.set_pos({14, 0, -1});
    // The moved object is about 1.41 away and the other about 2.24, so the lookup has to use the
    // new position.
    EXPECT_THAT(core().objects.get_objects_inside_radius({13, 0, -2}, 2), ElementsAre(first));
    // The square of this radius overflows a double, yet all 22 probes and the player must be
    // found.
    EXPECT_THAT(core().objects.get_objects_inside_radius({}, 1e300), SizeIs(23));
}

TEST_F(Objects, ThatAreGoneStayGoneWhenTheirPlaceIsUsedAgain) {
    const ObjectRef old = probe({1, 2, 3});
    old.remove();
    step();
    const ObjectRef young = probe({4, 5, 6});
    // The old ref must not reach the new object, even if that has taken over its place.
    old.set_pos({9, 9, 9});
    old.remove();
    EXPECT_FALSE(old);
    EXPECT_EQ(young.get_pos(), (Position{4, 5, 6}));
    EXPECT_THROW(young.set_velocity({NAN, 0, 0}), Error);
    EXPECT_FALSE(probe({900, 0, 0}));
}

TEST_F(Objects, TakeAFullPunchFirstAndWeakerOnesInQuickSuccession) {
    const Player ann(*this, "ann");
    const ObjectRef target = probe({1, 0, 0});
    ann.hold("test:saw");
    ann.punch(target);
    ann.punch(target);
    EXPECT_EQ(target.get_hp(), 2);
    // The first two punches come with no time between them; after this quarter second one more
    // takes the remaining 2 points.
    step(0.25);
    ann.punch(target);
    EXPECT_FALSE(target);
}

TEST_F(Objects, ArePutAwayWithTheirBlockAndComeBackWithTheTimeSpent) {
    const Player ann(*this, "ann");
    const ObjectRef object = probe({1, 0, 0}, "note");
    step(12);
    EXPECT_EQ(object.entity<Probe>()->saves, 1);  // Periodic saves take snapshots.
    ann.go({500, 0, 0});
    // The block is put away 0.05 seconds into this wait, which leaves the 50 seconds in storage
    // checked below.
    step(50.05);
    EXPECT_FALSE(object);
    ann.go({});
    ASSERT_THAT(entities(), SizeIs(1));
    EXPECT_EQ(entities()[0].entity<Probe>()->note, "note");
    EXPECT_NEAR(entities()[0].entity<Probe>()->seconds_stored, 50, 1e-6);
}

TEST_F(Objects, ThatCannotBeBroughtBackStayStored) {
    probe({1, 0, 0}, "kept");
    // The note is changed after the spawn, so the trouble shows only when the stored object is
    // brought back.
    probe({2, 0, 0}).entity<Probe>()->note = "poison";
    stop();
    // Neither object returns in this run, but the runs below still find the kept one, so failing
    // to return must not erase it.
    start();
    join("ann");
    EXPECT_THAT(entities(), IsEmpty());
    stop();
    // The second run proves that the poisoned object is still stored after its first failure, as
    // it reports the same error again.
    for (int run = 0; run < 2; ++run) {
        begin();
        join("ann");
        EXPECT_THAT(entities(), SizeIs(1));
        EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("poisoned")));
        stop();
    }
}

}  // namespace
}  // namespace tesselund::testing
