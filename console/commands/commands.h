// The console's commands. Each reads all its words before it does anything, so that a bad line
// changes nothing; what it cannot do raises an error.
#pragma once

#include <span>
#include <string_view>

#include "console/arguments.h"
#include "console/session.h"

namespace tesselund::console {

struct Command {
    std::string_view name, parameters, description;
    void (*run)(Session&, Arguments&, Answer&);
};

std::span<const Command> menu_commands();
std::span<const Command> player_commands();
std::span<const Command> operator_commands();
// In the menu and in a world alike.
std::span<const Command> general_commands();

// Of those that the session takes at present; null when there is none.
const Command* find_command(const Session& session, std::string_view name);

}  // namespace tesselund::console
