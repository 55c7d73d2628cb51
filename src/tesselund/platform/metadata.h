// What a node keeps beside its name: texts by key, and an inventory.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "tesselund/platform/inventory.h"

namespace tesselund {

class World;

struct Metadata {
    std::map<std::string, std::string, std::less<>> fields;
    Inventory inventory;

    bool operator==(const Metadata&) const = default;
};

// The metadata of a cell, found anew at every call. A missing key reads as "" or 0; writing where
// the map is not loaded does nothing.
class MetadataRef {
public:
    MetadataRef(World& world, Cell cell) : world_(&world), cell_(cell) {}

    std::string get_string(std::string_view key) const;
    int get_int(std::string_view key) const;
    double get_float(std::string_view key) const;
    void set_string(std::string_view key, std::string_view text) const;
    void set_int(std::string_view key, int number) const;
    void set_float(std::string_view key, double number) const;
    InventoryRef inventory() const;

    // A copy that outlives the node.
    Metadata to_table() const;
    void from_table(Metadata metadata) const;

private:
    World* world_;
    Cell cell_;
};

}  // namespace tesselund
