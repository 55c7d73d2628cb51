/*
 * Grows trees by editing a copy of part of the world. Each grow function picks a random height,
 * reads a box of voxels around the sapling's cell, lets the shape code write into that buffer, and
 * writes it back once at the end. The box has to cover each cell that the shape can touch, so its
 * margins follow the shape's reach and must change with it. Apart from the foot, nodes go only
 * into free cells or over kinds named as giving way. The shapes draw from the core's shared random
 * generator, so reordering the draws changes the trees.
 */
#include <algorithm>

#include "tesselund/games5/default/mods/default/trees.h"

namespace tesselund::default_ {
namespace {

// Ignore, which stands for unloaded cells, counts as free just as air does.
bool is_free(const VoxelBuffer& voxels, Cell cell) {
    const ContentId id = voxels.get(cell);
    return id == CONTENT_AIR || id == CONTENT_IGNORE;
}

// Writes into a cell that is free or holds one of the nodes that give way.
void grow_into(VoxelBuffer& voxels, Cell cell, ContentId id,
               std::initializer_list<ContentId> giving_way = {}) {
    if (is_free(voxels, cell) || std::ranges::count(giving_way, voxels.get(cell)) > 0) {
        voxels.set(cell, id);
    }
}

// One layer, `reach` nodes to each side.
Area square_around(Cell centre, int reach) {
    return {centre - Cell{reach, 0, reach}, centre + Cell{reach, 0, reach}};
}

// Joins the lowest corner of the bottom layer to the highest corner of the top one, so `bottom`
// must not lie above `top`. A reach of 2 over heights 0 to 6 gives a box of 5 by 7 by 5.
Area column_around(Cell bottom, Cell top, int reach) {
    return {square_around(bottom, reach).min, square_around(top, reach).max};
}

// Apple and jungle trees: a trunk under a heap of leaf clusters.
struct Broadleaf {
    ContentId trunk, leaves;
    // Counts trunk nodes, the foot included. A height of 4 fills the foot and three cells above
    // it, and the crown is centred on the next cell up.
    int height;
    // How far the crown reaches, sideways and down.
    int size;
    // How many clusters of 2 by 2 by 2 leaves are scattered around the solid middle of the crown.
    int clusters;
    std::optional<ContentId> fruit = {};
};

// The trunk goes in before the leaves, which fill free cells only and so cannot displace it. The
// foot is set without a test because the sapling still stands there.
void add_trunk_and_leaves(VoxelBuffer& voxels, Random& random, Cell foot, const Broadleaf& tree) {
    voxels.set(foot, tree.trunk);
    for (int up = 1; up < tree.height; ++up)
        grow_into(voxels, foot.above(up), tree.trunk, {tree.leaves});

    const auto add_leaf = [&](Cell cell) {
        if (!is_free(voxels, cell)) return;
        // Without a fruit no random number is drawn here; with one, each leaf cell has a 1 in 8
        // chance of holding it.
        voxels.set(cell, tree.fruit && random.one_in(8) ? *tree.fruit : tree.leaves);
    };
    const Cell crown = foot.above(tree.height);
    // The middle of the crown is 3 by 3 nodes wide and has few gaps to fill. For a size of 2 it
    // runs from two below the crown's centre to one above, four layers.
    column_around(crown.below(tree.size), crown.above(), 1).for_each(add_leaf);

    for (int cluster = 0; cluster < tree.clusters; ++cluster) {
        // A cluster extends one node beyond its corner, so the corner stops at size - 1 sideways
        // and at 0 upwards. For a size of 2, corners from -2 to 1 give leaves from -2 to 2, which
        // just fits the buffer.
        const Cell corner =
            crown + Cell{random.between(-tree.size, tree.size - 1), random.between(-tree.size, 0),
                         random.between(-tree.size, tree.size - 1)};
        for (const int x : {0, 1})
            for (const int y : {0, 1})
                for (const int z : {0, 1}) add_leaf(corner + Cell{x, y, z});
    }
}

void add_roots(VoxelBuffer& voxels, Random& random, Cell foot, ContentId trunk) {
    // Visits the nine cells of the foot's layer and skips about a third. A root sinks one node
    // where the ground below is free and otherwise lies level with the foot, if that cell is free.
    square_around(foot, 1).for_each([&](Cell cell) {
        if (random.one_in(3)) return;
        grow_into(voxels, is_free(voxels, cell.below()) ? cell.below() : cell, trunk);
    });
}

// A pointed top over a wide tier of boughs.
class Pine {
public:
    // Also sets the width of the buffer that grow_pine_tree reads, so the two cannot drift apart.
    static constexpr int REACH = 3;

