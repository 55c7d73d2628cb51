/*
 * Draws the land around a player as text: a picture of symbols, one of heights beside it, and a
 * legend. surface_map loads the area and builds a SurfaceMap, whose constructor surveys each
 * column, groups the nodes by kind and gives each kind a symbol. Objects are then laid over the
 * land, and text() joins it all, so it has to be called last.
 */
#include "console/surface_map.h"

#include <algorithm>
#include <map>

#include "console/survey.h"

namespace tesselund::console {
namespace {

constexpr int REACH_UP = 16, REACH_DOWN = 32;
constexpr char YOU = '@', OTHER_PLAYER = '&', ENTITY = '*', NOTHING = ' ', OUT_OF_SYMBOLS = '?';
constexpr char TOO_HIGH = '^', TOO_LOW = '_';
constexpr int RULER_SPACING = 5;

// One symbol for each column of an area, with +z up.
class Picture {
public:
    // At two characters to a cell, the cells are about square.
    Picture(Area area, int cell_width)
        : area_(area),
          cell_width_(cell_width),
          rows_(area.extent().z, std::string(offset_of(area.max.x) + 1, NOTHING)) {}

    // Rows run from the highest z down: with z from -5 to 5, z = 5 is row 0 and z = -5 is row 10.
    // The cell must lie in the area, as it gives the indexes directly.
    void draw(Cell cell, char symbol) { rows_[area_.max.z - cell.z][offset_of(cell.x)] = symbol; }
    const std::string& row(int z) const { return rows_[area_.max.z - z]; }

    // Round values of x, each behind a mark under its column, as far as there is room.
    std::string ruler() const {
        std::string ruler;
        for (int x = area_.min.x; x <= area_.max.x; ++x) {
            // A mark is left out when the text before it reaches past its column. At one character
            // to a cell from x = -100, "|-100 " takes 6 characters, so x = -95 at offset 5 is
            // skipped.
            if (x % RULER_SPACING != 0 || ruler.size() > offset_of(x)) continue;
            ruler.resize(offset_of(x), ' ');
            ruler += concat('|', x, ' ');
        }
        return ruler;
    }

private:
    // At two characters to a cell and a least x of -10, x = -8 stands at offset 4, and the odd
    // offsets stay blank.
    std::size_t offset_of(int x) const { return cell_width_ * (x - area_.min.x); }

