// The host's map. Nothing here loads any of it: a cell that is not loaded reads as "ignore", and
// writing to it does nothing.
//
// Beyond the map's edge no block will ever load. Its cells read as "ignore" too, but they are no
// land that is still loading, and no rule waits for them: the game takes them for solid ground that
// nothing enters, feeds or lights, and searches never find them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/metadata.h"
#include "tesselund/platform/node.h"
#include "tesselund/platform/position.h"
#include "tesselund/platform/schematic.h"

namespace tesselund {

// Whether a cell that reads as that node lies in a block of the map that is still to load.
constexpr bool is_unloaded(Cell cell, ContentId id) {
    return id == CONTENT_IGNORE && is_in_map(cell);
}
// Whether a cell that reads as that node bears what falls onto it: a walkable node, or the ground
// beyond the map's edge.
bool is_ground(Cell cell, NodeRecord node);

// A hint with a write: how much of its own upkeep, such as light, the host may put off.
enum class Speed { normal = 0, fast = 1, fastest = 2 };

enum class HeatChange { freeze = -1, melt = 1 };

// Whether a liquid may be pressed above its full level.
enum class Compress { no, yes };

// The times of day are fractions of a day.
inline constexpr double NOON = 0.5;

// The most cells that one search of an area may cover. A larger area raises an error.
inline constexpr double MAX_SEARCH_VOLUME = 1 << 26;

// A box of the map, read once, changed in memory and written back once.
struct VoxelBuffer {
    Area area;
    std::vector<ContentId> ids;
    std::vector<std::uint8_t> param2;

    // "ignore" outside the box, where `set` does nothing.
    ContentId get(Cell cell) const {
        return area.contains(cell) ? ids[area.index(cell)] : CONTENT_IGNORE;
    }
    void set(Cell cell, ContentId id, int new_param2 = 0) {
        if (!area.contains(cell)) return;
        ids[area.index(cell)] = id;
        param2[area.index(cell)] = std::uint8_t(new_param2);
    }
};

struct PathLimits {
    // How far beyond the box of its two ends a path may stray.
    int search_distance = 16;
    int max_jump = 1, max_drop = 1;
};

enum class EmergeAction { in_memory, loaded, generated, failed };
using EmergeCallback = std::function<void(Cell block, EmergeAction, int calls_remaining)>;

class World {
public:
    virtual ~World() = default;

    virtual NodeRecord get_node(Cell) const = 0;
    // Nothing where the map is not loaded; beyond its edge, "ignore".
    std::optional<NodeRecord> get_node_or_nil(Cell cell) const;
    // Runs the old node's destruct callbacks, drops its metadata and timer, and runs the new node's
    // `on_construct`. False when nothing was written.
    bool set_node(Cell cell, NodeRecord node, Speed speed = Speed::normal) {
        return do_set_node(cell, node, speed);
    }
    // A name that is not registered raises an error.
    bool set_node(Cell cell, std::string_view name, int param2 = 0, Speed speed = Speed::normal) {
        return do_set_node(cell, name, param2, speed);
    }
    bool remove_node(Cell cell, Speed speed = Speed::normal) { return do_remove_node(cell, speed); }
    // Keeps the metadata and the timer, and runs no callback.
    virtual bool swap_node(Cell, NodeRecord) = 0;

    // Liquids and nodes with `leveled` above 0 hold a level of at least 1; all others 0. A liquid
    // turns into its source when full and its flowing form below that, and at 0 any node is gone.
    virtual int get_node_level(Cell) const = 0;
    virtual int get_node_max_level(Cell) const = 0;
    // Both give the levels that did not fit.
    int set_node_level(Cell cell, int level, Compress compress = Compress::no) {
        return do_set_node_level(cell, level, compress);
    }
    int add_node_level(Cell cell, int levels, Compress compress = Compress::no);

