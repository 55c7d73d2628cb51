// The one place where the host calls into the running game.
#pragma once

#include <exception>
#include <string_view>

#include "tesselund/platform/core.h"

namespace tesselund::host {

// An error that the call raises is logged with the module's name, and the answer is false.
template <class Call>
bool run_callback(Core& core, std::string_view mod_origin, std::string_view what, Call&& call) {
    if (!core.modules.running().empty()) core.modules.set_running("");
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        const std::string_view named = core.modules.running();
        core.log.error("Error in ", what, " of module ", named.empty() ? mod_origin : named, ": ",
                       error.what());
        return false;
    }
}

// Runs every hook of the list, also after one has failed.
template <class Signature, class... Arguments>
void run_hooks(Core& core, const HookList<Signature>& hooks, std::string_view what,
               const Arguments&... arguments) {
    for (const auto& hook : hooks)
        run_callback(core, hook.mod_origin, what, [&] { hook.call(arguments...); });
}

// Runs the hooks until one answers true. One that fails has handled it too: what it began must not
// be done a second time in another way.
template <class Signature, class... Arguments>
bool run_until_handled(Core& core, const HookList<Signature>& hooks, std::string_view what,
                       const Arguments&... arguments) {
    for (const auto& hook : hooks) {
        bool handled = true;
        run_callback(core, hook.mod_origin, what, [&] { handled = hook.call(arguments...); });
        if (handled) return true;
    }
    return false;
}

}  // namespace tesselund::host