    Area area_;
    int cell_width_;
    Texts rows_;
};

std::string padded(std::string text, std::size_t width) {
    // Taking the larger size means that a text longer than the width is never cut.
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

// One kind of node, and where it was seen.
struct Patch {
    Cell nearest;
    std::vector<Cell> cells;
};
using Patches = std::map<std::string_view, Patch>;

bool is_grass(NodeRecord node) {
    return node.group("grass") != 0 || node.group("dry_grass") != 0;
}

// The heights of a grass count as one kind, or they would crowd out the rest.
std::string_view kind_of(NodeRecord node) {
    return is_grass(node) ? node.definition().description : node.name();
}

// The symbols that look like the node, and then the letters of its name.
std::string symbols_for(NodeRecord node) {
    const std::string_view alike = is_trunk(node)    ? "TYIH"
                                   : is_liquid(node) ? "~="
                                   : is_grass(node)  ? ",;"
                                                     : ".";
    // A name without a colon is used whole, because npos + 1 is 0. For "default:stone" the order
    // is the dot, then s, t, o, n, e, and then the spare symbols.
    return concat(alike, node.name().substr(node.name().find(':') + 1), "#%+:$!0123456789");
}

class SurfaceMap {
public:
    SurfaceMap(const World& world, Cell centre, Area area)
        : world_(world), centre_(centre), area_(area), land_(area, 2), heights_(area, 1) {
        // A slice one cell high visits each column once, and starts its survey at the height of
        // the centre.
        Area{{area.min.x, centre.y, area.min.z}, {area.max.x, centre.y, area.max.z}}.for_each(
            [&](Cell start) { draw_column(start); });
        draw_patches();
    }

    void draw_object(Cell cell, char symbol, std::string_view label) {
        // The symbol replaces whatever was drawn there, so of two objects in one cell the later
        // one shows, while both stay in the legend.
        land_.draw(cell, symbol);
        legend_.push_back(concat(symbol, " ", label, " at ", cell));
    }

    std::string text() const { return join(Texts{pictures(), key(), also_in_sight()}, "\n"); }

private:
    void add(Patches& patches, Cell cell) const {
        Patch& patch = patches[kind_of(world_.get_node(cell))];
        // A new patch has no real nearest cell yet, so its first cell is taken at any distance. Of
        // cells equally near, the earlier one stays.
        if (patch.cells.empty() || distance(cell, centre_) < distance(patch.nearest, centre_))
            patch.nearest = cell;
        patch.cells.push_back(cell);
    }

    void draw_column(Cell start) {
        const Column column = survey_column(world_, start, area_);
        if (column.shown) add(patches_, *column.shown);
        if (column.ground_height) {
            // Only the last digit fits: a height of 17 shows as 7, and -12 as 2.
            heights_.draw(start, to_text(*column.ground_height).back());
        } else {
            heights_.draw(start, column.is_wall ? TOO_HIGH : TOO_LOW);
        }
    }

    std::string describe(const Patch& patch) const {
        return concat(world_.get_node(patch.nearest).name(), ", nearest at ", patch.nearest);
    }

    // The commonest come first, and so get the best symbols.
    void draw_patches() {
        std::vector<const Patch*> ranking;
        for (const auto& [kind, patch] : patches_) ranking.push_back(&patch);
        // Kinds with equally many cells keep the order of the map's keys, so the same land gives
        // the same symbols.
        std::ranges::stable_sort(ranking, std::greater(),
                                 [](const Patch* patch) { return patch->cells.size(); });
        // The underscore is held back because names such as "dirt_with_grass" would offer it as a
        // symbol.
        std::string taken = {YOU, OTHER_PLAYER, ENTITY, NOTHING, OUT_OF_SYMBOLS, '_'};
        for (const Patch* patch : ranking) {
            const std::string symbols = symbols_for(world_.get_node(patch->nearest));
            // If one kind has the dot, the next one, "default:sand", gets s. When nothing is free,
            // the kind gets the question mark, which several kinds may then share.
            const std::size_t free = symbols.find_first_not_of(taken);
            taken += free == symbols.npos ? OUT_OF_SYMBOLS : symbols[free];
            for (const Cell cell : patch->cells) land_.draw(cell, taken.back());
            legend_.push_back(concat(taken.back(), " ", describe(*patch)));
        }
    }

    std::string pictures() const {
        const std::string title = "land";
        // No z in between is written longer than both ends are, so the ends set the margin: for
        // -10 to 10 it is 3 + 2 = 5.
        const std::size_t margin =
            std::max(to_text(area_.min.z).size(), to_text(area_.max.z).size()) + 2;
        // The rows of land are equally long, so any one will do, but the last mark of the ruler
        // may stick out beyond them.
        const std::size_t width =
            std::max({land_.row(centre_.z).size(), land_.ruler().size(), title.size()}) + 2;
        const auto line = [&](std::string label, std::string left, std::string_view right) {
            return concat(padded(std::move(label), margin), padded(std::move(left), width), right,
                          "\n");
        };
        std::string text = line("z", title, "height");
        for (int z = area_.max.z; z >= area_.min.z; --z)
            text += line(to_text(z), land_.row(z), heights_.row(z));
        return text + line("x", land_.ruler(), heights_.ruler());
    }

    std::string key() const {
        // Where the centre's column has no ground height, the sentence about it is left out.
        const std::optional<int> height = survey_column(world_, centre_, area_).ground_height;
        return concat(join(legend_, "\n"), "\n",
                      height ? concat("The ground where you are is at y = ", *height, ". ") : "",
                      "A height is the last digit of the ground's y;\n", TOO_HIGH,
                      " is above y = ", area_.max.y, " and ", TOO_LOW, " below y = ", area_.min.y,
                      ".");
    }

    std::string also_in_sight() const {
        Patches others;
        for (const Cell cell : find_nodes_in_sight(world_, centre_, area_)) add(others, cell);
        Texts lines;
        for (const auto& [kind, patch] : others) {
            // A kind that has a symbol on the map is not told again, even if the cells in sight
            // are other ones.
            if (!patches_.contains(kind))
                lines.push_back(concat("Also in sight: ", describe(patch)));
        }
        return join(lines, "\n");
    }

    const World& world_;
    Cell centre_;
    Area area_;
    Picture land_, heights_;
    Patches patches_;
    Texts legend_;
};

Area area_seen(Cell centre, int radius) {
    // For a centre at y = 10 the area runs from y = -22 to 26, cut off at the limits of the map.
    const Area area = {centre - Cell{radius, REACH_DOWN, radius},
                       centre + Cell{radius, REACH_UP, radius}};
    return area.overlap(Area::around({}, MAP_LIMIT));
}

}  // namespace

std::string surface_map(host::Engine& engine, ObjectRef player, int radius) {
    Core& core = engine.core();
    const Cell centre = nearest_cell(player.get_pos());
    const Area area = area_seen(centre, radius);
    // The area is loaded first, as the constructor below already reads its nodes.
    engine.load_area(area);
    SurfaceMap map(core.world, centre, area);

    // The diagonal of the area is long enough to reach each corner from the centre. The sphere
    // also takes in objects outside the area, which the test with contains drops before they are
    // drawn.
    const double reach = length(area.extent());
    for (const ObjectRef object : core.objects.get_objects_inside_radius(centre, reach)) {
        const Cell cell = nearest_cell(object.get_pos());
        if (object == player || !area.contains(cell)) continue;
        const std::string_view name =
            object.is_player() ? object.get_player_name() : object.entity()->name;
        map.draw_object(cell, object.is_player() ? OTHER_PLAYER : ENTITY,
                        concat(name, " #", engine.number_of(object)));
    }
    // The player comes last, so that no other object in the same cell hides the symbol.
    map.draw_object(centre, YOU, "you,");
    // Trimming removes the line break that is left at the end when nothing else is in sight.
    return std::string(trim(map.text()));
}

}  // namespace tesselund::console
