#include "console/surface_map.h"

#include <algorithm>
#include <map>

namespace tesselund::console {
namespace {

constexpr int REACH_UP = 16, REACH_DOWN = 32;
constexpr std::string_view SPARE_SYMBOLS = "#%+=~^:;$!0123456789";
constexpr char YOU = '@', OTHER_PLAYER = '&', ENTITY = '*', NOTHING = '.', OUT_OF_SYMBOLS = '?';

// Follows the column from the player's height, so that a cave shows its floor and not the land
// above it.
std::optional<Cell> find_surface(const World& world, Cell cell, Area area) {
    const auto is_filled = [&](Cell at) {
        const NodeRecord node = world.get_node(at);
        return !node.is_air() && !node.is_ignore();
    };
    while (cell.y < area.max.y && is_filled(cell) && is_filled(cell.above())) ++cell.y;
    while (cell.y >= area.min.y && !is_filled(cell)) --cell.y;
    return area.contains(cell) ? std::optional(cell) : std::nullopt;
}

// One kind of node on the map.
struct Patch {
    std::string name;
    std::vector<Cell> cells;
};

// The commonest first.
std::vector<Patch> find_patches(const World& world, Area area, int height) {
    std::map<std::string, std::vector<Cell>> by_name;
    Area{{area.min.x, height, area.min.z}, {area.max.x, height, area.max.z}}.for_each(
        [&](Cell start) {
            if (const std::optional<Cell> top = find_surface(world, start, area)) {
                by_name[world.get_node(*top).name()].push_back(*top);
            }
        });
    std::vector<Patch> patches;
    for (auto& [name, cells] : by_name) patches.push_back({name, std::move(cells)});
    std::ranges::stable_sort(patches, std::greater(),
                             [](const Patch& p) { return p.cells.size(); });
    return patches;
}

// A letter of the name while one is free.
char choose_symbol(std::string_view name, std::string& taken) {
    for (const char c : concat(name.substr(name.find(':') + 1), SPARE_SYMBOLS)) {
        if (c != '_' && c > ' ' && taken.find(c) == taken.npos) {
            taken += c;
            return c;
        }
    }
    return OUT_OF_SYMBOLS;
}

// Rows of symbols with a space between them, which makes the cells about square.
class Picture {
public:
    explicit Picture(Area area) : area_(area) {
        const Texts row(area.extent().x, std::string(1, NOTHING));
        rows_.assign(area.extent().z, join(row, " "));
    }
    void draw(Cell cell, char symbol) {
        rows_[area_.max.z - cell.z][2 * (cell.x - area_.min.x)] = symbol;
    }
    std::string text() const { return join(rows_, "\n"); }

private:
    Area area_;
    Texts rows_;
};

Area area_seen(Cell centre, int radius) {
    const Area area = {centre - Cell{radius, REACH_DOWN, radius},
                       centre + Cell{radius, REACH_UP, radius}};
    return area.overlap(Area::around({}, MAP_LIMIT));
}

}  // namespace

std::string surface_map(host::Engine& engine, ObjectRef player, int radius) {
    Core& core = engine.core();
    const Cell centre = nearest_cell(player.get_pos());
    const Area area = area_seen(centre, radius);
    engine.load_area(area);
    Picture picture(area);
    Texts legend = {concat(YOU, " you, at ", centre, "; +z is up, +x is right")};
    const auto distance_to = [&](Cell cell) { return distance(cell, centre); };

    std::string taken = {YOU, OTHER_PLAYER, ENTITY, NOTHING, OUT_OF_SYMBOLS};
    for (const Patch& patch : find_patches(core.world, area, centre.y)) {
        const char symbol = choose_symbol(patch.name, taken);
        for (const Cell cell : patch.cells) picture.draw(cell, symbol);
        legend.push_back(concat(symbol, " ", patch.name, ", nearest at ",
                                std::ranges::min(patch.cells, {}, distance_to)));
    }
    const double reach = length(area.extent());
    for (const ObjectRef object : core.objects.get_objects_inside_radius(centre, reach)) {
        const Cell cell = nearest_cell(object.get_pos());
        if (object == player || !area.contains(cell)) continue;
        const char symbol = object.is_player() ? OTHER_PLAYER : ENTITY;
        const std::string_view name =
            object.is_player() ? object.get_player_name() : object.entity()->name;
        picture.draw(cell, symbol);
        legend.push_back(concat(symbol, " ", name, " #", engine.number_of(object), " at ", cell));
    }
    picture.draw(centre, YOU);
    legend.push_back(concat(NOTHING, " nothing within ", REACH_DOWN, " nodes below"));
    return concat(picture.text(), "\n\n", join(legend, "\n"));
}

}  // namespace tesselund::console
