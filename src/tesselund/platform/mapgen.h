// What the game tells the host's map generators: ores, biomes and decorations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tesselund/platform/schematic.h"
#include "tesselund/platform/text.h"

namespace tesselund {

class Modules;

struct NoiseParams {
    double offset = 0, scale = 1;
    Vector spread = {250, 250, 250};
    int seed = 0;
    int octaves = 3;
    double persist = 0.6;
};

enum class OreType { scatter, blob };

struct OreDefinition {
    OreType ore_type = OreType::scatter;
    std::string ore;
    std::optional<int> ore_param2;
    Texts wherein;
    // Nodes for each cluster, on average.
    int clust_scarcity = 1;
    std::optional<int> clust_num_ores;
    int clust_size = 1;
    int y_min = -MAP_LIMIT, y_max = MAP_LIMIT;
    // "absheight" mirrors the band above and below height 0.
    std::string flags;
    std::optional<double> noise_threshold;
    std::optional<NoiseParams> noise_params;

    std::string mod_origin;  // Set by the registration, as in the two records below.
};

// A node that is "" leaves that layer to the generator.
struct BiomeDefinition {
    std::string name;
    std::string node_dust;
    std::string node_top;
    std::optional<int> depth_top;
    std::string node_filler;
    std::optional<int> depth_filler;
    std::string node_stone;
    std::string node_water_top;
    std::optional<int> depth_water_top;
    std::string node_river_water;
    std::string node_riverbed;
    std::optional<int> depth_riverbed;
    int y_min = -MAP_LIMIT, y_max = MAP_LIMIT;
    double heat_point = 50, humidity_point = 50;

    std::string mod_origin;
};

enum class DecorationType { simple, schematic };

struct DecorationDefinition {
    DecorationType deco_type = DecorationType::simple;
    Texts place_on;
    int sidelen = 16;
    // Decorations for each column: one of the two.
    std::optional<NoiseParams> noise_params;
    std::optional<double> fill_ratio;
    Texts biomes;
    // Of the node that it stands on.
    int y_min = -MAP_LIMIT, y_max = MAP_LIMIT;

    // A simple one: a column of one node.
    std::string decoration;
    std::optional<int> height, height_max;
    std::string spawn_by;
    std::optional<int> num_spawn_by;

    // A file's path or an inline schematic. Its bottom layer lies at the node that it stands on.
    std::variant<std::monostate, std::string, Schematic> schematic;
    // "place_center_x" and "place_center_z", parted by commas.
    std::string flags;
    Rotation rotation = Rotation::none;

    std::string mod_origin;
};

class MapgenContent {
public:
    explicit MapgenContent(const Modules& modules) : modules_(modules) {}

    void register_ore(OreDefinition ore);
    void register_biome(BiomeDefinition biome);
    void register_decoration(DecorationDefinition decoration);
    void clear_registered_biomes() { biomes_.clear(); }
    void clear_registered_decorations() { decorations_.clear(); }

    const std::vector<OreDefinition>& registered_ores() const { return ores_; }
    const std::vector<BiomeDefinition>& registered_biomes() const { return biomes_; }
    const std::vector<DecorationDefinition>& registered_decorations() const { return decorations_; }

private:
    const Modules& modules_;
    std::vector<OreDefinition> ores_;
    std::vector<BiomeDefinition> biomes_;
    std::vector<DecorationDefinition> decorations_;
};

struct Dungeon {
    // The air inside each room; its floor lies under `min.y`.
    std::vector<Area> rooms;
};

// What the generation hooks are told of a chunk that is new and now in the map.
struct GeneratedChunk {
    Area area;
    std::uint32_t seed = 0;
    std::vector<Dungeon> dungeons;
};

}  // namespace tesselund
