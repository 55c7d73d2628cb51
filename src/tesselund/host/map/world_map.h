// The map as the game sees it. Every change of a cell passes through here.
#pragma once

#include "tesselund/host/map/block_loader.h"
#include "tesselund/host/map/light.h"
#include "tesselund/host/map/map.h"
#include "tesselund/host/map/schematics.h"
#include "tesselund/platform/core.h"

namespace tesselund::host {

struct Parts;

class WorldMap : public World {
public:
    // It is the front of most other parts, and so knows them all.
    WorldMap(Parts& parts, Core& core, Map& map) : parts_(parts), core_(core), map_(map) {}

    NodeRecord get_node(Cell) const override;
    bool do_set_node(Cell, NodeRecord, Speed) override;
    bool do_set_node(Cell, std::string_view name, int param2, Speed) override;
    bool do_remove_node(Cell, Speed) override;
    bool swap_node(Cell, NodeRecord) override;

    int get_node_level(Cell) const override;
    int get_node_max_level(Cell) const override;
    int do_set_node_level(Cell, int level, Compress) override;

    void start_timer(Cell, double seconds) override;
    void stop_timer(Cell) override;
    std::optional<double> get_timer(Cell) const override;

    std::optional<int> do_get_node_light(Cell, std::optional<double> time_of_day) override;
    double get_heat(Cell) const override;
    double get_humidity(Cell) const override;
    int freeze_melt(Cell, HeatChange) override;

    std::optional<Cell> find_node_near(Cell centre, int radius, NodeSet) const override;
    std::vector<Cell> find_nodes_in_area(Area, NodeSet) const override;
    std::optional<Cell> do_find_sight_blocker(Position from, Position to,
                                              double step) const override;
    std::optional<std::vector<Cell>> find_path(Cell from, Cell to, PathLimits) const override;

    VoxelBuffer read_voxels(Area) const override;
    void write_voxels(const VoxelBuffer&) override;
    void do_place_schematic(Cell corner, const std::string& path, Rotation, bool force) override;

    bool emerge_area(Area, EmergeCallback) override;
    bool delete_area(Area) override;
    void do_forceload_block(Cell, bool forced) override;
    std::optional<std::string> get_mapgen_setting(std::string_view key) const override;

    const Metadata* find_metadata(Cell) const override;
    Metadata* edit_metadata(Cell) override;
    InventoryRef get_inventory(Cell) override;

private:
    enum class Belongings { keep, drop };
    using Reach = BlockLoader::Reach;

    // Without any callback.
    bool write(Cell cell, ContentId id, int param2, Belongings belongings);
    // In the map, or, while generation hooks run, what they reach of a chunk not yet made.
    Block* block_holding(Cell cell, Reach reach = Reach::read) const;

    Parts& parts_;
    Core& core_;
    Map& map_;
    std::map<std::string, Stamp> stamps_;
};

}  // namespace tesselund::host
