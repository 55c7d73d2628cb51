// The outline of a protected cube: an entity that shows a node shaped like its shell.
#include "tesselund/games5/default/mods/protector/internal.h"

namespace tesselund::protector {
namespace {

constexpr const char* DISPLAY_ENTITY = "protector:display";
constexpr const char* DISPLAY_NODE = "protector:display_node";
constexpr double DISPLAY_SECONDS = 5;
// A node that is shown as a wielded item is drawn this much too large.
constexpr double WIELDITEM_SCALE = 1.5;

class Display final : public Entity {
public:
    void on_step(double dtime) override {
        timer_ += dtime;
        if (timer_ > DISPLAY_SECONDS) object.remove();
    }
    Value describe() const override { return Value::record({{"timer", timer_}}); }

private:
    double timer_ = 0;
};

// A plate on each face of the protected cube, and a box around the protection node.
NodeBox shell(double radius) {
    const double in = radius + 0.45, out = radius + 0.55;
    return NodeBox::of(std::vector<Box>{
        {-out, -out, -out, -in, out, out},
        {in, -out, -out, out, out, out},
        {-out, -out, -out, out, out, -in},
        {-out, -out, in, out, out, out},
        {-out, in, -out, out, out, out},
        {-out, -out, -out, out, -in, out},
        Box::cube(0.55),
    });
}

}  // namespace

void show_area(Core& core, Cell cell) {
    core.objects.add_entity(cell, DISPLAY_ENTITY);
}

void load_display(const Protector& protector) {
    protector.core.entities.register_entity(
        DISPLAY_ENTITY,
        {.initial_properties = {.collisionbox = {},
                                .visual = Visual::wielditem,
                                .visual_size = {1 / WIELDITEM_SCALE, 1 / WIELDITEM_SCALE},
                                .textures = {DISPLAY_NODE}},
         .fields = Display().describe(),
         .create = [] { return std::make_unique<Display>(); }});

    protector.core.items.register_node(
        DISPLAY_NODE, {.drawtype = DrawType::nodebox,
                       .tiles = {"protector_display.png"},
                       .use_texture_alpha = true,
                       .paramtype = ParamType::light,
                       .walkable = false,
                       .node_box = shell(protector.radius),
                       .groups = {{"dig_immediate", 3}, {"not_in_creative_inventory", 1}},
                       .drop = ""});
}

}  // namespace tesselund::protector
