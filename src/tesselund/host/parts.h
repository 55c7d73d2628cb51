// The parts of an engine, and how they are wired together. Some refer to parts that are made after
// them, which they do not touch before the engine is whole.
#pragma once

#include "tesselund/host/engine.h"
#include "tesselund/host/map/active_blocks.h"
#include "tesselund/host/map/emerge_queue.h"
#include "tesselund/host/map/heat.h"
#include "tesselund/host/map/world_map.h"
#include "tesselund/host/players/craft_matcher.h"
#include "tesselund/host/players/health.h"
#include "tesselund/host/players/inventory_store.h"
#include "tesselund/host/server/administration.h"
#include "tesselund/host/server/counters.h"
#include "tesselund/host/server/effect_events.h"
#include "tesselund/host/server/rollback_record.h"
#include "tesselund/host/services/json_codec.h"
#include "tesselund/host/storage/key_values.h"
#include "tesselund/host/worker.h"

namespace tesselund::host {

struct Parts {
    Parts(Journal& its_journal, SettingsFile& its_settings, EngineOptions its_options);
    ~Parts();

    // The cells that lie outside the map are left out.
    void load_area(Area area);
    // What waits until no callback is running: kicked players leave, the active blocks follow the
    // players, and removed objects are destroyed.
    void settle();
    Position spawn_point();

    Journal& journal;
    SettingsFile& settings;
    const EngineOptions options;
    const WorldLock lock{options.world_path};
    // After the lock and before the files, so that it removes them once they are closed and while
    // the lock is still held.
    NewFiles new_files{options.world_path, lock.made_folder()};
    Database database;
    const WorldConfig config;

    HostClock clock{options.seed};
    JsonCodec json;
    KeyValues key_values{database, journal};
    Timekeeper time{core, clock, database};

    Map map;
    TraitTable traits{core};
    Light light{map, traits};
    std::unique_ptr<Generator> generator;
    BlockLoader loader{core, journal, database, map, light, time};
    Liquids liquids{core, map, traits};
    Heat heat{core, map, traits};
    WorldMap world{*this, core, map};
    EmergeQueue emerges{core, loader};

    Physics physics{core, map, traits};
    ObjectStore objects{core, database, map, physics, players, health};
    PeriodicRules rules{core, map, objects};
    ActiveBlocks active_blocks{core, map, loader, liquids, rules, objects, time};

    PlayerList players{core, database, journal, objects};
    Health health{core, players};
    InventoryStore inventories{core, players};
    CraftMatcher crafting{core};

    Administration administration{options, database, players, time};
    Counters counters{database};
    RollbackRecord rollback{core, database, loader};
    EffectEvents effects{journal};
    Worker worker{core, journal, settings, options.seed};

    Core core{{journal, settings, clock, key_values, json},
              {world, objects, players, inventories, crafting, effects, time, administration,
               counters, rollback, worker},
              options.game_path};

private:
    std::optional<Position> spawn_point_;
};

}  // namespace tesselund::host
