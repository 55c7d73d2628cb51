// The upright door. Its lower cell holds its shape and state, and a hidden node fills the upper.
#include "tesselund/builtin/game/building_site.h"
#include "tesselund/builtin/game/creative_mode.h"
#include "tesselund/builtin/game/facing.h"
#include "tesselund/builtin/game/falling.h"
#include "tesselund/builtin/game/placement.h"
#include "tesselund/games5/default/mods/doors/internal.h"
#include "tesselund/games5/default/mods/doors/leaf.h"

namespace tesselund::doors {
namespace {

// One node serves the upper half of every door. It tells nothing of the door's kind, which only
// the lower cell knows.
constexpr std::string_view HIDDEN = "doors:hidden";
// An eighth of a node thick and two nodes tall: y runs on to 1.5, so the lower node's box covers
// the upper cell as well.
constexpr Box PANEL = {-0.5, -0.5, -0.5, 0.5, 1.5, -6 / 16.};
// A sliver at the top of the hinge side, 1/16 wide and 3/32 high, small enough to leave an open
// doorway clear.
constexpr Box HINGE_POST = {-15 / 32., 13 / 32., -15 / 32., -13 / 32., 0.5, -13 / 32.};

// Quarter turns. Left is three to the right, which keeps the sum in turned() from going negative.
constexpr int TURN_RIGHT = 1, TURN_LEFT = 3;

// Stays within the four upright facings: 3 turned right gives 0, and 0 turned left gives 3.
int turned(int facedir, int turn) {
    return (facedir + turn) % 4;
}

// The node's name tells only whether the two flags differ, so a closed right-hinged door and an
// open left-hinged one share "_b". Metadata holds both flags to tell them apart.
struct State {
    bool open = false, right_hinged = false;

