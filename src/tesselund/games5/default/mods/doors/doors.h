// Doors, trapdoors and fence gates: how a module registers its own, and how anything works one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/core.h"

namespace tesselund::doors {

Module module();

// Whether that player may open or close what stands at the cell. Who may dig it is up to the
// node's own `can_dig`.
using OpenTest = std::function<bool(Cell, ObjectRef player)>;

inline constexpr const char* DEFAULT_SOUND_OPEN = "doors_door_open";
inline constexpr const char* DEFAULT_SOUND_CLOSE = "doors_door_close";

struct DoorDefinition {
    // Passed on to both door nodes, but for the inventory image, which is the item's. It must have
    // groups; without sounds it sounds like wood.
    NodeDefinition node;
    // The rows that make one door.
    std::vector<Texts> recipe;
    std::string sound_open = DEFAULT_SOUND_OPEN, sound_close = DEFAULT_SOUND_CLOSE;
    // Locked: it withstands blasts, and only whoever placed it opens or digs it.
    bool protected_ = false;
    // The older name of `protected_`, which only `register_door` reads.
    bool only_placer_can_open = false;
    OpenTest can_open;
};

struct TrapdoorDefinition {
    // Passed on to both forms. It must have groups; without sounds it sounds like wood.
    NodeDefinition node;
    // The textures of the flat faces and of the edges; both are required.
    std::string tile_front, tile_side;
    std::string sound_open = DEFAULT_SOUND_OPEN, sound_close = DEFAULT_SOUND_CLOSE;
    bool protected_ = false;
    OpenTest can_open;
};

struct FenceGateDefinition {
    std::string description;
    std::string texture;
    // The middle column of the recipe.
    std::string material;
    // Required.
    Groups groups;
    // Absent: those of wood.
    std::optional<NodeSounds> sounds;
};

// The item NAME, which places the nodes NAME_a and NAME_b. Here and for trapdoors, a name without
// a colon gets "doors:" in front.
void register_(Core& core, std::string_view name, DoorDefinition definition);
// The older form of `register_`, which makes do without tiles.
void register_door(Core& core, std::string_view name, DoorDefinition definition);
// The nodes NAME and NAME_open, in the calling module's own name space.
void register_trapdoor(Core& core, std::string_view name, TrapdoorDefinition definition);
// The nodes NAME_closed and NAME_open, and their recipe.
void register_fencegate(Core& core, std::string_view name, const FenceGateDefinition& definition);

// The door or trapdoor at a cell. Once none stands there, every operation answers false.
class DoorObject {
public:
    DoorObject(Core& core, Cell pos) : pos(pos), core_(&core) {}

    // True when it moved. Without a player no lock holds.
    bool open(ObjectRef player = {}) const;
    bool close(ObjectRef player = {}) const;
    bool toggle(ObjectRef player = {}) const;
    // True when open.
    bool state() const;

    Cell pos;

private:
    Core* core_;
};

// Nothing unless the cell holds a trapdoor or the lower half of a door.
std::optional<DoorObject> get(Core& core, Cell pos);

}  // namespace tesselund::doors
