/*
 * Keeps panes in the shape that fits what stands beside them. Placing a node, digging one or
 * loading a map block leads to the panes concerned, whose four horizontal neighbours are read from
 * the world and decide between the flat and the plain form. No result is remembered, so each
 * update starts from the world as it is.
 */
#include "mods/xpanes/joining.h"

#include <algorithm>

#include "builtin/game/facing.h"

namespace tesselund::xpanes {
namespace {

// The horizontal directions are the facedirs from 0 to 3.
constexpr int DIRECTIONS = 4;

Cell neighbour(Cell cell, int direction) {
    return cell + *builtin::facedir_to_dir(direction);
}

// Copied into each callback, as the one in load_joining() ends with that function. The Core it
// refers to must outlive the callbacks.
class Joiner {
public:
    explicit Joiner(Core& core) : core_(core), pane_(core.items.group("pane")) {}

    void update_pane(Cell cell) const {
        const NodeRecord node = core_.world.get_node(cell);
        if (node.group(pane_) == 0) return;
        std::string_view kind = node.name();
        if (kind.ends_with(FLAT_SUFFIX)) kind.remove_suffix(FLAT_SUFFIX.size());

        // Looked up by the plain name, so that both shapes join to the same nodes.
        const std::vector<int> joined = joined_directions(cell, core_.items.find_node(kind));
        // The directions ascend, so a difference of 2 means opposite sides: {0, 2} or {1, 3}, but
        // not the corners {0, 1} and {0, 3}.
        const bool straight =
            joined.size() == 1 || (joined.size() == 2 && joined[1] - joined[0] == 2);
        if (joined.empty()) {
            // A pane that stands alone keeps the way it was turned.
            reshape(cell, node, concat(kind, FLAT_SUFFIX), node.param2);
        } else if (straight) {
            // One quarter turn on from the last joined side: {0, 2} gives 3, {1, 3} gives 0, and a
            // lone 0 gives 1.
            reshape(cell, node, concat(kind, FLAT_SUFFIX), (joined.back() + 1) % DIRECTIONS);
        } else {
            reshape(cell, node, kind, 0);
        }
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
    std::vector<int> joined_directions(Cell cell, const NodeDefinition* kind) const {
        std::vector<int> joined;
        for (int direction = 0; direction < DIRECTIONS; ++direction) {
            const NodeRecord other = core_.world.get_node(neighbour(cell, direction));
            const auto is_other = [&](const std::string& wanted) {
                return core_.items.matches(other.name(), wanted);
            };
            if (other.group(pane_) != 0 ||
                (kind && std::ranges::any_of(kind->connects_to, is_other))) {
                joined.push_back(direction);
            }
        }
        return joined;
    }

    void reshape(Cell cell, NodeRecord node, std::string_view name, int param2) const {
        if (node.name() == name && node.param2 == param2) return;
        // Another module's node may be in the group without having both shapes.
        if (core_.items.find_node(name)) core_.world.set_node(cell, name, param2);
    }

    Core& core_;
    GroupId pane_;
};

}  // namespace

void load_joining(Core& core) {
    const Joiner joiner(core);
    core.hooks.on_placenode.add(
        [joiner](Cell cell, NodeRecord, ObjectRef, NodeRecord, ItemStack&, const PointedThing&) {
            joiner.update_around(cell);
            return false;
        });
    // The neighbours read the world again, so the dug node must be gone from it by now for them to
    // let go.
    core.hooks.on_dignode.add(
        [joiner](Cell cell, NodeRecord, ObjectRef) { joiner.update_neighbours(cell); });
    core.rules.register_lbm({
        .name = "xpanes:gen2",
        .nodenames = {"group:pane"},
        .action = [joiner](Cell cell, NodeRecord) { joiner.update_around(cell); },
    });
}

}  // namespace tesselund::xpanes
