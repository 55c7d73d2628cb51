// The one place where the game and the host are put together, and whom the console plays there.
#pragma once

#include <string>

#include "console/options.h"
#include "tesselund/host/engine.h"

namespace tesselund::console {

class OpenWorld {
public:
    // Opens `options.world` and loads the game into it. A failure raises an error.
    OpenWorld(host::Journal& journal, host::SettingsFile& settings, const Options& options);

    // The player then is the one whom the console plays.
    void join(const std::string& name, std::string_view password);
    // The one who started the game from the menu. They may `join` like their guests all the same.
    void join_as_host(const std::string& name, std::string_view password);
    void play_as(const std::string& name);
    // The one who joined last, or was chosen since, of those who are there; "" for nobody.
    std::string player_name();
    // Raises an error when nobody is there.
    host::PlayerInput player();

    // "me", a position or "detached:NAME". The map is loaded at a position.
    InventoryLocation inventory_at(std::string_view where);

    host::Engine engine;

private:
    bool is_host_present(const std::string& name, std::string_view password);

    std::string chosen_, host_name_;
};

}  // namespace tesselund::console
