// Players and entities, and the checked handle through which the game reaches them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tesselund/platform/form.h"
#include "tesselund/platform/groups.h"
#include "tesselund/platform/item_stack.h"
#include "tesselund/platform/position.h"

namespace tesselund {

class Entity;
class InventoryRef;
class Objects;
struct Punch;
struct ToolCapabilities;

inline constexpr int PLAYER_MAX_HP = 20;
inline constexpr int PLAYER_MAX_BREATH = 10;

enum class Visual { sprite, upright_sprite, cube, mesh, wielditem };

struct ObjectProperties {
    int hp_max = 1;
    // Whether nodes stop it.
    bool physical = false;
    bool collide_with_objects = true;
    Box collisionbox = Box::cube(0.5);
    Visual visual = Visual::sprite;
    XY visual_size = {1, 1};
    std::string mesh;
    Texts textures;
    XY spritediv = {1, 1};
    XY initial_sprite_basepos;
    bool is_visible = true;
    bool makes_footstep_sound = false;
    double stepheight = 0;
    // Radians per second.
    double automatic_rotate = 0;
};

// The farthest that a body's box may reach from its position, and the highest step that it may
// climb: what a host serves.
inline constexpr double MAX_BODY_REACH = 8;
// Raises an error for a box or a step that is larger, or no number.
void check_body(const ObjectProperties& properties);

struct FrameRange {
    int first = 0, last = 0;

    bool operator==(const FrameRange&) const = default;
};

struct Animation {
    FrameRange frames;
    double speed = 15;
    double blend = 0;

    bool operator==(const Animation&) const = default;
};

struct Nametag {
    std::string text;
    std::string color = "#FFFFFF";
};

struct PlayerControls {
    bool sneak = false;
};

struct PhysicsOverride {
    double speed = 1, jump = 1, gravity = 1;

    bool operator==(const PhysicsOverride&) const = default;
};

struct PlayerState {
    std::string name;
    Vector look_dir = {0, 0, 1};
    PlayerControls controls;
    int wield_index = 0;
    int breath = PLAYER_MAX_BREATH;
    PhysicsOverride physics;
    std::string inventory_formspec;
};

// What the host keeps of an object and lets ObjectRef read and write.
struct ObjectState {
    Position pos;
    Vector velocity, acceleration;
    double yaw = 0;
    int hp = 1;
    // Exactly one of the two is set.
    Entity* entity = nullptr;
    PlayerState* player = nullptr;
    ObjectProperties properties;
    ArmorGroups armor_groups = {{"fleshy", 100}};
    Animation animation;
    Nametag nametag;
    std::string texture_mod;
};

struct ObjectId {
    std::uint32_t index = 0, generation = 0;

    bool operator==(const ObjectId&) const = default;
};

// May outlive its object. A handle that is empty or whose object is gone tests false, reads as
// zeros and empty texts, and changes nothing. The same holds for a player's functions on an entity.
// References that it gives out are good until the running callback returns.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(Objects& host, ObjectId id) : host_(&host), id_(id) {}

    explicit operator bool() const { return state() != nullptr; }
    bool operator==(const ObjectRef&) const = default;
    ObjectId id() const { return id_; }

    Position get_pos() const;
    // A position outside the map is moved to its edge. Vectors that are no numbers raise an error.
    void set_pos(Position pos) const;
    Vector get_velocity() const;
    void set_velocity(Vector velocity) const;
    Vector get_acceleration() const;
    void set_acceleration(Vector acceleration) const;
    double get_yaw() const;
    void set_yaw(double radians) const;

    int get_hp() const;
    // A player's change passes the health-change hooks. An entity is removed at 0.
    void set_hp(int hp) const;
    const ArmorGroups& get_armor_groups() const;
    void set_armor_groups(ArmorGroups groups) const;
    void punch(ObjectRef puncher, double time_from_last_punch, const ToolCapabilities& tool,
               Vector direction = {}) const;

