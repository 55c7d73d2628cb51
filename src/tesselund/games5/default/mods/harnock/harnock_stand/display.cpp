// The figure that wears a stand's pieces.
#include <numbers>

#include "tesselund/games5/default/mods/harnock/harnock/pieces.h"
#include "tesselund/games5/default/mods/harnock/harnock_stand/internal.h"

namespace tesselund::harnock_stand {
namespace {

constexpr double CHECK_SECONDS = 1;
// Indexed by the node's facing. Each step turns the figure a quarter back, so 1 gives 3π/2 and 3
// gives π/2.
constexpr double YAW_BY_FACING[] = {0, 3 * std::numbers::pi / 2, std::numbers::pi,
                                    std::numbers::pi / 2};

// Holds no pieces itself: what it wears is read from the stand's inventory on each update. It
// remembers only the cell where it was activated, and is replaced if it leaves that cell.
class Display final : public Entity {
public:
    explicit Display(Core& core) : core_(core) {}

    void on_activate(std::string_view, double) override {
        // A blow would end it for good, leaving the pieces on the stand unseen.
        object.set_armor_groups({{"immortal", 1}});
        // Must be set before the first on_step, which compares the current cell with it.
        pos_ = nearest_cell(object.get_pos());
        // Dresses the figure when it is activated. It may also remove this very object, if no
        // stand is in the cell or another figure is found first.
        update_display(core_, object.get_pos());
    }

    void on_step(double dtime) override {
        timer_ += dtime;
        if (timer_ <= CHECK_SECONDS) return;
        timer_ = 0;
        if (nearest_cell(object.get_pos()) == pos_) return;
        // First, or one just over the cell's edge would be found and taken for its successor.
        object.remove();
        // Makes a new figure at the remembered cell if a stand is still there. pos_ and core_ are
        // read after the removal, so remove() must not destroy this entity at once.
        update_display(core_, pos_);
    }

    Value describe() const override {
        return Value::record({{"pos", Position(pos_)}, {"timer", timer_}});
    }

private:
    Core& core_;
    Cell pos_;
    double timer_ = 0;
};

// Layers follow the order of LISTS, so a stand with only a helmet and boots gives the helmet's
// texture and then the boots'.
std::string outfit_texture(Core& core, Cell cell) {
    const InventoryRef stand = core.world.get_inventory(cell);
    Texts layers;
    for (const char* list : LISTS) {
        const ItemStack stack = stand.get_stack(list, 0);
        const ItemDefinition& piece = core.items.definition(stack);
        // An empty slot, or an item without the slot's group, adds no layer.
        if (stack.count() == 1 && piece.groups.has(list)) {
            layers.push_back(harnock::texture_of(piece) + ".png");
        }
    }
    return harnock::layered(layers);
}

}  // namespace

ObjectRef find_display(Core& core, Position pos) {
    ObjectRef first;
    for (const ObjectRef object : core.objects.get_objects_inside_radius(pos, 0.5)) {
        // Players, dropped items and other entities within the radius are passed over and never
        // removed.
        if (!object.entity<Display>()) continue;
        if (first) {
            object.remove();
        } else {
            first = object;
        }
    }
    return first;
}

// The single place that brings figure and node into line. It can be called at any time, since it
// reads the node and inventory afresh and reuses a figure that is already there.
void update_display(Core& core, Position pos) {
    const Cell cell = nearest_cell(pos);
    const NodeRecord node = core.world.get_node(cell);
    ObjectRef display = find_display(core, pos);
    // Both the plain and the locked stand have this prefix. Any other node means that the stand is
    // gone, and its figure goes too.
    if (!contains(node.name(), "harnock_stand:")) {
        display.remove();
        return;
    }
    if (!display) display = core.objects.add_entity(pos, DISPLAY);
    // The remainder keeps the index inside the table of four: a param2 of 6 gives 2, and so a yaw
    // of π.
    display.set_yaw(YAW_BY_FACING[node.param2 % 4]);
    display.change_properties(
        [&](ObjectProperties& looks) { looks.textures = {outfit_texture(core, cell)}; });
}

void load_display(Core& core) {
    core.entities.register_entity(
        DISPLAY, {.initial_properties = {.physical = true,
                                         .collisionbox = {-0.1, -0.4, -0.1, 0.1, 1.3, 0.1},
                                         .visual = Visual::mesh,
                                         .mesh = "harnock_entity.obj",
                                         .textures = {harnock::TRANSPARENT}},
                  .fields = Value::record({{"timer", 0}}),
                  .create = [&core] { return std::make_unique<Display>(core); }});
}

}  // namespace tesselund::harnock_stand
