/*
 * Builds the default game on a host's services: the built-ins start in the new core, the chosen
 * modules load on top, and the worker is started last; the caller owns the core.
 */
#include "tesselund/builtin/init.h"
#include "tesselund/games5/default/game.h"
#include "tesselund/platform/core.h"

namespace my_engine {

using namespace tesselund;

std::unique_ptr<Core> start_game(const SharedServices& shared, const GameServices& game,
                                 WorkerEnvironment& worker) {
    auto core = std::make_unique<Core>(shared, game, game_default::game_path());
    builtin::start(*core, "game");
    core->modules.load(*core, game_default::select_modules());
    // The environment in which `game.background` runs its jobs.
    builtin::start(worker, "async");
    return core;
}

}  // namespace my_engine
