/*
 * Looks up what the core has registered and turns it into a Value. The kind picks the registry in
 * find_entries; by_name searches those that are keyed by name, and in_order walks those that are
 * lists. Both convert an entry with the record_of overload for its type. A name without a match
 * comes back as nothing, which show turns into an error.
 */
#include "console/show.h"

#include "console/records.h"
#include "tesselund/builtin/game/chatcommands.h"
#include "tesselund/builtin/game/privileges.h"

namespace tesselund::console {
namespace {

using console::record_of;
using Name = std::optional<std::string>;

// An alias is shown as bare text. This overload has to stand before the templates below: for a
// std::string, argument-dependent lookup does not search this namespace at the point of use.
Value record_of(const std::string& alias_target) {
    return alias_target;
}

Value record_of(const builtin::ChatCommandDefinition& command) {
    return Value::record({{"params", command.params},
                          {"description", command.description},
                          {"privs", Texts(command.privs.begin(), command.privs.end())},
                          {"logs_itself", command.logs_itself},
                          {"mod_origin", command.mod_origin}});
}

Value record_of(const builtin::PrivilegeDefinition& privilege) {
    return Value::record({{"description", privilege.description},
                          {"give_to_singleplayer", privilege.give_to_singleplayer},
                          {"mod_origin", privilege.mod_origin}});
}

template <class Map>
Value by_name(const Map& definitions, const Name& wanted) {
    // With a name, the result is the bare definition; without one, it is a record from each name
    // to its definition.
    if (wanted) {
        const auto found = definitions.find(*wanted);
        return found == definitions.end() ? Value() : record_of(found->second);
    }
    Value all = Value::record();
    for (const auto& [name, definition] : definitions) all.set(name, record_of(definition));
    return all;
}

// A name picks the first entry for which `is_named` holds.
template <class List, class Test>
Value in_order(const List& definitions, const Name& wanted, Test is_named) {
    if (wanted) {
        for (const auto& definition : definitions) {
            if (is_named(definition, *wanted)) return record_of(definition);
        }
        return {};
    }
    // Entries may share a name, as two recipes can make the same item. A list keeps both, and in
    // the order of the registry.
    Value all = Value::list();
    for (const auto& definition : definitions) all.push(record_of(definition));
    return all;
}

// Makes the test that in_order needs from a pointer to a text member, so that one function serves
// abms, lbms, ores, biomes and decorations.
template <class Definition>
auto named_by(std::string Definition::*field) {
    return
        [field](const Definition& entry, const std::string& name) { return entry.*field == name; };
}

bool makes(const CraftRecipe& craft, const std::string& name) {
    // An output may carry a count after a space. The name "default:torch" matches "default:torch"
    // and "default:torch 4", but not "default:torch_wall", because the space is part of the
    // prefix.
    return craft.output == name || craft.output.starts_with(name + " ");
}

bool is_module(const Module& module, const std::string& name) {
    return module.name == name || module.folder_name() == name;
}

Value find_entries(const Core& core, std::string_view kind, const Name& name) {
    if (kind == "items") return by_name(core.items.registered_items(), name);
    if (kind == "entities") return by_name(core.entities.registered_entities(), name);
    if (kind == "aliases") return by_name(core.items.registered_aliases(), name);
    if (kind == "chatcommands") return by_name(builtin::chatcommands(core), name);
    if (kind == "privileges") return by_name(builtin::registered_privileges(core), name);
    if (kind == "recipes") return in_order(core.crafts.registered_crafts(), name, makes);
    if (kind == "modules") return in_order(core.modules.installed(), name, is_module);
    if (kind == "abms") {
        return in_order(core.rules.registered_abms(), name, named_by(&AbmDefinition::label));
    }
    if (kind == "lbms") {
        return in_order(core.rules.registered_lbms(), name, named_by(&LbmDefinition::name));
    }
    if (kind == "ores") {
        return in_order(core.mapgen.registered_ores(), name, named_by(&OreDefinition::ore));
    }
    if (kind == "biomes") {
        return in_order(core.mapgen.registered_biomes(), name, named_by(&BiomeDefinition::name));
    }
    if (kind == "decorations") {
        return in_order(core.mapgen.registered_decorations(), name,
                        named_by(&DecorationDefinition::decoration));
    }
    // A new kind needs its branch above and its name in this message.
    throw Error(
        "KIND must be one of items, entities, aliases, chatcommands, privileges, recipes, abms, "
        "lbms, ores, biomes, decorations, modules.");
}

}  // namespace

Value show(const Core& core, std::string_view kind, const Name& name) {
    Value entries = find_entries(core, kind, name);
    // Only a name that was not found gives nothing. A registry without entries, asked for without
    // a name, gives an empty record or list and passes.
    if (entries.is_nothing()) throw Error(concat("None of the ", kind, " has that name."));
    return entries;
}

}  // namespace tesselund::console
