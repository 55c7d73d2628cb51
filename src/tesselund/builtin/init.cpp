/*
 * Seeds the environment's random generator from its clock, then passes the environment to the
 * loader that the mode picks. Each branch first casts the environment to the kind its loader
 * takes.
 */
#include "tesselund/builtin/init.h"

#include "tesselund/builtin/game/init.h"
#include "tesselund/builtin/mainmenu/init.h"
#include "tesselund/platform/worker.h"

namespace tesselund::builtin {
namespace {

template <class Kind>
Kind& as(Environment& environment, std::string_view mode) {
    // The pointer form of dynamic_cast gives null on a mismatch, so a wrong pairing, such as
    // "game" with a MenuEnvironment, ends in an Error that names the mode.
    Kind* wanted = dynamic_cast<Kind*>(&environment);
    if (!wanted) throw Error(concat("This environment cannot start in mode ", quote(mode)));
    return *wanted;
}

}  // namespace

void start(Environment& environment, std::string_view mode) {
    environment.random = Random(std::uint64_t(environment.clock.now()));

    if (mode == "game") {
        load_game(as<Core>(environment, mode));
    } else if (mode == "mainmenu") {
        mainmenu::load(as<MenuEnvironment>(environment, mode));
    } else if (mode == "async") {
        load_worker(as<WorkerEnvironment>(environment, mode));
    } else {
        throw Error(concat("Unrecognized builtin initialization type ", mode, "!"));
    }
}

}  // namespace tesselund::builtin
