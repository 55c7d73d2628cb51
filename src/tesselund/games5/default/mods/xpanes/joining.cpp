/*
 * Chooses for a pane between two nodes, a flat sheet and a post with arms, and turns the sheet to
 * suit its neighbours. A placed or dug node, or a pane reached by the load rule, leads to
 * update_pane. That reads the four horizontal neighbours, works out the shape and writes the node
 * only if they could not give the present one. No other state is kept: the node's name and param2
 * are the whole record.
 */
#include "tesselund/games5/default/mods/xpanes/joining.h"

#include <algorithm>
#include <bit>

#include "tesselund/builtin/game/facing.h"

namespace tesselund::xpanes {
namespace {

// The horizontal directions are the facedirs from 0 to 3.
constexpr int DIRECTIONS = 4;

Cell neighbour(Cell cell, int direction) {
    return cell + *builtin::facedir_to_dir(direction);
}

// A set of directions, with a bit for each.
using Sides = unsigned;
constexpr Sides ALONG_Z = 0b0101, ALONG_X = 0b1010;

struct Shape {
    bool flat;
    int param2;

    bool operator==(const Shape&) const = default;
};

// With no side joined the pane keeps its turn. Sides on both axes need the post with arms.
// Otherwise the highest joined bit sets the sheet: in 0b1010 that is bit 3, so param2 is (3 + 1) %
// 4 = 0, and 0b0001 gives 1.
Shape shape_for(Sides joined, Shape current) {
    if (joined == 0) return {true, current.param2};
    if ((joined & ALONG_X) != 0 && (joined & ALONG_Z) != 0) return {false, 0};
    const int last_direction = int(std::bit_width(joined)) - 1;
    return {true, (last_direction + 1) % DIRECTIONS};
}

struct Surroundings {
    Sides joined = 0, unloaded = 0;

    // Blocks load one by one, and a pane at the edge of its own may be joined to a wall that is
    // not there yet.
    bool could_give(Shape shape) const {
        // Masking the count with unloaded yields every subset of the unloaded sides, some more
        // than once; with none unloaded it tests joined alone. A sheet with param2 3, joined
        // 0b0001 and unloaded 0b0100 passes through 0b0101, though 0b0001 alone would turn it to
        // 1.
        for (Sides more = 0; more <= unloaded; ++more) {
            if (shape_for(joined | (more & unloaded), shape) == shape) return true;
        }
        return false;
    }
};

class Joiner {
public:
    explicit Joiner(Core& core) : core_(core), pane_(core.items.group("pane")) {}

    void update_pane(Cell cell) const {
        const NodeRecord node = core_.world.get_node(cell);
        if (node.group(pane_) == 0) return;
        std::string_view kind = node.name();
        const Shape current = {kind.ends_with(FLAT_SUFFIX), node.param2};
        // The name without the suffix is the node with arms, the one that register_pane gives a
        // connects_to list, so both shapes are judged by that list.
        if (current.flat) kind.remove_suffix(FLAT_SUFFIX.size());

        const Surroundings surroundings = look_around(cell, core_.items.find_node(kind));
        if (surroundings.could_give(current)) return;
        const Shape shape = shape_for(surroundings.joined, current);
        const std::string name = concat(kind, shape.flat ? FLAT_SUFFIX : "");
        // Another module's node may be in the group without having both shapes.
        if (core_.items.find_node(name)) core_.world.set_node(cell, name, shape.param2);
    }

    void update_neighbours(Cell cell) const {
        for (int direction = 0; direction < DIRECTIONS; ++direction) {
            update_pane(neighbour(cell, direction));
        }
    }

    void update_around(Cell cell) const {
        update_pane(cell);
        update_neighbours(cell);
    }

private:
    Surroundings look_around(Cell cell, const NodeDefinition* kind) const {
        Surroundings surroundings;
        for (int direction = 0; direction < DIRECTIONS; ++direction) {
            const Cell beside = neighbour(cell, direction);
            const NodeRecord other = core_.world.get_node(beside);
            if (is_unloaded(beside, other.id())) surroundings.unloaded |= 1U << direction;
            if (joins(kind, other)) surroundings.joined |= 1U << direction;
        }
        return surroundings;
    }

    bool joins(const NodeDefinition* kind, NodeRecord other) const {
        // Panes of different kinds join each other; connects_to counts for other nodes.
        if (other.group(pane_) != 0) return true;
        return kind && std::ranges::any_of(kind->connects_to, [&](const std::string& wanted) {
                   return core_.items.matches(other.name(), wanted);
               });
    }

    Core& core_;
    GroupId pane_;
};

}  // namespace

void load_joining(Core& core) {
    // The hooks and the rule each copy the joiner, as this one ends with the call; the copies
    // refer to core, which must outlive them.
    const Joiner joiner(core);
    core.hooks.on_placenode.add(
        [joiner](Cell cell, NodeRecord, ObjectRef, NodeRecord, ItemStack&, const PointedThing&) {
            joiner.update_around(cell);
            return false;
        });
    core.hooks.on_dignode.add(
        [joiner](Cell cell, NodeRecord, ObjectRef) { joiner.update_neighbours(cell); });
    core.rules.register_lbm({
        .name = "xpanes:gen2",
        .nodenames = {"group:pane"},
        .action = [joiner](Cell cell, NodeRecord) { joiner.update_around(cell); },
    });
}

}  // namespace tesselund::xpanes
