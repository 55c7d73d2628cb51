// Plays the guide's engine, and shows that the engine's headers and the game's keep apart.
#include <filesystem>
#include <iostream>

#include "builtin/init.h"
#include "host/engine.h"
#include "minimal_engine.h"
#include "platform/core.h"
#include "tesselund/version.h"

static_assert(OTHER_ENGINE_BUILTIN && OTHER_ENGINE_HOST);
// Nothing but the game's headers joins the engine's include path, and the package has no host.
#if __has_include("tests/support/game.h") || __has_include("console/session.h")
#error "The game's own tree is on the engine's include path."
#endif
#if defined(FROM_THE_PACKAGE) && __has_include("tesselund/host/engine.h")
#error "The package holds the game's own engine."
#endif

namespace other_engine::mailbox {
tesselund::Module module();
}

// The arguments are the folder where the data files should be found, and the world's folder.
int main(int count, char** arguments) {
    using namespace tesselund;
    if (count != 3) return 2;
    std::cout << "Tesselund " << TESSELUND_VERSION << " in the " << other_engine::platform_name()
              << "\n";
    if (!std::filesystem::equivalent(game_default::game_path(), arguments[1])) {
        std::cerr << "The data files are looked for in " << game_default::game_path() << "\n";
        return 1;
    }
    minimal_engine::Engine engine(arguments[2]);
    // The game's start, with a module of the engine's own among the game's.
    Core& core = engine.core;
    builtin::start(core, "game");
    std::vector<Module> modules = game_default::all_modules();
    modules.push_back(other_engine::mailbox::module());
    core.modules.load(core, game_default::select_modules({}, std::move(modules)));
    builtin::start(engine.worker, "async");
    const ObjectRef ann = engine.join("ann");
    engine.world.set_node({0, -1, 0}, "default:dirt");
    ann.set_wielded_item(engine.core.items.stack("default:chest"));
    engine.place(ann, {0, -1, 0}, {0, 0, 0});
    engine.step(0.05);
    for (const std::string& error : engine.log.errors) std::cerr << error << "\n";
    const bool is_placed = engine.world.get_node({0, 0, 0}).name() == "default:chest";
    return is_placed && core.items.find_node("mailbox:mailbox") && engine.log.errors.empty() ? 0
                                                                                             : 1;
}