    Pine(Core& core, VoxelBuffer& voxels, bool is_snowy)
        : voxels_(voxels),
          random_(core.random),
          trunk_(core.items.content_id("default:pine_tree")),
          needles_(core.items.content_id("default:pine_needles")),
          snow_(core.items.content_id("default:snow")),
          is_snowy_(is_snowy) {}

    // Needles come before the trunk, which then cuts through needles and snow. The upper cone uses
    // reaches 3, 2 and 1 at one below the top, the top and one above it. The lower cone starts one
    // above the highest bough.
    void grow(Cell foot, Cell top) {
        add_cone(top.below(), REACH);
        // The cone leaves random gaps, so the tip is set here for certain.
        grow_into(voxels_, top.above(), needles_, {snow_});
        add_needles(top.above(2));
        add_cone(add_boughs(top).above(), REACH - 1);

        voxels_.set(foot, trunk_);
        for (Cell cell = foot.above(); cell.y <= top.y; cell = cell.above()) {
            grow_into(voxels_, cell, trunk_, {needles_, snow_});
        }
    }

private:
    void add_needles(Cell cell) {
        grow_into(voxels_, cell, needles_, {snow_});
        // Snow needs a free cell, but needles of a later layer may replace it.
        if (is_snowy_) grow_into(voxels_, cell.above(), snow_);
    }

    // Layers that grow narrower and denser on the way up.
    void add_cone(Cell centre, int reach) {
        for (; reach > 0; --reach, centre = centre.above()) {
            square_around(centre, reach).for_each([&](Cell cell) {
                // The chance of needles is 0.80 at reach 3, 0.85 at 2 and 0.90 at 1.
                if (random_.fraction() < 0.95 - 0.05 * reach) add_needles(cell);
            });
        }
    }

    // Gives the trunk's cell at the height of the highest bough.
    Cell add_boughs(Cell top) {
        constexpr int boughs = 20, lowest = -6, highest = -5;
        int reached = lowest;
        for (int bough = 0; bough < boughs; ++bough) {
            const Cell offset = {random_.between(-REACH, REACH - 1),
                                 random_.between(lowest, highest),
                                 random_.between(-REACH, REACH - 1)};
            const Cell corner = top + offset;
            Area{corner, corner + Cell{1, 0, 1}}.for_each([&](Cell cell) { add_needles(cell); });
            // Starting from the lowest offset, this rises to -5 as soon as one bough draws it, and
            // stays at -6 only if none does.
            reached = std::max(reached, offset.y);
        }
        return top.above(reached);
    }

    VoxelBuffer& voxels_;
    Random& random_;
    ContentId trunk_, needles_, snow_;
    bool is_snowy_;
};

}  // namespace

// The error is thrown before anything is drawn or written, so a refused call leaves the world as
// it was.
void grow_tree(Core& core, Cell cell, bool is_apple_tree, bool deprecated) {
    if (deprecated) throw Error("Deprecated use of default.grow_tree");
    Broadleaf tree = {
        .trunk = core.items.content_id("default:tree"),
        .leaves = core.items.content_id("default:leaves"),
        .height = core.random.between(4, 5),
        .size = 2,
        .clusters = 8,
    };
    if (is_apple_tree) tree.fruit = core.items.content_id("default:apple");

    VoxelBuffer voxels =
        core.world.read_voxels(column_around(cell, cell.above(tree.height + 1), tree.size));
    add_trunk_and_leaves(voxels, core.random, cell, tree);
    core.world.write_voxels(voxels);
}

void grow_jungle_tree(Core& core, Cell cell, bool deprecated) {
    if (deprecated) throw Error("Deprecated use of default.grow_jungle_tree");
    const Broadleaf tree = {
        .trunk = core.items.content_id("default:jungletree"),
        .leaves = core.items.content_id("default:jungleleaves"),
        .height = core.random.between(8, 12),
        .size = 3,
        .clusters = 30,
    };
    // Reads one layer more below than grow_tree does, because roots may sink under the foot.
    VoxelBuffer voxels =
        core.world.read_voxels(column_around(cell.below(), cell.above(tree.height + 1), tree.size));
    add_trunk_and_leaves(voxels, core.random, cell, tree);
    add_roots(voxels, core.random, cell, tree.trunk);
    core.world.write_voxels(voxels);
}

void grow_pine_tree(Core& core, Cell cell, bool snow) {
    // The trunk fills both ends of this span, so it is 10 to 14 nodes tall.
    const Cell top = cell.above(core.random.between(9, 13));
    // Three layers above the top leave room for the tip's two needles and the snow on them.
    VoxelBuffer voxels = core.world.read_voxels(column_around(cell, top.above(3), Pine::REACH));
    Pine(core, voxels, snow).grow(cell, top);
    core.world.write_voxels(voxels);
}

}  // namespace tesselund::default_