    MetadataRef get_meta(Cell cell) { return {*this, cell}; }
    // Replaces the cell's timer. One that runs out while its block is inactive fires once the block
    // is active again, with all the time that has passed.
    virtual void start_timer(Cell, double seconds) = 0;
    virtual void stop_timer(Cell) = 0;
    // The seconds left.
    virtual std::optional<double> get_timer(Cell) const = 0;

    // From 0 to 15, which only the full sun gives; now, or at that time of day. Nothing where the
    // map is not loaded. Above the map lies the open sky, and beside and below it the dark.
    std::optional<int> get_node_light(Cell cell, std::optional<double> time_of_day = {}) {
        return do_get_node_light(cell, time_of_day);
    }
    virtual double get_heat(Cell) const = 0;
    // From 0 to 100.
    virtual double get_humidity(Cell) const = 0;
    // Turns the node into its `freeze` or `melt` node, and gives the number of nodes changed.
    virtual int freeze_melt(Cell, HeatChange) = 0;

    // The nearest match in the cube of that reach, the centre included.
    virtual std::optional<Cell> find_node_near(Cell centre, int radius, NodeSet) const = 0;
    // Sorted by x, then y, then z.
    virtual std::vector<Cell> find_nodes_in_area(Area, NodeSet) const = 0;
    // The line of sight: the first cell that is not air, of those met at both ends and at every
    // `step` between them. Nothing when the sight is clear.
    std::optional<Cell> find_sight_blocker(Position from, Position to, double step = 1) const {
        return do_find_sight_blocker(from, to, step);
    }
    // The shortest way on foot, both ends included.
    virtual std::optional<std::vector<Cell>> find_path(Cell from, Cell to, PathLimits) const = 0;

    virtual VoxelBuffer read_voxels(Area) const = 0;
    // Writes the cells that differ, "ignore" aside. They lose metadata and timer; no callback runs.
    virtual void write_voxels(const VoxelBuffer&) = 0;
    // Fills air, and other cells where the file or `force` says so. A missing or malformed file
    // raises an error and changes nothing.
    void place_schematic(Cell corner, const std::string& path, Rotation rotation,
                         bool force = false) {
        do_place_schematic(corner, path, rotation, force);
    }

    // Loads or generates the area's blocks over the coming steps. False when it is too large.
    virtual bool emerge_area(Area, EmergeCallback) = 0;
    // Forgets the area's blocks, so that they are generated anew. False when it is too large.
    virtual bool delete_area(Area) = 0;
    // Keeps the cell's block loaded and active, from the next step until the shutdown.
    void forceload_block(Cell cell, bool forced = true) { do_forceload_block(cell, forced); }
    // "mg_name" or "seed" of this world.
    virtual std::optional<std::string> get_mapgen_setting(std::string_view key) const = 0;

    // For MetadataRef. Null where there is none, or the map is not loaded; valid until the host is
    // next called.
    virtual const Metadata* find_metadata(Cell) const = 0;
    virtual Metadata* edit_metadata(Cell) = 0;
    virtual InventoryRef get_inventory(Cell) = 0;

protected:
    // The calls above that have defaults, with every argument given. An engine implements these,
    // and its own class keeps the short forms.
    virtual bool do_set_node(Cell, NodeRecord, Speed) = 0;
    virtual bool do_set_node(Cell, std::string_view name, int param2, Speed) = 0;
    virtual bool do_remove_node(Cell, Speed) = 0;
    virtual int do_set_node_level(Cell, int level, Compress) = 0;
    virtual std::optional<int> do_get_node_light(Cell, std::optional<double> time_of_day) = 0;
    virtual std::optional<Cell> do_find_sight_blocker(Position from, Position to,
                                                      double step) const = 0;
    virtual void do_place_schematic(Cell corner, const std::string& path, Rotation, bool force) = 0;
    virtual void do_forceload_block(Cell, bool forced) = 0;
};

}  // namespace tesselund
