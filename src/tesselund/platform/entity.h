// Entities: the objects that the game itself brings to life.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tesselund/platform/item_stack.h"
#include "tesselund/platform/object.h"
#include "tesselund/platform/value.h"

namespace tesselund {

class Modules;

// An entity's answer to a blast.
struct BlastAnswer {
    bool do_damage = true;
    bool do_knockback = true;
    ItemList entity_drops;
};

// The state of one entity. After `object.remove()` it stays in memory until the host's outermost
// callback returns; whatever lasts longer keeps the ObjectRef, not this.
class Entity {
public:
    virtual ~Entity() = default;

    // The text is "" for a new object, whose seconds spent stored are 0.
    virtual void on_activate(std::string_view /*staticdata*/, double /*seconds_stored*/) {}
    virtual void on_step(double /*dtime*/) {}
    virtual void on_punch(const Punch&) {}
    virtual void on_rightclick(ObjectRef /*clicker*/) {}
    virtual BlastAnswer on_blast(double /*damage*/) { return {}; }

    // The text that would bring it back. A periodic save takes this, and the entity lives on.
    virtual std::string snapshot() const { return ""; }
    // Asked once after it was added, and whenever it is put away. It may change or remove it.
    virtual std::string get_staticdata() { return snapshot(); }
    // Its own fields as a record, for an operator to look at; by default those of the snapshot.
    virtual Value describe() const;

    // The host sets both before `on_activate`.
    ObjectRef object;
    std::string_view name;
};

struct EntityDefinition {
    ObjectProperties initial_properties;
    // The data fields that every entity of the kind starts with, for an operator to look at.
    Value fields;
    std::function<std::unique_ptr<Entity>()> create;

    // Set by the registration.
    std::string name, mod_origin;
};

class Entities {
public:
    using ByName = std::map<std::string, EntityDefinition, std::less<>>;

    explicit Entities(const Modules& modules) : modules_(modules) {}

    void register_entity(std::string_view name, EntityDefinition definition);
    const EntityDefinition* find(std::string_view name) const;
    const ByName& registered_entities() const { return entities_; }

private:
    const Modules& modules_;
    ByName entities_;
};

}  // namespace tesselund