    // An open door looks like a closed one of the other hinge, turned by a quarter. So two nodes
    // serve four states: "_a", and "_b", its mirror image.
    bool is_mirrored() const { return open != right_hinged; }
    std::string node_name(std::string_view door) const {
        return concat(door, is_mirrored() ? "_b" : "_a");
    }
};

constexpr std::string_view STATE_KEY = "state";
// These bits are saved in the world, so giving them other values would make existing doors
// misread. An open right-hinged door is stored as 3.
constexpr int OPEN_BIT = 1, RIGHT_HINGED_BIT = 2;

State read_state(Core& core, Cell cell, NodeRecord node) {
    // The key is looked for as text first, because a stored 0 is a real state, closed and
    // left-hinged, and as a number it would look the same as no key. Without metadata the door
    // counts as closed, and then "_b" can only mean right-hinged.
    const MetadataRef meta = core.world.get_meta(cell);
    // A door from a schematic has no metadata, and is closed.
    if (meta.get_string(STATE_KEY).empty()) return {.right_hinged = node.name().ends_with("_b")};
    const int bits = meta.get_int(STATE_KEY);
    return {.open = (bits & OPEN_BIT) != 0, .right_hinged = (bits & RIGHT_HINGED_BIT) != 0};
}

void write_state(Core& core, Cell cell, State state) {
    const int bits = (state.open ? OPEN_BIT : 0) | (state.right_hinged ? RIGHT_HINGED_BIT : 0);
    core.world.get_meta(cell).set_int(STATE_KEY, bits);
}

// The post is placed by shape and facing together, and comes out the same open or closed. A
// left-hinged door facing 0 has it at 0; opened, it is mirrored and faces 1, and 1 turned left is
// 0 again. That is why swing() need not touch the upper half.
void write_upper_half(Core& core, Cell lower, int facedir, State state) {
    core.world.set_node(lower.above(), HIDDEN,
                        turned(facedir, state.is_mirrored() ? TURN_LEFT : 0));
}

bool is_open(Core& core, Cell cell, NodeRecord node) {
    return read_state(core, cell, node).open;
}

// Works for opening and closing alike: the new state picks both the shape and the way to turn. A
// left-hinged "_a" facing 0 opens to "_b" facing 1, and closing turns it left, back to "_a" facing
// 0.
void swing(Core& core, Cell cell, NodeRecord node) {
    const Value& door = node.definition().extra["door"];
    State state = read_state(core, cell, node);
    state.open = !state.open;
    // The list holds the closing sound first and the opening one second, so the new `open` flag
    // serves as the index.
    play_swing_sound(core, cell, door["sounds"].items().at(state.open));
    const int facedir = turned(node.param2, state.is_mirrored() ? TURN_RIGHT : TURN_LEFT);
    // Swapping keeps the cell's metadata and does not destroy the old node. Setting the node
    // instead would run on_destruct, which removes the upper half.
    core.world.swap_node(cell,
                         core.items.node(state.node_name(door["name"].text().value()), facedir));
    write_state(core, cell, state);
}

// A door placed to the right of another gets its hinge on the right, so the two open as a pair.
bool has_door_on_the_left(Core& core, Cell cell, int facedir) {
    const Cell left = *builtin::facedir_to_dir(turned(facedir, TURN_LEFT));
    return core.world.get_node(cell + left).group("door") == 1;
}

// All checks come before the first change, so a refusal hands back the stack untouched. Both cells
// must be free to build into and open to the player under protection.
NewStack place(Core& core, const std::string& door, bool locked, ItemStack stack, ObjectRef placer,
               const PointedThing& pointed) {
    if (!pointed.is_node()) return stack;
    const NodeRecord under = core.world.get_node(pointed.under);
    // What the pointed node does on a right click takes precedence over placing a door against it.
    if (const auto& on_rightclick = under.definition().on_rightclick) {
        return on_rightclick(pointed.under, under, placer, std::move(stack), pointed);
    }

    const std::optional<Cell> site = builtin::cell_to_build_in(core, pointed);
    if (!site || !builtin::can_build_into(core, site->above())) return stack;
    const Cell cell = *site;
    const std::string name = placer.get_player_name();
    if (core.is_protected(cell, name) || core.is_protected(cell.above(), name)) return stack;

    // Read before the door overwrites it, since the hooks below are given the node that was there.
    const NodeRecord old_node = core.world.get_node(cell);
    const int facedir = builtin::dir_to_facedir(placer.get_look_dir());
    const State state = {.right_hinged = has_door_on_the_left(core, cell, facedir)};
    // The node goes in before its state and lock, because setting a node clears the cell's
    // metadata.
    core.world.set_node(cell, state.node_name(door), facedir);
    write_upper_half(core, cell, facedir, state);
    write_state(core, cell, state);
    if (locked) lock(core, cell, placer);

    builtin::spend_one(core, stack);
    builtin::run_placenode_hooks(core, cell, core.world.get_node(cell), placer, old_node, stack,
                                 pointed);
    return stack;
}

// The older layout told the mirror image by the name's last digit, and the hinge by metadata.
void convert_older_door(Core& core, const std::string& door, Cell cell, NodeRecord old_node) {
    // This inverts State::is_mirrored(): if mirrored means that open and right-hinged differ, then
    // open means that mirrored and right-hinged differ. A name ending in 2 with no "right" mark is
    // thus an open left-hinged door.
    const bool mirrored = old_node.name().ends_with('2');
    const bool right_hinged = core.world.get_meta(cell).get_int("right") != 0;
    const State state = {.open = mirrored != right_hinged, .right_hinged = right_hinged};
    core.world.swap_node(cell, core.items.node(state.node_name(door), old_node.param2));
    write_state(core, cell, state);
    write_upper_half(core, cell, old_node.param2, state);
}

// A door in the top layer of its block waits for the block above, which holds its older upper half.
void convert_once_loaded(Core& core, const std::string& door, Cell cell, NodeRecord old_node) {
    if (core.world.get_node_or_nil(cell.above())) {
        return convert_older_door(core, door, cell, old_node);
    }
    // The callback may run much later, so it keeps its own copies of the name, cell and node. It
    // also checks that the same node is still there, as the door may have been dug or converted
    // meanwhile.
    core.world.emerge_area({cell.above(), cell.above()}, [&core, door, cell, old_node](auto...) {
        if (core.world.get_node(cell).id() != old_node.id()) return;
        convert_older_door(core, door, cell, old_node);
    });
}

// Starts from a copy of the caller's node and then overrides what a door must have, so the
// caller's own values for the fields set below are lost.
NodeDefinition lower_half(Core& core, const std::string& door, const DoorDefinition& definition) {
    NodeDefinition node = definition.node;
    hinge(core, node, door, definition.protected_);
    node.drawtype = DrawType::mesh;
    node.inventory_image.clear();
    node.sunlight_propagates = true;
    node.walkable = true;
    node.buildable_to = false;
    node.selection_box = NodeBox::of(PANEL);
    node.collision_box = node.selection_box;
    node.groups = node.groups.with({{"not_in_creative_inventory", 1}, {"door", 1}});
    // Both shapes drop the plain door item, since neither is meant to be held.
    node.drop = door;

    const Value sounds = Value::list({definition.sound_close, definition.sound_open});
    // swing() reads this record back. The name is kept without a suffix so that either shape can
    // be derived from it.
    node.extra.set("door", Value::record({{"name", door}, {"sounds", sounds}}));
    node.extra.set("sound_open", definition.sound_open);
    node.extra.set("sound_close", definition.sound_close);
    node.extra.set("on_rotate", false);

    // However the door goes, dug, blasted or replaced, this takes its upper half along.
    node.on_destruct = [&core](Cell cell) { core.world.remove_node(cell.above()); };
    // Runs once the door is dug, so that nodes which rested on its upper half can fall.
    node.after_dig_node = [&core](Cell cell, NodeRecord, const Metadata&, ObjectRef) {
        builtin::nodeupdate(core, cell.above());
    };
    return node;
}

}  // namespace

void load_hidden_node(Core& core) {
    // Players can neither point at nor dig this node; they reach the door through the lower node's
    // two-cell box. It drops nothing and withstands blasts by itself, so it goes only when the
    // lower half takes it along.
    NodeDefinition hidden = {
        .description = "Hidden Door Segment",
        .drawtype = DrawType::nodebox,
        .tiles = {"doors_blank.png"},
        .paramtype = ParamType::light,
        .paramtype2 = ParamType2::facedir,
        .sunlight_propagates = true,
        // So that falling nodes come to rest on the door.
        .walkable = true,
        .pointable = false,
        .diggable = false,
        .node_box = NodeBox::of(HINGE_POST),
        .collision_box = NodeBox::of(HINGE_POST),
        .groups = {{"not_in_creative_inventory", 1}},
        .drop = "",
        .on_blast = withstand_blast,
    };
    core.items.register_node(HIDDEN, std::move(hidden));
}

// Registers one craft item under the plain name and two nodes under "_a" and "_b". The groups are
// checked first, before anything is registered.
void register_(Core& core, std::string_view name, DoorDefinition definition) {
    const std::string door = full_name(name);
    require_groups(door, definition.node.groups);

    // Finds doors of the older layout by their two names and converts them as their block loads.
    // The leading colon allows a name outside the prefix of the module being loaded, which matters
    // when another module registers a door.
    core.rules.register_lbm({
        .name = ":doors:replace_" + replace_all(door, ":", "_"),
        .nodenames = {door + "_b_1", door + "_b_2"},
        .action = std::bind_front(convert_once_loaded, std::ref(core), door),
    });
    core.items.register_craftitem(
        ":" + door,
        {.description = definition.node.description,
         .inventory_image = definition.node.inventory_image,
         .on_place = std::bind_front(place, std::ref(core), door, definition.protected_)});
    // Only the recipe is moved out, so the rest of the definition can still be read below.
    if (!definition.recipe.empty()) core.crafts.register_shaped(door, std::move(definition.recipe));

    // One definition serves both shapes, which differ only in their mesh.
    NodeDefinition node = lower_half(core, door, definition);
    for (const char* suffix : {"_a", "_b"}) {
        node.mesh = concat("door", suffix, ".obj");
        core.items.register_node(concat(":", door, suffix), node);
        // Each shape needs its own entry, as the table is keyed by node name.
        core.modules.get<Leaves>().by_node[door + suffix] = {is_open, swing, definition.can_open};
    }
}

// Accepts definitions written for the deprecated interface and brings them into the form that
// register_() expects. The full name is passed on and goes through full_name() a second time
// there.
void register_door(Core& core, std::string_view name, DoorDefinition definition) {
    const std::string door = full_name(name);
    // Must come before the choice of fallback tile, which shows steel for protected doors and wood
    // for others.
    if (definition.only_placer_can_open) definition.protected_ = true;
    if (definition.node.tiles.empty()) {
        const Tile fallback =
            definition.protected_ ? "doors_door_steel.png" : "doors_door_wood.png";
        definition.node.tiles = {fallback.with_backface_culling(true)};
        core.log.warning(
            door.substr(0, door.find(':')), " registered door \"", door,
            "\" using deprecated API method \"doors.register_door()\" but did not "
            "provide the \"tiles\" parameter. A fallback tiledef will be used instead.");
    }
    register_(core, door, std::move(definition));
}

}  // namespace tesselund::doors
