#include "tesselund/builtin/game/dropping.h"
#include "tesselund/builtin/game/falling.h"
#include "tesselund/builtin/game/item_entity.h"
#include "tests/builtin/game/sample_game.h"
#include "tests/support/map_faces.h"

namespace tesselund::testing {
namespace {

using namespace builtin;

class MapEdge : public SampleGame {
protected:
    // Where something that falls in the outermost layer of the face comes to rest. Above the
    // map there is no room to fall from, so there it lies two cells lower.
    static Cell resting_place(const MapFace& face) {
        return face.out.y > 0 ? face.edge().below(2) : face.edge();
    }

    // Walls in what falls to rest there as the map's edge would: with stone beyond the face, and
    // a floor.
    void wall_in(const MapFace& face, Cell rest) {
        const Cell outermost = face.out.y > 0 ? rest.above(2) : rest;
        load(Area::around(rest, 4).overlap(MAP_AREA));
        for (const auto& [cell, out] : {std::pair(outermost, face.out), std::pair(rest, DOWN)}) {
            const Area wall = MapFace{"", out}.beyond(cell, 2).overlap(MAP_AREA);
            if (!wall.is_empty()) fill(wall, "test:stone");
        }
    }
};

// Beyond the edge lies solid ground: sand that falls onto it lands as a node, and an item comes to
// rest on it, just as they would on stone.
TEST_F(MapEdge, IsGroundThatSandAndItemsComeToRestOn) {
    for (const MapFace& face : MAP_FACES) {
        SCOPED_TRACE(face.name);
        const Cell edge = resting_place(face), inland = edge - scaled(face.out, 20);
        ann.go(edge - scaled(face.out, 10));
        std::vector<ObjectRef> items;
        for (const Cell rest : {edge, inland}) {
            wall_in(face, rest);
            set(rest.above(2), "test:sand");
            nodeupdate(core(), rest.above(2));
            const Cell beside = rest + (face.out.x != 0 ? Cell{0, 0, 1} : Cell{1, 0, 0});
            items.push_back(add_item(core(), beside, stack("test:gem")));
        }
        step(3);
        EXPECT_THAT(entities(FALLING_NODE_ENTITY), IsEmpty());
        for (const Cell rest : {edge, inland}) EXPECT_EQ(node_at(rest), "test:sand");

        const auto height = [](ObjectRef item, Cell rest) { return item.get_pos().y - rest.y; };
        EXPECT_NEAR(height(items[0], edge), height(items[1], inland), 1e-9);
        for (const ObjectRef item : items) {
            EXPECT_FALSE(*item.entity()->describe()["physical_state"].flag());
            item.remove();
        }
    }
}

// A player whose head is above the map still throws what they drop, from its top cell.
TEST_F(MapEdge, APlayerAtTheTopOfTheMapCanDrop) {
    const Cell top = {0, MAP_LIMIT, 0};
    load(Area::around(top, 2).overlap(MAP_AREA));
    set(top.below(), "test:stone");
    ann.go({0, MAP_LIMIT + 0.49, 0});
    ann.hold("test:gem 5");
    ann.drop();
    EXPECT_EQ(ann.wielded(), "");
    ASSERT_THAT(entities(ITEM_ENTITY), SizeIs(1));
    EXPECT_TRUE(is_in_map(entities(ITEM_ENTITY)[0].get_pos()));
}

}  // namespace
}  // namespace tesselund::testing