    const ObjectProperties& get_properties() const;
    // A box or step too large to serve raises an error, and the object stays as it was.
    void set_properties(ObjectProperties properties) const;
    // object.change_properties([](ObjectProperties& p) { p.physical = false; });
    template <class Change>
    void change_properties(Change&& change) const {
        if (ObjectState* object = state()) {
            ObjectProperties changed = object->properties;
            change(changed);
            check_body(changed);
            object->properties = std::move(changed);
        }
    }
    Animation get_animation() const;
    void set_animation(Animation animation) const;
    const Nametag& get_nametag() const;
    void set_nametag(Nametag nametag) const;
    const std::string& get_texture_mod() const;
    void set_texture_mod(std::string_view modifier) const;

    // Entities. The state is null for a player, and with a type for an entity of another class.
    Entity* entity() const;
    template <class Kind>
    Kind* entity() const {
        return dynamic_cast<Kind*>(entity());
    }
    void remove() const;

    // Players.
    bool is_player() const;
    const std::string& get_player_name() const;
    InventoryRef get_inventory() const;
    int get_wield_index() const;
    ItemStack get_wielded_item() const;
    bool set_wielded_item(ItemStack stack) const;
    PlayerControls get_player_control() const;
    Vector get_look_dir() const;
    // Radians from 0 to a full turn: 0 looks along +z, a quarter turn along -x.
    double get_look_horizontal() const;
    void set_look_horizontal(double radians) const;
    // Radians below the horizon.
    double get_look_vertical() const;
    void set_look_vertical(double radians) const;
    int get_breath() const;
    void set_breath(int breath) const;
    PhysicsOverride get_physics_override() const;
    void set_physics_override(PhysicsOverride physics) const;
    const std::string& get_inventory_formspec() const;
    void set_inventory_formspec(std::string_view formspec) const;

private:
    ObjectState* state() const;
    PlayerState* player() const;

    Objects* host_ = nullptr;
    ObjectId id_;
};

struct Punch {
    ObjectRef puncher;
    double time_from_last_punch = 0;
    // Null when the host has none to give.
    const ToolCapabilities* tool_capabilities = nullptr;
    Vector direction;
};

enum class ClearMode {
    quick,  // The objects of loaded blocks.
    full,   // Stored ones too.
};

// The host's objects.
class Objects {
public:
    virtual ~Objects() = default;

    // Activates the entity, then asks it once for its saved text. The handle is empty when the name
    // is not registered or the map is not loaded there, and gone when the entity removed itself.
    ObjectRef add_entity(Position pos, std::string_view name, std::string_view staticdata = "") {
        return do_add_entity(pos, name, staticdata);
    }
    // Players and entities, oldest first. The second form reuses the caller's list.
    std::vector<ObjectRef> get_objects_inside_radius(Position centre, double radius);
    void get_objects_inside_radius(Position centre, double radius, std::vector<ObjectRef>& found) {
        do_get_objects_inside_radius(centre, radius, found);
    }
    virtual void clear_objects(ClearMode mode) = 0;

    // For ObjectRef. The state is null for an object that is gone; the others get only live ones.
    virtual ObjectState* find(ObjectId) = 0;
    virtual void move(ObjectId, Position pos) = 0;
    virtual void set_hp(ObjectId, int hp) = 0;
    virtual void punch(ObjectId, const Punch& punch) = 0;
    virtual void remove(ObjectId) = 0;
    virtual InventoryRef inventory_of(ObjectId player) = 0;
    virtual void inventory_formspec_changed(ObjectId player) = 0;

protected:
    virtual ObjectRef do_add_entity(Position pos, std::string_view name,
                                    std::string_view staticdata) = 0;
    virtual void do_get_objects_inside_radius(Position centre, double radius,
                                              std::vector<ObjectRef>& found) = 0;
};

}  // namespace tesselund
