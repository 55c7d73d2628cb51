/*
 * Keeps entity definitions by name, and turns an entity's snapshot into a record. A definition is
 * stored only after its name, its `create` function and its body have passed, so a refused one
 * leaves the table unchanged.
 */
#include "tesselund/platform/entity.h"

#include "tesselund/platform/error.h"
#include "tesselund/platform/modules.h"
#include "tesselund/platform/serialize.h"

namespace tesselund {

Value Entity::describe() const {
    Value fields = deserialize(snapshot());
    return fields.is_table() ? fields : Value::record();
}

void Entities::register_entity(std::string_view name, EntityDefinition definition) {
    definition.name = modules_.checked_name(name);
    definition.mod_origin = modules_.origin();
    if (!definition.create)
        throw Error(concat("Entity ", definition.name, " has no create function"));
    try {
        check_body(definition.initial_properties);
    } catch (const Error& error) {
        throw Error(concat("Entity ", definition.name, ": ", error.what()));
    }
    // If the name is already present, its definition is overwritten in place, so pointers from
    // `find` stay valid and show the new one.
    EntityDefinition& registered = entities_[definition.name];
    registered = std::move(definition);
}

const EntityDefinition* Entities::find(std::string_view name) const {
    const auto entity = entities_.find(name);
    return entity == entities_.end() ? nullptr : &entity->second;
}

}  // namespace tesselund
