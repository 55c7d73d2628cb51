/*
 * Puts new and respawning players at the configured spawn point. The setting is read again at each
 * such event; the reading at load only serves to warn the operator about a value that can't be
 * used.
 */
#include "tesselund/platform/static_spawn.h"

#include "tesselund/platform/core.h"

namespace tesselund {

void load_static_spawn(Core& core) {
    const auto spawn_point = [&core] {
        const std::optional<Position> pos = core.settings.get_pos("static_spawnpoint");
        return pos && is_in_map(*pos) ? pos : std::nullopt;
    };
    if (const std::string text = core.settings.get("static_spawnpoint").value_or("");
        !text.empty() && !spawn_point()) {
        core.log.warning(core.settings.origin_of("static_spawnpoint"),
                         ": static_spawnpoint = ", quote(text), " is no position in the map");
    }
    // Takes a copy of spawn_point, which is gone when the hook runs. The core is held by reference
    // and must outlive the hooks.
    const auto put_at_spawn = [spawn_point](ObjectRef player) {
        if (const auto pos = spawn_point()) player.set_pos(*pos);
    };
    core.hooks.on_newplayer.add(put_at_spawn);
    core.hooks.on_respawnplayer.add(put_at_spawn);
}

}  // namespace tesselund
