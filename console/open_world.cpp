/*
 * Opens a world with its game and keeps track of the player for whom commands act. The constructor
 * loads everything and starts the engine; after that, joining or play_as chooses the player. If
 * that player has left, another connected one takes over at the next question. The host's name is
 * kept apart, so that the host can be chosen again without joining twice.
 */
#include "console/open_world.h"

#include "console/arguments.h"
#include "tesselund/builtin/init.h"
#include "tesselund/games5/default/game.h"
#include "tesselund/host/services/passwords.h"

namespace tesselund::console {

OpenWorld::OpenWorld(host::Journal& journal, host::SettingsFile& settings, const Options& options)
    : engine(journal, settings,
             {*options.world, game_default::game_path(), options.singleplayer, options.seed}) {
    const host::WorldConfig& config = engine.world_config();
    if (config.gameid != game_default::GAME_ID) {
        throw Error(concat("The world's game ", quote(config.gameid), " is not installed."));
    }
    Core& core = engine.core();
    // The order matters: both environments get their builtins before the modules load, and the
    // engine starts once the modules are in.
    builtin::start(core, "game");
    builtin::start(engine.worker(), "async");
    core.modules.load(
        core, game_default::select_modules({config.modules, options.enable, options.disable}));
    engine.start();
    if (options.singleplayer) join("singleplayer", "");
}

void OpenWorld::join(const std::string& name, std::string_view password) {
    // A host who is still in the game is merely chosen again. Anyone else goes through the engine,
    // and if that raises an error the earlier choice stands.
    if (!is_host_present(name, password)) engine.join(name, password);
    chosen_ = name;
}

void OpenWorld::join_as_host(const std::string& name, std::string_view password) {
    join(name, password);
    // Set after joining, so a failed attempt does not change who the host is.
    host_name_ = name;
}

bool OpenWorld::is_host_present(const std::string& name, std::string_view password) {
    Core& core = engine.core();
    // The name alone is not enough: the player must be in the game, and the password must match
    // the stored account.
    if (name != host_name_ || !core.players.get_player_by_name(name)) return false;
    const std::optional<AuthRecord> account = core.auth.get_auth_handler().get_auth(name);
    return account && host::password_matches(account->password, password);
}

void OpenWorld::play_as(const std::string& name) {
    if (!engine.core().players.get_player_by_name(name)) throw Error("No such player has joined.");
    chosen_ = name;
}

std::string OpenWorld::player_name() {
    const Players& players = engine.core().players;
    if (!players.get_player_by_name(chosen_)) {
        const std::vector<ObjectRef>& others = players.get_connected_players();
        // The last in the list takes over and stays chosen, even if the earlier player returns.
        // With nobody connected the name is empty.
        chosen_ = others.empty() ? "" : others.back().get_player_name();
    }
    return chosen_;
}

host::PlayerInput OpenWorld::player() {
    const std::string name = player_name();
    if (name.empty()) throw Error("Nobody is in the game; begin with: join NAME");
    return engine.player(name);
}

InventoryLocation OpenWorld::inventory_at(std::string_view where) {
    constexpr std::string_view DETACHED = "detached:";
    if (where == "me") return InventoryLocation::player(player().object().get_player_name());
    // Tested before the comma, so the name of a detached inventory may contain one.
    if (where.starts_with(DETACHED)) {
        const InventoryRef inventory =
            engine.core().inventories.detached(where.substr(DETACHED.size()));
        if (!inventory.exists()) throw Error("There is no detached inventory of that name.");
        return inventory.location();
    }
    if (!contains(where, ",")) throw Error("WHERE must be me, X,Y,Z or detached:NAME.");
    const Cell cell = read_cell(where);
    // The cell is both corners of the area, so just its surroundings are asked for before its
    // inventory is used.
    engine.load_area({cell, cell});
    return InventoryLocation::node(cell);
}

}  // namespace tesselund::console
