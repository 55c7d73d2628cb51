/*
 * Supplies the content that the host tests share and starts a game with it. The starting method
 * wraps the shared registrations and a test's own into one test module, the shared ones first, so
 * a test can build on them.
 */
#include "tests/host/host_test.h"

namespace tesselund::testing {
namespace {

void register_content(Core& core) {
    Items& items = core.items;
    const Groups soft = {{"dig_immediate", 3}};
    items.register_node("test:stone", {.groups = soft});
    items.register_node("test:glass", {.paramtype = ParamType::light, .sunlight_propagates = true});
    items.register_node("test:leaves", {.paramtype = ParamType::light});
    items.register_node("test:lamp", {.light_source = 12});
    items.register_node("test:slab", {.paramtype2 = ParamType2::facedir,
                                      .node_box = NodeBox::of(Box{-0.5, -0.5, -0.5, 0.5, 0, 0.5})});
    // A new box gets its two slots as soon as it is set, so tests can use them without any setup.
    items.register_node("test:box", {.groups = soft, .on_construct = [&core](Cell cell) {
                                         core.world.get_meta(cell).inventory().set_size("main", 2);
                                     }});
    // Source and flowing water differ in name and liquid type alone, and both name the same pair,
    // which links them to each other.
    for (const LiquidType type : {LiquidType::source, LiquidType::flowing}) {
        items.register_node(type == LiquidType::source ? "test:water" : "test:flow",
                            {.leveled = 8,
                             .walkable = false,
                             .buildable_to = true,
                             .drowning = 1,
                             .liquidtype = type,
                             .liquid_alternative_flowing = "test:flow",
                             .liquid_alternative_source = "test:water"});
    }
    items.register_craftitem("test:nail", {.groups = {{"metal", 1}}});
    items.register_tool("test:saw",
                        {.tool_capabilities = ToolCapabilities{.full_punch_interval = 1,
                                                               .damage_groups = {{"fleshy", 8}}}});
    core.entities.register_entity(
        "test:probe",
        {.initial_properties = {.hp_max = 10, .physical = true, .collisionbox = Box::cube(0.3)},
         .create = [] { return std::make_unique<Probe>(); }});
}

}  // namespace

void HostTest::begin(std::function<void(Core&)> more, SettingList settings) {
    // The extra registrations are captured by value, so the loader does not depend on this call's
    // parameter once it has returned.
    const auto load = [more](Core& core) {
        register_content(core);
        // The default is an empty function, and calling that would throw.
        if (more) more(core);
    };
    start({test_module(load)}, std::move(settings));
}

}  // namespace tesselund::testing
