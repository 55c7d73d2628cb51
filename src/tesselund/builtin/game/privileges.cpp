/*
 * Keeps the table of known privileges, and converts sets of names to delimited text and back.
 * `load_privileges` creates the table in `core.modules` and must run before any registration or
 * lookup, which fetch it from there. It puts the built-in rows in first, so a later registration
 * of the same name replaces them. Once the modules are loaded, the privilege settings are searched
 * for names that are still unknown.
 */
#include "tesselund/builtin/game/privileges.h"

#include "tesselund/builtin/game/protection.h"

namespace tesselund::builtin {
namespace {

struct BuiltinPrivilege {
    std::string_view name, description;
    bool give_to_singleplayer = true;
};

// Rows that end in false, such as "fly", are registered with `give_to_singleplayer` off; the
// others take the default of true.
constexpr BuiltinPrivilege BUILTIN_PRIVILEGES[] = {
    {"interact", "Can interact with things and modify the world"},
    {"teleport", "Can use /teleport command"},
    {"bring", "Can teleport other players"},
    {"settime", "Can use /time"},
    {"privs", "Can modify privileges"},
    {"basic_privs", "Can modify 'shout' and 'interact' privileges"},
    {"server", "Can do server maintenance stuff"},
    {PROTECTION_BYPASS, "Can bypass node protection in the world", false},
    {"shout", "Can speak in chat"},
    {"ban", "Can ban and unban players"},
    {"kick", "Can kick players"},
    {"give", "Can use /give and /giveme"},
    {"password", "Can use /setpassword and /clearpassword"},
    {"fly", "Can fly using the free_move mode", false},
    {"fast", "Can walk fast using the fast_move mode", false},
    {"noclip", "Can fly through walls", false},
    {"rollback", "Can use the rollback functionality"},
    {"zoom", "Can zoom the camera"},
};

struct PrivilegeSetting {
    std::string_view key;
    // Whether "all" stands in it for the command that names every privilege.
    bool may_say_all = false;
};

constexpr PrivilegeSetting PRIVILEGE_SETTINGS[] = {
    {"default_privs"}, {"default_privs_creative"}, {"basic_privs", true}};

// A name that no module registers is most likely mistyped, and then no new player holds what was
// meant: without "interact" nobody can build.
void tell_unregistered_privileges(const Core& core) {
    for (const PrivilegeSetting& setting : PRIVILEGE_SETTINGS) {
        const std::optional<std::string> text = core.settings.get(setting.key);
        if (!text) continue;
        for (const std::string& name : string_to_privs(*text)) {
            // "all" is passed over only in "basic_privs". In "default_privs" it is looked up like
            // any other name, and draws the warning unless it is registered.
            if (registered_privileges(core).contains(name) ||
                (setting.may_say_all && name == "all"))
                continue;
            core.log.warning(core.settings.origin_of(setting.key), ": ", setting.key,
                             " names the privilege ", quote(name), ", which no module registers");
        }
    }
}

}  // namespace

void register_privilege(Core& core, std::string_view name, PrivilegeDefinition definition) {
    // Overwrites whatever the caller put there, so the origin is the one `core.modules` reports at
    // this moment.
    definition.mod_origin = core.modules.origin();
    core.modules.get<Privileges>().insert_or_assign(std::string(name), std::move(definition));
}

void register_privilege(Core& core, std::string_view name, std::string_view description) {
    // `give_to_singleplayer` keeps its default of true this way; turning it off takes the other
    // overload.
    register_privilege(core, name, PrivilegeDefinition{std::string(description)});
}

// Gives the live table, not a copy: later registrations show through the reference.
const Privileges& registered_privileges(const Core& core) {
    return core.modules.get<Privileges>();
}

PrivilegeSet string_to_privs(std::string_view text, std::string_view delimiter) {
    // Pieces are trimmed and duplicates fall together: "fly, fast,fly" gives the two names "fly"
    // and "fast".
    PrivilegeSet privileges;
    // A piece of white space alone is the empty name, which no privilege has: asked for, it is
    // refused as unknown rather than passed over.
    for (const std::string& piece : split(text, delimiter)) privileges.emplace(trim(piece));
    return privileges;
}

std::string privs_to_string(const PrivilegeSet& privileges, std::string_view delimiter) {
    return join(privileges, delimiter);
}

void load_privileges(Core& core) {
    core.modules.emplace<Privileges>();
    for (const BuiltinPrivilege& row : BUILTIN_PRIVILEGES) {
        register_privilege(
            core, row.name,
            PrivilegeDefinition{std::string(row.description), row.give_to_singleplayer});
    }
    // Put off until then, since a check made right here would report privileges that modules have
    // yet to register. The lambda holds a reference, so the core must outlive the hook.
    core.hooks.on_mods_loaded.add([&core] { tell_unregistered_privileges(core); });
}

}  // namespace tesselund::builtin
