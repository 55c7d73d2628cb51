// What the physics serves: bodies and steps up to a size it reads, and nothing larger.
#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

using ::testing::AllOf;

class Limits : public HostTest {
protected:
    void SetUp() override {
        begin();
        join("ann");
        fill({{-5, -1, -30}, {40, -1, 30}}, "test:stone");
    }
    ObjectRef walker(Position pos, double speed, double stepheight) {
        const ObjectRef object = core().objects.add_entity(pos, "test:probe");
        object.set_velocity({speed, 0, 0});
        object.set_acceleration({0, -10, 0});
        object.change_properties([&](ObjectProperties& body) { body.stepheight = stepheight; });
        return object;
    }
};

TEST_F(Limits, ALargeBodyRestsOnItsWholeBox) {
    const ObjectRef wide = walker({0, 5, 0}, 0, 0);
    wide.change_properties([](ObjectProperties& body) { body.collisionbox = Box::cube(2); });
    step(3);
    EXPECT_NEAR(wide.get_pos().y, 1.5, 1e-9);
    EXPECT_EQ(wide.get_velocity().y, 0);
}

// Each lane has a step at its own distance, met at its own speed; none of them may stop a body
// whose step height is enough.
TEST_F(Limits, AStepWithinTheStepHeightIsClimbedWhereverItStands) {
    struct Lane {
        std::string step;
        int at;
        double speed, stepheight;
        ObjectRef body;
    };
    std::vector<Lane> lanes;
    int z = -28;
    for (const char* step : {"test:slab", "test:stone"}) {
        for (int at = 1; at <= 6; ++at) {
            for (const double speed : {1.0, 2.0, 3.0}) {
                const double stepheight = step == std::string("test:slab") ? 0.6 : 1.1;
                set({at, 0, z}, step);
                lanes.push_back(
                    {step, at, speed, stepheight, walker({0, -0.2, double(z)}, speed, stepheight)});
                z += 1;
            }
        }
    }
    step(8);
    for (const Lane& lane : lanes) {
        EXPECT_GT(lane.body.get_pos().x, lane.at - 0.5)
            << lane.step << " at x = " << lane.at << ", met at " << lane.speed
            << " nodes a second with a step height of " << lane.stepheight;
    }
}

// A box that the physics would shrink, or a step that it would cut short, is an error where it is
// given, and the object stays as it was.
TEST_F(Limits, ABoxOrStepTooLargeToServeIsRefused) {
    const ObjectRef probe = walker({0, 0, 0}, 0, 0);
    const ObjectProperties before = probe.get_properties();
    const auto refused = [&](std::function<void(ObjectProperties&)> change) {
        ObjectProperties properties = before;
        change(properties);
        EXPECT_THROW(probe.set_properties(properties), Error);
        EXPECT_EQ(probe.get_properties().collisionbox, before.collisionbox);
        EXPECT_EQ(probe.get_properties().stepheight, before.stepheight);
    };
    refused([](ObjectProperties& body) { body.collisionbox = Box::cube(20); });
    refused([](ObjectProperties& body) { body.collisionbox = {-0.3, -0.3, -0.3, 0.3, 1e9, 0.3}; });
    refused([](ObjectProperties& body) { body.collisionbox = {NAN, -0.3, -0.3, 0.3, 0.3, 0.3}; });
    refused([](ObjectProperties& body) { body.stepheight = 20; });
    refused([](ObjectProperties& body) { body.stepheight = NAN; });

    stop();
    EXPECT_THAT(
        [&] {
            begin([](Core& core) {
                core.entities.register_entity(
                    "test:giant",
                    {.initial_properties = {.physical = true, .collisionbox = Box::cube(20)},
                     .create = [] { return std::make_unique<Probe>(); }});
            });
        },
        ThrowsMessage<Error>(AllOf(StartsWith("Module \"test\" failed"), HasSubstr("test:giant"))));
    EXPECT_THAT(
        [&] {
            begin([](Core& core) {
                core.items.register_node(
                    "test:pillar", {.node_box = NodeBox::of(Box{-0.5, -0.5, -0.5, 0.5, 4.5, 0.5})});
            });
        },
        ThrowsMessage<Error>(
            AllOf(StartsWith("Module \"test\" failed"), HasSubstr("test:pillar"))));
}

}  // namespace
}  // namespace tesselund::testing
