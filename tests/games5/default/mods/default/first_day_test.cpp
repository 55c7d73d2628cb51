/*
 * Plays the opening of a game in generated land, from bare hands to a furnace and a locked chest,
 * and then restarts the world. The helpers work on ann's real inventory: gather() digs nodes near
 * home, craft() lays out a grid, and put_down() places an item on prepared ground. They find items
 * through slot_of(), which throws when something is missing. The steps therefore depend on their
 * order, as each uses up what the earlier ones brought in.
 */
#include "tests/games5/default/mods/default/base_game.h"

namespace tesselund::testing {
namespace {

// A new player in generated land, who is given nothing.
class FirstDay : public BaseGame {
protected:
    void SetUp() override {
        begin({{"mg_name", "biomes"}});
        ann = join("ann");
        home = nearest_cell(ann->object().get_pos());
    }

    // The first slot of the list "main" with that item or group; "" finds an empty one.
    int slot_of(std::string_view wanted) {
        // The index found here is also the slot number. It holds only until the inventory changes,
        // so callers look it up again before each move.
        const ItemList main = ann->inventory().get_list("main");
        const auto found = std::ranges::find_if(main, [&](const ItemStack& stack) {
            return core().items.matches(stack.name(), wanted);
        });
        if (found == main.end()) throw Error(concat("ann has no ", wanted));
        return int(found - main.begin());
    }

    void gather(const std::string& node, int count, std::string_view tool) {
        const Area land = Area::around(home, 60);
        // The land is loaded before the search, so that the nodes within 60 cells of home are
        // there to be found.
        load(land);
        const std::vector<Cell> cells =
            core().world.find_nodes_in_area(land, core().items.node_set({node}));
        for (int i = 0; i < count; ++i) {
            // The slot is looked up for each dig, because the dug item may land in the slot that
            // was empty a moment ago.
            ann->wield(slot_of(tool));
            // The cells were listed before the digging, so no cell is dug twice. If there are too
            // few, at() throws.
            ann->dig(cells.at(i));
        }
    }

    // The grid is given row by row, with spaces for gaps.
    void craft(std::string_view grid) {
        const std::map<char, const char*> legend = {{'T', "group:tree"},
                                                    {'W', "group:wood"},
                                                    {'|', "group:stick"},
                                                    {'C', "default:cobble"},
                                                    {'I', "default:steel_ingot"}};
        // The position in the text is the craft slot, three to a row: in "WWW |  | " the sticks
        // fall on slots 4 and 7, below the middle plank.
        for (int i = 0; i < int(grid.size()); ++i) {
            if (grid[i] != ' ')
                ann->move(ann->slot(slot_of(legend.at(grid[i]))), ann->slot(i, "craft"), 1);
        }
        // One item lies in each used cell, so taking the result once leaves the grid empty for the
        // next recipe.
        ann->move(ann->slot(0, "craft_result"), ann->slot(slot_of("")));
    }

    Cell put_down(std::string_view item, Cell floor) {
        // Hills or trees could be in the way, so both cells are cleared before the floor becomes
        // stone.
        fill({floor, floor.above()}, "air");
        set(floor, "default:stone");
        ann->wield(slot_of(item));
        ann->place(floor);
        return floor.above();
    }

    std::optional<Player> ann;
    Cell home;
};

TEST_F(FirstDay, LeadsFromATreeToALockedChestThatOutlastsARestart) {
    gather("group:tree", 3, "");
    for (int trunk = 0; trunk < 3; ++trunk) craft("T");
    craft("W");
    craft("WWW |  | ");
    // The picks build on each other: wood digs the stone for the next pick, and iron ore yields to
    // the stone pick but not to the wooden one. The eight further stones make the furnace ring.
    gather("default:stone", 3, "default:pick_wood");
    craft("CCC |  | ");
    gather("default:stone", 8, "default:pick_stone");
    craft("CCCC CCCC");
    gather("default:stone_with_iron", 1, "default:pick_stone");

    const Cell furnace = put_down("default:furnace", home + SIDES[0]);
    ann->move(ann->slot(slot_of("default:iron_lump")), slot_at(furnace, "src"));
    ann->move(ann->slot(slot_of("group:wood")), slot_at(furnace, "fuel"), 1);
    // Four seconds are enough to smelt the single lump, so the ingot can be taken out for the
    // chest recipe.
    step(4);
    ann->move(slot_at(furnace, "dst"), ann->slot(slot_of("")));
    craft("WWWWIWWWW");
    const Cell chest = put_down("default:chest_locked", home + SIDES[1]);
    ann->move(ann->slot(slot_of("default:stick")), slot_at(chest, "main"));

    restart();
    EXPECT_EQ(join("ann").count("default:pick_stone"), 1);
    EXPECT_EQ(meta(chest).get_string("owner"), "ann");
    EXPECT_EQ(list_at(chest).at(0), "default:stick 4");
    // The fuel may still be burning or not, so the lit and the unlit furnace both pass.
    EXPECT_THAT(node_at(furnace), StartsWith("default:furnace"));
}

}  // namespace
}  // namespace tesselund::testing
